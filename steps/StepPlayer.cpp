#include "steps/StepPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4SetupHistory.h"

namespace {

// A span in whole ticks; the dwell is at most a day, far below 2^31.
uint32_t Ticks(double ms) {
    return static_cast<uint32_t>(std::llround(std::max(ms, 0.0)));
}

// Ticks until `due`, 0 when it has passed.
uint32_t Until(uint32_t due, uint32_t now) {
    const auto left = static_cast<int32_t>(due - now);
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

// Holds the generator's automatic update off while a row's values go in, so
// that the row costs one update and not one per value.
class THoldAutoUpdate {
  public:
    explicit THoldAutoUpdate(TZyGen4& gen) : gen_(gen), was_(gen.AutoUpdate()) {
        gen_.SetAutoUpdateWithoutCycle(false);
    }
    ~THoldAutoUpdate() { gen_.SetAutoUpdateWithoutCycle(was_); }
    THoldAutoUpdate(const THoldAutoUpdate&) = delete;
    THoldAutoUpdate& operator=(const THoldAutoUpdate&) = delete;

  private:
    TZyGen4& gen_;
    bool was_;
};

}  // namespace

// What lives exactly as long as a run: the history's scope that makes the run
// one step, and the listener that stops the run when the link goes down.
class TStepPlayer::TRun {
  public:
    explicit TRun(TZyGen4SetupHistory* history) : scope(history) {}
    TZyGen4SetupHistory::TMergeScope scope;
    TSubscription link;
};

TStepPlayer::TStepPlayer(TZyGen4& gen, TTimerHost& timers, TTickSource& ticks)
    : gen_(gen), timers_(timers), ticks_(ticks) {}

TStepPlayer::~TStepPlayer() {
    Disarm();
}

void TStepPlayer::SetHistory(TZyGen4SetupHistory* history) {
    history_ = history;
}

std::optional<TStepFault> TStepPlayer::Start(const TStepList& list, TStepPlayOptions opt) {
    Stop();
    if (auto fault = list.Check()) return fault;
    TStepFault refusal;
    if (list.rows.empty()) {
        refusal.kind = TStepFault::fkEmpty;
        return refusal;
    }
    if (!gen_.GetActive()) {
        refusal.kind = TStepFault::fkNotConnected;
        return refusal;
    }

    list_ = list;
    opt_ = opt;
    const std::size_t n = list_.rows.size();
    dwell_.assign(n, 0.0);
    double dwell = 0.0;
    drives_[0] = drives_[1] = false;
    for (std::size_t i = 0; i < n; ++i) {
        const TStepRow& row = list_.rows[i];
        if (row[TStepColumn::Dwell]) dwell = *row[TStepColumn::Dwell];
        dwell_[i] = dwell;
        for (std::size_t c = 1; c < kStepColumns; ++c)
            if (row.cells[c]) drives_[c <= 3 ? 0 : 1] = true;
    }
    update_.assign(n, std::nullopt);
    lastUpdate_ = 0.0;

    playing_ = true;
    paused_ = false;
    failed_ = false;
    row_ = 0;
    done_ = 0;
    pausedMs_ = 0.0;
    startTick_ = ticks_.GetTickCount();
    run_ = std::make_unique<TRun>(history_);
    run_->link = gen_.OnChangeActiveState.Add([this](TZyGen4*) {
        if (playing_ && !gen_.GetActive()) Finish(true);
    });
    PlayStep();
    return std::nullopt;
}

void TStepPlayer::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pauseTick_ = ticks_.GetTickCount();
    leftAtPause_ = Until(dueTick_, pauseTick_);
    Disarm();
    PauseChanged();
}

void TStepPlayer::Resume() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    const uint32_t now = ticks_.GetTickCount();
    pausedMs_ += static_cast<double>(now - pauseTick_);
    dueTick_ = now + leftAtPause_;
    Arm(leftAtPause_);
    PauseChanged();
}

void TStepPlayer::Stop() {
    if (playing_) Finish(false);
}

std::size_t TStepPlayer::StepsTotal() const {
    const std::size_t n = list_.rows.size();
    if (opt_.count == 0 || n == 0) return 0;
    if (!opt_.upDown || n == 1) return opt_.count * n;
    return opt_.count * 2 * (n - 1) + 1;
}

double TStepPlayer::ElapsedMs() const {
    const uint32_t now = !playing_ ? endTick_ : paused_ ? pauseTick_ : ticks_.GetTickCount();
    return static_cast<double>(now - startTick_) - pausedMs_;
}

std::optional<double> TStepPlayer::RemainingMs() const {
    if (opt_.count == 0) return std::nullopt;
    if (!playing_) return 0.0;
    const uint32_t toDue = paused_ ? leftAtPause_ : Until(dueTick_, ticks_.GetTickCount());
    const std::size_t total = StepsTotal();
    double rest = static_cast<double>(toDue);
    // Each row to come holds from its start to the next one's; the last
    // holds from the end of its update.
    if (done_ < total) rest += StepsTime(done_, total) + lastUpdate_;
    return rest;
}

std::optional<double> TStepPlayer::EffectiveDwellMs(std::size_t row) const {
    if (row >= update_.size() || !update_[row]) return std::nullopt;
    return std::max(dwell_[row], *update_[row]);
}

bool TStepPlayer::Drives(int channel) const {
    return channel >= 0 && channel <= 1 && drives_[channel];
}

std::size_t TStepPlayer::RowOfStep(std::size_t k) const {
    const std::size_t n = list_.rows.size();
    if (!opt_.upDown || n == 1) return k % n;
    // A triangle: up over the rows, down again, the turning rows once.
    const std::size_t period = 2 * (n - 1);
    const std::size_t j = k % period;
    return j < n ? j : period - j;
}

