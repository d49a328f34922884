/*
 * Builds and drives the keying page: four mode buttons, four keyed values each with a hold time,
 * and a box for external times, all tied to the channel's keying engine through one table of rows.
 * Each row carries a state (mode, frequencies, phases or times), and ApplyRows, ShowValues and
 * ShowSelectors act only on the rows of the state they are given. The frequency and phase rows
 * bind the same four edits, so a mode switch relabels and re-masks those edits and refills them
 * from the engine. Values and times 3 and 4 are shown only in the quaternary modes.
 */
#include "ui/chPageXSK.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "qtbind/ZyApplication.h"
#include "ui/EditMasks.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

namespace {
// Captions and control names are numbered from one while k counts from zero: Name("lbl_xSK_p", 1,
// "dim") gives "lbl_xSK_p2dim".
QString Name(const char* prefix, int k, const char* suffix = "") {
    return QString::fromLatin1(prefix) + QString::number(k + 1) + QString::fromLatin1(suffix);
}
constexpr int kHelpXSK = 2007;

// Keyed frequencies typed in MHz and held in kHz, phases in degrees, hold
// times typed in µs and held in ns (a typed time has at most three decimals,
// so it is a whole number of nanoseconds).
constexpr TPageBinding Freq(const char* control, const char* path) {
    // A frequency row carries the frequency state, so ApplyRows and ShowValues use it only when
    // called with sFreq, that is while a frequency keying is chosen.
    return {.control = control,
            .path = path,
            .kind = bkNumber,
            .num = 1000000,
            .den = 1000,
            .mask = &kMaskCh_FreqInMHz,
            .helpContext = kHelpXSK,
            .when = TchPageXSK::sFreq};
}
// A phase row has no scale factors and names the same edit as the frequency row of its number;
// only the state passed decides which of the two reads or fills that edit.
constexpr TPageBinding Phase(const char* control, const char* path) {
    return {.control = control,
            .path = path,
            .kind = bkNumber,
            .mask = &kMask_PhaseInGrade,
            .helpContext = kHelpXSK,
            .when = TchPageXSK::sPhase};
}
// A time row is of the bkSnap kind, scaled by 1000 from µs to ns; ApplyKeying shows the times
// again right after transferring them.
constexpr TPageBinding Time(const char* control, const char* path) {
    return {.control = control,
            .path = path,
            .kind = bkSnap,
            .num = 1000,
            .mask = &kMask_TimeInMilliSec,
            .helpContext = kHelpXSK,
            .when = TchPageXSK::sTimes};
}

// The mode group sets the keying engine's mode (binary or quaternary), then
// what it keys; one edit after the other follows, so a text that is no number
// ends the transfer with the values before it set.
const TPageBinding kXSKRows[] = {
    {.control = "xSKmodeButtons",
     .path = "DDSMod.Mode",
     .kind = bkChoice,
     .helpContext = kHelpXSK,
     .when = TchPageXSK::sMode,
     .choices = {ZGTMs_BxSK, ZGTMs_QxSK, ZGTMs_BxSK, ZGTMs_QxSK},
     .choiceCount = 4},
    {.control = "xSKmodeButtons",
     .path = "DDSMod.Type",
     .kind = bkChoice,
     .helpContext = kHelpXSK,
     .when = TchPageXSK::sMode,
     .choices = {ZGAFPms_freq, ZGAFPms_freq, ZGAFPms_phase, ZGAFPms_phase},
     .choiceCount = 4},
    Freq("edt_xSK_p1", "DDSMod.F1"),
    Freq("edt_xSK_p2", "DDSMod.F2"),
    Freq("edt_xSK_p3", "DDSMod.F3"),
    Freq("edt_xSK_p4", "DDSMod.F4"),
    Phase("edt_xSK_p1", "DDSMod.Ph1"),
    Phase("edt_xSK_p2", "DDSMod.Ph2"),
    Phase("edt_xSK_p3", "DDSMod.Ph3"),
    Phase("edt_xSK_p4", "DDSMod.Ph4"),
    Time("edt_xSK_T1", "DDSMod.T1"),
    Time("edt_xSK_T2", "DDSMod.T2"),
    Time("edt_xSK_T3", "DDSMod.T3"),
    Time("edt_xSK_T4", "DDSMod.T4"),
};

// The rows of the keyed values: frequency rows 2 … 5, phase rows 6 … 9, times 10 … 13.
const TPageBinding& FreqRow(int k) {
    // k runs 0 … 3, so FreqRow(1) is row 3, the row for edt_xSK_p2; the table's order must keep
    // these offsets. Only the frequency row builds each edit, and the phase row reaches it through
    // its name.
    return kXSKRows[2 + k];
}
// TimeRow(3) is row 13, the row for edt_xSK_T4.
const TPageBinding& TimeRow(int k) {
    return kXSKRows[10 + k];
}

}  // namespace

TPageBindings TchPageXSK::Bindings() {
    return kXSKRows;
}

