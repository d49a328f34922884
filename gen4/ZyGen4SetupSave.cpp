/*
 * Writes the generator's set-up as a settings file, putting the requested start mode in place of
 * each channel mode that is off.
 */
#include "gen4/ZyGen4SetupSave.h"

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4FileWriter.h"

void SaveSetupFile(const TZyGen4& gen, const std::string& FileName, TZyGen4ModesCommon startA,
                   TZyGen4ModesCommon startB) {
    TZyGen4FileWriter out = gen.SetupFile();
    // SetupFile includes the header, so the file offsets are used as they stand, unlike the record
    // offsets used when opening.
    if (gen.ChA()->Mode() == ZGMdC_off) out.RewriteEnum(ZyGen4File::kChannelAOffset, startA);
    if (gen.ChB()->Mode() == ZGMdC_off) out.RewriteEnum(ZyGen4File::kChannelBOffset, startB);
    out.SaveAs(FileName);
}
