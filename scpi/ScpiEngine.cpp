/*
 * Execute stores a program message as pending text, and Continue drives RunPart, which splits it
 * into units, runs common commands through RunCommon and the rest through the command tree, and
 * collects their answers. Anything a unit throws is sorted by PushCaught into an error queue entry
 * plus its event status bit. Handlers call Hold, which turns AutoUpdate off; at the end of each
 * part Release runs one update cycle, then a pending list starts, the OPC bit is set and
 * AfterChange fires. *OPC? and *WAI during a finite list park the unfinished text in rest_ until
 * Resume. The generator's event listeners act only while inMessage_ is set.
 */
#include "scpi/ScpiEngine.h"

#include <utility>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4FileReader.h"
#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4NoDevice.h"
#include "gen4/ZyGen4SetupCells.h"
#include "gen4/ZyGen4SetupHistory.h"
#include "gen4/ZyGen4StartValues.h"
#include "platform/Exceptions.h"
#include "platform/FakeTickSource.h"
#include "platform/FileCause.h"
#include "platform/ManualTimerHost.h"
#include "props/EnumInfo.h"
#include "props/PropertyTable.h"
#include "scpi/ScpiArgs.h"
#include "scpi/ScpiCall.h"
#include "scpi/ScpiError.h"
#include "scpi/ScpiInstrumentTree.h"
#include "scpi/ScpiMessage.h"
#include "scpi/ScpiText.h"
#include "steps/StepPlayer.h"

namespace {

// Bits of the standard event status register.
constexpr uint8_t kEsrOperationComplete = 0x01;
constexpr uint8_t kEsrQueryError = 0x04;
constexpr uint8_t kEsrDeviceError = 0x08;
constexpr uint8_t kEsrExecutionError = 0x10;
constexpr uint8_t kEsrCommandError = 0x20;
// Bits of the status byte.
constexpr uint8_t kStbErrorQueue = 0x04;
constexpr uint8_t kStbEventStatus = 0x20;

// The generator's link failures by the kind of transfer, in words a client
// reading ASCII can show.
// The failed transfer in English, by its kind as the generator tells it.
std::string LinkFailureText(TZyGen4LinkLoss transfer) {
    // llNone, which PushCaught passes when no OnFTError came during the message, falls to the
    // default text.
    switch (transfer) {
        case llCommand:
            return "link failed writing a command";
        case llData:
            return "link failed writing a data block";
        case llRead:
            return "link failed reading data";
        default:
            return "link failed";
    }
}

// Maps an SCPI error code to the status bit of its class by hundreds: -100 to -199 command, -200s
// execution, -300s device, -400s query; 0, positive codes and codes below -499 set no bit. For
// example -222 lies in (-300, -200] and gives kEsrExecutionError, 0x10.
uint8_t EsrBitOf(int code) {
    if (code <= -100 && code > -200) return kEsrCommandError;
    if (code <= -200 && code > -300) return kEsrExecutionError;
    if (code <= -300 && code > -400) return kEsrDeviceError;
    if (code <= -400 && code > -500) return kEsrQueryError;
    return 0;
}

}  // namespace

// The fields are in the order RunCommon joins them for *IDN?.
TScpiIdentity ZyPanelScpiIdentity(const std::string& version) {
    return {"ZyPanel", "TAYRA-9", "0", version};
}

// Any channel number other than 2, 0 included, selects channel A.
TZyGen4Channel* TScpiCall::Channel() const {
    if (channel == 2) return gen.ChB();
    return gen.ChA();
}

TScpiEngine::TScpiEngine(TZyGen4& gen, TScpiIdentity identity)
    : gen_(gen), identity_(std::move(identity)) {
    AddInstrumentCommands(tree_);
    // While a message runs, the generator reports to the engine: a rejected
    // value becomes an error entry, and a link failure is taken from the
    // exception that follows it.
    listeners_.push_back(
        gen_.OnParamValueError.Add([this](TZyGen4Channel*, TZyGen4Parameters, double*) {
            // Only a flag is set here; SetProperty clears it before calling the setter and turns
            // it into a -222 entry afterwards.
            if (inMessage_) rejected_ = true;
        }));
    // The entry is pushed directly instead of thrown, so the unit that raised the event is not
    // aborted by it.
    listeners_.push_back(gen_.OnOverModulation.Add([this](TZyGen4Channel* ch, double limit) {
        if (!inMessage_) return;
        PushError(seSettingsConflict, std::string(ch->IsChannelA() ? "ChA" : "ChB") +
                                          ".Amplitude " + FormatScpiNumber(ch->Amplitude()) +
                                          " is above the overmodulation limit " +
                                          FormatScpiNumber(limit));
    }));
    listeners_.push_back(gen_.OnFTError.Add([this](TZyGen4*) {
        // The flag makes PushCaught name the failed transfer and makes DropFailedLink close the
        // link once the exception that follows is caught.
        if (inMessage_) linkFailed_ = true;
    }));
}

