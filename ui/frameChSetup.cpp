// The channel panel and the settings file: showing a set-up just opened on
// every page, and taking the values of a panel whose output is off for a save.
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/chPageExtMod.h"
#include "ui/chPageIntMod.h"
#include "ui/chPageLFM.h"
#include "ui/chPageLFMSync.h"
#include "ui/chPageTuning.h"
#include "ui/chPageXSK.h"
#include "ui/frameCh.h"

void TframeCh::ShowSetup(TZyGen4ModesCommon mode) {
    const TAutoApplyOff hold(*this);
    const TZyGen4DDSMod* dds = Channel->DDSMod();
    ShowCarrier();

    // Every built page from its table (a page built later shows the same); a
    // selector's change handler runs, so lists, labels and masks follow, while
    // the panel applies nothing.
    // Internal modulation from the microcontroller's memory, unless the set-up
    // plays the user sequence from the DDS memory.
    const bool fromDDS = mode == ZGMdC_DDSMod && dds->Mode() == ZGTMs_User;
    // Channel B's offset above channel A, for its synchronous sweep.
    const double delta =
        Channel->IsChannelA() ? -1.0 : Channel->Frequency() - Channel->GetOtherCh()->Frequency();
    shownSetup_ = TShownSetup{fromDDS, delta};
    for (int page = pgTuner; page <= pgXSK; ++page)
        if (PageBuilt(page)) ShowPageSetup(page);

    // The mode, with its page.
    int item = miNone;
    switch (mode) {
        case ZGMdC_tuning:
            item = miTuning;
            break;
        case ZGMdC_IntModulation:
            item = miIntMod;
            break;
        case ZGMdC_ExtModulation:
        case ZGMdC_ExtModulationA12:
        case ZGMdC_ExtModulationAB1:
            item = miExtMod;
            break;
        case ZGMdC_LFM:
            item = miLFM;
            break;
        case ZGMdC_DDSMod:
            item = fromDDS ? miIntMod : miXSK;
            break;
        default:  // plain carrier, or no mode at all
            break;
    }
    for (auto [box, boxMode] : {std::pair{chBox_ExtModA12, ZGMdC_ExtModulationA12},
                                std::pair{chBox_ExtModAB1, ZGMdC_ExtModulationAB1}}) {
        if (!box || !Channel->IsChannelA()) continue;
        const QSignalBlocker block(box);
        box->setChecked(mode == boxMode);
    }
    cmbBoxChMode->setCurrentIndex(item);
    SelectModePage();
}

TZyGen4ModesCommon TframeCh::ApplyWhileOff() {
    const TZyGen4ModesCommon mode = SelectedMode();
    ApplyDDSModMode(mode);
    ApplyCarrierAndPage(mode);
    return mode;
}
