#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/TickSource.h"
#include "platform/TimerHost.h"
#include "steps/StepList.h"

class TZyGen4;
class TZyGen4SetupHistory;

// How a list plays.
struct TStepPlayOptions {
    std::size_t count = 1;  // passes over the list; 0 = until stopped
    // Forwards, then backwards: 0 1 2 1 0 for three rows, the turning rows
    // not played twice (a second pass goes on 1 2 1 0).
    bool upDown = false;
};

// Plays a step list on the generator: each row sets the carrier values of its
// non-empty cells (frequency, StepLevelToAmplitude of the level, phase) and
// then runs one update (UpdateModeIfChanged: the short carrier path when
// CarrierWithoutReset is on, else the full cycle). A channel whose output is
// off stays off. Row i's values take effect at the end of its update and hold
// for its dwell, counted from there; a dwell shorter than the update is raised
// to the update's time, so the rows follow each other max(dwell, update time)
// apart and a list of zero dwells runs at the pace of the link.
//
// The pauses between rows are the timer host's timers, checked against the
// tick source (a timer that fires early waits the rest), so the thread stays
// free between rows. A transfer that fails stops the run (Ended) and its
// exception goes on to the caller: Start's, or the timer's. A link that goes
// down during the run stops it as well.
//
// With a set-up history (SetHistory), the run is one step of it: the set-up
// before the run is one undo away after it.
class TStepPlayer {
  public:
    // gen: the model the rows go to. timers: TTimerHost (QtTimerHost in the
    // window, ManualTimerHost in tests). ticks: TTickSource for elapsed time
    // (fake in tests). All three must outlive the player.
    TStepPlayer(TZyGen4& gen, TTimerHost& timers, TTickSource& ticks);
    ~TStepPlayer();
    TStepPlayer(const TStepPlayer&) = delete;
    TStepPlayer& operator=(const TStepPlayer&) = delete;

    // The history that records a run as one step; null (the default) for none.
    // It must outlive the player or be taken off first.
    void SetHistory(TZyGen4SetupHistory* history);

    // Checks the list (TStepList::Check), that it has rows (fkEmpty), and that
    // the link is up (fkNotConnected); returns the refusal, else plays the
    // first row at once (synchronously) and schedules the rest. A list already
    // playing is stopped first.
    std::optional<TStepFault> Start(const TStepList& list, TStepPlayOptions opt);
    // Keeps the current row's values; the dwell resumes where it stopped.
    void Pause();
    void Resume();
    // Leaves the last row's values; fires Ended. Nothing when not playing.
    void Stop();
    bool Playing() const { return playing_; }  // started, not yet ended (true while paused)
    bool Paused() const { return paused_; }
    // The last run ended because a transfer failed or the link went down.
    bool Failed() const { return failed_; }

    const TStepList& List() const { return list_; }
    const TStepPlayOptions& Options() const { return opt_; }
    std::size_t Row() const { return row_; }         // index (0-based) of the row now in effect
    std::size_t StepsDone() const { return done_; }  // rows played since Start
    std::size_t StepsTotal() const;  // rows a finite run plays; 0 when until stopped
    // Time since Start, without the pauses.
    double ElapsedMs() const;
    // Finite runs only: the rest of the current row and the rows to come,
    // each max(its dwell, its update time as last measured, else the first
    // row's).
    std::optional<double> RemainingMs() const;
    // The dwell each row really gets: max(its dwell, the time its update took),
    // known once the row has played (nullopt before).
    std::optional<double> EffectiveDwellMs(std::size_t row) const;
    // Channels (0 = A, 1 = B) whose carrier some row sets.
    bool Drives(int channel) const;

    TEvent<std::size_t> RowPlayed;  // after a row's update, with its index
    TEvent<> PauseChanged;          // Pause or Resume took effect
    TEvent<> Ended;                 // a finite run ended, Stop, or the link failed (Stop'ed)

  private:
    class TRun;

    // The row step `k` plays.
    std::size_t RowOfStep(std::size_t k) const;
    // Plays step done_; schedules the next one or the end.
    void PlayStep();
    void OnTimer();
    void Arm(uint32_t ms);
    void Disarm();
    // Ends the run: timer off, history scope closed, Ended fired.
    void Finish(bool failed);
    // Σ of the effective dwells of steps [from, to).
    double StepsTime(std::size_t from, std::size_t to) const;
    // The same for the steps of one pass at [from, to), 0 ≤ from ≤ to ≤ period.
    double PassTime(std::size_t from, std::size_t to) const;
    // A row's effective dwell: measured, or estimated by the first row's update.
    double RowTime(std::size_t row) const;
    // Σ of RowTime over rows [from, to), from the sums kept in rowSums_.
    double RowsTime(std::size_t from, std::size_t to) const;
    double RowsBefore(std::size_t end) const;
    void AddRowTime(std::size_t row, double delta);

    TZyGen4& gen_;
    TTimerHost& timers_;
    TTickSource& ticks_;
    TZyGen4SetupHistory* history_ = nullptr;

    TStepList list_;
    TStepPlayOptions opt_;
    std::vector<double> dwell_;                  // DwellAt of each row
    std::vector<std::optional<double>> update_;  // each row's last update time (ms)
    double lastUpdate_ = 0.0;                    // the latest update's time
    double firstUpdate_ = 0.0;  // the first row's: the estimate for rows not yet played
    // RowTime of every row as a Fenwick tree, so that the remaining time of a
    // long list costs a few sums instead of a walk over its rows.
    std::vector<double> rowSums_;
    bool drives_[2] = {false, false};

    bool playing_ = false;
    bool paused_ = false;
    bool failed_ = false;
    std::size_t row_ = 0;
    std::size_t done_ = 0;
    TTimerHost::TTimerId timer_ = 0;
    uint32_t startTick_ = 0;
    uint32_t endTick_ = 0;       // when the last run ended
    double pausedMs_ = 0.0;      // paused time of this run, the current pause not included
    uint32_t pauseTick_ = 0;     // when the current pause began
    uint32_t dueTick_ = 0;       // when the next step (or the end) is due
    uint32_t leftAtPause_ = 0;   // ms to dueTick_ when paused
    std::unique_ptr<TRun> run_;  // the history scope and the link's listener
};