TScpiEngine::~TScpiEngine() = default;

void TScpiEngine::PushError(int code, const std::string& detail) {
    // Every entry passes through here, so faults pushed from outside a message set their class bit
    // too.
    esr_ |= EsrBitOf(code);
    errors_.Push(code, detail);
}

// Rethrowing sorts the exception: a TScpiError keeps its own code and detail; any other Exception
// is taken as a link failure (-240), named by transfer only when OnFTError fired in this message,
// with the link status name; a std::exception becomes -200 with its text.
void TScpiEngine::PushCaught() {
    try {
        throw;
    } catch (const TScpiError& e) {
        PushError(e.code, e.detail);
    } catch (const Exception& e) {
        PushError(seHardwareError, LinkFailureText(linkFailed_ ? gen_.FailedTransfer() : llNone) +
                                       " (" + FtStatusInfo().Name(gen_.Status()) +
                                       "), link closed");
    } catch (const std::exception& e) {
        PushError(seExecutionError, e.what());
    }
    // Runs after whichever error was queued, so a link that failed is closed even when the
    // exception reported was a TScpiError.
    DropFailedLink();
}

void TScpiEngine::DropFailedLink() {
    if (!linkFailed_) return;
    // A lost device has closed the link already; a failure that left it
    // usable closes it here all the same, since what the instrument took of
    // the message is unknown. Either way the windows hear it from the
    // generator, as after a disconnect.
    gen_.DropLink();
    // Cleared so that a later error in the same part neither names the transfer again nor drops
    // the link twice.
    linkFailed_ = false;
}

std::string TScpiEngine::ExecuteLine(const TScpiLineBuffer::TItem& item) {
    // A line cut for length runs none of its units, not even the complete ones at its start.
    if (!item.tooLong) return Execute(item.line);
    PushError(seTooMuchData,
              "line longer than " + std::to_string(TScpiLineBuffer::kMaxLine) + " bytes");
    return {};
}

std::string TScpiEngine::Execute(std::string_view message) {
    // A host that ran a message while another waited has dropped the first.
    waiting_ = false;
    rest_ = std::string(message);
    responses_.clear();
    // Each message starts at the tree's root; the path the previous message's last header left is
    // forgotten.
    path_.clear();
    return Continue();
}

std::string TScpiEngine::Resume() {
    // Returns "" without running anything while the list still plays, so the host may poll it as
    // often as it likes.
    if (!waiting_ || ListBusy()) return {};
    return Continue();
}

void TScpiEngine::DropWait() {
    waiting_ = false;
    // The list itself is not stopped here; only the parked text and the answers gathered so far
    // are dropped.
    rest_.clear();
    responses_.clear();
}

std::string TScpiEngine::Continue() {
    // Each round runs the pending text up to the next unit that waits. For "FREQ:MODE
    // LIST;*WAI;..." the wait is requested because the start is pending; if the start then fails,
    // ListBusy is false and the loop goes straight on with the rest in the same call, so several
    // waits may pass in one call.
    for (;;) {
        if (waiting_) {
            // The list the message waited for has ended.
            waiting_ = false;
            // The 1 lands after the answers of the units before *OPC? and before those after it,
            // keeping the message's order.
            if (waitAnswers_) responses_.push_back("1");
        }
        RunPart();
        // Nothing to wait for when the list did not start or has ended
        // already.
        if (waiting_ && ListBusy()) return {};
        if (!waiting_) break;
    }
    const std::vector<std::string> responses = std::move(responses_);
    // A moved-from vector is valid but unspecified, so it is emptied explicitly for the next
    // message.
    responses_.clear();
    if (responses.empty()) return {};
    std::string out;
    // Answers "1" and "0" give "1;0" and then the newline.
    for (const auto& r : responses) out += (out.empty() ? "" : ";") + r;
    return ScpiPrintable(out) + "\n";
}

