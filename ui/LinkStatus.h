#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

class QLabel;
class QStatusBar;
class QWidget;
class TDataModule;
class TZyAppBoolOption;
class TZyAppStrOption;
class TZyGen4LinkWatch;

// The link at a glance and its return: the permanent field at the right of
// the status bar ("Прибор ZY000001 (1-2)", "Виртуальный прибор", "Нет связи",
// "Ожидание прибора ZY000001…", the last loss in its tool tip), the one
// message of a lost link, and the watch that connects again by itself
// (option "AutoReconnect" of section "Common", on by default). Everything
// follows the generator's active-state change and the watch's changes.
class TLinkStatus : public QObject, public TComponent {
    Q_OBJECT

  public:
    // `simulation`: the driver is the virtual instrument.
    TLinkStatus(TDataModule* dm, QStatusBar* bar, bool simulation, QWidget* owner);
    ~TLinkStatus() override;

    TZyAppBoolOption* AutoReconnectOption = nullptr;
    // The bridge to connect to when the command line names none (section
    // "Device", key "Serial"; empty: the first one found).
    TZyAppStrOption* DeviceSerialOption = nullptr;
    QLabel* lblLink = nullptr;

    TZyGen4LinkWatch& Watch() const { return *watch_; }
    // Follows the option: off stops a watch under way.
    void ApplyOptions();
    // The automatic connection at start found no instrument: watch for it.
    void WatchFromStart();
    // The operator chose the bridge with this serial (empty: the first one):
    // stored in the option and, when it is another than the option held,
    // asked of the driver from the next connect on (the watch's too).
    void ChooseDevice(const std::string& serial);
    bool Simulation() const { return simulation_; }

    // The field's text and tool tip as they stand.
    QString FieldText() const;
    QString FieldToolTip() const;

  signals:
    // The watch started or stopped: the window's connect actions follow.
    void WatchChanged();

  private:
    void ActiveStateChanged();
    void Refresh();
    void TellLoss();
    QString LossCause() const;

    TDataModule* dm_;
    QStatusBar* bar_;
    QWidget* owner_;
    bool simulation_;
    std::unique_ptr<TZyGen4LinkWatch> watch_;
    std::vector<TSubscription> listeners_;
    QString lastLoss_;    // when and why the link was last lost
    QString lastSerial_;  // of the device last connected
};
