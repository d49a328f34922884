#include "app/DMmain.h"

#include <exception>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4Options.h"
#include "gen4/ZyGen4SetupHistory.h"
#include "gen4/engines/ZyGen4Tuner.h"
#include "monitor/LinkTap.h"
#include "options/ZyAppOptionsRepository.h"
#include "qtbind/BusyCursor.h"
#include "qtbind/HtmlHelp.h"
#include "qtbind/MessageBox.h"
#include "qtbind/ZyApplication.h"
#include "steps/StepPlayer.h"
#include "ui/NumberText.h"
#include "ui/RemoteControl.h"
#include "ui/frameCh.h"
#include "ui/frmOptions.h"

TDMmain::TDMmain(TUsbDriver& driver, TTickSource& ticks, TTimerHost& timers,
                 const std::string& optionsFileName, QObject* parent)
    : QObject(parent), TComponent(nullptr) {
    setObjectName(QStringLiteral("DMmain"));
    // The repository is this module's first component: components go in
    // reverse order of creation, so the options registered with it go first.
    zyAppOptionsRep_ = new TZyAppOptionsRepository(this);
    zyGen_ = std::make_unique<TZyGen4>(nullptr, driver, ticks, timers);
    ApplyStoredValues();

    TZyGen4* gen = zyGen_.get();
    // The monitor explains the frames with the reference the generator
    // computes them for (from the options), and a virtual instrument behind
    // the tap gets it at its reference input.
    tap_ = dynamic_cast<TLinkTap*>(&driver);
    if (tap_) tap_->ReferenceSource = [gen] { return gen->RefFreq(); };
    genListeners_.push_back(gen->OnADCTimer.Add([this](TZyGen4Channel* ch) { ZyGenADCTimer(ch); }));
    genListeners_.push_back(
        gen->AfterUpdate.Add([this](TZyGen4* sender) { ZyGenAfterUpdate(sender); }));
    genListeners_.push_back(
        gen->OnChangeActiveState.Add([this](TZyGen4* sender) { ZyGenChangeActiveState(sender); }));
    genListeners_.push_back(gen->OnChModeChange.Add(
        [this](TZyGen4Channel* ch, bool val) { ZyGenChModeChange(ch, val); }));
    genListeners_.push_back(
        gen->OnGenResponseWait.Add([this](TZyGen4* sender) { ZyGenGenResponseWait(sender); }));
    genListeners_.push_back(gen->OnOverModulation.Add(
        [this](TZyGen4Channel* ch, double val) { OldZyGenOverModulation(ch, val); }));
    setupHistory_ = std::make_unique<TZyGen4SetupHistory>(*gen);
    setupHistory_->ClientMessage = [this] {
        return RemoteControl && RemoteControl->MessageRunning();
    };
    SetupHistory = setupHistory_.get();
    // Lists play on the window's timers, each run one step of the history.
    stepPlayer_ = std::make_unique<TStepPlayer>(*gen, gen->Timers(), gen->Ticks());
    stepPlayer_->SetHistory(setupHistory_.get());
    StepPlayer = stepPlayer_.get();
    // Nobody here listens to OnFTError, OnParamValueError or OnErrorFile: link
    // failures reach the operator as the exception's message, and refused
    // values are said by the panels (which show what was kept).

    DataModuleCreate(optionsFileName);
}

TDMmain::~TDMmain() {
    try {
        DataModuleDestroy();
    } catch (...) {
        TZyApplication::HandleException();
    }
    // The tap outlives the generator, whose reset below still passes through it.
    if (tap_) tap_->ReferenceSource = nullptr;
    StepPlayer = nullptr;
    stepPlayer_.reset();
    SetupHistory = nullptr;
    setupHistory_.reset();
    zyGen_.reset();  // resets the instrument and closes a live link
}

// The program starts from the generator's own start values (its
// constructors are their one source), except that the tuners poll the
// tuning input and nothing is sent before the options are applied.
void TDMmain::ApplyStoredValues() {
    TZyGen4* gen = zyGen_.get();
    for (TZyGen4Channel* ch :
         {static_cast<TZyGen4Channel*>(gen->ChA()), static_cast<TZyGen4Channel*>(gen->ChB())})
        ch->Tuner()->SetADCTimerEnabled(true);
    gen->SetAutoUpdate(false);
}