void TScpiEngine::RunPart() {
    // Fired for each part, so a resumed message fires it again before its remaining units.
    if (BeforeMessage) BeforeMessage();
    inMessage_ = true;
    // Clears inMessage_ on every way out of RunPart, exceptions included, so generator events
    // afterwards go to the windows.
    struct TLeave {
        bool& inMessage;
        ~TLeave() { inMessage = false; }
    } leave{inMessage_};
    linkFailed_ = false;
    opcPending_ = false;
    // The text is taken out first so that a wait below can store a fresh remainder in rest_.
    const std::string text = std::move(rest_);
    rest_.clear();
    try {
        for (std::string_view unit : SplitScpiMessage(text)) {
            try {
                // An error in one unit is queued and the following units still run.
                RunUnit(unit, responses_);
            } catch (...) {
                PushCaught();
            }
            if (std::exchange(waitRequested_, false)) {
                // The rest runs once the list has ended.
                waiting_ = true;
                // The offset relies on the units being views into text: for "*WAI;X" the unit ends
                // at offset 4, so rest_ becomes ";X".
                rest_ =
                    text.substr(static_cast<std::size_t>(unit.data() + unit.size() - text.data()));
                break;
            }
        }
    } catch (...) {
        // Catches what SplitScpiMessage itself throws, before any unit ran.
        PushCaught();
    }
    // Any unit that called Hold counts as a change, even one that stored an equal value; Release
    // runs also when a later unit failed, so values set before the failure get their cycle.
    bool changed = held_;
    if (held_) {
        try {
            Release();
        } catch (...) {
            PushCaught();
        }
    }
    // The list starts only after Release, so it plays from the set-up the cycle has just sent.
    if (listStartPending_) {
        changed = true;
        StartPendingList();
    }
    // Every operation is complete once the message, with its cycle, is done.
    if (opcPending_) esr_ |= kEsrOperationComplete;
    if (changed && AfterChange) AfterChange();
}

void TScpiEngine::RunUnit(std::string_view text, std::vector<std::string>& responses) {
    const TScpiUnit unit = ParseScpiUnit(text);
    if (unit.common) {
        std::string response = RunCommon(unit);
        // A query that asked to wait gives no answer now; Continue adds the 1 for *OPC? once the
        // list has ended.
        if (unit.query && !waitRequested_) responses.push_back(std::move(response));
        return;
    }
    // A header without a leading colon resolves from the path left by the previous unit, and the
    // path this one leaves serves the next.
    const TScpiTree::TMatch match =
        tree_.Resolve(unit.header, unit.fromRoot ? std::vector<TScpiPathNode>() : path_);
    path_ = TScpiTree::PathAfter(match);
    TScpiCall call{*this, gen_, match.suffixes[TScpiTree::kChannelSlot],
                   match.suffixes[TScpiTree::kStepSlot], unit.params};
    if (unit.query) {
        // A query on a set-only command, or a setting on a query-only one, is a command error.
        if (!match.command->query) throw TScpiError{seCommandError, "no query form"};
        responses.push_back(match.command->query(call));
    } else {
        if (!match.command->set) throw TScpiError{seCommandError, "query only"};
        match.command->set(call);
    }
}

