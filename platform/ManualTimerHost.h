#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/TimerHost.h"

// Timers kept in a table and fired explicitly: by tests, and by the
// command-line tool's loop through Advance.
class TManualTimerHost : public TTimerHost {
  public:
    TTimerId SetTimer(uint32_t intervalMs, std::function<void()> onTick) override;
    void KillTimer(TTimerId id) override;

    int RunningCount() const { return static_cast<int>(timers_.size()); }
    // Fires one timer now, as if its interval had passed.
    void Fire(TTimerId id);
    // Fires every running timer once, in order of creation.
    void FireAll();
    // Moves this host's clock on by `ms`, firing each timer whenever its
    // interval elapses; a tick may create or kill timers.
    void Advance(uint32_t ms);
    // Moves this host's clock on by `ms` and fires each timer that fell due
    // once, earliest first, as an event loop's turn does: a periodic timer
    // that fell due several times ticks once, and a timer made or re-armed
    // by a tick waits for the next call even when it is due at once.
    void RunDue(uint32_t ms);
    // How far this host's clock is from the next tick; nothing without a
    // running timer. A loop that sleeps this long wakes in time for it.
    std::optional<uint32_t> MsToNextTick() const;
    // Refuses to create timers from now on, as an exhausted system would.
    void SetRefuseNew(bool refuse) { refuseNew_ = refuse; }

  private:
    struct TTimer {
        uint32_t interval;
        uint64_t due;
        std::function<void()> onTick;
    };
    std::map<TTimerId, TTimer> timers_;
    TTimerId nextId_ = 1;
    uint64_t now_ = 0;
    bool refuseNew_ = false;
};
