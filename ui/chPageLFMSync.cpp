/*
 * Builds channel B's synchronous-sweep page: the sweep picture with one ΔF edit that starts at 0.5
 * MHz. Transferring it copies the ordinary sweep page's rows from the other channel into this one,
 * raised by the offset.
 */
#include "ui/chPageLFMSync.h"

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
#include "ui/chPageLFM.h"

TchPageLFMSync::TchPageLFMSync(TframeCh* frame, QWidget* parent) : TchPage(frame, parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Синхронная ЛЧМ"), this);
    group->setProperty("helpContext", 2006);
    outer->addWidget(group);
    auto* inner = new QVBoxLayout(group);
    imgLFMd = NewNamed<TLFMShape>("imgLFMd", true, group);
    inner->addWidget(imgLFMd, 1);

    auto* lblDelta = new QLabel(tr("ΔF, МГц"), imgLFMd);
    edtLFM_freqDelta =
        NewEdit("edtLFM_freqDelta", &kMaskCh_FreqInMHz, FloatToStr(0.5), true, imgLFMd);
    edtLFM_freqDelta->setAccessibleName(QStringLiteral("ΔF"));
    imgLFMd->Place(lblDelta, TLFMShape::spDeltaLabel);
    imgLFMd->Place(edtLFM_freqDelta, TLFMShape::spDeltaEdit);
}

void TchPageLFMSync::ApplySync() {
    // The offset is converted with the same factors as the ordinary page's frequency rows (typed
    // in MHz, held in kHz), so it is in the unit those rows hold.
    const double delta = TZyGen4::Conv_Value(EditNumber(edtLFM_freqDelta), 1000000, 1000);
    SyncRows(TchPageLFM::Bindings(), Channel()->GetOtherCh(), delta);
}
