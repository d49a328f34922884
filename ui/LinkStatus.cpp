/*
 * Keeps the status bar's permanent link label in step with two events: the generator's
 * active-state change and the link watch's change, both subscribed in the constructor and kept in
 * listeners_. Each event ends in Refresh, which rebuilds the label's text and tool tip from the
 * generator's and the watch's current state. A lost link also records its time and cause in
 * lastLoss_, puts a message on the status bar and queues the loss dialog. Both options are loaded
 * before the watch is built, and ApplyOptions enables the watch only after it exists.
 */
#include "ui/LinkStatus.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4LinkWatch.h"
#include "options/ZyAppOptionsRepository.h"
#include "options/ZyAppStrOption.h"
#include "qtbind/MessageBox.h"
#include "ui/DataModule.h"
#include "ui/OpenFailureText.h"
#include "ui/WidgetBuild.h"

TLinkStatus::TLinkStatus(TDataModule* dm, QStatusBar* bar, bool simulation, QWidget* owner)
    : QObject(owner),
      TComponent(nullptr),
      dm_(dm),
      bar_(bar),
      owner_(owner),
      simulation_(simulation) {
    setObjectName(QStringLiteral("LinkStatus"));
    // Each option is registered with this object as its owner and loaded at once, so Value()
    // returns the stored setting rather than the default from here on.
    AutoReconnectOption =
        dm_->ZyAppOptionsRep()->AddAppBoolOption(this, "Common", "AutoReconnect", true);
    AutoReconnectOption->Load();
    DeviceSerialOption = dm_->ZyAppOptionsRep()->AddAppStrOption(this, "Device", "Serial", "");
    DeviceSerialOption->Load();

    TZyGen4* gen = dm_->ZyGen();
    watch_ = std::make_unique<TZyGen4LinkWatch>(*gen, gen->Timers());
    // The lambdas capture this, so the subscriptions are kept in listeners_, which the destructor
    // clears before releasing the watch.
    listeners_.push_back(gen->OnChangeActiveState.Add([this](TZyGen4*) { ActiveStateChanged(); }));
    listeners_.push_back(watch_->OnChange.Add([this] {
        Refresh();
        emit WatchChanged();
    }));

    lblLink = NewNamed<QLabel>("lblLink", bar_);
    bar_->addPermanentWidget(lblLink);
    // This must come after the label and the watch are built: ApplyOptions reaches the watch, and
    // Refresh writes into lblLink.
    ApplyOptions();
    Refresh();
}

TLinkStatus::~TLinkStatus() {
    listeners_.clear();
    watch_.reset();
}

void TLinkStatus::ApplyOptions() {
    watch_->SetEnabled(AutoReconnectOption->Value());
}

void TLinkStatus::WatchFromStart() {
    watch_->Start();
}

void TLinkStatus::ChooseDevice(const std::string& serial) {
    // Choosing the serial already held changes nothing: the driver keeps its wanted serial and the
    // field is not redrawn.
    if (serial == DeviceSerialOption->Value()) return;
    DeviceSerialOption->SetValue(serial);
    dm_->ZyGen()->SetWantedSerial(serial);
    Refresh();
}

void TLinkStatus::ActiveStateChanged() {
    TZyGen4* gen = dm_->ZyGen();
    if (gen->GetActive()) {
        const std::string serial = gen->OpenedDevice().serial;
        // An opened device with no serial leaves lastSerial_ as it was, so the waiting text can
        // still name the device known before.
        if (!serial.empty()) lastSerial_ = QString::fromStdString(serial);
    }
    // This runs on every active-state change; only a change marked lcLost records a loss and
    // queues the dialog.
    if (gen->LinkChange() == lcLost) {
        lastLoss_ =
            tr("Связь потеряна %1: %2")
                .arg(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat), LossCause());
        bar_->showMessage(tr("Связь с генератором потеряна: выходы выключены"));
        // Shown once the transfer that found the loss has unwound; the
        // watch may already be at work meanwhile.
        QMetaObject::invokeMethod(
            this, [this] { TellLoss(); }, Qt::QueuedConnection);
    }
    Refresh();
}

QString TLinkStatus::LossCause() const {
    switch (dm_->ZyGen()->LostTransfer()) {
        case llCommand:
            return tr("генератор отключён или не отвечает (ошибка при записи команды)");
        case llData:
            return tr("генератор отключён или не отвечает (ошибка при записи данных)");
        case llRead:
            return tr("генератор отключён или не отвечает (нет ответа на запрос)");
        default:
            return tr("генератор отключён или не отвечает");
    }
}

// lastLoss_ reads "Связь потеряна <time>: <cause>". section(": ", 1) keeps everything after the
// first ": ", which is the cause. The short time format, such as "14:05", has no space after its
// colon, so it is not taken as the separator.
void TLinkStatus::TellLoss() {
    QString text = lastLoss_.isEmpty() ? tr("Связь с генератором потеряна.")
                                       : tr("Связь с генератором потеряна: %1.")
                                             .arg(lastLoss_.section(QStringLiteral(": "), 1));
    text += QLatin1Char('\n');
    // The outcome is judged when the dialog runs, not when the loss was found, so a watch that has
    // already reconnected is reported as connected again.
    if (dm_->ZyGen()->GetActive())
        text += tr("Генератор уже подключён снова, выходы включены как до потери связи.");
    else if (watch_->Watching())
        text +=
            tr("Выходы выключены. Программа подключится к генератору снова, как только он "
               "появится, и вернёт выходы в прежнее состояние.");
    else
        text += tr("Выходы выключены. Подключите генератор и выберите «Генератор → Подключиться».");
    TMessageBox::Show(owner_, text, tr("Подключение к устройству"), miWarning, mbOK);
}

QString TLinkStatus::FieldText() const {
    TZyGen4* gen = dm_->ZyGen();
    // An active link takes precedence over waiting. Waiting names the wanted serial and falls back
    // to the last connected one; with neither it names no device.
    if (gen->GetActive()) {
        if (simulation_) return tr("Виртуальный прибор");
        const TUsbDeviceName device = gen->OpenedDevice();
        QString text = tr("Прибор");
        if (!device.serial.empty())
            text += QLatin1Char(' ') + QString::fromStdString(device.serial);
        if (!device.busPosition.empty())
            text += QStringLiteral(" (%1)").arg(QString::fromStdString(device.busPosition));
        return text;
    }
    if (watch_->Watching()) {
        QString serial = QString::fromStdString(gen->WantedSerial());
        if (serial.isEmpty()) serial = lastSerial_;
        return serial.isEmpty() ? tr("Ожидание прибора…") : tr("Ожидание прибора %1…").arg(serial);
    }
    return tr("Нет связи");
}

QString TLinkStatus::FieldToolTip() const {
    QStringList lines;
    if (!lastLoss_.isEmpty()) lines << lastLoss_;
    if (watch_->Watching()) {
        // The last open failure appears in the tool tip only while the watch is trying to
        // reconnect.
        const QString cause = OpenFailureText(watch_->LastFailure());
        if (!cause.isEmpty()) lines << cause;
    }
    return lines.join(QLatin1Char('\n'));
}

// Called after every watch or state change and after ChooseDevice, so the label always shows the
// current state.
void TLinkStatus::Refresh() {
    lblLink->setText(FieldText());
    lblLink->setToolTip(FieldToolTip());
    // A try that found the device but could not open it says why at once.
    if (watch_->Watching() && watch_->LastFailure() != ofUnknown &&
        watch_->LastFailure() != ofNoDevice)
        bar_->showMessage(OpenFailureText(watch_->LastFailure()));
}
