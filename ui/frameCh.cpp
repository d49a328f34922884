/*
 * Builds the channel panel's widgets and carries values between the panel and its channel.
 * BuildLayout makes the output switch (a checkable action that a check box mirrors), the three
 * carrier edits, the mode selector and a stacked page area whose tabs stay empty until BuildPage
 * fills them. InitFrame must come after the main window sets Channel and OptionsRep: it registers
 * the colour options, initialises the pages built so far and makes the first transfer. ApplyNow
 * wraps ApplyToChannel in a suspension of the generator's automatic update, setting the mode first
 * and then the carrier and the mode's page. SyncWithChannel and SyncControlStates go the other
 * way, enabling and ticking controls by the channel's mode, and AutoApply decides whether a
 * control's change reaches the channel.
 */
#include "ui/frameCh.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4ExtModulation.h"
#include "options/ZyAppColorOption.h"
#include "options/ZyAppOptionsRepository.h"
#include "qtbind/BusyCursor.h"
#include "qtbind/ZyApplication.h"
#include "ui/ColorValue.h"
#include "ui/EditMasks.h"
#include "ui/FixDecimalSeparator.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/WidgetBuild.h"

namespace {

// Default colours of the panel, by channel: name text, output on, output off.
struct TDefaultColors {
    // Each field is a colour value handed to AddAppColorOption as the option's default;
    // ColorFromValue turns it into a QColor when it is shown.
    int32_t nameText;
    int32_t on;
    int32_t off;
};
// Channel A's set; InitFrame gives it to any ChLetter other than 'B'.
constexpr TDefaultColors kColorsA{192, 12632319, 13816556};
constexpr TDefaultColors kColorsB{12582912, 16761024, 15520466};

QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    return label;
}

}  // namespace

TframeCh::TframeCh(QWidget* parent) : QFrame(parent), TComponent(nullptr) {
    // The stacked widget must exist before the connection below can be made, so the layout is
    // built first.
    BuildLayout();
    // A page is built when first needed (a start pays for no page it does
    // not show), whoever shows it.
    connect(pgCtrlChModes, &QStackedWidget::currentChanged, this,
            [this](int page) { BuildPage(page); });
}

// The colour options leave the repository with the panel, their owner.
TframeCh::~TframeCh() = default;

// Null when no channel is set; ApplyNow and UpdateLinkState dereference the result, so Channel
// must be set before they run.
TZyGen4* TframeCh::Gen() const {
    return Channel ? Channel->Gen() : nullptr;
}

