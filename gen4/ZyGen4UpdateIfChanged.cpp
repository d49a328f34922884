#include "gen4/ZyGen4UpdateIfChanged.h"

#include <cstdint>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4FileWriter.h"

namespace {

std::vector<uint8_t> SetupOf(const TZyGen4& gen) {
    TZyGen4FileWriter out;
    gen.WriteDataToFile(out);
    return out.Bytes();
}

}  // namespace

bool UpdateIfChanged(TZyGen4& gen, const std::function<void()>& change) {
    const bool wasOn = gen.AutoUpdate();
    const std::vector<uint8_t> before = SetupOf(gen);
    TZyGen4AutoUpdateSuspend hold(gen, true);
    change();
    if (SetupOf(gen) == before) {
        hold.Dismiss();
        gen.SetAutoUpdateWithoutCycle(wasOn);
        return false;
    }
    hold.Restore();
    return true;
}