std::string TScpiEngine::RunCommon(const TScpiUnit& unit) {
    const std::string& name = unit.header.front().name;
    TScpiCall call{*this, gen_, 1, 1, unit.params};
    // Which forms each command has: a setting form, a query form.
    struct TForm {
        const char* name;
        bool set;
        bool query;
    };
    static constexpr TForm kForms[] = {
        {"*IDN", false, true}, {"*RST", true, false}, {"*CLS", true, false}, {"*OPC", true, true},
        {"*WAI", true, false}, {"*ESR", false, true}, {"*ESE", true, true},  {"*STB", false, true},
        {"*TST", false, true}, {"*SAV", true, false}, {"*RCL", true, false},
    };
    const TForm* form = nullptr;
    for (const auto& f : kForms)
        if (name == f.name) form = &f;
    // An unknown common header, such as *XYZ, is -113-class undefined header with the name as
    // detail.
    if (!form) throw TScpiError{seUndefinedHeader, name};
    if (unit.query ? !form->query : !form->set)
        throw TScpiError{seCommandError, unit.query ? "no query form" : "query only"};

    if (name == "*SAV" || name == "*RCL") {
        ExpectParams(call, 1);
        const double cell =
            NumberArg(call, 0, ukNone, {0, kSetupCellCount - 1, [] { return 0.0; }}, name);
        // A value inside the range but not whole, such as 2.5, passes NumberArg and is refused
        // here.
        if (cell != static_cast<int>(cell))
            throw TScpiError{seIllegalParameterValue, name + " " + FormatScpiNumber(cell)};
        if (name == "*SAV")
            SaveCell(static_cast<int>(cell));
        else
            RecallCell(static_cast<int>(cell));
        return {};
    }
    if (name == "*ESE" && !unit.query) {
        ExpectParams(call, 1);
        // The range 0 to 255 keeps the cast within uint8_t; a fraction is cut toward zero, so 32.7
        // becomes 32.
        ese_ =
            static_cast<uint8_t>(NumberArg(call, 0, ukNone, {0, 255, [] { return 0.0; }}, "*ESE"));
        return {};
    }
    // Every remaining common command takes no parameters.
    ExpectParams(call, 0);
    if (name == "*IDN")
        return identity_.maker + "," + identity_.model + "," + identity_.serial + "," +
               identity_.version;
    if (name == "*RST") Reset();
    // A finite list is an operation that completes when it has played.
    if ((name == "*OPC" && unit.query) || name == "*WAI") {
        // Only a busy list makes them wait; otherwise *OPC? answers 1 below and *WAI does nothing.
        if (ListBusy()) {
            waitRequested_ = true;
            waitAnswers_ = unit.query;
            return {};
        }
    }
    if (name == "*CLS") {
        errors_.Clear();
        esr_ = 0;
    }
    if (name == "*OPC") {
        if (unit.query) return "1";
        // A setting *OPC while a finite list plays is deferred to the player's Ended listener;
        // otherwise RunPart sets the bit once the cycle has run.
        if (ListBusy())
            opcAfterList_ = true;
        else
            opcPending_ = true;
    }
    if (name == "*ESR") {
        // Reading the register clears it.
        const uint8_t value = esr_;
        esr_ = 0;
        return std::to_string(value);
    }
    if (name == "*ESE") return std::to_string(ese_);
    if (name == "*STB") {
        // Computed on each query: with an error queued, esr_ 0x20 and ese_ 0x20, the answer is
        // 0x04 | 0x20 = 36.
        uint8_t stb = 0;
        if (errors_.Count() > 0) stb |= kStbErrorQueue;
        if (esr_ & ese_) stb |= kStbEventStatus;
        return std::to_string(stb);
    }
    if (name == "*TST") return "0";
    return {};
}

void TScpiEngine::Hold() {
    // Repeated calls within a message keep the AutoUpdate value remembered by the first.
    if (held_) return;
    resumeAutoUpdate_ = gen_.AutoUpdate();
    autoUpdateWritten_ = false;
    held_ = true;
    // With AutoUpdate off the setters of the following units run no cycle each; Release runs one
    // for all.
    gen_.SetAutoUpdate(false);
}

void TScpiEngine::Release() {
    held_ = false;
    const bool force = std::exchange(forceUpdate_, false);
    // Three outcomes: AutoUpdate to come back on without a forced update turns it on, which cycles
    // if the set-up changed; a forced update turns it on quietly, if it is to come back, and runs
    // the full cycle; with AutoUpdate off and not written in this message, the cycle runs only
    // when something changed. Writing AutoUpdate OFF in the message skips the cycle.
    if (resumeAutoUpdate_ && !force) {
        gen_.SetAutoUpdate(true);  // runs the cycle when the set-up changed
        return;
    }
    if (resumeAutoUpdate_) gen_.SetAutoUpdateWithoutCycle(true);
    if (force) {
        gen_.UpdateMode();
    } else if (!autoUpdateWritten_) {
        // A host that keeps AutoUpdate off (the window) still gets its cycle
        // per message that changed something.
        gen_.UpdateModeIfChanged();
    }
}

void TScpiEngine::ForceUpdate() {
    // Holding guarantees RunPart calls Release, which sees the flag.
    Hold();
    forceUpdate_ = true;
}

