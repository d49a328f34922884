/*
 * Holds the two generator-wide flags and moves them to and from the settings record. Setting the
 * duplex flag goes through SetEngineValue with an update step that can start a new mode cycle on
 * the generator.
 */
#include "gen4/ZyGen4Options.h"

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"

TSetResult TZyGen4Options::SetEnableDuplexIntMod(bool v) {
    return SetEngineValue(enableDuplexIntMod_, v, kAnyValue, [this] {
        // Only matters when both channels run internal modulation.
        if (gen_->ChA()->Mode() == ZGMdC_IntModulation &&
            gen_->ChB()->Mode() == ZGMdC_IntModulation)
            gen_->TryUpdateMode();
    });
}

// --- Settings file -------------------------------------------------------------------
// The record layout is described in gen4/ZyGen4FileLayout.h.

#include "gen4/ZyGen4FileReader.h"
#include "gen4/ZyGen4FileWriter.h"

TZyGen4FileWriter& TZyGen4Options::WriteDataToFile(TZyGen4FileWriter& out) const {
    // This order fixes the layout, duplex flag first and then the notify flag, and
    // ReadDataFromFile must read them in the same order.
    out.WriteBool(enableDuplexIntMod_);
    out.WriteBool(overModulationNotify_);
    return out;
}

TZyGen4FileReader& TZyGen4Options::ReadDataFromFile(TZyGen4FileReader& in) {
    // On a short file a flag keeps its previous value, because the reader leaves the target
    // unchanged.
    in.ReadBool(enableDuplexIntMod_);
    in.ReadBool(overModulationNotify_);
    return in;
}
