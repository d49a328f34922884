/*
 * Runs a change with AutoUpdate held and sends a cycle only when the setup record differs
 * afterwards.
 */
#include "gen4/ZyGen4UpdateIfChanged.h"

#include <cstdint>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"

bool UpdateIfChanged(TZyGen4& gen, const std::function<void()>& change) {
    const bool wasOn = gen.AutoUpdate();
    const std::vector<uint8_t> before = gen.SetupRecord();
    TZyGen4AutoUpdateSuspend hold(gen, true);
    change();
    if (gen.SetupRecord() == before) {
        // The records are equal byte for byte, so Dismiss releases the hold without a cycle and
        // AutoUpdate returns to wasOn.
        hold.Dismiss();
        gen.SetAutoUpdateWithoutCycle(wasOn);
        return false;
    }
    hold.Restore();
    return true;
}
