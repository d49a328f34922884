/*
 * Describes the FTDI bridges on the USB bus, both for listing and for picking one by serial.
 * ListFtdiDevices enumerates with libftdi and hands each libusb device to DescribeFtdiDevice. That
 * function takes the bus position from FtdiBusPosition and the ids from the USB descriptor. It
 * reads the strings from the device, or from sysfs when the device cannot be opened.
 */
#include "platform/LibFtdiDevices.h"

#include <libftdi1/ftdi.h>
#include <libusb.h>

#include <fstream>
#include <string>

// The kernel's name for the device is also its sysfs folder.
std::string FtdiBusPosition(libusb_device* dev) {
    std::string text = std::to_string(libusb_get_bus_number(dev));
    uint8_t ports[8];
    // libusb_get_port_numbers returns a negative error when the path does not fit, and then no
    // ports are added; bus 1 with ports 2 and 3 gives "1-2.3".
    const int depth = libusb_get_port_numbers(dev, ports, sizeof ports);
    for (int i = 0; i < depth; ++i) {
        text += i == 0 ? '-' : '.';
        text += std::to_string(ports[i]);
    }
    return text;
}

namespace {

std::string SysfsString(const std::string& position, const char* name) {
    std::ifstream in("/sys/bus/usb/devices/" + position + "/" + name);
    std::string line;
    // A missing or unreadable attribute file leaves the line empty, so the field shows blank
    // instead of failing the listing.
    std::getline(in, line);
    return line;
}

}  // namespace

TFtdiDeviceInfo DescribeFtdiDevice(ftdi_context* ftdi, libusb_device* dev) {
    TFtdiDeviceInfo info;
    info.busPosition = FtdiBusPosition(dev);
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(dev, &descriptor) == 0) {
        info.vendor = descriptor.idVendor;
        info.product = descriptor.idProduct;
    }
    char manufacturer[128] = "", description[128] = "", serial[128] = "";
    const int got = ftdi_usb_get_strings(ftdi, dev, manufacturer, sizeof manufacturer, description,
                                         sizeof description, serial, sizeof serial);
    // -4: libusb_open failed, which for a present device means no permission.
    info.accessible = got != -4;
    if (got == 0) {
        info.manufacturer = manufacturer;
        info.description = description;
        info.serial = serial;
    } else {
        info.manufacturer = SysfsString(info.busPosition, "manufacturer");
        info.description = SysfsString(info.busPosition, "product");
        info.serial = SysfsString(info.busPosition, "serial");
    }
    return info;
}

std::vector<TFtdiDeviceInfo> ListFtdiDevices() {
    std::vector<TFtdiDeviceInfo> list;
    ftdi_context* ftdi = ftdi_new();
    if (!ftdi) return list;
    ftdi_device_list* devices = nullptr;
    // A count of 0 or below, meaning none found or a USB error, leaves the list empty;
    // ftdi_list_free is called either way.
    if (ftdi_usb_find_all(ftdi, &devices, 0, 0) > 0)
        for (ftdi_device_list* d = devices; d; d = d->next)
            list.push_back(DescribeFtdiDevice(ftdi, d->dev));
    ftdi_list_free(&devices);
    ftdi_free(ftdi);
    return list;
}
