/*
 * Builds and runs the external-modulation page. It has a parameter selector whose change refills
 * the range list and relabels the depth, and a range selector whose position the engine keeps as a
 * code. On channel A it also has two check boxes, of which at most one can be on, that choose
 * where the modulating signal comes from. Operator changes end in the panel's ApplyNow.
 * ApplyExtModulation moves the two table rows into the channel in table order, and ShowSetup moves
 * them back through the selectors, whose handlers run; InitPage needs the channel to be known.
 */
#include "ui/chPageExtMod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gen4/ZyGen4Channel.h"
#include "gen4/engines/ZyGen4ExtModulation.h"
#include "qtbind/ZyApplication.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

namespace {

// Help context of both table rows.
constexpr int kHelpExtMod = 2005;

// The range is a position in the list of the parameter chosen; the engine
// holds its code (TchPage::ScaleOf). The two check boxes choose the mode.
const TPageBinding kExtModRows[] = {
    {.control = "cmbBox_ExtModBy",
     .path = "ExtModulation.Type",
     .kind = bkChoice,
     .helpContext = kHelpExtMod,
     .choices = {ZGAFPms_ampl, ZGAFPms_phase, ZGAFPms_freq},
     .choiceCount = 3,
     .otherwise = TchPageExtMod::piFreq},
    {.control = "cmbBox_ExtModScale",
     .path = "ExtModulation.Scale",
     .kind = bkPage,
     .helpContext = kHelpExtMod},
};

}  // namespace

TPageBindings TchPageExtMod::Bindings() {
    return kExtModRows;
}

// Each selector is connected only after its items are added, so filling it at construction runs no
// handler.
TchPageExtMod::TchPageExtMod(TframeCh* frame, QWidget* parent) : TchPage(frame, parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Модуляция внешним сигналом"), this);
    outer->addWidget(group);
    outer->addStretch(1);
    auto* grid = new QGridLayout(group);

    cmbBox_ExtModBy = NewNamed<QComboBox>("cmbBox_ExtModBy", group);
    cmbBox_ExtModBy->addItems({tr("Амплитуда"), tr("Фаза"), tr("Частота")});
    connect(cmbBox_ExtModBy, &QComboBox::currentIndexChanged, this,
            [this] { SafeCall([this] { cmbBox_ExtModByPropertiesChange(); }); });
    grid->addWidget(new QLabel(tr("Модулируемый параметр"), group), 0, 0);
    grid->addWidget(cmbBox_ExtModBy, 0, 1);

    lblExtMod_ParamDeep = NewNamed<QLabel>("lblExtMod_ParamDeep", tr("Глубина модуляции"), group);
    cmbBox_ExtModScale = NewScaleBox("cmbBox_ExtModScale", group);
    grid->addWidget(lblExtMod_ParamDeep, 1, 0);
    grid->addWidget(cmbBox_ExtModScale, 1, 1);

    chBox_ExtModA12 = NewNamed<QCheckBox>("chBox_ExtModA12",
                                          tr("Модуляция суммой сигналов со входов 1 и 2"), group);
    chBox_ExtModAB1 = NewNamed<QCheckBox>("chBox_ExtModAB1",
                                          tr("Модуляция с внешнего входа 1 каналов A и B"), group);
    // Both boxes share one handler, which is told which box changed so that it knows which one to
    // clear.
    for (QCheckBox* box : {chBox_ExtModA12, chBox_ExtModAB1}) {
        connect(box, &QCheckBox::toggled, this,
                [this, box] { SafeCall([this, box] { chBox_ExtModA12PropertiesChange(box); }); });
    }
    grid->addWidget(chBox_ExtModA12, 2, 0, 1, 2);
    grid->addWidget(chBox_ExtModAB1, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

// Channel B's panel neither shows nor enables the two input check boxes, so only channel A can
// choose these sources.
void TchPageExtMod::InitPage() {
    const bool channelA = Channel()->IsChannelA();
    for (QCheckBox* box : {chBox_ExtModA12, chBox_ExtModAB1}) {
        box->setVisible(channelA);
        box->setEnabled(channelA);
    }
}

void TchPageExtMod::cmbBox_ExtModByPropertiesChange() {
    const int item = cmbBox_ExtModBy->currentIndex();
    // FillScaleItems selects the first range of the new list, and that applies the panel, so the
    // range restarts at the top whenever the parameter changes.
    FillScaleItems(cmbBox_ExtModScale, item);
    switch (item) {
        case piAmpl:
            lblExtMod_ParamDeep->setText(tr("Глубина модуляции"));
            break;
        case piPhase:
            lblExtMod_ParamDeep->setText(tr("Девиация фазы"));
            break;
        case piFreq:
            lblExtMod_ParamDeep->setText(tr("Девиация частоты"));
            break;
        default:
            break;
    }
}

void TchPageExtMod::chBox_ExtModA12PropertiesChange(QCheckBox* changed) {
    // The two ways of feeding channel A exclude each other.
    if (chBox_ExtModA12->isChecked() && chBox_ExtModAB1->isChecked()) {
        // The box the operator just checked wins. Checking A12 while AB1 is on clears AB1.
        QCheckBox* other = changed == chBox_ExtModA12 ? chBox_ExtModAB1 : chBox_ExtModA12;
        // The blocker keeps the cleared box's toggled signal from re-entering this handler, so the
        // panel is applied once and not twice.
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    ApplyNow();
}

void TchPageExtMod::ApplyExtModulation() {
    TZyGen4Channel* ch = Channel();
    // Channel B driven from channel A's inputs follows channel A's settings.
    if (!ch->IsChannelA() &&
        (ch->Mode() == ZGMdC_ExtModulationAB1 || ch->Mode() == ZGMdC_ExtModulationA12))
        return;
    // State 0 takes only rows whose `when` has no bits set. Type goes first, then Scale through
    // ReadSpecial.
    ApplyRows(kExtModRows, 0);
}

// The range is the only bkPage row, so the row and definition are not needed: the code comes from
// the position chosen under the selected parameter.
std::optional<TPropertyValue> TchPageExtMod::ReadSpecial(const TPageBinding&, const TPropertyDef&) {
    return ScaleRead(cmbBox_ExtModBy, cmbBox_ExtModScale);
}

void TchPageExtMod::ShowSpecial(const TPageBinding&, const TPropertyDef&,
                                const TPropertyValue& value) {
    // value.i is the engine's range code. ScaleShow finds the position showing it in the current
    // list, which the Type row has already refilled.
    ScaleShow(cmbBox_ExtModBy, cmbBox_ExtModScale, value.i);
}

void TchPageExtMod::ShowSetup() {
    // Row order matters: the Type selector's handler refills the range box and selects its first
    // item, so the Scale row must come after it to leave the engine's range selected.
    ShowSelectors(kExtModRows, 0);
}
