#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Event.h"
#include "platform/OpenFailure.h"
#include "platform/TimerHost.h"

class TZyGen4;

// Takes the instrument back by itself: after a lost link (and whenever a
// program starts it) it tries to open the link again about once a second,
// through the generator's driver, each try a quick open that never waits for
// the device. Once the link is open it runs Restore, which sends the whole
// set-up again. It hears the link's changes through the generator's
// OnChangeActiveState: a loss starts it (when enabled), a connect or an
// operator's disconnect stops it; a connect that failed leaves it watching.
class TZyGen4LinkWatch {
  public:
    static constexpr uint32_t kIntervalMs = 1000;

    // The timer host may be the generator's or one of the caller's; both
    // must outlive the watch.
    TZyGen4LinkWatch(TZyGen4& gen, TTimerHost& timers);
    ~TZyGen4LinkWatch();
    TZyGen4LinkWatch(const TZyGen4LinkWatch&) = delete;
    TZyGen4LinkWatch& operator=(const TZyGen4LinkWatch&) = delete;

    // Off: a loss starts no watching, and watching under way stops.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // Watches from now on (when enabled), for a link that is not open.
    void Start();
    void Stop();
    bool Watching() const { return timer_ != 0; }
    // Why the last try could not open the device (ofUnknown before any).
    TOpenFailure LastFailure() const { return lastFailure_; }

    // One try, as the timer makes it.
    void Tick();

    // Sends the set-up after the link opened again; unset, the generator's
    // RestoreAfterLoss (the modes as at the loss, one update cycle).
    std::function<void()> Restore;
    // Watching started or stopped, or a try failed for another cause.
    TEvent<> OnChange;

  private:
    void ActiveStateChanged();

    TZyGen4& gen_;
    TTimerHost& timers_;
    TTimerHost::TTimerId timer_ = 0;
    bool enabled_ = true;
    TOpenFailure lastFailure_ = ofUnknown;
    std::vector<TSubscription> listeners_;
};
