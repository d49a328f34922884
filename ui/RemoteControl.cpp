#include "ui/RemoteControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <filesystem>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/engines/ZyGen4Tuner.h"
#include "options/IniFile.h"
#include "options/ZyAppOptionsRepository.h"
#include "qtbind/ScpiServerModule.h"
#include "qtbind/ScpiServerPort.h"
#include "scpi/ScpiEngine.h"
#include "steps/StepPlayer.h"
#include "ui/DataModule.h"
#include "ui/chPageTuning.h"
#include "ui/frameCh.h"

TRemoteControl::TMakeServer TRemoteControl::MakeServer = &LoadScpiServer;

TRemoteControl::TRemoteControl(TDataModule* dm, QObject* parent, bool simulation)
    : QObject(parent), TComponent(nullptr), dm_(dm), simulation_(simulation) {
    setObjectName(QStringLiteral("RemoteControl"));
    TZyAppOptionsRepository* rep = dm_->ZyAppOptionsRep();
    EnabledOption = rep->AddAppBoolOption(this, "Remote", "Enabled", false);
    PortOption = rep->AddAppIntOption(this, "Remote", "Port", kDefaultPort);
    AddressOption = rep->AddAppStrOption(this, "Remote", "Address", "127.0.0.1");
    EnabledOption->Load();
    PortOption->Load();
    AddressOption->Load();

    engine_ = std::make_unique<TScpiEngine>(
        *dm_->ZyGen(), ZyPanelScpiIdentity(QCoreApplication::applicationVersion().toStdString()));
    // The set-up cells of *SAV and *RCL lie beside the options file.
    engine_->SetOptionsFolder(std::filesystem::path(rep->FileName()).parent_path().string());
    engine_->SetHistory(dm_->SetupHistory);
    // A client's step list plays on the program's one player, the panels
    // following each row; the run is one step of the set-up history.
    engine_->SetStepPlayer(dm_->StepPlayer);
    engine_->AfterChange = [this] { ShowInPanels(); };
    engine_->BeforeMessage = [this] { ArmFromPanels(); };
}

bool TRemoteControl::MakeServerOnce() {
    if (server_) return true;
    server_.reset(MakeServer(*engine_, error_));
    if (!server_) return false;
    std::string device = "virtual";
    if (!simulation_) {
        device = TIniFile(dm_->ZyAppOptionsRep()->FileName()).ReadString("Device", "Serial", "");
        if (device.empty()) device = "FTDI";
    }
    server_->AnnounceAs(device,
                        ZyPanelScpiIdentity(QCoreApplication::applicationVersion().toStdString()));
    server_->SetMayRun([gen = dm_->ZyGen()] { return !gen->InUpdateCycle(); });
    connect(server_.get(), &TScpiServerPort::StateChanged, this, &TRemoteControl::StatusChanged);
    return true;
}

TRemoteControl::~TRemoteControl() {
    // The client goes before the engine it talks to, and says nothing to a
    // status bar that may be gone already.
    if (!server_) return;
    server_->disconnect(this);
    server_.reset();
}

void TRemoteControl::Apply() {
    const int port = PortOption->Value();
    if (!EnabledOption->Value() || port < 1 || port > 65535) {
        if (server_) server_->Close();
        return;
    }
    // Qt Network comes with the server, when it is first wanted.
    if (!MakeServerOnce()) {
        emit StatusChanged();
        return;
    }
    const QString address = QString::fromStdString(AddressOption->Value());
    if (server_->IsListening() && address == address_ && port == port_)
        return;  // a connected client stays
    address_ = address;
    port_ = port;
    server_->Listen(address, static_cast<quint16>(port));
}

bool TRemoteControl::MessageRunning() const {
    return engine_ && engine_->InMessage();
}

QString TRemoteControl::StatusText() const {
    if (!EnabledOption->Value()) return {};
    if (!server_ || !server_->IsListening())
        return tr("SCPI: не удалось открыть %1:%2 (%3)")
            .arg(QString::fromStdString(AddressOption->Value()))
            .arg(PortOption->Value())
            .arg(server_ ? server_->ErrorText() : error_);
    const QString notAnnounced = server_->NotAnnouncedText();
    const QString address = server_->AddressText();
    if (notAnnounced.isEmpty())
        return server_->HasClient() ? tr("SCPI: %1, клиент подключён").arg(address)
                                    : tr("SCPI: %1, ждёт клиента").arg(address);
    return server_->HasClient()
               ? tr("SCPI: %1, клиент подключён; в сети не объявлен (%2)")
                     .arg(address, notAnnounced)
               : tr("SCPI: %1, ждёт клиента; в сети не объявлен (%2)").arg(address, notAnnounced);
}

void TRemoteControl::ShowInPanels() {
    ShowInPanel(dm_->ChAFrame);
    ShowInPanel(dm_->ChBFrame);
}

// The panel's carrier, pages and mode list from the channel, without applying
// anything back, so that a later "Обновить" sends what the client set. An
// output that is off shows in its list the mode it starts with, so that
// ticking it starts what OUTPut ON would.
void TRemoteControl::ShowInPanel(TframeCh* frame) {
    if (!frame || !frame->Channel) return;
    frame->ShowSetup(engine_->ArmedMode(frame->Channel->IsChannelA() ? 1 : 2));
    frame->SyncWithChannel();
    // The tuning page's reading names the parameter tuned and shows its
    // value, as when the page's own selector chose it.
    const TZyGen4Tuner* tuner = frame->Channel->Tuner();
    // A tuning page not built yet takes its label from its own selector.
    QLabel* label = frame->lblADCparam;
    if (!label) return;
    switch (tuner->Type()) {
        case ZGAFPms_freq:
            label->setText(tr("Частота"));
            break;
        case ZGAFPms_phase:
            label->setText(tr("Фаза"));
            break;
        default:
            label->setText(tr("Амплитуда"));
            break;
    }
    frame->ShowADCValue();
}

void TRemoteControl::ArmFromPanels() {
    for (TframeCh* frame : {dm_->ChAFrame, dm_->ChBFrame})
        if (frame && frame->Channel && frame->Channel->Mode() == ZGMdC_off)
            engine_->Arm(frame->Channel->IsChannelA() ? 1 : 2, frame->SelectedMode());
}