void TframeCh::BuildLayout() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    pnlTopMargin = NewNamed<QWidget>("pnlTopMargin", this);
    pnlTopMargin->setFixedHeight(7);
    outer->addWidget(pnlTopMargin);

    grBoxChParams = NewNamed<QGroupBox>("grBoxChParams", QStringLiteral(" "), this);
    grBoxChParams->setAutoFillBackground(true);
    grBoxChParams->setProperty("helpContext", 2001);
    outer->addWidget(grBoxChParams);
    auto* box = new QVBoxLayout(grBoxChParams);

    // The action holds the output state; its triggered signal runs actCh_SetModeExecute, which
    // reads the already toggled checked state.
    actCh_SetMode = NewNamed<QAction>("actCh_SetMode", tr("Канал"), this);
    actCh_SetMode->setCheckable(true);
    actCh_SetMode->setToolTip(tr("Выход канала"));
    actCh_SetMode->setStatusTip(tr("Управление состоянием выхода канала"));
    connect(actCh_SetMode, &QAction::triggered, this,
            [this] { SafeCall([this] { actCh_SetModeExecute(); }); });

    chBox_ChOpen = NewNamed<QCheckBox>("chBox_ChOpen", tr("Канал"), grBoxChParams);
    chBox_ChOpen->setProperty("helpContext", 2001);
    chBox_ChOpen->setToolTip(actCh_SetMode->toolTip());
    chBox_ChOpen->setStatusTip(actCh_SetMode->statusTip());
    QFont nameFont = chBox_ChOpen->font();
    nameFont.setPointSize(14);
    chBox_ChOpen->setFont(nameFont);
    // The check box shows the group box's colour through it: it is not
    // filled, and its background is the window colour, not the button one.
    chBox_ChOpen->setBackgroundRole(QPalette::Window);
    // The check box is a view of the action: clicking it runs the action, and
    // it follows the action's checked state however that changes.
    connect(chBox_ChOpen, &QCheckBox::clicked, this, [this](bool checked) {
        // Triggering a checkable action flips it, so it is triggered only when the box and the
        // action disagree; if it were triggered when they already agree, the action would flip
        // away from the box.
        if (checked != actCh_SetMode->isChecked()) actCh_SetMode->trigger();
    });
    connect(actCh_SetMode, &QAction::toggled, this, [this](bool checked) {
        // setChecked does not emit clicked, so this follows the action without re-entering the
        // handler above; the blocker also silences the box's other change signals.
        const QSignalBlocker block(chBox_ChOpen);
        chBox_ChOpen->setChecked(checked);
    });
    box->addWidget(chBox_ChOpen);

    GrpBox_Sinus = NewNamed<QGroupBox>("GrpBox_Sinus", tr("Синус"), grBoxChParams);
    GrpBox_Sinus->setProperty("helpContext", 2002);
    auto* grid = new QGridLayout(GrpBox_Sinus);

    edtFreq = NewNamed<TMaskEdit>("edtFreq", GrpBox_Sinus);
    edtFreq->SetMask(kMaskCh_FreqInMHz);
    edtFreq->setText(QStringLiteral("1"));
    edtFreq->setAccessibleName(tr("Несущая частота"));
    // Every carrier edit gets the same validation hook, which fixes the decimal separator as the
    // operator types.
    AttachValidation(edtFreq);
    grid->addWidget(NewLabel(tr("Несущая частота"), GrpBox_Sinus), 0, 0);
    grid->addWidget(edtFreq, 0, 1);
    grid->addWidget(NewLabel(tr("МГц"), GrpBox_Sinus), 0, 2);

    edtAmpl = NewNamed<QComboBox>("edtAmpl", GrpBox_Sinus);
    // NoInsert keeps a typed level out of the preset list, so the list always holds only the five
    // presets added below.
    edtAmpl->setInsertPolicy(QComboBox::NoInsert);
    // The masked edit makes the list editable; setEditable first would make
    // a plain edit only to throw it away.
    auto* amplEdit = NewNamed<TMaskEdit>("edtAmpl_edit", edtAmpl);
    edtAmpl->setLineEdit(amplEdit);
    amplEdit->setAccessibleName(tr("Уровень сигнала"));
    edtAmpl->addItems({QStringLiteral("0"), QStringLiteral("-3"), QStringLiteral("-6"),
                       QStringLiteral("-10"), QStringLiteral("-20")});
    edtAmpl->setCurrentIndex(0);
    edtAmpl->setEditText(QStringLiteral("0"));
    AttachValidation(amplEdit);
    grid->addWidget(NewLabel(tr("Уровень сигнала"), GrpBox_Sinus), 1, 0);
    grid->addWidget(edtAmpl, 1, 1);
    grid->addWidget(NewLabel(QStringLiteral("dB"), GrpBox_Sinus), 1, 2);

    edtPhase = NewNamed<TMaskEdit>("edtPhase", GrpBox_Sinus);
    edtPhase->SetMask(kMask_PhaseInGrade);
    edtPhase->setText(QStringLiteral("0"));
    edtPhase->setAccessibleName(tr("Начальная фаза"));
    AttachValidation(edtPhase);
    grid->addWidget(NewLabel(tr("Начальная фаза"), GrpBox_Sinus), 2, 0);
    grid->addWidget(edtPhase, 2, 1);
    grid->addWidget(NewLabel(QStringLiteral("°"), GrpBox_Sinus), 2, 2);
    // Only the edit column stretches, so labels and units keep their width when the panel grows.
    grid->setColumnStretch(1, 1);
    box->addWidget(GrpBox_Sinus);

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(NewLabel(tr("Режим"), grBoxChParams));
    cmbBoxChMode = NewNamed<QComboBox>("cmbBoxChMode", grBoxChParams);
    // The item order must match TModeItem, because currentIndex is compared with those values
    // throughout (for example index 5 is miXSK).
    cmbBoxChMode->addItems({tr("нет"), tr("Ручная подстройка"), tr("Внутренняя модуляция"),
                            tr("Внешняя модуляция"), tr("ЛЧМ"), QStringLiteral("xSK")});
    cmbBoxChMode->setCurrentIndex(miNone);
    // currentIndexChanged also fires for programmatic changes; callers that move the selector hold
    // a TAutoApplyOff so that the handler's ApplyNow is skipped.
    connect(cmbBoxChMode, &QComboBox::currentIndexChanged, this,
            [this] { SafeCall([this] { cmbBoxChModePropertiesChange(); }); });
    modeRow->addWidget(cmbBoxChMode, 1);
    box->addLayout(modeRow);

    pgCtrlChModes = NewNamed<QStackedWidget>("pgCtrlChModes", grBoxChParams);
    pgCtrlChModes->setFocusPolicy(Qt::NoFocus);
    // SetPageAreaSize later only enlarges this minimum.
    pgCtrlChModes->setMinimumSize(301, 249);
    // Tabs are added in this order, so each tab's index equals its TModePage value; a zero help
    // context means none is set.
    const struct {
        QWidget** page;
        const char* name;
        int helpContext;
    } pages[] = {
        {&tabSh_None, "tabSh_None", 0},        {&tabSh_Tuner, "tabSh_Tuner", 2003},
        {&tabSh_IntMod, "tabSh_IntMod", 2004}, {&tabSh_ExtMod, "tabSh_ExtMod", 2005},
        {&tabSh_LFMm, "tabSh_LFMm", 2006},     {&tabSh_LFMd, "tabSh_LFMd", 2006},
        {&tabSh_xSK, "tabSh_xSK", 2007},
    };
    for (const auto& p : pages) {
        *p.page = NewNamed<QWidget>(p.name, pgCtrlChModes);
        if (p.helpContext) (*p.page)->setProperty("helpContext", p.helpContext);
        pgCtrlChModes->addWidget(*p.page);
    }
    box->addWidget(pgCtrlChModes, 1);
    BuddyLabels(this);  // screen readers name each field by its label
}

