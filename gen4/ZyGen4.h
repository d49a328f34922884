#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gen4/ZyGen4Cmd.h"
#include "gen4/ZyGen4Types.h"
#include "gen4/engines/EngineSetter.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/FtStatus.h"
#include "platform/Text.h"
#include "platform/TickSource.h"
#include "platform/TimerHost.h"
#include "platform/UsbDriver.h"

class TZyGen4;
class TZyGen4Channel;
class TZyGen4ChannelA;
class TZyGen4ChannelB;
class TZyGen4Options;
class TZyGen4FileReader;
class TZyGen4FileWriter;

// Event types: any number of listeners, each kept by the subscription Add
// returns. An event nobody listens to does nothing.
using TZyGen4NotifyEvent = TEvent<TZyGen4* /*Sender*/>;
using TZyGen4ParamValueErrorEvent =
    TEvent<TZyGen4Channel* /*ch*/, TZyGen4Parameters /*param*/, double* /*value*/>;
using TZyGen4ChannelEvent = TEvent<TZyGen4Channel* /*ch*/>;
using TZyGen4ChModeChangeEvent = TEvent<TZyGen4Channel* /*ch*/, bool /*val*/>;
using TZyGen4OverModulationEvent = TEvent<TZyGen4Channel* /*ch*/, double /*val*/>;

// The transfer that found the instrument gone, for the message about it.
enum TZyGen4LinkLoss : int32_t { llNone, llCommand, llData, llRead };

// How the link last changed, for the listeners of OnChangeActiveState.
enum TZyGen4LinkChange : int32_t {
    lcConnected,      // opened (by SetActive or Reconnect)
    lcConnectFailed,  // SetActive(true) could not open it
    lcDisconnected,   // closed on purpose, or after a failure that left the device usable
    lcLost,           // the device is gone or no longer answers: closed without a word to it
};

// The whole instrument: the USB link with its command frames, the two
// channels, the options, the DDS clock and the value conversions. Every change
// of the model reaches the instrument through the update cycle UpdateMode,
// which starts from a reset and re-sends the configuration of both channels.
//
// The driver, tick source and timer host are not owned and must outlive the
// generator.
class TZyGen4 : public TComponent {
  public:
    // Pause after every command frame, in ticks (ms).
    static constexpr uint32_t kCmdPauseMs = 20;
    // DDS clock with the internal reference: 25 MHz × 16.
    static constexpr double kIntRefFreq = 25.0;
    static constexpr int kIntFreqScale = 16;
    // Multipliers of an external reference the instrument can run on: it
    // takes one byte, so the setter drops a larger one; below 4 it stores 0.
    static constexpr int kMinFreqScale = 4;
    static constexpr int kMaxFreqScale = 255;
    // The highest DDS clock the instrument runs at, MHz.
    static constexpr double kMaxGenFreq = 410.0;

    TZyGen4(TComponent* Owner, TUsbDriver& driver, TTickSource& ticks, TTimerHost& timers);
    // Resets the instrument and closes the link; never throws.
    ~TZyGen4() override;

    // --- Published properties -------------------------------------------
    bool GetActive() const { return active_; }
    // srDropped when the link could not be opened.
    TSetResult SetActive(bool v);
    FT_STATUS Status() const { return status_; }
    // Why the last connect failed, as far as the driver can tell.
    TOpenFailure OpenFailure() const { return driver_.OpenFailure(); }
    // The device the driver asks for (its serial, empty: the first one) and
    // the one the last connect opened.
    std::string WantedSerial() const { return driver_.WantedSerial(); }
    // From the next connect on (also the watch's), the device with this serial.
    void SetWantedSerial(const std::string& serial) { driver_.SetWantedSerial(serial); }
    TUsbDeviceName OpenedDevice() const { return driver_.OpenedDevice(); }
    TZyGen4ChannelA* ChA() const { return chA_.get(); }
    TZyGen4ChannelB* ChB() const { return chB_.get(); }
    TZyGen4Options* Options() const { return options_.get(); }
    bool AutoUpdate() const { return autoUpdate_; }
    TSetResult SetAutoUpdate(bool v);
    // Sets AutoUpdate without the cycle switching it on runs: for a caller
    // that held it off and knows nothing changed meanwhile.
    void SetAutoUpdateWithoutCycle(bool v) { autoUpdate_ = v; }
    bool UseExtRefFreq() const { return useExtRefFreq_; }
    TSetResult SetUseExtRefFreq(bool v);
    double RefFreq() const { return refFreq_; }
    TSetResult SetRefFreq(double v);
    int FreqScale() const { return freqScale_; }
    TSetResult SetFreqScale(int v);

    // DDS clock in MHz, FreqScale × RefFreq as last computed.
    double GenFreq() const { return genFreq_; }
    void CalcGenFreq();
    // Sends GC_ExtFreqScale with the low byte of FreqScale.
    void WriteExtFreqScale();

