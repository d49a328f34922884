#include "cli/CliRunner.h"

#include <algorithm>
#include <csignal>
#include <optional>
#include <utility>

#include "cli/CliAnnounce.h"
#include "cli/CliDevice.h"
#include "cli/CliOptionsFolder.h"
#include "cli/ScpiSocketServer.h"
#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4LinkWatch.h"
#include "gen4/engines/ZyGen4Tuner.h"
#include "platform/Exceptions.h"
#include "platform/ManualTimerHost.h"
#include "platform/SteadyTickSource.h"
#include "props/EnumInfo.h"
#include "props/PropertyTable.h"
#include "scpi/ScpiEngine.h"
#include "sim/VirtualInstrument.h"
#include "steps/StepCsv.h"
#include "steps/StepPlayer.h"

namespace {

std::string Shortest(double v) {
    TPropertyValue value;
    value.d = v;
    return FormatPropertyValue(vkDouble, nullptr, value);
}

// The property a range check names, when no assignment step is running.
const char* ParameterName(TZyGen4Parameters param) {
    switch (param) {
        case ZGP_ChFrequency:
            return "Frequency";
        case ZGP_ChPhase:
            return "Phase";
        case ZGP_LFMTime:
            return "LFM time";
        case ZGP_DDSModTime:
            return "DDSMod time";
        default:
            return "value";
    }
}

// A file error in English: what was done to which file, and why.
std::string FileErrorText(const EInOutError& e) {
    const std::string file = "'" + e.Path() + "': " + FileCauseEnglish(e.Cause(), e.Errno());
    switch (e.Action()) {
        case EInOutError::faOpen:
            return "cannot open " + file;
        case EInOutError::faRead:
            return "cannot read " + file;
        case EInOutError::faWrite:
            return "cannot write " + file + "; the old file is unchanged";
        default:
            return e.what();
    }
}

// The bridges `ftdi` finds, for a serial asked for in vain: "A1 at 1-2, B2 at 1-3".
std::string FoundBridges(const TFtdiAccess& ftdi) {
    if (!ftdi.ListDevices) return {};
    const std::vector<TFtdiDeviceInfo> devices = ftdi.ListDevices();
    if (devices.empty()) return "; no FTDI device found";
    std::string text = "; found: ";
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (i > 0) text += ", ";
        text += (devices[i].serial.empty() ? "(no serial)" : devices[i].serial) + " at " +
                devices[i].busPosition;
    }
    return text;
}

// The cause and the cure of a failed connect; empty when the driver cannot tell.
std::string OpenFailureText(TOpenFailure failure, const std::string& serial,
                            const TFtdiAccess& ftdi) {
    switch (failure) {
        case ofNoDevice:
            return serial.empty()
                       ? "no FTDI device found"
                       : "no FTDI device with the serial number " + serial + FoundBridges(ftdi);
        case ofPermission:
            return "permission denied: install the zypanel package (or its udev rule) and plug "
                   "the device in again";
        case ofBusy:
            return "the device is busy: another program has it open";
        case ofKernelDriver:
            return "the kernel's serial driver could not be detached from the device";
        case ofUsbStack:
            return "the USB library could not list the devices";
        case ofSetup:
            return "the device did not take its set-up: plug it in again";
        default:
            return "";
    }
}

}  // namespace

TCliRunner::TCliRunner(const TCliOptions& options, std::ostream& out, std::ostream& err,
                       TFtdiAccess ftdi)
    : options_(options), out_(out), err_(err), ftdi_(std::move(ftdi)) {}

TCliRunner::~TCliRunner() {
    if (!gen_) return;
    // The listeners refer to this runner, which the generator may outlive
    // by a moment while it is destroyed.
    listeners_.clear();
    gen_.reset();
}

TVirtualInstrument* TCliRunner::Instrument() const {
    return device_ ? device_->Instrument() : nullptr;
}

void TCliRunner::Build() {
    device_ = std::make_unique<TCliDevice>(options_, ftdi_, out_);
    gen_ =
        std::make_unique<TZyGen4>(nullptr, device_->Driver(), device_->Ticks(), device_->Timers());
    AssignEvents();
}

std::string TCliRunner::ChannelName(const TZyGen4Channel* ch) const {
    return ch && ch->IsChannelA() ? "ChA" : "ChB";
}