double TStepPlayer::RowTime(std::size_t row) const {
    return std::max(dwell_[row], update_[row].value_or(firstUpdate_));
}

double TStepPlayer::RowsBefore(std::size_t end) const {
    double sum = 0.0;
    for (std::size_t i = end; i > 0; i &= i - 1) sum += rowSums_[i];
    return sum;
}

double TStepPlayer::RowsTime(std::size_t from, std::size_t to) const {
    return from < to ? RowsBefore(to) - RowsBefore(from) : 0.0;
}

void TStepPlayer::AddRowTime(std::size_t row, double delta) {
    for (std::size_t i = row + 1; i < rowSums_.size(); i += i & (~i + 1)) rowSums_[i] += delta;
}

double TStepPlayer::PassTime(std::size_t from, std::size_t to) const {
    const std::size_t n = list_.rows.size();
    if (!opt_.upDown || n == 1) return RowsTime(from, to);
    // Up over rows [from, to) below n, then down: step j plays row period - j.
    const std::size_t period = 2 * (n - 1);
    const std::size_t downFrom = std::max(from, n);
    return RowsTime(from, std::min(to, n)) +
           (downFrom < to ? RowsTime(period - to + 1, period - downFrom + 1) : 0.0);
}

double TStepPlayer::StepsTime(std::size_t from, std::size_t to) const {
    const std::size_t n = list_.rows.size();
    const std::size_t period = !opt_.upDown || n == 1 ? n : 2 * (n - 1);
    // Any `period` steps in a row play each row of a pass once.
    const std::size_t count = to - from;
    double sum = static_cast<double>(count / period) * PassTime(0, period);
    const std::size_t start = from % period, rest = count % period;
    if (start + rest <= period) return sum + PassTime(start, start + rest);
    return sum + PassTime(start, period) + PassTime(0, start + rest - period);
}

void TStepPlayer::PlayStep() {
    const std::size_t row = RowOfStep(done_);
    const TStepRow& cells = list_.rows[row];
    const uint32_t begin = ticks_.GetTickCount();
    try {
        {
            THoldAutoUpdate hold(gen_);
            TZyGen4Channel* const channels[2] = {gen_.ChA(), gen_.ChB()};
            for (int c = 0; c < 2; ++c) {
                const std::size_t at = 1 + 3 * static_cast<std::size_t>(c);
                if (cells.cells[at]) channels[c]->Set_sinFrequency(*cells.cells[at]);
                if (cells.cells[at + 1])
                    channels[c]->Set_sinAmplitude(StepLevelToAmplitude(*cells.cells[at + 1]));
                if (cells.cells[at + 2]) channels[c]->SetPhase(*cells.cells[at + 2]);
            }
        }
        gen_.UpdateModeIfChanged();
    } catch (...) {
        if (playing_) Finish(true);
        throw;
    }
    // A listener of the cycle may have ended the run, or the link went down.
    if (!playing_) return;
    const uint32_t end = ticks_.GetTickCount();
    const auto took = static_cast<double>(end - begin);
    if (done_ == 0 || (firstUpdate_ == 0.0 && took > 0.0)) {
        // The first update is the estimate for the rows not yet played; one
        // that sent nothing (a row the instrument already ran) is no
        // estimate, so the first that took time replaces it.
        firstUpdate_ = took;
        update_[row] = took;
        const std::size_t n = list_.rows.size();
        rowSums_.assign(n + 1, 0.0);
        for (std::size_t i = 1; i <= n; ++i) {
            rowSums_[i] += RowTime(i - 1);
            if (const std::size_t up = i + (i & (~i + 1)); up <= n) rowSums_[up] += rowSums_[i];
        }
    } else {
        const double before = RowTime(row);
        update_[row] = took;
        AddRowTime(row, RowTime(row) - before);
    }
    lastUpdate_ = took;
    row_ = row;
    ++done_;
    const uint32_t hold = Ticks(std::max(dwell_[row], took));
    const std::size_t total = StepsTotal();
    // The next row starts `hold` after this one did, so that its values take
    // effect `hold` after these (updates take alike); the last row holds
    // from the end of its update.
    dueTick_ = total != 0 && done_ == total ? end + hold : begin + hold;
    Arm(Until(dueTick_, end));
    if (playing_) RowPlayed(row);
}

void TStepPlayer::OnTimer() {
    Disarm();
    if (!playing_ || paused_) return;
    const uint32_t now = ticks_.GetTickCount();
    // A timer may fire a little early: wait the rest.
    if (const uint32_t left = Until(dueTick_, now); left > 0) {
        Arm(left);
        return;
    }
    const std::size_t total = StepsTotal();
    if (total != 0 && done_ >= total) {
        Finish(false);
        return;
    }
    if (!gen_.GetActive()) {
        Finish(true);
        return;
    }
    PlayStep();
}

void TStepPlayer::Arm(uint32_t ms) {
    Disarm();
    timer_ = timers_.SetTimer(ms, [this] { OnTimer(); });
    // Without a timer the run cannot go on.
    if (timer_ == 0) Finish(true);
}

void TStepPlayer::Disarm() {
    if (timer_ != 0) timers_.KillTimer(std::exchange(timer_, 0));
}

void TStepPlayer::Finish(bool failed) {
    Disarm();
    endTick_ = ticks_.GetTickCount();
    if (paused_) pausedMs_ += static_cast<double>(endTick_ - pauseTick_);
    playing_ = false;
    paused_ = false;
    failed_ = failed;
    run_.reset();
    Ended();
}
