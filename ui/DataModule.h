#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/FtdiAccess.h"

class QWidget;
class TLinkStatus;
class TRemoteControl;
class TZyAppBoolOption;
class TZyAppDblOption;
class TZyAppIntOption;
class TZyAppOptionsRepository;
class TZyAppStrOption;
class TZyGen4;
class TZyGen4SetupHistory;
class TStepPlayer;
class TframeCh;

// The application data module as the windows see it: the generator, the
// options repository with the five application options, the clock and help
// requests, and the links the main window hands back (its panels, itself, its
// remote control). The data module of app/ is the implementation; the windows
// take this, so the arrow between the two folders points from app/ to ui/
// only, and the data module still reaches the panels to forward the
// generator's events.
class TDataModule {
  public:
    // Components.
    virtual TZyGen4* ZyGen() const = 0;
    virtual TZyAppOptionsRepository* ZyAppOptionsRep() const = 0;

    // The generator's clock from the options: UseExtRefFreq, then RefFreq,
    // then FreqScale (RefFreq and FreqScale are only taken with the external
    // reference on).
    virtual void ApplyGenOptions() = 0;

    // Help requests of the windows, by the application's help command
    // numbers; false when the command is not handled here (13).
    virtual bool ApplicationEventsMainHelp(uint16_t Command, intptr_t Data, bool& CallHelp) = 0;

    // Fields.
    TZyAppBoolOption* AutoConnectOption = nullptr;
    TZyAppDblOption* RefFreqOption = nullptr;
    TZyAppIntOption* FreqScaleOption = nullptr;
    TZyAppBoolOption* UseExtFreqOption = nullptr;
    // Switch both outputs on right after a settings file was opened (off:
    // they stay off until ticked).
    TZyAppBoolOption* OutputsOnAfterOpenOption = nullptr;
    // A change of only the carrier of channels in plain generation goes
    // without the reset (the generator's CarrierWithoutReset); off.
    TZyAppBoolOption* CarrierWithoutResetOption = nullptr;
    // Open the set-up the instrument last received at the next start; on.
    TZyAppBoolOption* RestoreLastSetupOption = nullptr;
    // The language of the windows from the next start on: "system", "ru" or
    // "en" (start-up reads it before any window).
    TZyAppStrOption* LanguageOption = nullptr;
    // The set-ups the instrument received, for undo and redo.
    TZyGen4SetupHistory* SetupHistory = nullptr;
    // The one step-list player: the step list's window and a remote client
    // play through it, so a list that starts ends the one playing.
    TStepPlayer* StepPlayer = nullptr;
    TframeCh* ChAFrame = nullptr;
    TframeCh* ChBFrame = nullptr;
    // The window's SCPI server with its options (the main window sets it).
    TRemoteControl* RemoteControl = nullptr;
    // The link's status field and its reconnect watch (the main window sets
    // it).
    TLinkStatus* LinkStatus = nullptr;

    // The FTDI bridges on the bus, as --list-devices finds them (start-up
    // sets it; unset, none are listed).
    std::function<std::vector<TFtdiDeviceInfo>()> ListFtdiDevices;

    // Owner of the message boxes the module shows (the main window sets it).
    QWidget* MainWindow = nullptr;
    // Runs after every connect or disconnect attempt, after the panels were
    // told; the main window refreshes its connect and disconnect actions.
    std::function<void()> OnActiveStateChanged;

  protected:
    TDataModule() = default;
    ~TDataModule() = default;
    TDataModule(const TDataModule&) = delete;
    TDataModule& operator=(const TDataModule&) = delete;
};