// The edit calls back with itself, so one handler serves every edit that has a mask.
void TframeCh::AttachValidation(TMaskEdit* edit) {
    edit->OnValidate = [this](TMaskEdit* e) { edtTextValidate(e); };
}

void TframeCh::InitFrame() {
    // The settings section is "Ch" plus the letter; for example, 'B' gives "ChB".
    const TDefaultColors& def = ChLetter == 'B' ? kColorsB : kColorsA;
    const std::string section = std::string("Ch") + ChLetter;
    // The panel is passed as the owner; OptionsRep must be set before this point.
    NameTextClrOption = OptionsRep->AddAppColorOption(this, section, "NameTextClr", def.nameText);
    OnColorOption = OptionsRep->AddAppColorOption(this, section, "OnColor", def.on);
    OffColorOption = OptionsRep->AddAppColorOption(this, section, "OffColor", def.off);
    ApplyColors(true);
    // Sets framed_, so pages built from now on are initialised in BuildPage; pages built earlier
    // (for example by MeasurePageArea) are initialised here.
    InitModePages();
    // The panel's first transfer: the channel as the panel shows it, which
    // also switches the generator's automatic update on.
    ApplyNow();
}

void TframeCh::ApplyColors(bool reload) {
    // Only the panel's own options: reading the whole file again would undo
    // what the data module made of the others (a stored clock it refused).
    if (reload)
        for (TZyAppOption* option : {NameTextClrOption, OnColorOption, OffColorOption})
            option->Load();
    QPalette pal = chBox_ChOpen->palette();
    pal.setColor(QPalette::WindowText,
                 ColorFromValue(static_cast<int32_t>(NameTextClrOption->Value()),
                                palette().color(QPalette::WindowText)));
    chBox_ChOpen->setPalette(pal);
    ShowOutputColor();
}