void TDMmain::DataModuleCreate(const std::string& optionsFileName) {
    HelpCookie = 0;
    HelpCookie = static_cast<uint32_t>(THtmlHelp::HtmlHelp(nullptr, QString(), HH_INITIALIZE, 0));
    zyAppOptionsRep_->SetFileName(optionsFileName);
    TZyAppOptionsRepository* rep = zyAppOptionsRep_;
    AutoConnectOption = rep->AddAppBoolOption(this, "Common", "AutoConnect", true);
    RefFreqOption = rep->AddAppDblOption(this, "Gen", "RefFreq", 25.0);
    FreqScaleOption = rep->AddAppIntOption(this, "Gen", "FreqScale", 16);
    UseExtFreqOption = rep->AddAppBoolOption(this, "Gen", "UseExtFreq", false);
    OutputsOnAfterOpenOption = rep->AddAppBoolOption(this, "Common", "OutputsOnAfterOpen", false);
    CarrierWithoutResetOption = rep->AddAppBoolOption(this, "Common", "CarrierWithoutReset", false);
    RestoreLastSetupOption = rep->AddAppBoolOption(this, "Common", "RestoreLastSetup", true);
    LanguageOption = rep->AddAppStrOption(this, "Common", "Language", "system");
    // A clock of 0 MHz would silence the instrument, and only the low byte of
    // the multiplier reaches it: the file's values are kept to what works.
    RefFreqOption->SetLimits(kMinRefFreq, kMaxRefFreq);
    FreqScaleOption->SetLimits(TZyGen4::kMinFreqScale, TZyGen4::kMaxFreqScale);
    rep->LoadOptions();
    // A reference the file holds but the option refused (not a number, 0 or
    // below, beyond the limits) became 25 MHz: the clock the file names is
    // then unknown.
    const std::string refText = rep->IniReadString("Gen", "RefFreq", "");
    if (!refText.empty() &&
        !RefFreqOption->WithinLimits(TZyAppOptionsRepository::IniTextToFloat(refText)))
        refusedRefFreq_ = QString::fromStdString(refText).left(40);
    ApplyGenOptions();
}

void TDMmain::DataModuleDestroy() {
    // The help is closed even when saving fails; the failure is passed on.
    std::exception_ptr failure;
    try {
        SaveOptionsFile(*zyAppOptionsRep_);
    } catch (...) {
        failure = std::current_exception();
    }
    THtmlHelp::HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
    THtmlHelp::HtmlHelp(nullptr, QString(), HH_UNINITIALIZE, HelpCookie);
    if (failure) std::rethrow_exception(failure);
}

void TDMmain::ApplyGenOptions() {
    // Codes computed for a clock the instrument cannot run on would all be
    // wrong. An external clock from the file that is unknown (its reference
    // refused) or above the highest clock gives way to the internal one, and
    // the option follows, so the file is written back usable and this is
    // said once. The dialog lets no such clock through.
    if (UseExtFreqOption->Value()) {
        const double ref = RefFreqOption->Value();
        const int scale = FreqScaleOption->Value();
        const QString file = QString::fromStdString(zyAppOptionsRep_->FileName());
        // Each message ends with the clock the generator runs on instead.
        const QString intRef = FloatToStr(TZyGen4::kIntRefFreq);
        const QString intScale = QString::number(TZyGen4::kIntFreqScale);
        QString problem;
        if (!refusedRefFreq_.isEmpty())
            problem = tr("Опорная частота \"%1\" в файле параметров %2 должна быть числом "
                         "больше 0 и не больше %3 МГц.\nГенератор тактируется от внутреннего "
                         "источника опорной частоты: %4 МГц × %5.")
                          .arg(refusedRefFreq_, file, FloatToStr(kMaxRefFreq), intRef, intScale);
        else if (!(ref * scale <= TZyGen4::kMaxGenFreq))
            problem = tr("Результирующая частота %1 МГц (%2 МГц × %3) в файле параметров %4 "
                         "выше наибольшей тактовой частоты генератора %5 МГц.\nГенератор "
                         "тактируется от внутреннего источника опорной частоты: %6 МГц × %7.")
                          .arg(FloatToStr(ref * scale), FloatToStr(ref), QString::number(scale),
                               file, FloatToStr(TZyGen4::kMaxGenFreq), intRef, intScale);
        if (!problem.isEmpty()) {
            UseExtFreqOption->SetValue(false);
            TMessageBox::Show(MainWindow, problem, tr("Параметры"), miWarning, mbOK);
        }
    }
    refusedRefFreq_.clear();
    zyGen_->SetUseExtRefFreq(UseExtFreqOption->Value());
    zyGen_->SetRefFreq(RefFreqOption->Value());
    zyGen_->SetFreqScale(FreqScaleOption->Value());
    zyGen_->SetCarrierWithoutReset(CarrierWithoutResetOption->Value());
}

