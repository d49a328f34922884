#include "ui/chPageLFM.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "ui/EditMasks.h"
#include "ui/LFMShape.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

namespace {

// The frequencies are typed in MHz and held in kHz, the times typed in ms and
// held in µs. The bottom (the carrier) is set before the top: the engine
// refuses a top below the carrier it holds, while a new carrier lifts a top
// below it, so a top and bottom typed below the old carrier are both kept.
// The top is read first all the same, so that a top that is no number sets
// nothing.
constexpr int kHelpLFM = 2006;
const TPageBinding kLFMRows[] = {
    {.control = "edtLFM_freqBot",
     .path = "Frequency",
     .kind = bkNumber,
     .num = 1000000,
     .den = 1000,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpLFM,
     .sync = bsOffset},
    {.control = "edtLFM_freqTop",
     .path = "LFM.FreqTop",
     .kind = bkWhole,
     .num = 1000000,
     .den = 1000,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpLFM,
     .sync = bsOffset,
     .flags = bfReadFirst},
    {.control = "edtLFM_incT0",
     .path = "LFM.Tinc0",
     .kind = bkWhole,
     .num = 1000,
     .mask = &kMask_TimeInMilliSec,
     .helpContext = kHelpLFM,
     .sync = bsCopy},
    {.control = "edtLFM_incT1",
     .path = "LFM.Tinc1",
     .kind = bkWhole,
     .num = 1000,
     .mask = &kMask_TimeInMilliSec,
     .helpContext = kHelpLFM,
     .sync = bsCopy},
    {.control = "edtLFM_decT0",
     .path = "LFM.Tdec0",
     .kind = bkWhole,
     .num = 1000,
     .mask = &kMask_TimeInMilliSec,
     .helpContext = kHelpLFM,
     .sync = bsCopy},
    {.control = "edtLFM_decT1",
     .path = "LFM.Tdec1",
     .kind = bkWhole,
     .num = 1000,
     .mask = &kMask_TimeInMilliSec,
     .helpContext = kHelpLFM,
     .sync = bsCopy},
};

}  // namespace

TPageBindings TchPageLFM::Bindings() {
    return kLFMRows;
}

TchPageLFM::TchPageLFM(TframeCh* frame, QWidget* parent) : TchPage(frame, parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("ЛЧМ"), this);
    group->setProperty("helpContext", kHelpLFM);
    outer->addWidget(group);
    auto* inner = new QVBoxLayout(group);
    imgLFM = NewNamed<TLFMShape>("imgLFM", false, group);
    inner->addWidget(imgLFM, 1);

    const QString one = QStringLiteral("1");
    edtLFM_freqTop = NewBoundEdit(kLFMRows[1], QStringLiteral("2"), true, imgLFM);
    edtLFM_freqBot = NewBoundEdit(kLFMRows[0], one, true, imgLFM);
    edtLFM_incT0 = NewBoundEdit(kLFMRows[2], one, true, imgLFM);
    edtLFM_incT1 = NewBoundEdit(kLFMRows[3], one, true, imgLFM);
    edtLFM_decT0 = NewBoundEdit(kLFMRows[4], one, true, imgLFM);
    edtLFM_decT1 = NewBoundEdit(kLFMRows[5], one, true, imgLFM);
    // The fields' names in messages about what they hold.
    edtLFM_freqTop->setAccessibleName(tr("Верхняя частота"));
    edtLFM_freqBot->setAccessibleName(tr("Нижняя частота"));
    edtLFM_incT0->setAccessibleName(tr("Время нарастания"));
    edtLFM_incT1->setAccessibleName(tr("Время на верхней частоте"));
    edtLFM_decT0->setAccessibleName(tr("Время спада"));
    edtLFM_decT1->setAccessibleName(tr("Время на нижней частоте"));
    auto* lblF = new QLabel(tr("F, МГц"), imgLFM);
    lblF->setAlignment(Qt::AlignCenter);
    auto* lblT = new QLabel(tr("T, мс"), imgLFM);
    lblT->setAlignment(Qt::AlignCenter);

    imgLFM->Place(edtLFM_freqTop, TLFMShape::spFreqTop);
    imgLFM->Place(lblF, TLFMShape::spFreqLabel);
    imgLFM->Place(edtLFM_freqBot, TLFMShape::spFreqBot);
    imgLFM->Place(edtLFM_incT0, TLFMShape::spRise);
    imgLFM->Place(edtLFM_incT1, TLFMShape::spTopDwell);
    imgLFM->Place(edtLFM_decT0, TLFMShape::spFall);
    imgLFM->Place(edtLFM_decT1, TLFMShape::spBotDwell);
    imgLFM->Place(lblT, TLFMShape::spTimeLabel);
}

void TchPageLFM::ApplyOrdinary() {
    ApplyRows(kLFMRows, 0);
}

void TchPageLFM::ShowLFM() {
    ShowValues(kLFMRows, 0);
}