TchPageXSK::TchPageXSK(TframeCh* frame, QWidget* parent) : TchPage(frame, parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("xSK"), this);
    group->setProperty("helpContext", kHelpXSK);
    outer->addWidget(group);
    outer->addStretch(1);
    auto* box = new QVBoxLayout(group);

    radGr_xSKmode = NewNamed<QGroupBox>("radGr_xSKmode", tr("Режим модуляции"), group);
    auto* modeGrid = new QGridLayout(radGr_xSKmode);
    // Its object name is the control name both mode rows give, so the group stands for those two
    // rows.
    xSKmodeButtons = NewNamed<QButtonGroup>("xSKmodeButtons", this);
    const char* modes[] = {"BFSK", "QFSK", "BPSK", "QPSK"};
    // A button's id is its position k, which is also the index into the mode rows' choice lists:
    // id 2, BPSK, picks the binary mode with phase as the keyed parameter.
    for (int k = 0; k < 4; ++k) {
        auto* b = new QRadioButton(QString::fromLatin1(modes[k]), radGr_xSKmode);
        b->setObjectName(QStringLiteral("radGr_xSKmode_") + QString::fromLatin1(modes[k]));
        xSKmodeButtons->addButton(b, k);
        // Two columns filled top to bottom: the frequency keyings on the
        // left, the phase keyings on the right.
        modeGrid->addWidget(b, k % 2, k / 2);
        xSKmodeItems[k] = b;
    }
    // Checked before the handler is connected, so building the page transfers nothing.
    xSKmodeItems[miBFSK]->setChecked(true);
    // idToggled fires for the button left as well as for the one chosen; filtering on `checked`
    // runs the handler once per switch.
    connect(xSKmodeButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) SafeCall([this] { radGr_xSKmodeClick(); });
    });
    box->addWidget(radGr_xSKmode);

    // Values 1 and 2 side by side with their times under them, then values
    // and times 3 and 4.
    auto* grid = new QGridLayout;
    const QString one = QStringLiteral("1");
    for (int k = 0; k < 4; ++k) {
        // k = 0 … 3 land at (row, col) (0,0), (0,3), (2,0) and (2,3): each value takes three
        // columns, with its time in the row under it.
        const int row = (k / 2) * 2;
        const int col = (k % 2) * 3;
        lbl_xSK_p[k] = new QLabel(Name("F", k), group);
        lbl_xSK_p[k]->setObjectName(Name("lbl_xSK_p", k));
        edt_xSK_p[k] = NewBoundEdit(FreqRow(k), one, true, group);
        lbl_xSK_pdim[k] = new QLabel(tr("МГц"), group);
        lbl_xSK_pdim[k]->setObjectName(Name("lbl_xSK_p", k, "dim"));
        lbl_xSK_T[k] = new QLabel(Name("T", k), group);
        lbl_xSK_T[k]->setObjectName(Name("lbl_xSK_T", k));
        edt_xSK_T[k] = NewBoundEdit(TimeRow(k), one, true, group);
        lbl_xSK_Tdim[k] = new QLabel(tr("мкс"), group);
        lbl_xSK_Tdim[k]->setObjectName(Name("lbl_xSK_T", k, "dim"));
        // Wide enough for either keying's texts, so that switching between
        // frequency and phase keying leaves the window's width alone.
        lbl_xSK_p[k]->setText(Name("Ph", k));
        lbl_xSK_p[k]->setMinimumWidth(lbl_xSK_p[k]->sizeHint().width());
        lbl_xSK_p[k]->setText(Name("F", k));
        lbl_xSK_pdim[k]->setMinimumWidth(lbl_xSK_pdim[k]->sizeHint().width());
        grid->addWidget(lbl_xSK_p[k], row, col);
        grid->addWidget(edt_xSK_p[k], row, col + 1);
        grid->addWidget(lbl_xSK_pdim[k], row, col + 2);
        grid->addWidget(lbl_xSK_T[k], row + 1, col);
        grid->addWidget(edt_xSK_T[k], row + 1, col + 1);
        grid->addWidget(lbl_xSK_Tdim[k], row + 1, col + 2);
    }
    // Columns 1 and 4 hold the edits, which take the spare width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    box->addLayout(grid);

    ChBox_xSKUseExtTimes = NewNamed<QCheckBox>("ChBox_xSKUseExtTimes",
                                               tr("Использовать времена с внешних входов"), group);
    connect(ChBox_xSKUseExtTimes, &QCheckBox::toggled, this,
            [this] { SafeCall([this] { ChBox_xSKUseExtTimesPropertiesChange(); }); });
    box->addWidget(ChBox_xSKUseExtTimes);
}

// With no button checked, checkedId returns -1, which is read as BFSK.
int TchPageXSK::ModeItem() const {
    const int id = xSKmodeButtons->checkedId();
    return id < 0 ? miBFSK : id;
}

bool TchPageXSK::IsQuaternary() const {
    return ModeItem() == miQFSK || ModeItem() == miQPSK;
}

