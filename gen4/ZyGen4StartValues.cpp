/*
 * Keeps one never-connected generator whose settings all keep their start values.
 */
#include "gen4/ZyGen4StartValues.h"

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4NoDevice.h"
#include "platform/FakeTickSource.h"
#include "platform/ManualTimerHost.h"

namespace {

struct TStartGenerator {
    TZyGen4NoDevice driver;
    TFakeTickSource ticks;
    TManualTimerHost timers;
    // Declared last, so the driver, ticks and timers it refers to are built before it and outlive
    // it.
    TZyGen4 gen{nullptr, driver, ticks, timers};
};

}  // namespace

TZyGen4& ZyGen4StartValues() {
    // Built once, on the first call.
    static TStartGenerator start;
    return start.gen;
}
