// The options dialog's page "Прибор": the FTDI bridge the program connects to.

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gen4/ZyGen4.h"
#include "options/ZyAppStrOption.h"
#include "ui/DataModule.h"
#include "ui/LinkStatus.h"
#include "ui/OpenFailureText.h"
#include "ui/WidgetBuild.h"
#include "ui/frmOptions.h"

namespace {
// The serial a row stands for; the first row's is empty ("Первый найденный").
constexpr int kSerialRole = Qt::UserRole;
}  // namespace

// Builds the page's controls: an intro, the list of bridges, a label for trouble, a refresh button
// and a note on when the choice takes effect. The list stays empty here; ShowDevices fills it,
// from LoadDeviceOptions and from the refresh button.
void TfrmOptions::BuildDevicePage() {
    tabSh_Device = MakePage("tabSh_Device", tr("Прибор"));
    auto* intro =
        new QLabel(tr("Генератор подключается через мост FTDI на порту USB. Выберите, к какому "
                      "из них подключаться:"),
                   tabSh_Device);
    intro->setWordWrap(true);

    lvDevices = NewNamed<QTreeWidget>("lvDevices", tabSh_Device);
    lvDevices->setAccessibleName(tr("Мосты FTDI"));
    lvDevices->setHeaderLabels(
        {tr("Серийный номер"), tr("Порт USB"), tr("Описание"), tr("Доступ")});
    lvDevices->setRootIsDecorated(false);
    lvDevices->setItemsExpandable(false);
    lvDevices->setAllColumnsShowFocus(true);
    lvDevices->setSelectionMode(QAbstractItemView::SingleSelection);
    lvDevices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every column is sized to its content except the description (column 2), which takes the
    // spare width. The last stretch is off, so the access column stays narrow.
    lvDevices->header()->setStretchLastSection(false);
    lvDevices->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lvDevices->header()->setSectionResizeMode(2, QHeaderView::Stretch);

    lblDeviceCure = NewNamed<QLabel>("lblDeviceCure", tabSh_Device);
    lblDeviceCure->setWordWrap(true);
    btnDevicesRefresh =
        NewNamed<QPushButton>("btnDevicesRefresh", tr("Обновить список"), tabSh_Device);
    // While focused, the button does not become the dialog's default, so Enter is not taken as a
    // refresh.
    btnDevicesRefresh->setAutoDefault(false);
    lblDeviceNote = NewNamed<QLabel>("lblDeviceNote", tabSh_Device);
    lblDeviceNote->setWordWrap(true);

    auto* refreshRow = new QHBoxLayout;
    refreshRow->addWidget(btnDevicesRefresh);
    refreshRow->addStretch(1);
    auto* layout = new QVBoxLayout(tabSh_Device);
    layout->addWidget(intro);
    layout->addWidget(lvDevices, 1);
    layout->addWidget(lblDeviceCure);
    layout->addLayout(refreshRow);
    layout->addWidget(lblDeviceNote);

    // The list is read again on the operator's word; the choice stays.
    connect(btnDevicesRefresh, &QPushButton::clicked, this, [this] {
        SafeCall([this] {
            const QTreeWidgetItem* current = lvDevices->currentItem();
            // The current row's serial is passed as the choice: empty for the first row, and the
            // unplugged bridge's serial for its placeholder row. A refresh therefore keeps
            // whichever row was chosen.
            ShowDevices(current ? current->data(0, kSerialRole).toString().toStdString()
                                : std::string());
        });
    });
}

