/*
 * Builds and runs the internal-modulation page, whose modulation table plays either from the
 * microcontroller's memory (sMK) or from the DDS memory (sDDS). Each table row carries a memory
 * bit and possibly a parameter bit. The page picks rows by a state built either from the radio
 * buttons and the parameter selector (SelectedState) or from the engine (the Show methods).
 * Switching memory adds or removes the amplitude choice and swaps the extra controls, and the
 * selector handlers relabel and reshow the depth. The waveform coefficient goes through
 * ReadSpecial and ShowSpecial and is inverted for the rectangle.
 */
#include "ui/chPageIntMod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4Options.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "qtbind/ZyApplication.h"
#include "ui/EditMasks.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

namespace {

// Help context of every row of the page.
constexpr int kHelpIntMod = 2004;
using TS = TchPageIntMod::TState;

// In the order of the transfer: the duplex box (microcontroller's memory) or
// the readings minimum (DDS memory), the parameter and its depth, the
// waveform, the modulating frequency (typed in kHz, held in Hz) and the
// waveform's shape.
const TPageBinding kIntModRows[] = {
    {.control = "chBox_IntModDuplexAB",
     .path = "/Options.EnableDuplexIntMod",
     .kind = bkCheck,
     .helpContext = kHelpIntMod,
     .when = TS::sMK,
     .flags = bfChannelAOnly},
    {.control = "edtIntMod_RdsCntMin",
     .path = "DDSMod.ReadingsCntMin",
     .kind = bkCount,
     .mask = &kMask_RdsCnt,
     .helpContext = kHelpIntMod,
     .when = TS::sDDS},
    {.control = "cmbBox_IntModBy",
     .path = "IntModulation.Type",
     .kind = bkChoice,
     .helpContext = kHelpIntMod,
     .when = TS::sMK,
     .choices = {ZGAFPms_freq, ZGAFPms_phase, ZGAFPms_ampl},
     .choiceCount = 3},
    {.control = "cmbBox_IntModBy",
     .path = "DDSMod.Type",
     .kind = bkChoice,
     .helpContext = kHelpIntMod,
     .when = TS::sDDS,
     .choices = {ZGAFPms_freq, ZGAFPms_phase, ZGAFPms_ampl},
     .choiceCount = 3},
    {.control = "edtIntMod_DeepParam",
     .path = "IntModulation.dF",
     .kind = bkWhole,
     .num = 1000,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpIntMod,
     .when = TS::sMK | TS::sFreq},
    {.control = "edtIntMod_DeepParam",
     .path = "IntModulation.dPh",
     .kind = bkWhole,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpIntMod,
     .when = TS::sMK | TS::sPhase},
    {.control = "edtIntMod_DeepParam",
     .path = "IntModulation.dA",
     .kind = bkWhole,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpIntMod,
     .when = TS::sMK | TS::sAmpl},
    {.control = "edtIntMod_DeepParam",
     .path = "DDSMod.dF",
     .kind = bkNumber,
     .num = 1000,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpIntMod,
     .when = TS::sDDS | TS::sFreq},
    {.control = "edtIntMod_DeepParam",
     .path = "DDSMod.dPh",
     .kind = bkNumber,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpIntMod,
     .when = TS::sDDS | TS::sPhase},
    {.control = "cmbBox_IntModFunc",
     .path = "IntModulation.MathFuncType",
     .kind = bkChoice,
     .helpContext = kHelpIntMod,
     .when = TS::sMK,
     .choices = {ZMFT_sin, ZMFT_triangle, ZMFT_rect},
     .choiceCount = 3},
    {.control = "cmbBox_IntModFunc",
     .path = "DDSMod.MathFuncType",
     .kind = bkChoice,
     .helpContext = kHelpIntMod,
     .when = TS::sDDS,
     .choices = {ZMFT_sin, ZMFT_triangle, ZMFT_rect},
     .choiceCount = 3},
    {.control = "edt_IntModFm",
     .path = "IntModulation.Fm",
     .kind = bkWhole,
     .num = 1000,
     .helpContext = kHelpIntMod,
     .when = TS::sMK},
    {.control = "edt_IntModFm",
     .path = "DDSMod.Fm",
     .kind = bkNumber,
     .num = 1000,
     .helpContext = kHelpIntMod,
     .when = TS::sDDS},
    {.control = "edtIntMod_OffDuty",
     .path = "IntModulation.CC",
     .kind = bkPage,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpIntMod,
     .when = TS::sMK},
    {.control = "edtIntMod_OffDuty",
     .path = "DDSMod.CC",
     .kind = bkPage,
     .mask = &kMaskCh_FreqInMHz,
     .helpContext = kHelpIntMod,
     .when = TS::sDDS},
};

// First row naming `control`, used to give an edit its name, mask and help context. An unknown
// name gets the first row.
const TPageBinding& Row(const char* control) {
    for (const TPageBinding& row : kIntModRows)
        if (qstrcmp(row.control, control) == 0) return row;
    return kIntModRows[0];
}

// Parameter bit of a modulation type. Any other type adds no bit, so only rows without a parameter
// bit match.
uint32_t ParamState(TZyGen4AFPModes param) {
    switch (param) {
        case ZGAFPms_freq:
            return TS::sFreq;
        case ZGAFPms_phase:
            return TS::sPhase;
        case ZGAFPms_ampl:
            return TS::sAmpl;
        default:
            return 0;
    }
}

}  // namespace