// The options stay null until InitFrame registers them, so an earlier call changes nothing.
void TframeCh::ShowOutputColor() {
    if (!OnColorOption || !OffColorOption) return;
    // The choice follows the check box, which mirrors the action; on or off picks which of the two
    // stored colours fills the panel.
    const TZyAppColorOption* option = chBox_ChOpen->isChecked() ? OnColorOption : OffColorOption;
    const QColor color =
        ColorFromValue(static_cast<int32_t>(option->Value()), palette().color(QPalette::Window));
    // The group box fills its background and the check box uses the Window role, so setting Window
    // on both gives them one colour.
    for (QWidget* w : {static_cast<QWidget*>(grBoxChParams), static_cast<QWidget*>(chBox_ChOpen)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, color);
        w->setPalette(pal);
    }
}

void TframeCh::ApplyNow() {
    // While the panel is being filled from the channel, a control's change
    // handler updates the panel only.
    if (!AutoApply) return;
    TBusyCursor busy;
    // The update resumes also when a text that is no number stops the
    // transfer: what was set before it reaches the instrument, so the model
    // and the instrument never part silently.
    TZyGen4AutoUpdateSuspend batch(*Gen(), true);
    ApplyToChannel();
    batch.Restore();
}

// The mode is settled first because everything after it reads Channel->Mode(). For example, with
// the switch unchecked the channel goes off and the function returns, and no carrier value is
// written.
void TframeCh::ApplyToChannel() {
    // Channel B slaved to channel A's external input keeps the mode A gave it.
    const bool slaved = !Channel->IsChannelA() && Channel->Mode() == ZGMdC_ExtModulationAB1;
    if (!slaved) {
        if (actCh_SetMode->isChecked())
            ApplyMode();
        else
            Channel->SetMode(ZGMdC_off);
    }
    // The mode is read back from the channel rather than from SelectedMode, because the channel
    // can keep another mode (slaved, or the early return in ApplyMode).
    const TZyGen4ModesCommon mode = Channel->Mode();
    if (mode == ZGMdC_off) return;
    ApplyCarrierAndPage(mode);
}

namespace {
// Only these two results count as not taken; any other result is treated as accepted.
bool NotTaken(TSetResult r) {
    return r == srRefused || r == srDropped;
}
}  // namespace

void TframeCh::ApplyCarrierAndPage(TZyGen4ModesCommon mode) {
    // A value the channel does not take is dropped, and the panel shows the
    // one kept; the status bar says so.
    QStringList dropped;
    // In the sweep mode the frequency edit is disabled (SyncControlStates) and the carrier
    // frequency is not transferred from it.
    if (mode != ZGMdC_LFM) {
        const double mhz = EditNumber(edtFreq);
        if (NotTaken(Channel->Set_sinFrequency(TZyGen4::Conv_Value(mhz, 1000000, 1000))))
            dropped << tr("Частота %1 МГц вне диапазона 0…%2 МГц; оставлена %3 МГц")
                           .arg(FloatToStr(mhz), FloatToStr(TZyGen4Channel::kMaxFrequency / 1000.0),
                                FloatToStr(
                                    TZyGen4::Conv_Value(Channel->Frequency(), 1000, 1000000)));
    }
    const double dB = EditNumber(edtAmpl->lineEdit());
    if (NotTaken(Channel->Set_sinAmplitude(TZyGen4::Conv_AdBToAmpl(dB))))
        dropped << tr("Уровень %1 dB выше 0 dB; оставлен %2 dB")
                       .arg(FloatToStr(dB),
                            FloatToStr(TZyGen4::Conv_Value(
                                TZyGen4::Conv_AmplTodB(Channel->Amplitude()), 1, 1, -3)));
    const double degrees = EditNumber(edtPhase);
    if (NotTaken(Channel->SetPhase(degrees)))
        dropped << tr("Фаза %1° вне диапазона 0…%2°; оставлена %3°")
                       .arg(FloatToStr(degrees), FloatToStr(TZyGen4Channel::kPhaseLimit),
                            FloatToStr(Channel->Phase()));
    // The page is applied after the carrier; ShowCarrier then shows what the channel kept, so a
    // value that was not taken is replaced in its edit.
    ApplyModePage(mode);
    ShowCarrier();
    // All notes go out as one line, and only when something was not taken and a hook is set.
    if (!dropped.isEmpty() && OnNote) OnNote(dropped.join(QStringLiteral("; ")));
}