// Rebuilds the list from scratch. The first row has an empty serial, then there is one row per
// bridge found, then a placeholder row if `chosen` was not found. For example, with `chosen` "A1"
// and only "B2" plugged in, the rows are: first, B2, A1 "не подключён", and A1 is made current.
void TfrmOptions::ShowDevices(const std::string& chosen) {
    // With no listing function set, this counts as finding no bridges. The list then holds only
    // the first row, and the label says none were found.
    const std::vector<TFtdiDeviceInfo> devices =
        dm_->ListFtdiDevices ? dm_->ListFtdiDevices() : std::vector<TFtdiDeviceInfo>{};
    lvDevices->clear();
    const auto addRow = [this](const std::string& serial, const QStringList& columns) {
        auto* item = new QTreeWidgetItem(lvDevices, columns);
        item->setData(0, kSerialRole, QString::fromStdString(serial));
        return item;
    };
    QTreeWidgetItem* current = addRow({}, {tr("Первый найденный")});
    // An empty `chosen` means "the first found", which the first row already stands for, so no
    // placeholder row is needed.
    bool chosenFound = chosen.empty();
    bool refused = false;
    for (const TFtdiDeviceInfo& device : devices) {
        const QString access = device.accessible ? tr("есть") : tr("нет");
        QTreeWidgetItem* item = addRow(
            device.serial,
            {device.serial.empty() ? QStringLiteral("—") : QString::fromStdString(device.serial),
             QString::fromStdString(device.busPosition), QString::fromStdString(device.description),
             access});
        // A bridge this user may not open gets the permission text as a tooltip on each column.
        // `refused` also puts that text under the list.
        if (!device.accessible) {
            refused = true;
            for (int column = 0; column < item->columnCount(); ++column)
                item->setToolTip(column, OpenFailureText(ofPermission));
        }
        // A bridge without a serial can only be reached as the first one.
        if (device.serial.empty()) item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
        // Bridges are matched by serial only. A bridge without a serial never matches, even when
        // `chosen` is empty.
        if (!device.serial.empty() && device.serial == chosen) {
            current = item;
            chosenFound = true;
        }
    }
    // The bridge chosen before stays the choice while it is unplugged.
    if (!chosenFound)
        current = addRow(chosen, {QString::fromStdString(chosen), QStringLiteral("—"),
                                  tr("не подключён"), QString()});
    lvDevices->setCurrentItem(current);

    // The two sentences (none found, no permission) are joined by a space. The label is hidden
    // when neither applies.
    QStringList cure;
    if (devices.empty()) cure << tr("Устройства FTDI не найдены.");
    if (refused) cure << OpenFailureText(ofPermission);
    lblDeviceCure->setText(cure.join(QLatin1Char(' ')));
    lblDeviceCure->setVisible(!cure.isEmpty());
}

// Without a link status the page is disabled and left unfilled. Otherwise the note is picked in
// this order: simulation first, then a command-line serial that differs from the option, then the
// plain note. The list then marks the option's serial.
void TfrmOptions::LoadDeviceOptions() {
    const TLinkStatus* link = dm_->LinkStatus;
    tabSh_Device->setEnabled(link != nullptr);
    if (!link) return;
    // The driver asks for the option's bridge unless the command line named
    // another one.
    const std::string wanted = dm_->ZyGen()->WantedSerial();
    if (link->Simulation())
        lblDeviceNote->setText(
            tr("Сейчас программа работает с виртуальным прибором: выбранный прибор "
               "будет использоваться при запуске без --device sim."));
    else if (wanted != link->DeviceSerialOption->Value())
        lblDeviceNote->setText(
            tr("Сейчас программа подключается к прибору %1, названному в командной "
               "строке. Выбор вступает в силу при следующем подключении.")
                .arg(QString::fromStdString(wanted)));
    else
        lblDeviceNote->setText(tr("Выбор вступает в силу при следующем подключении."));
    ShowDevices(link->DeviceSerialOption->Value());
}

// Hands the current row's serial to the link status; the first row gives an empty serial. Nothing
// is passed when there is no link status or no current row.
void TfrmOptions::StoreDeviceOptions() {
    TLinkStatus* link = dm_->LinkStatus;
    const QTreeWidgetItem* current = lvDevices->currentItem();
    if (!link || !current) return;
    link->ChooseDevice(current->data(0, kSerialRole).toString().toStdString());
}