void TCliRunner::AssignEvents() {
    // While serving, the clients' messages get these as error entries.
    listeners_.push_back(gen_->OnParamValueError.Add(
        [this](TZyGen4Channel* ch, TZyGen4Parameters param, double* value) {
            if (serving_) return;
            valueRejected_ = true;
            // The assignment as written, or the channel's value the check names.
            const std::string what = current_ && current_->kind == TCliStep::skSet
                                         ? current_->text
                                         : ChannelName(ch) + " " + ParameterName(param) + " " +
                                               (value ? Shortest(*value) : std::string("?"));
            err_ << "zygen4: " << what << ": out of range, rejected\n";
        }));
    listeners_.push_back(gen_->OnOverModulation.Add([this](TZyGen4Channel* ch, double limit) {
        if (serving_) return;
        err_ << "zygen4: " << ChannelName(ch) << ".Amplitude " << Shortest(ch->Amplitude())
             << " is above the overmodulation limit " << Shortest(limit) << "; left as it is\n";
    }));
    listeners_.push_back(gen_->OnADCTimer.Add([this](TZyGen4Channel* ch) {
        out_ << "ADC " << (ch->IsChannelA() ? "A" : "B") << " " << ch->Tuner()->ADCValue() << "\n";
    }));
    listeners_.push_back(gen_->OnErrorFile.Add([this](TZyGen4*) { fileError_ = true; }));
}

TCliExit TCliRunner::Run() {
    TCliExit status = ceOk;
    try {
        Build();
        if (options_.serve) Serve();
        for (const auto& step : options_.steps) {
            current_ = &step;
            valueRejected_ = false;
            fileError_ = false;
            if (!RunStep(step)) {
                status = ceRejected;
                break;
            }
        }
    } catch (const std::exception& e) {
        const auto* file = dynamic_cast<const EInOutError*>(&e);
        err_ << "zygen4: " << (current_ ? current_->text + ": " : std::string())
             << (file ? FileErrorText(*file) : std::string(e.what())) << "\n";
        status = ceRuntimeError;
    }
    current_ = nullptr;
    try {
        CloseLink();
    } catch (const std::exception& e) {
        err_ << "zygen4: " << e.what() << "\n";
        if (status == ceOk) status = ceRuntimeError;
    }
    // A trace that could not be written is no record of the run.
    if (device_ && !device_->TraceWritten()) {
        err_ << "zygen4: writing the trace file '" << *options_.trace << "' failed\n";
        if (status == ceOk) status = ceRuntimeError;
    }
    out_.flush();
    return status;
}

namespace {

TScpiSocketServer* signalledServer = nullptr;

extern "C" void StopServing(int) {
    if (signalledServer) signalledServer->Stop();
}

// SIGINT and SIGTERM stop the server for as long as this lives.
class TStopOnSignals {
  public:
    explicit TStopOnSignals(TScpiSocketServer& server) {
        signalledServer = &server;
        struct sigaction action {};
        action.sa_handler = StopServing;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~TStopOnSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
        signalledServer = nullptr;
    }
    TStopOnSignals(const TStopOnSignals&) = delete;
    TStopOnSignals& operator=(const TStopOnSignals&) = delete;

