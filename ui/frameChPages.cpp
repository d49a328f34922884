// The mode pages of the channel panel (tuning, internal and external
// modulation, the two sweep pages, keying): each page's contents is its own
// widget (ui/chPage*.h); here the panel builds them into pgCtrlChModes when
// first needed and dispatches its transfers and redisplays to them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4Types.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/WidgetBuild.h"
#include "ui/chPageExtMod.h"
#include "ui/chPageIntMod.h"
#include "ui/chPageLFM.h"
#include "ui/chPageLFMSync.h"
#include "ui/chPageTuning.h"
#include "ui/chPageXSK.h"
#include "ui/frameCh.h"

namespace {
// The tab gets a zero-margin layout holding the page; PageBuilt checks whether the tab has a
// layout, so this layout is what marks the page as built.
template <class TPage>
TPage* AddPage(TframeCh* frame, QWidget* tab) {
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new TPage(frame, tab);
    layout->addWidget(page);
    return page;
}

// A widget made after the window joins the end of its focus chain; Tab should
// reach a page's controls right after the mode list, as if the page had been
// built with the panel. Only widgets that take the focus can be ordered.
void PlaceInFocusChain(QWidget* modeList, QWidget* tab) {
    QList<QWidget*> controls;
    QWidget* window = tab->window();
    // Walks the window's focus chain once around, back to the window, collecting the tab's
    // focusable descendants in their current chain order.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (tab->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) controls << w;
    QWidget* previous = modeList;
    // Chains them one after another behind the mode list, keeping their relative order.
    for (QWidget* w : controls) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
}  // namespace

// pgNone and indexes outside 1 to 6 count as built, so BuildPage does nothing for them; for
// example, page 7 returns true without touching the stacked widget.
bool TframeCh::PageBuilt(int page) const {
    // A built page has its contents laid out in its tab; the empty page of
    // "нет" has nothing to build.
    return page <= pgNone || page > pgXSK || pgCtrlChModes->widget(page)->layout();
}

// Copies the page's controls into the panel's fields that the carrier logic reads. Before
// InitFrame it stops after the focus order and labels, and InitModePages initialises the page
// later. After InitFrame it initialises the page and replays the last redisplay with AutoApply
// held off, so the page's handlers do not transfer.
void TframeCh::BuildPage(int page) {
    if (PageBuilt(page)) return;
    QWidget* tab = pgCtrlChModes->widget(page);
    switch (page) {
        case pgTuner:
            pageTuner_ = AddPage<TchPageTuning>(this, tab);
            lblADCparam = pageTuner_->lblADCparam;
            edtADCvalue = pageTuner_->edtADCvalue;
            break;
        case pgIntMod:
            pageIntMod_ = AddPage<TchPageIntMod>(this, tab);
            rdBtnIntMod_ramMK = pageIntMod_->rdBtnIntMod_ramMK;
            rdBtnIntMod_ramDDS = pageIntMod_->rdBtnIntMod_ramDDS;
            lblIntMod_RdsCnt = pageIntMod_->lblIntMod_RdsCnt;
            break;
        case pgExtMod:
            pageExtMod_ = AddPage<TchPageExtMod>(this, tab);
            chBox_ExtModA12 = pageExtMod_->chBox_ExtModA12;
            chBox_ExtModAB1 = pageExtMod_->chBox_ExtModAB1;
            break;
        case pgLFMm:
            pageLFMm_ = AddPage<TchPageLFM>(this, tab);
            edtLFM_freqBot = pageLFMm_->edtLFM_freqBot;
            break;
        case pgLFMd:
            pageLFMd_ = AddPage<TchPageLFMSync>(this, tab);
            break;
        case pgXSK:
            pageXSK_ = AddPage<TchPageXSK>(this, tab);
            break;
        default:
            return;
    }
    PlaceInFocusChain(cmbBoxChMode, tab);
    BuddyLabels(tab);  // screen readers name each field by its label
    if (!framed_) return;
    const TAutoApplyOff hold(*this);
    InitPage(page);
    if (shownSetup_) ShowPageSetup(page);
    // Same rule as ShowCarrier: the carrier is copied only if it has been shown and the channel is
    // not sweeping.
    if (page == pgLFMm && carrierShown_ && Channel->Mode() != ZGMdC_LFM)
        edtLFM_freqBot->setText(
            FloatToStr(TZyGen4::Conv_Value(Channel->Frequency(), 1000, 1000000)));
    if (page == pgIntMod) pageIntMod_->ShowReadingsCount(Channel->Mode());
    if (page == pgTuner) ShowADCReadingState();
}

// The stacked widget's size hint covers its largest page, and these two pages set the width and
// the height.
QSize TframeCh::MeasurePageArea() {
    BuildPage(pgLFMm);
    BuildPage(pgIntMod);
    return pgCtrlChModes->sizeHint();
}

void TframeCh::SetPageAreaSize(const QSize& size) {
    // expandedTo only grows the minimum, so it never falls below the size set in BuildLayout.
    pgCtrlChModes->setMinimumSize(pgCtrlChModes->minimumSize().expandedTo(size));
}

void TframeCh::BuildAllPages() {
    for (int page = pgTuner; page <= pgXSK; ++page) BuildPage(page);
}

TchPageTuning* TframeCh::PageTuner() {
    BuildPage(pgTuner);
    return pageTuner_;
}

TchPageIntMod* TframeCh::PageIntMod() {
    BuildPage(pgIntMod);
    return pageIntMod_;
}

TchPageExtMod* TframeCh::PageExtMod() {
    BuildPage(pgExtMod);
    return pageExtMod_;
}

TchPageLFM* TframeCh::PageLFM() {
    BuildPage(pgLFMm);
    return pageLFMm_;
}

TchPageLFMSync* TframeCh::PageLFMSync() {
    BuildPage(pgLFMd);
    return pageLFMd_;
}

TchPageXSK* TframeCh::PageXSK() {
    BuildPage(pgXSK);
    return pageXSK_;
}

void TframeCh::InitModePages() {
    // Set before the loop, so any page built from now on initialises itself in BuildPage; the
    // pages already built are initialised here.
    framed_ = true;
    for (int page = pgTuner; page <= pgXSK; ++page)
        if (PageBuilt(page)) InitPage(page);
}

void TframeCh::InitPage(int page) {
    // The two sweep pages have no initial step.
    switch (page) {
        case pgTuner:
            pageTuner_->cmbBox_TunerByPropertiesChange();
            break;
        case pgIntMod:
            pageIntMod_->InitPage();
            pageIntMod_->cmbBox_IntModByPropertiesChange();
            pageIntMod_->cmbBox_IntModFuncPropertiesChange();
            break;
        case pgExtMod:
            // Channel B's panel has no controls of channel A's inputs.
            pageExtMod_->InitPage();
            pageExtMod_->cmbBox_ExtModByPropertiesChange();
            break;
        case pgXSK:
            pageXSK_->radGr_xSKmodeClick();
            pageXSK_->ShowKeyingTimes();
            break;
        default:
            break;
    }
}

void TframeCh::ShowPageSetup(int page) {
    switch (page) {
        case pgTuner:
            pageTuner_->ShowSetup();
            break;
        case pgExtMod:
            pageExtMod_->ShowSetup();
            break;
        case pgIntMod:
            pageIntMod_->ShowSetup(shownSetup_->fromDDS);
            break;
        case pgLFMm:
            pageLFMm_->ShowLFM();
            break;
        case pgLFMd:
            // A negative delta means none was shown, and the edit is left as it is; a delta of
            // 2500 is shown as 2500 / 1000 = 2.5.
            if (shownSetup_->delta >= 0.0)
                pageLFMd_->edtLFM_freqDelta->setText(FloatToStr(shownSetup_->delta / 1000.0));
            break;
        case pgXSK:
            pageXSK_->ShowSetup();
            break;
        default:
            break;
    }
}

// The accessors build the page on demand, so a mode can be applied even when its page was never
// shown.
void TframeCh::ApplyModePage(int32_t mode) {
    switch (mode) {
        case ZGMdC_tuning:
            PageTuner()->ApplyTuner();
            break;
        case ZGMdC_IntModulation:
            PageIntMod()->ApplyIntModulation();
            pageIntMod_->ShowIntModulation();
            break;
        case ZGMdC_ExtModulation:
        case ZGMdC_ExtModulationA12:
        case ZGMdC_ExtModulationAB1:
            PageExtMod()->ApplyExtModulation();
            break;
        case ZGMdC_LFM:
            ApplyLFM();
            break;
        case ZGMdC_DDSMod:
            // The engine's mode, set earlier by ApplyDDSModMode, chooses the page; ZGTMs_User
            // selects internal modulation, and any other mode selects keying.
            if (Channel->DDSMod()->Mode() == ZGTMs_User) {
                PageIntMod()->ApplyIntModDDS();
                pageIntMod_->ShowIntModDDS();
            } else {
                PageXSK()->ApplyKeying();
            }
            break;
        case ZGMdC_gen:
        default:
            break;
    }
}

void TframeCh::SyncModePages(int32_t mode) {
    // Nothing to update until the internal modulation page exists.
    if (pageIntMod_) pageIntMod_->ShowReadingsCount(static_cast<TZyGen4ModesCommon>(mode));
}

void TframeCh::ShowADCValue() {
    if (pageTuner_) pageTuner_->ShowADCValue();
}

void TframeCh::ApplyLFM() {
    // The page shown decides, not the other channel's state.
    if (pgCtrlChModes->currentIndex() == pgLFMd) {
        if (OnLFMPrepare) OnLFMPrepare(this);
        PageLFMSync()->ApplySync();
    } else {
        PageLFM()->ApplyOrdinary();
    }
    // The ordinary sweep page is redisplayed after either path and is built first if needed.
    PageLFM()->ShowLFM();
}

void TframeCh::ShowADCReadingState() {
    // lblADCparam and edtADCvalue are set together with pageTuner_ in BuildPage, so they are
    // non-null past this check.
    if (!pageTuner_) return;
    const bool tuning = Channel->Mode() == ZGMdC_tuning;
    lblADCparam->setVisible(tuning);
    edtADCvalue->setVisible(tuning);
}
