#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gen4/ZyGen4Types.h"
#include "platform/Event.h"
#include "props/PropertyValue.h"
#include "scpi/ScpiErrorQueue.h"
#include "scpi/ScpiLineBuffer.h"
#include "scpi/ScpiMessage.h"
#include "scpi/ScpiStepList.h"
#include "scpi/ScpiTree.h"

class TStepPlayer;
class TZyGen4;
class TZyGen4SetupHistory;
struct TPropertyDef;

// The first fields of the *IDN? answer; the version comes last.
struct TScpiIdentity {
    std::string maker;
    std::string model;
    std::string serial;
    std::string version;
};

// This program's answer to *IDN? (there is no serial number to read).
TScpiIdentity ZyPanelScpiIdentity(const std::string& version);

// The generator as a SCPI instrument: takes program messages (one line each,
// without its terminator) and gives the response message, if any. Every
// command of one message is applied with the automatic update held; one
// update cycle follows when any of them changed a setting. Link failures and
// refused values become error queue entries; nothing a client sends escapes as
// an exception. Every response is printable ASCII: bytes of a client's text
// echoed in an error are written as \xNN. A link that fails during a message
// is closed without a reset, so that it reads as down and SYSTem:CONNect ON
// opens it anew and sends the whole set-up.
class TScpiEngine {
  public:
    TScpiEngine(TZyGen4& gen, TScpiIdentity identity);
    ~TScpiEngine();
    TScpiEngine(const TScpiEngine&) = delete;
    TScpiEngine& operator=(const TScpiEngine&) = delete;

    // Runs one program message; the responses of its queries joined by ';'
    // and ended by '\n', or "" when it held no query, or while it waits for
    // a step list (Waiting; Resume gives the answer then).
    std::string Execute(std::string_view message);
    // A line as the servers cut it: a refused one becomes error -223.
    std::string ExecuteLine(const TScpiLineBuffer::TItem& item);

    // The options folder, whose `setups/N.zg4` files are the cells of *SAV
    // and *RCL; without one both are refused (-200).
    void SetOptionsFolder(std::string folder) { optionsFolder_ = std::move(folder); }
    const std::string& OptionsFolder() const { return optionsFolder_; }

    // The history SYSTem:UNDO and SYSTem:REDO step through (not owned);
    // without one both are refused (-200).
    void SetHistory(TZyGen4SetupHistory* history) { history_ = history; }

    // The player LIST mode plays with (not owned; either may go first once
    // the other is taken off with SetStepPlayer(nullptr)); without one,
    // FREQuency:MODE LIST is refused (-200). Each row it plays outside a
    // message fires AfterChange, so the windows follow the list.
    void SetStepPlayer(TStepPlayer* player);

    // *OPC? and *WAI wait while a finite list plays: the message stops there
    // and its answer is held back. Meanwhile the host runs no other message
    // (whose answers would come first) and calls Resume from its loop now and
    // then; the list plays on, from the host's timers.
    bool Waiting() const { return waiting_; }
    // Once the list has ended (or stopped): the rest of the waiting message
    // runs and its whole answer comes back, as from Execute; "" while it
    // still waits, or when nothing waits.
    std::string Resume();
    // The client that sent the waiting message has gone: the message is
    // dropped with its answer; the list plays on.
    void DropWait();

    // A fault found outside a message, such as a line that was too long.
    void PushError(int code, const std::string& detail = {});

    // Fired after a message that changed a setting, once its cycle ran (or
    // failed): the windows show the new values.
    std::function<void()> AfterChange;
    // Fired before each message: a host with its own mode choice for an
    // output that is off (the window's panel) tells it through Arm.
    std::function<void()> BeforeMessage;
    // A message is running: the generator's questions are the engine's to
    // answer (with an error entry), not the window's.
    bool InMessage() const { return inMessage_; }

    // --- For the command handlers ------------------------------------------
    TZyGen4& Gen() const { return gen_; }
    // Holds the automatic update until the message ends; every handler that
    // changes the generator calls it first.
    void Hold();
    // Sets a property through its setter; throws TScpiError -222 when a range
    // check rejects the value, -224 when the setter does not take it, -240
    // when the link fails (Active).
    void SetProperty(const TPropertyDef& def, const TPropertyValue& value);
    void SetProperty(const std::string& path, const TPropertyValue& value);
    // The message ends with the full update cycle even when it changed
    // nothing (SYSTem:UPDate), as the window's "Обновить" does.
    void ForceUpdate();
    // The value of AutoUpdate as the client set it, also while it is held.
    bool AutoUpdateSetting() const;

