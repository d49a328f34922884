/*
 * Timers run on a simulated clock, now_, and nothing fires until a caller drives them. SetTimer
 * stores each timer with its next due time on that clock. Fire and FireAll run ticks without
 * moving time. Advance steps through every due instant in a span, firing as often as each interval
 * passes; RunDue jumps the clock and fires each due timer once. MsToNextTick tells a sleeping loop
 * how long to wait.
 */
#include "platform/ManualTimerHost.h"

#include <algorithm>
#include <cstdint>
#include <vector>

TTimerHost::TTimerId TManualTimerHost::SetTimer(uint32_t intervalMs, std::function<void()> onTick) {
    // 0 is the refused id: ids start at 1, and Advance uses 0 to mean no timer was found.
    if (refuseNew_) return 0;
    const TTimerId id = nextId_++;
    timers_[id] = TTimer{intervalMs, now_ + intervalMs, std::move(onTick)};
    return id;
}

void TManualTimerHost::KillTimer(TTimerId id) {
    timers_.erase(id);
}

void TManualTimerHost::Fire(TTimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // Copy: the tick may kill its own timer.
    auto onTick = it->second.onTick;
    if (onTick) onTick();
}

void TManualTimerHost::FireAll() {
    std::vector<TTimerId> ids;
    // Ids are gathered first because a tick may add or erase timers, which would break iterating
    // the map itself.
    for (const auto& [id, timer] : timers_) ids.push_back(id);
    for (TTimerId id : ids) Fire(id);
}

void TManualTimerHost::Advance(uint32_t ms) {
    const uint64_t end = now_ + ms;
    for (;;) {
        // The earliest due timer, if any falls within the span.
        TTimerId next = 0;
        // The bound is end + 1 so that a timer due exactly at end still fires within this span.
        uint64_t due = end + 1;
        for (const auto& [id, timer] : timers_) {
            if (timer.due < due) {
                due = timer.due;
                next = id;
            }
        }
        if (next == 0) break;
        now_ = due;
        auto& timer = timers_[next];
        // The timer is re-armed before it fires, and an interval of 0 steps by 1 so the loop
        // cannot spin on one instant. With interval 100 set at now 0, Advance(250) fires at 100
        // and 200 and leaves due at 300.
        timer.due += timer.interval == 0 ? 1 : timer.interval;
        Fire(next);
    }
    now_ = end;
}

void TManualTimerHost::RunDue(uint32_t ms) {
    now_ += ms;
    std::vector<std::pair<uint64_t, TTimerId>> due;
    for (const auto& [id, timer] : timers_)
        if (timer.due <= now_) due.emplace_back(timer.due, id);
    // Pairs sort by due time, then by id, so the earliest fires first and ties go in creation
    // order.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // killed by an earlier tick
        // The timer is due again one interval after the new now rather than after its old due
        // time, which is why a timer overdue several times ticks once.
        it->second.due = now_ + (it->second.interval == 0 ? 1 : it->second.interval);
        Fire(id);
    }
}

std::optional<uint32_t> TManualTimerHost::MsToNextTick() const {
    std::optional<uint32_t> next;
    for (const auto& [id, timer] : timers_) {
        const uint64_t left = timer.due > now_ ? timer.due - now_ : 0;
        // An overdue timer gives 0, and a wait beyond the uint32 range is clamped to its largest
        // value.
        const auto ms = static_cast<uint32_t>(std::min<uint64_t>(left, UINT32_MAX));
        if (!next || ms < *next) next = ms;
    }
    return next;
}