TZyGen4ModesCommon TframeCh::SelectedMode() const {
    switch (cmbBoxChMode->currentIndex()) {
        // "нет" still means an active output with the plain sine; only the switch turns the
        // channel off.
        case miNone:
            return ZGMdC_gen;
        case miTuning:
            return ZGMdC_tuning;
        case miIntMod:
            // The DDS button is tested only once the internal modulation page has built it; before
            // that the choice is ZGMdC_IntModulation.
            return rdBtnIntMod_ramDDS && rdBtnIntMod_ramDDS->isChecked() ? ZGMdC_DDSMod
                                                                         : ZGMdC_IntModulation;
        case miExtMod:
            // A12 is tested before AB1, so it wins if both are ticked; channel B always gets plain
            // external modulation.
            if (Channel->IsChannelA() && chBox_ExtModA12 && chBox_ExtModA12->isChecked())
                return ZGMdC_ExtModulationA12;
            if (Channel->IsChannelA() && chBox_ExtModAB1 && chBox_ExtModAB1->isChecked())
                return ZGMdC_ExtModulationAB1;
            return ZGMdC_ExtModulation;
        case miLFM:
            return ZGMdC_LFM;
        // This shares ZGMdC_DDSMod with internal modulation from DDS memory; ApplyDDSModMode tells
        // them apart by the selector index.
        case miXSK:
            return ZGMdC_DDSMod;
        default:
            // Reached for an index outside the items, such as -1 for an empty selector; the
            // channel keeps its mode.
            return Channel->Mode();
    }
}

// When the early return below is taken, neither the channel's mode nor the keying engine's mode
// changes.
void TframeCh::ApplyMode() {
    const TZyGen4ModesCommon mode = SelectedMode();
    // Channel B keeps the input channel A drives it from.
    if (!Channel->IsChannelA() && mode == ZGMdC_ExtModulation &&
        Channel->GetOtherCh()->Mode() == ZGMdC_ExtModulationAB1)
        return;
    Channel->SetMode(mode);
    ApplyDDSModMode(mode);
}

void TframeCh::ApplyDDSModMode(TZyGen4ModesCommon mode) {
    if (mode != ZGMdC_DDSMod) return;
    // The DDS memory plays the user sequence for internal modulation; the
    // keying page sets binary or quaternary keying itself.
    Channel->DDSMod()->SetMode(cmbBoxChMode->currentIndex() == miIntMod ? ZGTMs_User : ZGTMs_BxSK);
}

void TframeCh::cmbBoxChModePropertiesChange() {
    // The page switches even while AutoApply is off, so a selector moved during a redisplay still
    // shows its page.
    SelectModePage();
    if (AutoApply) ApplyNow();
}

void TframeCh::SelectModePage() {
    int page = pgNone;
    switch (cmbBoxChMode->currentIndex()) {
        case miTuning:
            page = pgTuner;
            break;
        case miIntMod:
            page = pgIntMod;
            break;
        case miExtMod:
            page = pgExtMod;
            break;
        case miXSK:
            page = pgXSK;
            break;
        default:  // "нет", and "ЛЧМ" whose page the main window chooses
            break;
    }
    // Changing the page emits currentChanged, which builds the page here the first time it is
    // shown.
    pgCtrlChModes->setCurrentIndex(page);
    // The hook runs for every selection, after the page change, which lets the main window pick a
    // sweep page for "ЛЧМ".
    if (OnModeSelect) OnModeSelect(this);
}

void TframeCh::SelectIntModMode() {
    // The page follows the selector, but nothing is transferred.
    const TAutoApplyOff hold(*this);
    cmbBoxChMode->setCurrentIndex(miIntMod);
}