    // The timer host the tuners poll with.
    TTimerHost& Timers() const { return timers_; }
    // The tick source the link's pauses are measured with.
    TTickSource& Ticks() const { return ticks_; }

    // --- Update cycle ------------------------------------------------------
    // Runs UpdateMode when AutoUpdate is on and the set-up differs from the
    // one the instrument last received (or that is unknown): every change
    // that starts a cycle by itself leaves an unchanged instrument alone.
    void TryUpdateMode();
    // UpdateMode unless the instrument already runs this set-up; with
    // CarrierWithoutReset, the short carrier path where it is enough.
    void UpdateModeIfChanged();
    // A change of only the frequency, level or phase of channels in plain
    // generation sends just the changed value frames and the DDS update
    // (2 to 7 frames, the outputs never interrupted) instead of the cycle,
    // which always resets. Off by default: the design always resets, and the
    // operator enables it for an instrument he has checked.
    bool CarrierWithoutReset() const { return carrierWithoutReset_; }
    TSetResult SetCarrierWithoutReset(bool v);
    // Re-arms the tuners' timers and, when active, sends the reset and every
    // active mode in a fixed order, then fires AfterUpdate. Always the full
    // cycle: the operator's re-send ("Обновить", Enter, zygen4's update).
    void UpdateMode();
    // The whole set-up as the settings file holds it, without the header:
    // the value that tells two set-ups apart.
    std::vector<uint8_t> SetupRecord() const;
    // True while UpdateMode runs, and inside whatever its events raise (the
    // overmodulation question): a remote client's message waits for its end.
    bool InUpdateCycle() const { return updateDepth_ > 0; }
    void UpdateDependentTimers();
    void ResetGen();
    // GC_UpdateDDSs1 for true, GC_UpdateDDSs0 for false.
    void UpdateDDSs(bool v);
    // Start a mode on `first` alone (second null) or on both channels.
    void SetModeIntModulation(TZyGen4Channel* first, TZyGen4Channel* second);
    void SetModeExtModulation(TZyGen4Channel* first, TZyGen4Channel* second);
    void SetModeLFM(TZyGen4Channel* first, TZyGen4Channel* second);

    // --- Lost link ------------------------------------------------------------
    // A transfer that fails because the device is gone or no longer answers
    // (the driver's TransferLostDevice) closes the link without sending
    // anything: the tuners stop, Active reads false, OnChangeActiveState fires
    // once with LinkChange() lcLost, and then the transfer throws ELinkLost.
    // A failure that leaves the device usable (a short write) throws
    // Exception and keeps the link open.
    TZyGen4LinkChange LinkChange() const { return linkChange_; }
    // The link was lost and nobody has connected or disconnected since.
    bool LinkLost() const { return lostTransfer_ != llNone; }
    TZyGen4LinkLoss LostTransfer() const { return lostTransfer_; }
    // The kind of the last transfer that failed, lost or not.
    TZyGen4LinkLoss FailedTransfer() const { return failedTransfer_; }
    // The driver status of the transfer that found the device gone.
    FT_STATUS LostStatus() const { return lostStatus_; }
    // Each channel's mode when the link was lost (what its output did).
    TZyGen4ModesCommon ModeAtLoss(const TZyGen4Channel* ch) const;
    // Closes the link without sending anything, after a failure that leaves
    // the instrument's state unknown: as a disconnect, but no reset.
    void DropLink();
    // Opens the link again, quietly: false (no event, no OnFTError) when the
    // device cannot be opened yet, OpenFailure() telling why; otherwise
    // active, with OnChangeActiveState as for a connect. Sends nothing.
    bool Reconnect();
    // After Reconnect: the channels' modes as at the loss, then one update
    // cycle, so the instrument gets the whole set-up back.
    void RestoreAfterLoss();

    // --- Link ---------------------------------------------------------------
    // Opens device 0. On failure fires OnFTError and returns false.
    bool OpenFTPort();
    // On failure fires OnFTError and returns false; the link stays open.
    bool CloseFTPort();
    // Sends the frame and pauses kCmdPauseMs. False, sending nothing, while
    // inactive; a failed or short write fires OnFTError and throws Exception.
    bool WriteCmdFTPort(TZyGen4Cmd cmd);
    // Sends a raw block (a table after its load command), without a pause.
    bool WriteBytesToFTPort(const uint8_t* data, unsigned count);
    // Reads exactly `count` bytes; returns the count, or 0 while inactive.
    int ReadBytesFromFTPort(uint8_t* buffer, unsigned count);

    // --- Conversions ---------------------------------------------------------
    // Frequency in Hz → 32-bit DDS frequency word at the current clock. A clock
    // of 0 or a value that is not finite gives 0.
    int Conv_FreqToCode(double f) const;
    double Conv_CodeToFreq(int64_t c) const;
    // Amplitude in % → 14-bit code; anything below one code step gives 0.
    static int Conv_AmplToCode(double a);
    static double Conv_CodeToAmpl(int64_t c);
    static int Conv_PhaseToCode(double p);
    static double Conv_CodeToPhase(int64_t c);
    static double Conv_AmplTodB(double a);
    static double Conv_AdBToAmpl(double d);
    static double Conv_Value(double x, double num, double den);
    // As above, rounded to a multiple of 10^digit (ties to even); digit is
    // limited to −20 … 20.
    static double Conv_Value(double x, double num, double den, int8_t digit);