bool TScpiEngine::AutoUpdateSetting() const {
    // While held the generator's own value is off, so the value to be restored is reported.
    return held_ ? resumeAutoUpdate_ : gen_.AutoUpdate();
}

void TScpiEngine::SetProperty(const std::string& path, const TPropertyValue& value) {
    const TPropertyDef* def = TPropertyTable::Instance().Find(path);
    // An unknown path is refused with -224 and the path.
    if (!def) throw TScpiError{seIllegalParameterValue, "no property " + path};
    SetProperty(*def, value);
}

void TScpiEngine::SetProperty(const TPropertyDef& def, const TPropertyValue& value) {
    // Read-only properties are refused with -200 before anything is held.
    if (def.ReadOnly()) throw TScpiError{seExecutionError, def.path + " is read-only"};
    // An output only goes on while the instrument is connected, as in the
    // window.
    if ((def.path == "ChA.Mode" || def.path == "ChB.Mode") && value.i != ZGMdC_off &&
        def.get(gen_).i == ZGMdC_off && !gen_.GetActive())
        throw TScpiError{seExecutionError, "not connected"};
    // A list plays only over the link: a disconnect stops it first.
    if (def.path == "Active" && !value.b) StopList();
    Hold();
    auto text = [&def](const TPropertyValue& v) {
        return FormatPropertyValue(def.kind, def.enumInfo, v);
    };
    // The value is only remembered; the generator's AutoUpdate stays off until Release applies it.
    if (def.path == "AutoUpdate") {
        resumeAutoUpdate_ = value.b;
        autoUpdateWritten_ = true;
        return;
    }
    // Cleared so that only a rejection from this setter counts.
    rejected_ = false;
    const TSetResult result = def.set(gen_, value);
    // For Active the setter's result is not checked; only a connect that left the link down is an
    // error, -240 with the status name.
    if (def.path == "Active") {
        if (value.b && !gen_.GetActive())
            throw TScpiError{seHardwareError, "cannot connect to the instrument (" +
                                                  FtStatusInfo().Name(gen_.Status()) + ")"};
        return;
    }
    if (result == srRefused || rejected_)
        throw TScpiError{seDataOutOfRange, def.path + " " + text(value)};
    // Setters drop some values silently (a sweep top below the carrier, a
    // reference clock while the internal one is used) or store a substitute;
    // a script must learn it.
    if (result == srDropped || result == srAdjusted)
        throw TScpiError{seIllegalParameterValue,
                         def.path + "=" + text(value) + " was not taken; " + def.path +
                             (result == srDropped ? " stays " : " is now ") + text(def.get(gen_))};
}

TZyGen4ModesCommon TScpiEngine::ArmedMode(int channel) const {
    const TZyGen4ModesCommon mode = channel == 2 ? gen_.ChB()->Mode() : gen_.ChA()->Mode();
    // An output that is off reports the mode it would start with.
    return mode != ZGMdC_off ? mode : armed_[channel == 2];
}

void TScpiEngine::SelectMode(int channel, TZyGen4ModesCommon mode) {
    Hold();
    TZyGen4Channel* ch = channel == 2 ? static_cast<TZyGen4Channel*>(gen_.ChB())
                                      : static_cast<TZyGen4Channel*>(gen_.ChA());
    // With the output off nothing is sent; the mode waits in armed_ until SetOutput switches on.
    if (ch->Mode() == ZGMdC_off) {
        armed_[channel == 2] = mode;
        return;
    }
    TPropertyValue v;
    v.i = mode;
    SetProperty(std::string(channel == 2 ? "ChB" : "ChA") + ".Mode", v);
}

void TScpiEngine::SetOutput(int channel, bool on) {
    TZyGen4Channel* ch = channel == 2 ? static_cast<TZyGen4Channel*>(gen_.ChB())
                                      : static_cast<TZyGen4Channel*>(gen_.ChA());
    const TZyGen4ModesCommon mode = ch->Mode();
    // Already in the requested state: nothing happens, not even a hold.
    if (on == (mode != ZGMdC_off)) return;
    // Checked before Hold, so a refused switch-on causes no cycle.
    if (on && !gen_.GetActive()) throw TScpiError{seExecutionError, "not connected"};
    Hold();
    // The mode is remembered when switching off, so on again restores it: ChA in mode X off, then
    // on, returns to X.
    if (!on) armed_[channel == 2] = mode;
    TPropertyValue v;
    v.i = on ? armed_[channel == 2] : ZGMdC_off;
    SetProperty(std::string(channel == 2 ? "ChB" : "ChA") + ".Mode", v);
}

