#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "ui/DataModule.h"

class TLinkTap;
class TUsbDriver;
class TTickSource;
class TTimerHost;
class TZyGen4;
class TZyGen4Channel;
class TZyGen4SetupHistory;
class TStepPlayer;

// The application data module: owns the generator with the program's starting
// values and the options repository with the five application options, and
// routes the generator's events to the two channel panels and to message
// boxes. The driver, tick source and timer host are the caller's and must
// outlive the module; so tests can run the whole program over a recording
// driver, fake ticks and hand-fired timers, with the options file of their
// choice. The windows reach it through TDataModule.
class TDMmain : public QObject, public TComponent, public TDataModule {
    Q_OBJECT

  public:
    TDMmain(TUsbDriver& driver, TTickSource& ticks, TTimerHost& timers,
            const std::string& optionsFileName, QObject* parent = nullptr);
    // Saves the options still registered and closes the help; never throws
    // (a failure to save is shown in a message box).
    ~TDMmain() override;

    // Components.
    TZyGen4* ZyGen() const override { return zyGen_.get(); }
    TZyAppOptionsRepository* ZyAppOptionsRep() const override { return zyAppOptionsRep_; }

    // The reference frequencies the options take, in MHz: above 0, within
    // what the reference edit holds (three whole digits, six decimals).
    static constexpr double kMinRefFreq = 0.000001;
    static constexpr double kMaxRefFreq = 999.999999;

    // Fields.
    uint32_t HelpCookie = 0;

    void ApplyGenOptions() override;
    bool ApplicationEventsMainHelp(uint16_t Command, intptr_t Data, bool& CallHelp) override;

    // Generator event handlers.
    void ZyGenADCTimer(TZyGen4Channel* ch);
    void ZyGenAfterUpdate(TZyGen4* Sender);
    void ZyGenChangeActiveState(TZyGen4* Sender);
    void ZyGenChModeChange(TZyGen4Channel* ch, bool val);
    void ZyGenGenResponseWait(TZyGen4* Sender);
    void OldZyGenOverModulation(TZyGen4Channel* ch, double val);

  private:
    void ApplyStoredValues();
    void DataModuleCreate(const std::string& optionsFileName);
    void DataModuleDestroy();

    TZyAppOptionsRepository* zyAppOptionsRep_ = nullptr;  // a component of this module
    std::unique_ptr<TZyGen4> zyGen_;
    std::unique_ptr<TZyGen4SetupHistory> setupHistory_;  // of zyGen_
    std::unique_ptr<TStepPlayer> stepPlayer_;            // of zyGen_, into setupHistory_
    std::vector<TSubscription> genListeners_;            // to zyGen_'s events
    TLinkTap* tap_ = nullptr;  // the monitor's tap, when the driver is one
    // The reference text of the options file that its option refused, until
    // the options are first applied.
    QString refusedRefFreq_;
};