TPageBindings TchPageIntMod::Bindings() {
    return kIntModRows;
}

// Selectors get their handlers only after their items are in, so filling them runs nothing. The
// radio buttons start on the microcontroller's memory, which matches the readings minimum starting
// hidden.
TchPageIntMod::TchPageIntMod(TframeCh* frame, QWidget* parent) : TchPage(frame, parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Внутренняя модуляция"), this);
    outer->addWidget(group);
    outer->addStretch(1);
    auto* grid = new QGridLayout(group);

    // Where the table is played, and how many readings it has.
    auto* ram = new QGroupBox(tr("Отсчеты"), group);
    auto* ramGrid = new QGridLayout(ram);
    rdBtnIntMod_ramMK = NewNamed<QRadioButton>("rdBtnIntMod_ramMK", tr("ОЗУ МК"), ram);
    rdBtnIntMod_ramMK->setChecked(true);
    rdBtnIntMod_ramDDS = NewNamed<QRadioButton>("rdBtnIntMod_ramDDS", tr("ОЗУ ЦВС"), ram);
    for (QRadioButton* b : {rdBtnIntMod_ramMK, rdBtnIntMod_ramDDS}) {
        // A switch toggles both buttons. Acting only on the one that became checked runs the
        // memory handler once per switch.
        connect(b, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) SafeCall([this] { rdBtnIntMod_ramXXXClick(); });
        });
    }
    // Readings used, in bold; ShowReadingsCount sets it.
    lblIntMod_RdsCnt = NewNamed<QLabel>("lblIntMod_RdsCnt", QStringLiteral("0"), ram);
    QFont bold = lblIntMod_RdsCnt->font();
    bold.setBold(true);
    lblIntMod_RdsCnt->setFont(bold);
    lblIntMod_RdsCntMin = NewNamed<QLabel>("lblIntMod_RdsCntMin", tr("Минимум"), ram);
    edtIntMod_RdsCntMin =
        NewBoundEdit(Row("edtIntMod_RdsCntMin"), QStringLiteral("32"), false, ram);
    ramGrid->addWidget(rdBtnIntMod_ramMK, 0, 0);
    ramGrid->addWidget(new QLabel(tr("Использовано"), ram), 0, 1);
    ramGrid->addWidget(lblIntMod_RdsCnt, 0, 2);
    ramGrid->addWidget(rdBtnIntMod_ramDDS, 1, 0);
    ramGrid->addWidget(lblIntMod_RdsCntMin, 1, 1);
    ramGrid->addWidget(edtIntMod_RdsCntMin, 1, 2);
    lblIntMod_RdsCntMin->setVisible(false);
    edtIntMod_RdsCntMin->setVisible(false);
    grid->addWidget(ram, 0, 0, 1, 3);

    cmbBox_IntModFunc = NewNamed<QComboBox>("cmbBox_IntModFunc", group);
    cmbBox_IntModFunc->addItems({tr("Синус"), tr("Треугольник"), tr("Прямоугольник")});
    connect(cmbBox_IntModFunc, &QComboBox::currentIndexChanged, this,
            [this] { SafeCall([this] { cmbBox_IntModFuncPropertiesChange(); }); });
    grid->addWidget(new QLabel(tr("Модулирующий сигнал"), group), 1, 0);
    grid->addWidget(cmbBox_IntModFunc, 1, 1, 1, 2);

    cmbBox_IntModBy = NewNamed<QComboBox>("cmbBox_IntModBy", group);
    cmbBox_IntModBy->addItems({tr("Частота"), tr("Фаза"), tr("Амплитуда")});
    connect(cmbBox_IntModBy, &QComboBox::currentIndexChanged, this,
            [this] { SafeCall([this] { cmbBox_IntModByPropertiesChange(); }); });
    grid->addWidget(new QLabel(tr("Модулируемый параметр"), group), 2, 0);
    grid->addWidget(cmbBox_IntModBy, 2, 1, 1, 2);

    // The modulating frequency edit takes any text and is not validated.
    edt_IntModFm = NewBoundEdit(Row("edt_IntModFm"), QStringLiteral("1"), false, group);
    edt_IntModFm->setAccessibleName(tr("Частота модуляции"));
    grid->addWidget(new QLabel(tr("Частота модуляции"), group), 3, 0);
    grid->addWidget(edt_IntModFm, 3, 1);
    grid->addWidget(new QLabel(tr("кГц"), group), 3, 2);

    lblIntMod_ParamDeep = NewNamed<QLabel>("lblIntMod_ParamDeep", tr("Девиация частоты"), group);
    edtIntMod_DeepParam =
        NewBoundEdit(Row("edtIntMod_DeepParam"), QStringLiteral("1"), true, group);
    lblIntMod_ParamDeepDim = NewNamed<QLabel>("lblIntMod_ParamDeepDim", tr("кГц"), group);
    grid->addWidget(lblIntMod_ParamDeep, 4, 0);
    grid->addWidget(edtIntMod_DeepParam, 4, 1);
    grid->addWidget(lblIntMod_ParamDeepDim, 4, 2);

    lblIntMod_OffDuty = NewNamed<QLabel>("lblIntMod_OffDuty", tr("Коэффициент"), group);
    // The coefficient starts at 0.5, inside the triangle's 0..1 range, and stays hidden until a
    // triangle or rectangle is chosen.
    edtIntMod_OffDuty = NewBoundEdit(Row("edtIntMod_OffDuty"), FloatToStr(0.5), true, group);
    grid->addWidget(lblIntMod_OffDuty, 5, 0);
    grid->addWidget(edtIntMod_OffDuty, 5, 1);
    lblIntMod_OffDuty->setVisible(false);
    edtIntMod_OffDuty->setVisible(false);

    chBox_IntModDuplexAB = NewNamed<QCheckBox>("chBox_IntModDuplexAB",
                                               tr("Одинаковая модуляция каналов A и B"), group);
    connect(chBox_IntModDuplexAB, &QCheckBox::toggled, this,
            [this] { SafeCall([this] { chBox_IntModDuplexABPropertiesChange(); }); });
    grid->addWidget(chBox_IntModDuplexAB, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // The rows that come and go with the choices keep their place, so that
    // the page, and with it the main window, keeps its size.
    for (QWidget* w :
         {static_cast<QWidget*>(lblIntMod_RdsCntMin), static_cast<QWidget*>(edtIntMod_RdsCntMin),
          static_cast<QWidget*>(lblIntMod_OffDuty), static_cast<QWidget*>(edtIntMod_OffDuty),
          static_cast<QWidget*>(chBox_IntModDuplexAB)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

// False while the page has no channel, so layout calls made before one is set hide the duplex box.
bool TchPageIntMod::IsChannelA() const {
    return Channel() && Channel()->IsChannelA();
}

// Needs the channel set. The duplex box shows only on channel A with the microcontroller's memory,
// and the readings minimum only with the DDS memory.
void TchPageIntMod::InitPage() {
    const bool mk = rdBtnIntMod_ramMK->isChecked();
    chBox_IntModDuplexAB->setVisible(IsChannelA() && mk);
    lblIntMod_RdsCntMin->setVisible(!mk);
    edtIntMod_RdsCntMin->setVisible(!mk);
}

// Selector position to parameter. Any unknown position, including -1 of an empty box, counts as
// frequency.
TZyGen4AFPModes TchPageIntMod::ParamOf(int item) {
    switch (item) {
        case piPhase:
            return ZGAFPms_phase;
        case piAmpl:
            return ZGAFPms_ampl;
        case piFreq:
        default:
            return ZGAFPms_freq;
    }
}

// Selector position to waveform. Any unknown position counts as sine.
TMathFuncsTypes TchPageIntMod::FuncOf(int item) {
    switch (item) {
        case fiTriangle:
            return ZMFT_triangle;
        case fiRect:
            return ZMFT_rect;
        case fiSin:
        default:
            return ZMFT_sin;
    }
}

void TchPageIntMod::rdBtnIntMod_ramXXXClick() {
    if (rdBtnIntMod_ramMK->isChecked()) {
        // Both branches check the item count first, so repeated clicks neither add a second
        // amplitude item nor remove frequency or phase. The blockers keep item changes from
        // running the parameter handler.
        if (cmbBox_IntModBy->count() == 2) {
            const QSignalBlocker block(cmbBox_IntModBy);
            cmbBox_IntModBy->addItem(tr("Амплитуда"));
        }
        chBox_IntModDuplexAB->setVisible(IsChannelA());
        lblIntMod_RdsCntMin->setVisible(false);
        edtIntMod_RdsCntMin->setVisible(false);
    } else {
        if (cmbBox_IntModBy->count() == 3) {
            // The DDS memory cannot modulate the amplitude.
            if (cmbBox_IntModBy->currentIndex() == piAmpl) {
                // Moving off amplitude runs the parameter handler, so the labels and depth switch
                // to frequency while the frame's TAutoApplyOff is held. The ApplyNow at the end of
                // this method then applies the finished page.
                const TAutoApplyOff hold(*Frame());
                cmbBox_IntModBy->setCurrentIndex(piFreq);
            }
            const QSignalBlocker block(cmbBox_IntModBy);
            // Amplitude is the last item (position 2) and is no longer current, so removing it
            // leaves the current position as it is.
            cmbBox_IntModBy->removeItem(piAmpl);
        }
        chBox_IntModDuplexAB->setVisible(false);
        lblIntMod_RdsCntMin->setVisible(true);
        edtIntMod_RdsCntMin->setVisible(true);
    }
    ApplyNow();
}

void TchPageIntMod::cmbBox_IntModByPropertiesChange() {
    const TZyGen4AFPModes param = ParamOf(cmbBox_IntModBy->currentIndex());
    switch (param) {
        case ZGAFPms_freq:
            lblIntMod_ParamDeep->setText(tr("Девиация частоты"));
            lblIntMod_ParamDeepDim->setText(tr("кГц"));
            break;
        case ZGAFPms_phase:
            lblIntMod_ParamDeep->setText(tr("Девиация фазы"));
            lblIntMod_ParamDeepDim->setText(QStringLiteral("°"));
            break;
        case ZGAFPms_ampl:
            lblIntMod_ParamDeep->setText(tr("Глубина модуляции"));
            lblIntMod_ParamDeepDim->setText(QStringLiteral("%"));
            break;
        default:
            break;
    }
    // Reloads the depth from the chosen memory's engine for the new parameter, so a frequency
    // number is not carried into the phase field. The DDS memory has no amplitude row, so nothing
    // would be shown there.
    ShowModDepth(param, !rdBtnIntMod_ramMK->isChecked());
    if (AutoApply()) ApplyNow();
}

void TchPageIntMod::cmbBox_IntModFuncPropertiesChange() {
    const int item = cmbBox_IntModFunc->currentIndex();
    // Only triangle and rectangle have a coefficient. With a sine it is hidden, and ReadSpecial
    // leaves the property untouched.
    const bool shaped = item == fiTriangle || item == fiRect;
    lblIntMod_OffDuty->setVisible(shaped);
    edtIntMod_OffDuty->setVisible(shaped);
    lblIntMod_OffDuty->setText(item == fiRect ? tr("Скважность") : tr("Коэффициент"));
    ApplyNow();
}

void TchPageIntMod::chBox_IntModDuplexABPropertiesChange() {
    ApplyNow();
}

double TchPageIntMod::ShapeCC() {
    switch (cmbBox_IntModFunc->currentIndex()) {
        case fiTriangle: {
            double c = EditNumber(edtIntMod_OffDuty);
            if (c < 0.0 || c > 1.0) {
                edtIntMod_OffDuty->setText(FloatToStr(0.5));
                c = 0.5;
            }
            return c;
        }
        case fiRect: {
            double d = EditNumber(edtIntMod_OffDuty);
            if (d < 1.0 || d > 10.0) {
                edtIntMod_OffDuty->setText(FloatToStr(1.0));
                d = 1.0;
            }
            return 1.0 / d;  // the pulse's duty factor
        }
        default:
            return -1.0;
    }
}

// The reverse of ShapeCC: a rectangle's 0.25 shows as 4. A cc of zero or below is not inverted,
// and a sine leaves the edit as it is.
void TchPageIntMod::ShowShape(TMathFuncsTypes func, double cc) {
    if (func == ZMFT_triangle) {
        edtIntMod_OffDuty->setText(FloatToStr(cc));
    } else if (func == ZMFT_rect && cc > 0.0) {
        edtIntMod_OffDuty->setText(FloatToStr(1.0 / cc));
    }
}

// Memory bit from the radio buttons plus the chosen parameter's bit; with no selection no
// parameter bit is added. DDS memory with phase chosen gives sDDS|sPhase.
uint32_t TchPageIntMod::SelectedState() const {
    return (rdBtnIntMod_ramMK->isChecked() ? sMK : sDDS) |
           (cmbBox_IntModBy->currentIndex() < 0
                ? 0
                : ParamState(ParamOf(cmbBox_IntModBy->currentIndex())));
}

std::optional<TPropertyValue> TchPageIntMod::ReadSpecial(const TPageBinding&, const TPropertyDef&) {
    const double cc = ShapeCC();
    if (cc < 0.0) return std::nullopt;
    TPropertyValue v;
    v.d = cc;
    return v;
}

void TchPageIntMod::ShowSpecial(const TPageBinding& row, const TPropertyDef&,
                                const TPropertyValue& value) {
    // The row's sDDS bit picks which engine's waveform decides whether the value is shown
    // inverted.
    const bool dds = (row.when & sDDS) != 0;
    ShowShape(dds ? Channel()->DDSMod()->GetMathFuncType()
                  : Channel()->IntModulation()->GetMathFuncType(),
              value.d);
}

void TchPageIntMod::ApplyIntModulation() {
    // Forces the microcontroller's rows whatever memory is chosen, but keeps the parameter bit.
    // DDS with phase, sDDS|sPhase, becomes sMK|sPhase, which applies the duplex box,
    // IntModulation.Type, dPh, the waveform, Fm and CC.
    ApplyRows(kIntModRows, sMK | (SelectedState() & ~sDDS));
    // The frame's callback, when one is set, runs after all rows have been moved.
    if (Frame()->OnIntModApplied) Frame()->OnIntModApplied(Frame());
}

void TchPageIntMod::ShowIntModulation() {
    // The state comes from the engine's type, not from the selector, so the depth row shown is
    // that of the stored parameter.
    ShowValues(kIntModRows, sMK | ParamState(Channel()->IntModulation()->Type()));
}

void TchPageIntMod::ApplyIntModDDS() {
    // DDS counterpart of ApplyIntModulation. With amplitude chosen the state matches no DDS depth
    // row, so no depth is applied.
    ApplyRows(kIntModRows, sDDS | (SelectedState() & ~sMK));
}

void TchPageIntMod::ShowIntModDDS() {
    ShowValues(kIntModRows, sDDS | ParamState(Channel()->DDSMod()->Type()));
}

void TchPageIntMod::ShowModDepth(TZyGen4AFPModes param, bool fromDDS) {
    // Reshows only the depth edit, for the given memory and parameter.
    ShowValues(kIntModRows, (fromDDS ? sDDS : sMK) | ParamState(param), "edtIntMod_DeepParam");
}

void TchPageIntMod::ShowSetup(bool fromDDS) {
    (fromDDS ? rdBtnIntMod_ramDDS : rdBtnIntMod_ramMK)->setChecked(true);
    rdBtnIntMod_ramXXXClick();
    // Selector handlers run only when an index actually changes, so both are called again below.
    // They relabel, reshow the depth and set the coefficient's visibility.
    ShowSelectors(kIntModRows, fromDDS ? sDDS : sMK);
    cmbBox_IntModByPropertiesChange();
    cmbBox_IntModFuncPropertiesChange();
    // The edits are filled last, from the parameter the engine holds.
    if (fromDDS)
        ShowIntModDDS();
    else
        ShowIntModulation();
    // The duplex row is tagged sMK, so with the DDS memory the call above skips it. This line
    // shows it from the engine in both cases, without running its handler.
    ShowSelectors(kIntModRows, sMK, "chBox_IntModDuplexAB");
}

// The label changes only in the microcontroller's mode or with a DDS user table. Any other mode
// leaves the last count shown.
void TchPageIntMod::ShowReadingsCount(TZyGen4ModesCommon mode) {
    if (mode == ZGMdC_IntModulation)
        lblIntMod_RdsCnt->setText(QString::number(Channel()->IntModulation()->RdsCnt()));
    else if (mode == ZGMdC_DDSMod && Channel()->DDSMod()->Mode() == ZGTMs_User)
        lblIntMod_RdsCnt->setText(QString::number(Channel()->DDSMod()->N()));
}