void TScpiEngine::Arm(int channel, TZyGen4ModesCommon mode) {
    const TZyGen4Channel* ch = channel == 2 ? static_cast<TZyGen4Channel*>(gen_.ChB())
                                            : static_cast<TZyGen4Channel*>(gen_.ChA());
    // A request to arm off, or one for an output that is on, is ignored.
    if (ch->Mode() == ZGMdC_off && mode != ZGMdC_off) armed_[channel == 2] = mode;
}

bool& TScpiEngine::ExternalSource(int channel, TZyGen4AFPModes kind) {
    // A kind outside the freq to phase range shares the freq entry.
    const int k = kind >= ZGAFPms_freq && kind <= ZGAFPms_phase ? kind : ZGAFPms_freq;
    return external_[channel == 2][k];
}

void TScpiEngine::Reset() {
    // The list stops before its columns are cleared.
    StopList();
    lists_.Clear();
    Hold();
    TZyGen4FileWriter out;
    // The start values go through a file write and read, so the generator takes them as it takes a
    // loaded set-up.
    ZyGen4StartValues().WriteDataToFile(out);
    TZyGen4FileReader in(out.Bytes());
    gen_.ReadDataFromFile(in);
    // Armed modes return to ZGMdC_gen and every remembered external source to off.
    for (auto& mode : armed_) mode = ZGMdC_gen;
    for (auto& channel : external_)
        for (bool& ext : channel) ext = false;
}

void TScpiEngine::StepHistory(bool back) {
    if (!history_) throw TScpiError{seExecutionError, "no set-up history"};
    // Both checks come before Hold, so a refused step causes no cycle.
    if (!(back ? history_->CanUndo() : history_->CanRedo()))
        throw TScpiError{seExecutionError, back ? "nothing to undo" : "nothing to redo"};
    Hold();
    back ? history_->Undo() : history_->Redo();
}

void TScpiEngine::SaveCell(int cell) {
    if (optionsFolder_.empty()) throw TScpiError{seExecutionError, "no options folder"};
    const std::string path = SetupCellPath(optionsFolder_, cell);
    try {
        // The folder is made before each save, so the first *SAV needs no prepared folder.
        MakeSetupCellFolder(optionsFolder_);
        gen_.SetupFile().SaveAs(path);
    } catch (const EInOutError& e) {
        throw TScpiError{seMassStorageError, "cell " + std::to_string(cell) + ": " +
                                                 FileCauseEnglish(e.Cause(), e.Errno())};
    }
}

void TScpiEngine::RecallCell(int cell) {
    if (optionsFolder_.empty()) throw TScpiError{seExecutionError, "no options folder"};
    const std::string path = SetupCellPath(optionsFolder_, cell);
    // The cell is read whole into a scratch generator first: a missing or
    // damaged one leaves this generator as it was.
    TZyGen4NoDevice driver;
    TFakeTickSource ticks;
    TManualTimerHost timers;
    TZyGen4 scratch(nullptr, driver, ticks, timers);
    scratch.SetAutoUpdate(false);
    try {
        if (!scratch.LoadFromFile(path))
            throw TScpiError{seDataCorruptOrStale, "cell " + std::to_string(cell) + ": " +
                                                       scratch.LastFileErrorEnglish()};
    } catch (const EInOutError& e) {
        // A missing file means the cell was never saved: file name not found instead of a storage
        // error.
        if (e.Cause() == fcMissing)
            throw TScpiError{seFileNameNotFound, "cell " + std::to_string(cell) + " is empty"};
        throw TScpiError{seMassStorageError, "cell " + std::to_string(cell) + ": " +
                                                 FileCauseEnglish(e.Cause(), e.Errno())};
    }
    // An output only goes on while the instrument is connected: without the
    // link the cell's outputs stay off, ready to start their modes.
    const TZyGen4ModesCommon modes[2] = {scratch.ChA()->Mode(), scratch.ChB()->Mode()};
    // Outputs need rewriting only when the link is down and the cell has at least one output on.
    const bool held = !gen_.GetActive() && (modes[0] != ZGMdC_off || modes[1] != ZGMdC_off);
    Hold();
    TZyGen4FileWriter out;
    scratch.WriteDataToFile(out);
    if (held) {
        static_assert(ZGMdC_off == 0);
        // The offsets are taken less the header size because the writer's bytes start after the
        // header; each rewrites the enum at the start of a channel's block to off.
        out.RewriteEnum(ZyGen4File::kChannelAOffset - ZyGen4File::kHeaderSize, ZGMdC_off);
        out.RewriteEnum(ZyGen4File::kChannelBOffset - ZyGen4File::kHeaderSize, ZGMdC_off);
    }
    TZyGen4FileReader in(out.Bytes());
    gen_.ReadDataFromFile(in);
    for (int ch = 0; ch < 2; ++ch)
        if (modes[ch] != ZGMdC_off) armed_[ch] = modes[ch];
    // Thrown after the set-up is applied, so the cell is in place and the entry only reports the
    // outputs left off.
    if (held)
        throw TScpiError{seExecutionError, "not connected: cell " + std::to_string(cell) +
                                               " recalled with its outputs off"};
}