void TframeCh::actCh_SetModeExecute() {
    UpdateLinkState();
}

void TframeCh::UpdateLinkState() {
    // Without a live generator the switch is forced off and the note tells why; the toggled
    // handler also unticks the box.
    if (!Gen()->GetActive() && actCh_SetMode->isChecked()) {
        actCh_SetMode->setChecked(false);
        if (OnNote)
            OnNote(tr("Генератор не подключён: выход канала %1 не включён")
                       .arg(QLatin1Char(ChLetter)));
    }
    ShowOutputColor();
    // With the switch off, this transfer sets the channel to ZGMdC_off.
    ApplyNow();
}

void TframeCh::ShowCarrier() {
    edtFreq->setText(FloatToStr(TZyGen4::Conv_Value(Channel->Frequency(), 1000, 1000000)));
    edtAmpl->setEditText(
        FloatToStr(TZyGen4::Conv_Value(TZyGen4::Conv_AmplTodB(Channel->Amplitude()), 1, 1, -3)));
    edtPhase->setText(FloatToStr(Channel->Phase()));
    // The sweep's lower frequency follows the carrier outside the sweep mode, but only when the
    // sweep page exists; carrierShown_ lets a page built later copy the same value.
    if (Channel->Mode() != ZGMdC_LFM && edtLFM_freqBot) edtLFM_freqBot->setText(edtFreq->text());
    carrierShown_ = true;
}

void TframeCh::SyncWithChannel() {
    SyncControlStates();
    SyncModePages(Channel->Mode());
}

void TframeCh::SyncControlStates() {
    // Everything is enabled first; the branches below then disable only what the current mode
    // locks, so a lock from an earlier mode does not remain.
    EnableCarrierEdits(true);
    const TZyGen4ModesCommon mode = Channel->Mode();
    const bool on = mode != ZGMdC_off;
    if (on != actCh_SetMode->isChecked()) {
        actCh_SetMode->setChecked(on);  // toggled only; the execute handler does not run
        // Setting the action directly does not run the execute path, so the colour is refreshed
        // here.
        ShowOutputColor();
    }
    // On channel A, a box that does not match the mode is unticked with its signals blocked, so
    // its handler does not run.
    if (Channel->IsChannelA()) {
        if (mode != ZGMdC_ExtModulationA12 && chBox_ExtModA12) {
            const QSignalBlocker block(chBox_ExtModA12);
            chBox_ExtModA12->setChecked(false);
        }
        if (mode != ZGMdC_ExtModulationAB1 && chBox_ExtModAB1) {
            const QSignalBlocker block(chBox_ExtModAB1);
            chBox_ExtModAB1->setChecked(false);
        }
    } else if (mode == ZGMdC_ExtModulationAB1) {
        {
            const TAutoApplyOff hold(*this);
            cmbBoxChMode->setCurrentIndex(miExtMod);
        }
        cmbBoxChMode->setEnabled(false);
        pgCtrlChModes->setEnabled(false);
        switch (Channel->GetOtherCh()->ExtModulation()->Type()) {
            case ZGAFPms_freq:
                edtFreq->setEnabled(false);
                break;
            case ZGAFPms_ampl:
                edtAmpl->setEnabled(false);
                break;
            case ZGAFPms_phase:
                edtPhase->setEnabled(false);
                break;
            default:
                break;
        }
    } else {
        cmbBoxChMode->setEnabled(true);
        pgCtrlChModes->setEnabled(true);
    }
    // In the sweep mode the frequency edit is disabled on either channel.
    if (mode == ZGMdC_LFM) edtFreq->setEnabled(false);
    ShowADCReadingState();
}

void TframeCh::EnableCarrierEdits(bool enable) {
    edtFreq->setEnabled(enable);
    edtAmpl->setEnabled(enable);
    edtPhase->setEnabled(enable);
}

void TframeCh::edtTextValidate(TMaskEdit* edit) {
    const QString fixed = FixDecimalSeparator(edit->text(), DecimalSeparator());
    // The text is rewritten only when the fix changed it.
    if (fixed != edit->text()) edit->setText(fixed);
}
