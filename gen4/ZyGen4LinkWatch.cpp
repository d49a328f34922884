/*
 * Runs the reconnect loop. The generator's active-state event calls ActiveStateChanged, which
 * starts or stops a timer according to the kind of link change. Each tick tries Reconnect and,
 * once it succeeds, runs the restore step. A timer id of 0 means not watching, so Stop resets it
 * after killing the timer.
 */
#include "gen4/ZyGen4LinkWatch.h"

#include "gen4/ZyGen4.h"

TZyGen4LinkWatch::TZyGen4LinkWatch(TZyGen4& gen, TTimerHost& timers) : gen_(gen), timers_(timers) {
    // The subscription is kept in listeners_ so that it lasts exactly as long as the watch whose
    // this the lambda captures.
    listeners_.push_back(gen_.OnChangeActiveState.Add([this](TZyGen4*) { ActiveStateChanged(); }));
}

TZyGen4LinkWatch::~TZyGen4LinkWatch() {
    timers_.KillTimer(timer_);
}

void TZyGen4LinkWatch::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) Stop();
}

void TZyGen4LinkWatch::Start() {
    // Does nothing when disabled, already watching or already connected, so repeated calls never
    // start a second timer.
    if (!enabled_ || Watching() || gen_.GetActive()) return;
    // Each watch starts with no recorded cause, so the first failed try always raises OnChange.
    lastFailure_ = ofUnknown;
    timer_ = timers_.SetTimer(kIntervalMs, [this] { Tick(); });
    if (OnChange) OnChange();
}

void TZyGen4LinkWatch::Stop() {
    if (!Watching()) return;
    timers_.KillTimer(timer_);
    timer_ = 0;
    if (OnChange) OnChange();
}

void TZyGen4LinkWatch::ActiveStateChanged() {
    switch (gen_.LinkChange()) {
        case lcLost:
            Start();
            break;
        case lcConnected:
        case lcDisconnected:
            Stop();
            break;
        case lcConnectFailed:
        default:
            break;
    }
}

void TZyGen4LinkWatch::Tick() {
    if (!Watching()) return;
    if (!gen_.Reconnect()) {
        const TOpenFailure failure = gen_.OpenFailure();
        // OnChange fires only when the cause differs from the last one, not on every tick.
        if (failure != lastFailure_) {
            lastFailure_ = failure;
            if (OnChange) OnChange();
        }
        return;
    }
    // Reconnect's event has stopped the watch; the set-up goes out now, and
    // a failure of it is a link error like any other.
    if (Restore)
        Restore();
    else
        gen_.RestoreAfterLoss();
}
