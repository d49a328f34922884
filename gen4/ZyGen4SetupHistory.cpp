/*
 * Keeps an undo list of whole set-up records. Every generator update calls Record, which adds a
 * step when the record differs from the current one outside the reference-clock fields, drops any
 * redo steps and caps the list at kCapacity. Undo and Redo replay a step's record through the
 * generator's reader while keeping the live clock. TMergeScope folds the changes made while it is
 * open into one step, and TFileScope tags new steps with a file name.
 */
#include "gen4/ZyGen4SetupHistory.h"

#include <algorithm>
#include <utility>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4FileCheck.h"
#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4FileReader.h"

namespace {

// The reference clock's fields lead the record.
constexpr std::size_t kClockSize = ZyGen4File::kGeneratorOwnSize;

bool SameWithoutClock(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Records shorter than the clock block are never equal, so each one counts as a change.
    return a.size() == b.size() && a.size() >= kClockSize &&
           std::equal(a.begin() + kClockSize, a.end(), b.begin() + kClockSize);
}

bool IsClockField(const std::string& name) {
    return name == "UseExtRefFreq" || name == "FreqScale" || name == "RefFreq";
}

}  // namespace

TZyGen4SetupHistory::TZyGen4SetupHistory(TZyGen4& gen) : gen_(gen) {
    afterUpdate_ = gen_.AfterUpdate.Add([this](TZyGen4*) { Record(); });
}

TZyGen4SetupHistory::TFileScope::TFileScope(TZyGen4SetupHistory* history, std::string file)
    : history_(history) {
    // The previous name is kept and put back by the destructor, so nested scopes restore each
    // other's names in turn.
    if (history_) saved_ = std::exchange(history_->file_, std::move(file));
}

TZyGen4SetupHistory::TFileScope::~TFileScope() {
    if (history_) history_->file_ = std::move(saved_);
}

TZyGen4SetupHistory::TMergeScope::TMergeScope(TZyGen4SetupHistory* history) : history_(history) {
    if (history_) ++history_->merging_;
}

TZyGen4SetupHistory::TMergeScope::~TMergeScope() {
    // Only the end of the outermost scope forgets the merged step, so nested scopes all feed the
    // same step.
    if (history_ && --history_->merging_ == 0) history_->merged_.reset();
}

const TZyGen4SetupStep* TZyGen4SetupHistory::UndoStep() const {
    return CanUndo() ? &steps_[pos_] : nullptr;
}

const TZyGen4SetupStep* TZyGen4SetupHistory::RedoStep() const {
    return CanRedo() ? &steps_[pos_ + 1] : nullptr;
}

void TZyGen4SetupHistory::Record() {
    std::vector<uint8_t> record = gen_.SetupRecord();
    // The record is compared with the current step, not the newest one, so the cycle after Apply
    // finds nothing new to record.
    if (!steps_.empty() && SameWithoutClock(record, steps_[pos_].record)) return;
    // Only while the scope's step is the newest one and current: after an
    // undo within the scope, the next set-up is a step of its own.
    if (merging_ > 0 && merged_ == pos_ && pos_ + 1 == steps_.size()) {
        Merge(std::move(record));
        return;
    }
    TZyGen4SetupStep step;
    if (!steps_.empty()) {
        // The first step has no predecessor, so its field list stays empty.
        step.fields = StepFields(steps_[pos_].record, record);
        if (!file_.empty()) {
            step.cause = TZyGen4SetupStep::scFile;
            step.file = file_;
        } else if (ClientMessage && ClientMessage()) {
            step.cause = TZyGen4SetupStep::scClient;
        }
        // A new step after an undo discards the steps that could have been redone: with 5 steps
        // and pos_ 2, steps 3 and 4 go.
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(pos_) + 1, steps_.end());
    }
    step.record = std::move(record);
    steps_.push_back(std::move(step));
    // pos_ must point at the new step before ArmCurrent, so that the armed modes are stored on it.
    pos_ = steps_.size() - 1;
    ArmCurrent();
    if (steps_.size() > kCapacity) {
        steps_.erase(steps_.begin());
        // The oldest kept step is where undoing stops: nothing to name.
        steps_.front().cause = TZyGen4SetupStep::scChange;
        steps_.front().fields.clear();
        steps_.front().file.clear();
    }
    // Set again because erasing the front step shifts every index down by one.
    pos_ = steps_.size() - 1;
    // Remembers the step into which later records inside the scope are folded.
    if (merging_ > 0) merged_ = pos_;
    OnChange();
}

void TZyGen4SetupHistory::Merge(std::vector<uint8_t> record) {
    if (pos_ > 0 && SameWithoutClock(record, steps_[pos_ - 1].record)) {
        // Back at the set-up the scope began with: no step.
        steps_.pop_back();
        --pos_;
        merged_.reset();
        OnChange();
        return;
    }
    TZyGen4SetupStep& step = steps_[pos_];
    // The fields are compared against the step before the scope, so the merged step names every
    // field changed across the whole scope.
    if (pos_ > 0) step.fields = StepFields(steps_[pos_ - 1].record, record);
    step.record = std::move(record);
    ArmCurrent();
    OnChange();
}

std::vector<std::string> TZyGen4SetupHistory::StepFields(const std::vector<uint8_t>& before,
                                                         const std::vector<uint8_t>& after) {
    std::vector<std::string> fields;
    for (std::string& field : ChangedSetupFields(before, after))
        if (!IsClockField(field)) fields.push_back(std::move(field));
    return fields;
}

bool TZyGen4SetupHistory::Undo() {
    if (!CanUndo()) return false;
    Apply(pos_ - 1);
    return true;
}

bool TZyGen4SetupHistory::Redo() {
    if (!CanRedo()) return false;
    Apply(pos_ + 1);
    return true;
}

void TZyGen4SetupHistory::Apply(std::size_t index) {
    // A copy, so the kept step stays intact while the reader consumes the bytes.
    std::vector<uint8_t> record = steps_[index].record;
    const std::vector<uint8_t> current = gen_.SetupRecord();
    // The first kClockSize bytes come from the live set-up, so undo and redo never change the
    // reference clock. Both records must be at least kClockSize long.
    std::copy_n(current.begin(), kClockSize, record.begin());
    TZyGen4AutoUpdateSuspend hold(gen_);
    TZyGen4FileReader in(std::move(record));
    gen_.ReadDataFromFile(in);
    // The cycle that follows sends this step: it records nothing new.
    pos_ = index;
    OnChange();
    hold.Restore();
}

void TZyGen4SetupHistory::ArmCurrent() {
    if (steps_.empty() || !ArmedMode) return;
    // One armed mode per channel, channels 0 and 1.
    for (int c = 0; c < 2; ++c) steps_[pos_].armed[c] = ArmedMode(c);
}

void TZyGen4SetupHistory::Clear() {
    steps_.clear();
    pos_ = 0;
    // Dropping merged_ makes the next record inside a still-open scope start a fresh step instead
    // of merging into one that no longer exists.
    merged_.reset();
    OnChange();
}
