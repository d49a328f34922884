#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/Component.h"

class TDataModule;
class TframeCh;
class TScpiEngine;
class TScpiServerPort;
class TStepPlayer;
class TZyAppBoolOption;
class TZyAppIntOption;
class TZyAppStrOption;

// Remote control of the window: the options of the page "Удалённое
// управление" (off, port 5025, address 127.0.0.1 unless another one is typed
// in), the SCPI engine over the data module's generator and its server on the
// GUI thread. After every message that changed the generator the panels show
// the new values, as after "Обновить", and an output that is off shows the
// mode it will start with, whoever chose it. A client's messages never run
// inside the generator's update cycle (nor inside the question it may ask):
// they wait, in order, until the cycle has ended.
class TRemoteControl : public QObject, public TComponent {
    Q_OBJECT

  public:
    static constexpr int kDefaultPort = 5025;

    // `dm` must outlive this; its panels are shown once the main window set them.
    // A server on an address other than loopback is announced on the network
    // as "ZyPanel virtual" with `simulation`, else by the bridge's serial
    // number from the options file (`[Device] Serial`, "FTDI" without one).
    explicit TRemoteControl(TDataModule* dm, QObject* parent = nullptr, bool simulation = false);
    ~TRemoteControl() override;

    TZyAppBoolOption* EnabledOption = nullptr;
    TZyAppIntOption* PortOption = nullptr;
    TZyAppStrOption* AddressOption = nullptr;

    // Starts, moves or stops the server as the options say.
    void Apply();
    // For the status bar: where the server listens and whether a client is
    // connected (and when it should be announced on the network but is not,
    // why), why it could not start, or "" while it is off.
    QString StatusText() const;
    // The server, made on the first Apply that switches it on (null before).
    TScpiServerPort* Server() const { return server_.get(); }
    // How the server is made: by default from the module zypanel loads
    // (qtbind/ScpiServerModule.h); programs that link the server itself (the
    // tests) set it before the window is made. Null, with `error`, when it
    // cannot be made.
    using TMakeServer = TScpiServerPort* (*)(TScpiEngine& engine, QString& error);
    static TMakeServer MakeServer;
    // A client's message is running: its questions are answered with error
    // entries, not asked in the window.
    bool MessageRunning() const;

  signals:
    void StatusChanged();

  private:
    void ShowInPanels();
    void ShowInPanel(TframeCh* frame);
    // The modes the panels choose for outputs that are off, into the engine.
    void ArmFromPanels();
    // The server, made with the options' announcement; false, with error_,
    // when it cannot be made.
    bool MakeServerOnce();

    TDataModule* dm_;
    // Where the server was last told to listen.
    QString address_;
    int port_ = 0;
    std::unique_ptr<TScpiEngine> engine_;
    bool simulation_;
    QString error_;  // why the server could not be made
    std::unique_ptr<TScpiServerPort> server_;
};