    // --- Settings file ----------------------------------------------------------
    // Writes the complete set-up (clock, both channels with their engines, the
    // options) as a 517-byte file. A failure never costs the previous file.
    // Throws EInOutError: "Ошибка при открытии файла" when the file cannot be
    // created, a message naming the cause when writing fails.
    void SaveToFile(const std::string& FileName) const;
    // The file SaveToFile writes, in memory.
    TZyGen4FileWriter SetupFile() const;
    // Reads a set-up written by SaveToFile. Throws EInOutError "Ошибка при
    // открытии файла" when the file cannot be opened and "Ошибка при чтении
    // файла" when reading it fails; neither changes anything. A wrong magic or
    // version, a value that is NaN or infinite, or a field holding a value the
    // program could not have set (CheckSetupFields) fires OnErrorFile and
    // changes nothing; so does a file that ends early. AutoUpdate is off while the fields
    // change; when it was on, switching it back runs one cycle, whose link errors reach the caller.
    // Returns true when the whole set-up was read; otherwise LastFileError() says what was wrong.
    bool LoadFromFile(const std::string& FileName);
    // Reads the magic and, when it matches, the version; true when the header
    // is wrong.
    bool CheckIOMetrics(TZyGen4FileReader& in);
    // The generator's record, then ChA's, ChB's and the options' records.
    TZyGen4FileWriter& WriteDataToFile(TZyGen4FileWriter& out) const;
    TZyGen4FileReader& ReadDataFromFile(TZyGen4FileReader& in);
    // Why the last LoadFromFile returned false, for the window; an empty
    // source after a complete load. LastFileError is its Russian text.
    const TText& LastFileMessage() const { return lastFileMessage_; }
    const std::string& LastFileError() const { return lastFileError_; }
    // The same in English, for zygen4.
    const std::string& LastFileErrorEnglish() const { return lastFileErrorEnglish_; }

    // --- Events --------------------------------------------------------------
    TZyGen4NotifyEvent OnFTError;
    TZyGen4ParamValueErrorEvent OnParamValueError;
    TZyGen4ChannelEvent OnADCTimer;
    TZyGen4NotifyEvent AfterUpdate;
    TZyGen4ChModeChangeEvent OnChModeChange;
    TZyGen4NotifyEvent OnChangeActiveState;
    TZyGen4NotifyEvent OnGenResponseWait;
    TZyGen4OverModulationEvent OnOverModulation;
    TZyGen4NotifyEvent OnErrorFile;

  private:
    // The short carrier path for the set-up `now`; false when the change
    // needs the whole cycle.
    bool SendCarrierOnly(const std::vector<uint8_t>& now);
    // After a load: GenFreq from the loaded clock fields.
    void TakeLoadedClock();
    void FireFTError();
    // A failed transfer: fires OnFTError, closes a lost link, throws.
    [[noreturn]] void TransferFailed(TZyGen4LinkLoss transfer, TText message, bool lost);
    void LoseLink(TZyGen4LinkLoss transfer);
    // Active off without a word to the instrument: tuners stopped, port closed.
    void CloseQuietly();
    void SetLinkChange(TZyGen4LinkChange change);

    TUsbDriver& driver_;
    TTickSource& ticks_;
    TTimerHost& timers_;

    FT_HANDLE handle_ = 0;
    FT_STATUS status_ = FT_OK;
    bool active_ = false;
    int updateDepth_ = 0;         // UpdateMode calls under way
    bool disconnecting_ = false;  // SetActive(false) sends its reset
    TZyGen4LinkChange linkChange_ = lcDisconnected;
    TZyGen4LinkLoss lostTransfer_ = llNone;
    TZyGen4LinkLoss failedTransfer_ = llNone;
    FT_STATUS lostStatus_ = FT_OK;
    TZyGen4ModesCommon modeAtLoss_[2] = {ZGMdC_off, ZGMdC_off};

    std::unique_ptr<TZyGen4ChannelA> chA_;
    std::unique_ptr<TZyGen4ChannelB> chB_;
    std::unique_ptr<TZyGen4Options> options_;

    bool autoUpdate_ = true;
    bool carrierWithoutReset_ = false;
    bool useExtRefFreq_ = false;
    double refFreq_ = kIntRefFreq;
    int freqScale_ = kIntFreqScale;
    double genFreq_ = kIntRefFreq * kIntFreqScale;
    // The set-up the last complete update cycle sent (SetupRecord), empty
    // when unknown: no cycle yet on this link, or the last one failed.
    std::vector<uint8_t> sentSetup_;
    TText lastFileMessage_;
    std::string lastFileError_;
    std::string lastFileErrorEnglish_;
};