bool TchPageXSK::IsFrequencyKeying() const {
    return ModeItem() == miBFSK || ModeItem() == miQFSK;
}

void TchPageXSK::radGr_xSKmodeClick() {
    const bool freq = IsFrequencyKeying();
    for (int k = 0; k < 4; ++k) {
        lbl_xSK_p[k]->setText(Name(freq ? "F" : "Ph", k));
        lbl_xSK_pdim[k]->setText(freq ? tr("МГц") : QStringLiteral("°"));
    }
    // Every row of the chosen keying names one of the four shared edits, so each edit gets the
    // mask for degrees or for MHz exactly once.
    for (const TPageBinding& row : kXSKRows)
        if (row.when == (freq ? sFreq : sPhase))
            static_cast<TMaskEdit*>(Control(row))->SetMask(*row.mask);
    // The edits are refilled from the engine for the new keying, so none keeps a number typed for
    // the other keying when ApplyNow follows.
    if (freq)
        ShowKeyingFreqs();
    else
        ShowKeyingPhases();
    const bool quad = IsQuaternary();
    // Only the widgets of values and times 3 and 4 are hidden, and only in the binary modes.
    for (int k = 2; k < 4; ++k) {
        for (QWidget* w :
             {static_cast<QWidget*>(lbl_xSK_p[k]), static_cast<QWidget*>(edt_xSK_p[k]),
              static_cast<QWidget*>(lbl_xSK_pdim[k]), static_cast<QWidget*>(lbl_xSK_T[k]),
              static_cast<QWidget*>(edt_xSK_T[k]), static_cast<QWidget*>(lbl_xSK_Tdim[k])})
            w->setVisible(quad);
    }
    ApplyNow();
}

void TchPageXSK::EnableTimeRows() {
    // Typed times are disabled while the box asks for the times from the external inputs.
    const bool enable = !ChBox_xSKUseExtTimes->isChecked();
    for (int k = 0; k < 4; ++k) {
        lbl_xSK_T[k]->setEnabled(enable);
        edt_xSK_T[k]->setEnabled(enable);
        lbl_xSK_Tdim[k]->setEnabled(enable);
    }
}

void TchPageXSK::ChBox_xSKUseExtTimesPropertiesChange() {
    // A toggle of the box re-enables or disables the time rows and then calls ApplyNow.
    EnableTimeRows();
    ApplyNow();
}

void TchPageXSK::ApplyKeying() {
    TZyGen4DDSMod* engine = Channel()->DDSMod();
    // The mode and parameter go first, so the keyed values reach an engine already set to the
    // keying they belong to.
    ApplyRows(kXSKRows, sMode);
    // Each group of rows is shown again right after its transfer, so the edits show what the
    // engine kept.
    if (IsFrequencyKeying()) {
        ApplyKeyingFreqs();
        ShowKeyingFreqs();
    } else {
        ApplyKeyingPhases();
        ShowKeyingPhases();
    }
    ApplyKeyingTimes();
    ShowKeyingTimes();
    // Not a published property: the box is the engine's only control.
    engine->SetUseExtTimes(ChBox_xSKUseExtTimes->isChecked());
    // When the engine keeps its earlier setting, the box is put back with its signals blocked, so
    // its toggled handler does not call ApplyNow a second time; the time rows are then enabled by
    // hand.
    if (ChBox_xSKUseExtTimes->isChecked() != engine->UseExtTimes()) {
        const QSignalBlocker block(ChBox_xSKUseExtTimes);
        ChBox_xSKUseExtTimes->setChecked(engine->UseExtTimes());
        EnableTimeRows();
    }
}

void TchPageXSK::ApplyKeyingFreqs() {
    ApplyRows(kXSKRows, sFreq);
}

void TchPageXSK::ApplyKeyingPhases() {
    ApplyRows(kXSKRows, sPhase);
}

void TchPageXSK::ApplyKeyingTimes() {
    ApplyRows(kXSKRows, sTimes);
}

void TchPageXSK::ShowKeyingFreqs() {
    ShowValues(kXSKRows, sFreq);
}

void TchPageXSK::ShowKeyingPhases() {
    ShowValues(kXSKRows, sPhase);
}

void TchPageXSK::ShowKeyingTimes() {
    ShowValues(kXSKRows, sTimes);
}

void TchPageXSK::ShowSetup() {
    ShowSelectors(kXSKRows, sMode);
    // Called explicitly after the selectors are set from the engine: it relabels, re-masks and
    // refills the value edits, hides or shows rows 3 and 4, and ends with ApplyNow.
    radGr_xSKmodeClick();
    ShowKeyingTimes();
    {
        // Set with signals blocked and then handled once by hand, since toggled fires only on a
        // change and the time rows' enabled state must follow the box either way.
        const QSignalBlocker block(ChBox_xSKUseExtTimes);
        ChBox_xSKUseExtTimes->setChecked(Channel()->DDSMod()->UseExtTimes());
    }
    ChBox_xSKUseExtTimesPropertiesChange();
}