  private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

}  // namespace

void TCliRunner::Serve() {
    TScpiEngine engine(*gen_, ZyPanelScpiIdentity(ZY_VERSION));
    engine.SetOptionsFolder(ZyPanelOptionsFolder());
    TScpiSocketServer server(engine, options_.serve->address, options_.serve->port);
    const auto announcer =
        AnnounceServe(options_, ZyPanelScpiIdentity(ZY_VERSION), server.Port(), err_);
    TStopOnSignals stopOnSignals(server);
    serving_ = true;
    struct TLeave {
        bool& serving;
        ~TLeave() { serving = false; }
    } leave{serving_};
    // A lost instrument is taken back while serving: the watch's timer runs
    // on the server's idle turns, in real time, apart from the tuners'.
    TManualTimerHost watchTimers;
    TZyGen4LinkWatch watch(*gen_, watchTimers);
    TSteadyTickSource clock;  // real time also with --fast
    // A client's step list plays on timers of its own, in real time as well;
    // the server wakes for its next row.
    TManualTimerHost listTimers;
    TStepPlayer player(*gen_, listTimers, clock);
    engine.SetStepPlayer(&player);
    constexpr uint32_t kIdleMs = 100;
    uint32_t mark = clock.GetTickCount();
    server.SetIdle(kIdleMs, [&] {
        const uint32_t now = clock.GetTickCount();
        watchTimers.Advance(now - mark);
        try {
            // One row per turn at most, so that the client is served between
            // rows even when they follow at the pace of the link.
            listTimers.RunDue(now - mark);
        } catch (const Exception&) {
            // A transfer failed during a row: the engine has queued the error
            // for the client.
        }
        mark = now;
        const std::optional<uint32_t> next = listTimers.MsToNextTick();
        server.SetIdleInterval(static_cast<int>(next ? std::min(*next, kIdleMs) : kIdleMs));
    });
    // The line a script waits for before it connects.
    out_ << "Serving SCPI on " << options_.serve->address << ":" << server.Port() << std::endl;
    server.Run();
}

// At exit the settings stay in the instrument: the link closes without the
// reset that switching Active off (or destroying the generator) would send.
void TCliRunner::CloseLink() {
    if (!gen_ || !gen_->GetActive()) return;
    if (!gen_->CloseFTPort())
        throw Exception("closing the link failed (" + FtStatusInfo().Name(gen_->Status()) + ")");
    gen_->UpdateDependentTimers();
}

bool TCliRunner::RunStep(const TCliStep& step) {
    // On the simulated bench the external reference input carries the clock
    // the operator declared, so the instrument's clock follows RefFreq.
    if (TVirtualInstrument* sim = device_->Instrument()) sim->SetExternalRefMHz(gen_->RefFreq());
    switch (step.kind) {
        case TCliStep::skSet:
            return RunSet(step);
        case TCliStep::skGet:
            out_ << step.prop->path << "="
                 << FormatPropertyValue(step.prop->kind, step.prop->enumInfo, step.prop->get(*gen_))
                 << "\n";
            return true;
        case TCliStep::skUpdate:
            gen_->UpdateMode();
            return true;
        case TCliStep::skSave:
            gen_->SaveToFile(step.file);
            return true;
        case TCliStep::skLoad: {
            // A damaged file (OnErrorFile) changes nothing.
            const bool complete = gen_->LoadFromFile(step.file);
            if (fileError_ || !complete) throw EInOutError(gen_->LastFileErrorEnglish());
            return true;
        }
        case TCliStep::skAdc: {
            if (!gen_->GetActive()) throw Exception("not connected (set Active=1 first)");
            TZyGen4Channel* ch = step.channelA ? static_cast<TZyGen4Channel*>(gen_->ChA())
                                               : static_cast<TZyGen4Channel*>(gen_->ChB());
            ch->Tuner()->GetADCValue();
            out_ << "ADC " << (step.channelA ? "A" : "B") << " " << ch->Tuner()->ADCValue() << "\n";
            return true;
        }
        case TCliStep::skWait:
            device_->RunTimers(step.ms);
            return true;
        case TCliStep::skList:
            RunList(step);
            return true;
        case TCliStep::skState:
            if (TVirtualInstrument* sim = device_->Instrument())
                for (const auto& line : sim->StateLines()) out_ << line << "\n";
            return true;
        default:
            return true;
    }
}

void TCliRunner::RunList(const TCliStep& step) {
    TStepList list;
    if (auto fault = ReadStepCsv(step.file, list)) throw Exception(StepFaultTextEnglish(*fault));
    TStepPlayer player(*gen_, device_->Timers(), device_->Ticks());
    TStepPlayOptions play;
    play.count = step.count;
    if (auto fault = player.Start(list, play)) throw Exception(StepFaultTextEnglish(*fault));
    // Sleeps until the next timer is due (simulated time with --fast) and
    // lets the timers have the time that passed; the player measures its rows
    // by the ticks, so the time a row's update took is left out. A failed
    // transfer comes out of the timers.
    TTickSource& ticks = device_->Ticks();
    TManualTimerHost& timers = device_->Timers();
    uint32_t mark = ticks.GetTickCount();
    while (player.Playing()) {
        if (const uint32_t wait = timers.MsToNextTick().value_or(1); wait > 0) ticks.Sleep(wait);
        timers.Advance(ticks.GetTickCount() - mark);
        mark = ticks.GetTickCount();
    }
}

bool TCliRunner::RunSet(const TCliStep& step) {
    const TPropertyDef& def = *step.prop;
    const TSetResult result = def.set(*gen_, step.value);
    if (def.path == "Active") {
        if (step.value.b && !gen_->GetActive()) {
            const std::string cause = OpenFailureText(gen_->OpenFailure(), options_.serial, ftdi_);
            throw Exception("cannot connect to the instrument (" +
                            FtStatusInfo().Name(gen_->Status()) + ")" +
                            (cause.empty() ? "" : "\nzygen4: " + cause));
        }
        return true;
    }
    if (result == srRefused || valueRejected_) return false;
    // Setters drop some values silently (an amplitude of 0, a sweep top below
    // the carrier, a reference clock while the internal one is used) or store
    // a substitute (FreqScale below 4 becomes 0): a script must not take that
    // for success.
    if (result == srDropped || result == srAdjusted) {
        err_ << "zygen4: " << step.text << " was not taken; " << def.path
             << (result == srDropped ? " stays " : " is now ")
             << FormatPropertyValue(def.kind, def.enumInfo, def.get(*gen_)) << "\n";
        return false;
    }
    return true;
}