void TDMmain::ZyGenADCTimer(TZyGen4Channel* ch) {
    if (!ChAFrame || !ChBFrame) return;
    if (ch == zyGen_->ChA())
        ChAFrame->ShowADCValue();
    else
        ChBFrame->ShowADCValue();
}

void TDMmain::ZyGenAfterUpdate(TZyGen4*) {
    if (!ChAFrame || !ChBFrame) return;
    ChAFrame->SyncWithChannel();
    ChBFrame->SyncWithChannel();
}

void TDMmain::ZyGenChangeActiveState(TZyGen4*) {
    if (ChAFrame && ChBFrame) {
        if (!zyGen_->GetActive()) {
            ChAFrame->UpdateLinkState();
            ChBFrame->UpdateLinkState();
        }
        // An inactive generator raises no AfterUpdate, and connecting with the
        // automatic update off runs none: the panels' enabling follows here.
        ChAFrame->SyncControlStates();
        ChBFrame->SyncControlStates();
    }
    if (OnActiveStateChanged) OnActiveStateChanged();
}

void TDMmain::ZyGenChModeChange(TZyGen4Channel*, bool) {}

void TDMmain::ZyGenGenResponseWait(TZyGen4*) {}

void TDMmain::OldZyGenOverModulation(TZyGen4Channel* ch, double val) {
    if (!ChAFrame || !ChBFrame) return;
    // A client's message gets an error entry from the remote control instead.
    if (RemoteControl && RemoteControl->MessageRunning()) return;
    // Captioned by the mode whose depth or deviation leaves no room for the
    // level, and naming the channel: both channels may ask in one update.
    const QChar letter = ch == zyGen_->ChA() ? QLatin1Char('A') : QLatin1Char('B');
    QString caption;
    QString text;
    switch (ch->Mode()) {
        case ZGMdC_tuning:
            caption = tr("Ручная подстройка");
            break;
        case ZGMdC_IntModulation:
        case ZGMdC_DDSMod:
            caption = tr("Внутренняя модуляция");
            break;
        case ZGMdC_ExtModulation:
        case ZGMdC_ExtModulationA12:
        case ZGMdC_ExtModulationAB1:
            caption = tr("Внешняя модуляция");
            break;
        default:
            caption = tr("Перемодуляция");
            break;
    }
    if (ch->Mode() == ZGMdC_tuning)
        text = tr("Канал %1: возможно переполнение регистра амплитуды.\nИсправить уровень "
                  "сигнала?")
                   .arg(letter);
    else
        text = tr("Канал %1: обнаружено наличие перемодуляции.\nИсправить уровень сигнала?")
                   .arg(letter);
    if (TMessageBox::Show(MainWindow, text, caption, miNone, mbYesNo) != mrYes) return;
    TBusyCursor busy;
    ch->Set_sinAmplitude(val);
    (ch == zyGen_->ChA() ? ChAFrame : ChBFrame)->ShowCarrier();
}

bool TDMmain::ApplicationEventsMainHelp(uint16_t Command, intptr_t Data, bool& CallHelp) {
    CallHelp = false;
    const QString file = TZyApplication::HelpFile();
    QWidget* caller = MainWindow;
    const auto data = static_cast<uintptr_t>(Data);
    switch (Command) {
        case 1:  // context
        case 8:  // context popup
            THtmlHelp::HtmlHelp(caller, file, HH_HELP_CONTEXT, data);
            return true;
        case 2:  // quit
            THtmlHelp::HtmlHelp(caller, QString(), HH_CLOSE_ALL, 0);
            return true;
        case 4:  // help on help
            THtmlHelp::HtmlHelp(caller, file, HH_TP_HELP_WM_HELP, 0);
            return true;
        case 13:  // popup position
            return false;
        case 3:   // contents
        case 11:  // finder
        default:
            THtmlHelp::HtmlHelp(caller, file, HH_DISPLAY_TOPIC, 0);
            return true;
    }
}
