/*
 * Turns a connect failure into the operator's line naming its cause and cure. The three-argument
 * overload differs only for a failed search for a specific serial: it then lists the bridges that
 * are present. Any other failure falls back to the one-argument mapping.
 */
#include "ui/OpenFailureText.h"

#include <QCoreApplication>
#include <QStringList>

QString OpenFailureText(TOpenFailure failure) {
    switch (failure) {
        case ofNoDevice:
            return QCoreApplication::translate(
                "OpenFailureText",
                "Устройство FTDI не найдено: проверьте, что генератор подключён к порту USB и "
                "включён.");
        case ofPermission:
            return QCoreApplication::translate(
                "OpenFailureText",
                "Нет доступа к устройству USB: установите пакет zypanel (или его правило udev) и "
                "заново подключите генератор.");
        case ofBusy:
            return QCoreApplication::translate(
                "OpenFailureText", "Устройство занято: его уже открыла другая программа.");
        case ofKernelDriver:
            return QCoreApplication::translate(
                "OpenFailureText",
                "Не удалось отключить от устройства драйвер последовательного порта ядра.");
        case ofUsbStack:
            return QCoreApplication::translate("OpenFailureText",
                                               "Не удалось получить список устройств USB.");
        case ofSetup:
            return QCoreApplication::translate(
                "OpenFailureText",
                "Устройство не приняло начальные настройки: заново подключите генератор.");
        // Any other failure, ofUnknown included, gives empty text; callers such as the link status
        // skip an empty cause.
        default:
            return {};
    }
}

QString FtdiDeviceName(const TFtdiDeviceInfo& device) {
    // A bridge without a serial is named by a fixed phrase, so its bus position still identifies
    // it.
    const QString serial = device.serial.empty() ? QCoreApplication::translate(
                                                       "OpenFailureText", "без серийного номера")
                                                 : QString::fromStdString(device.serial);
    return QStringLiteral("%1 (%2)").arg(serial, QString::fromStdString(device.busPosition));
}

QString OpenFailureText(TOpenFailure failure, const std::string& serial,
                        const std::function<std::vector<TFtdiDeviceInfo>()>& listDevices) {
    // A missing first bridge (empty serial) and every failure other than ofNoDevice get the plain
    // text, and listDevices is then not called.
    if (failure != ofNoDevice || serial.empty()) return OpenFailureText(failure);
    const QString wanted = QString::fromStdString(serial);
    // A missing listDevices is treated like an empty list, so the message names only the serial
    // that was wanted.
    const std::vector<TFtdiDeviceInfo> found =
        listDevices ? listDevices() : std::vector<TFtdiDeviceInfo>{};
    if (found.empty())
        return QCoreApplication::translate(
                   "OpenFailureText",
                   "Устройство FTDI с серийным номером %1 не найдено: проверьте, что генератор "
                   "подключён к порту USB и включён.")
            .arg(wanted);
    QStringList names;
    // Each present bridge appears as "serial (bus position)", joined with ", ", so the operator
    // can compare the wanted serial with the ones that are actually connected.
    for (const TFtdiDeviceInfo& device : found) names << FtdiDeviceName(device);
    return QCoreApplication::translate(
               "OpenFailureText",
               "Устройство FTDI с серийным номером %1 не найдено. Подключены: %2. Выберите "
               "прибор на странице \"Прибор\" окна \"Параметры\".")
        .arg(wanted, names.join(QStringLiteral(", ")));
}
