// The channel panel and the settings file: showing a set-up just opened on
// every page, and taking the values of a panel whose output is off for a save.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4Options.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4ExtModulation.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4Tuner.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/chPageExtMod.h"
#include "ui/chPageIntMod.h"
#include "ui/chPageLFM.h"
#include "ui/chPageLFMSync.h"
#include "ui/chPageTuning.h"
#include "ui/chPageXSK.h"
#include "ui/frameCh.h"

namespace {

// The position in a parameter selector of the tuning and external-modulation
// pages (amplitude, phase, frequency).
int ParamItem(TZyGen4AFPModes type) {
    switch (type) {
        case ZGAFPms_ampl:
            return TchPageTuning::piAmpl;
        case ZGAFPms_phase:
            return TchPageTuning::piPhase;
        case ZGAFPms_freq:
        default:
            return TchPageTuning::piFreq;
    }
}

// The parameter and its range: the selector's change handler refills the
// range list, then the range the engine holds is chosen (the first one when
// the list has none that gives it).
void ShowParamAndScale(QComboBox* param, QComboBox* scale, TZyGen4AFPModes type, int code) {
    const int item = ParamItem(type);
    param->setCurrentIndex(item);
    int position = 0;
    for (int p = 0; p < scale->count(); ++p)
        if (TchPage::ScaleOf(item, p) == code) position = p;
    scale->setCurrentIndex(position);
}

}  // namespace

void TframeCh::ShowSetup(TZyGen4ModesCommon mode) {
    const TAutoApplyOff hold(*this);
    const TZyGen4DDSMod* dds = Channel->DDSMod();
    ShowCarrier();

    ShowParamAndScale(pageTuner->cmbBox_TunerBy, pageTuner->cmbBox_TunerScale,
                      Channel->Tuner()->Type(), Channel->Tuner()->Scale());
    ShowParamAndScale(pageExtMod->cmbBox_ExtModBy, pageExtMod->cmbBox_ExtModScale,
                      Channel->ExtModulation()->Type(), Channel->ExtModulation()->Scale());

    // Internal modulation from the microcontroller's memory, unless the set-up
    // plays the user sequence from the DDS memory.
    TchPageIntMod* intMod = pageIntMod;
    const bool fromDDS = mode == ZGMdC_DDSMod && dds->Mode() == ZGTMs_User;
    (fromDDS ? intMod->rdBtnIntMod_ramDDS : intMod->rdBtnIntMod_ramMK)->setChecked(true);
    intMod->rdBtnIntMod_ramXXXClick();
    const TZyGen4AFPModes intModType = fromDDS ? dds->Type() : Channel->IntModulation()->Type();
    intMod->cmbBox_IntModBy->setCurrentIndex(intModType == ZGAFPms_phase  ? TchPageIntMod::piPhase
                                             : intModType == ZGAFPms_ampl ? TchPageIntMod::piAmpl
                                                                          : TchPageIntMod::piFreq);
    const TMathFuncsTypes func =
        fromDDS ? dds->GetMathFuncType() : Channel->IntModulation()->GetMathFuncType();
    intMod->cmbBox_IntModFunc->setCurrentIndex(func == ZMFT_triangle ? TchPageIntMod::fiTriangle
                                               : func == ZMFT_rect   ? TchPageIntMod::fiRect
                                                                     : TchPageIntMod::fiSin);
    intMod->cmbBox_IntModByPropertiesChange();
    intMod->cmbBox_IntModFuncPropertiesChange();
    if (fromDDS)
        intMod->ShowIntModDDS();
    else
        intMod->ShowIntModulation();
    if (Channel->IsChannelA()) {
        const QSignalBlocker block(intMod->chBox_IntModDuplexAB);
        intMod->chBox_IntModDuplexAB->setChecked(Gen()->Options()->EnableDuplexIntMod());
    }

    pageLFMm->ShowLFM();
    // Channel B's offset above channel A, for its synchronous sweep.
    const double delta =
        Channel->IsChannelA() ? -1.0 : Channel->Frequency() - Channel->GetOtherCh()->Frequency();
    if (delta >= 0.0) pageLFMd->edtLFM_freqDelta->setText(FloatToStr(delta / 1000.0));

    TchPageXSK* xsk = pageXSK;
    const bool quad = dds->Mode() == ZGTMs_QxSK;
    const bool phase = dds->Type() == ZGAFPms_phase;
    xsk->xSKmodeItems[phase ? (quad ? TchPageXSK::miQPSK : TchPageXSK::miBPSK)
                            : (quad ? TchPageXSK::miQFSK : TchPageXSK::miBFSK)]
        ->setChecked(true);
    xsk->radGr_xSKmodeClick();
    xsk->ShowKeyingTimes();
    {
        const QSignalBlocker block(xsk->ChBox_xSKUseExtTimes);
        xsk->ChBox_xSKUseExtTimes->setChecked(dds->UseExtTimes());
    }
    xsk->ChBox_xSKUseExtTimesPropertiesChange();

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