    // The mode a channel's output starts with when it is switched on; it
    // stands for the channel's mode while the output is off.
    TZyGen4ModesCommon ArmedMode(int channel) const;
    // Switches the channel to `mode` when its output is on, else arms it.
    void SelectMode(int channel, TZyGen4ModesCommon mode);
    // Switching on while the link is down throws -200; the output stays off.
    void SetOutput(int channel, bool on);
    // Chooses the mode an output that is off starts with; ignored while on.
    void Arm(int channel, TZyGen4ModesCommon mode);
    // The source remembered for a modulation kind (AM, FM, PM) while it is off.
    bool& ExternalSource(int channel, TZyGen4AFPModes kind);

    // Resets the generator to its constructor's values, outputs off.
    void Reset();
    // SYSTem:UNDO (back) and SYSTem:REDO: the set-up before or after the
    // current step of the history, sent with the message's cycle; -200 when
    // there is none.
    void StepHistory(bool back);
    // *SAV: the whole set-up, outputs as they are, into cell `cell`.
    void SaveCell(int cell);
    // *RCL: the set-up cell `cell` holds, all or nothing.
    void RecallCell(int cell);
    TScpiErrorQueue& Errors();

    // The LIST subsystem: the columns, dwell, count and direction as sent.
    TScpiStepList& Lists() { return lists_; }
    // FREQuency:MODE LIST: checks the list now (-221 for lengths that
    // differ, -200 without a list, a player or the link) and starts it once
    // the message's cycle has run.
    void StartList();
    // FREQuency:MODE CW: stops the list that plays, its last row's values
    // left in place.
    void StopList();
    // A list plays that sets channel 1's or 2's carrier.
    bool ListPlays(int channel) const;

  private:
    // Runs the pending text until its end or a unit that waits; then the
    // cycle, the list's start and the answer once nothing waits.
    std::string Continue();
    void RunPart();
    void RunUnit(std::string_view text, std::vector<std::string>& responses);
    // A finite list plays, or is about to start with this message.
    bool ListBusy() const;
    void StartPendingList();
    std::string RunCommon(const TScpiUnit& unit);
    // Ends a hold: one update cycle (as "Обновить" does).
    void Release();
    void PushCaught();
    // Closes a link that failed during the message, without a reset (the
    // generator's DropLink).
    void DropFailedLink();

    TZyGen4& gen_;
    TScpiIdentity identity_;
    std::string optionsFolder_;
    TZyGen4SetupHistory* history_ = nullptr;
    TScpiTree tree_;
    TScpiErrorQueue errors_;
    std::vector<TScpiPathNode> path_;  // current path within the message

    uint8_t esr_ = 0;          // standard event status register
    uint8_t ese_ = 0;          // its enable register
    bool opcPending_ = false;  // *OPC in this message

    bool held_ = false;
    bool resumeAutoUpdate_ = false;         // AutoUpdate when the hold ends
    bool autoUpdateWritten_ = false;        // a command of the message set it
    bool rejected_ = false;                 // OnParamValueError during a command
    bool linkFailed_ = false;               // OnFTError during the message
    bool inMessage_ = false;                // Execute is running a message
    bool forceUpdate_ = false;              // SYSTem:UPDate in this message
    std::vector<TSubscription> listeners_;  // to the generator's events

    TZyGen4ModesCommon armed_[2] = {ZGMdC_gen, ZGMdC_gen};
    bool external_[2][3] = {};

    TScpiStepList lists_;
    TStepPlayer* player_ = nullptr;
    std::vector<TSubscription> playerListeners_;
    bool listStartPending_ = false;  // FREQuency:MODE LIST in this message
    bool opcAfterList_ = false;      // *OPC while a finite list played
    // The message being run: the text not yet run, the answers so far.
    std::string rest_;
    std::vector<std::string> responses_;
    bool waitRequested_ = false;  // the unit just run waits for the list
    bool waiting_ = false;        // the message waits (*OPC? or *WAI)
    bool waitAnswers_ = false;    // it was *OPC?, which answers 1 then
};