TScpiErrorQueue& TScpiEngine::Errors() {
    return errors_;
}

void TScpiEngine::SetStepPlayer(TStepPlayer* player) {
    // The old player's subscriptions go first, so a replaced player no longer reaches the engine.
    playerListeners_.clear();
    player_ = player;
    if (!player_) return;
    playerListeners_.push_back(player_->RowPlayed.Add([this](std::size_t) {
        // The first row plays inside the message, which fires AfterChange.
        if (!inMessage_ && AfterChange) AfterChange();
    }));
    playerListeners_.push_back(player_->Ended.Add([this] {
        // Sets the bit for an *OPC deferred while the list played.
        if (std::exchange(opcAfterList_, false)) esr_ |= kEsrOperationComplete;
        // A failure inside a message is that message's error already.
        if (player_->Failed() && !inMessage_)
            PushError(seHardwareError, LinkFailureText(gen_.FailedTransfer()) +
                                           " while the list played (" +
                                           FtStatusInfo().Name(gen_.Status()) + ")");
    }));
}

bool TScpiEngine::ListBusy() const {
    // A count of 0 counts as not finite, so *OPC? and *WAI never wait for such a list.
    return listStartPending_ || (player_ && player_->Playing() && player_->Options().count != 0);
}

bool TScpiEngine::ListPlays(int channel) const {
    // A list this message starts plays already for the queries after it.
    if (listStartPending_) {
        // A pending start counts as playing for a channel when any of its carrier columns has
        // rows.
        for (auto q : {TScpiStepList::sqFrequency, TScpiStepList::sqPower, TScpiStepList::sqPhase})
            if (!lists_.Column(channel, q).empty()) return true;
        return false;
    }
    return player_ && player_->Playing() && player_->Drives(channel == 2 ? 1 : 0);
}

void TScpiEngine::StartList() {
    if (!player_) throw TScpiError{seExecutionError, "no list player"};
    // The built list is discarded here; StartPendingList builds it again when the start comes.
    lists_.Build();  // refuses an empty list or lengths that differ now
    if (!gen_.GetActive()) throw TScpiError{seExecutionError, "not connected"};
    listStartPending_ = true;
}

void TScpiEngine::StopList() {
    listStartPending_ = false;
    if (player_ && player_->Playing()) player_->Stop();
}

void TScpiEngine::StartPendingList() {
    listStartPending_ = false;
    // An *OPC of this message is for the list it starts, not for the one
    // this start stops.
    const bool opc = std::exchange(opcAfterList_, false);
    try {
        // A range fault is -222; any other fault is -200, with its text.
        const std::optional<TStepFault> fault =
            player_->Start(lists_.Build(), TStepPlayOptions{lists_.count, lists_.upDown});
        if (fault)
            PushError(fault->kind == TStepFault::fkRange ? seDataOutOfRange : seExecutionError,
                      StepFaultTextEnglish(*fault));
    } catch (...) {
        PushCaught();
    }
    if (opc) {
        // The *OPC is carried to the new list if it is finite and plays; otherwise, as after a
        // failed start or with a list of count 0, the bit is set at once.
        if (ListBusy())
            opcAfterList_ = true;
        else
            esr_ |= kEsrOperationComplete;
    }
}
