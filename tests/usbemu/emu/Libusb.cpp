// The libusb-1.0 functions libftdi1 and the FTDI driver call, on the emulated
// bus. Exported unversioned under libusb's own names, so a program linked with
// this library before libusb takes these.
#include <libusb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tests/usbemu/emu/EmulatedChip.h"

// C linkage and default visibility keep the exported symbols under libusb's plain names, even when
// the rest of the library is built with hidden visibility.
#define ZY_USBEMU_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Yields null for a pulled chip, so libusb_open fails with NO_DEVICE while the device queries
// still answer.
TEmulatedChip* Listed(libusb_device* dev) {
    return dev && dev->chip && !dev->chip->pulled ? dev->chip : nullptr;
}

// The one configuration: interface 0 with a bulk endpoint each way.
struct TConfigBlock {
    // The config descriptor must stay the first member, so libusb_free_config_descriptor can
    // delete the whole block from its address.
    libusb_config_descriptor config{};
    libusb_interface interface {};
    libusb_interface_descriptor setting{};
    libusb_endpoint_descriptor endpoints[2]{};
};

}  // namespace

// Use may run the plug callback, so chips added there exist before the first listing. The context
// count is checked by LiveContexts and Reset, and it grows even when `ctx` is null.
ZY_USBEMU_EXPORT int libusb_init(libusb_context** ctx) {
    Bus().Use();
    ++Bus().contexts;
    if (ctx) *ctx = new libusb_context;
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT void libusb_exit(libusb_context* ctx) {
    --Bus().contexts;
    delete ctx;
}

// The first pass lets chips marked by ReplugAt come back before counting. The second pass gives
// each listed chip one reference. Calloc's extra zeroed slot null-terminates the list, and
// libusb_free_device_list walks the list up to that slot.
ZY_USBEMU_EXPORT ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list) {
    Bus().Use();
    std::size_t count = 0;
    for (const auto& chip : Bus().chips) {
        if (chip->pulled && chip->backAtNextListing) chip->PlugIn();
        count += chip->pulled ? 0 : 1;
    }
    // With no chips listed, this still allocates one null slot and the call returns 0.
    auto* devices = static_cast<libusb_device**>(std::calloc(count + 1, sizeof(libusb_device*)));
    if (!devices) return LIBUSB_ERROR_NO_MEM;
    std::size_t i = 0;
    for (const auto& chip : Bus().chips) {
        if (chip->pulled) continue;
        ++chip->references;
        devices[i++] = &chip->node;
    }
    *list = devices;
    return static_cast<ssize_t>(count);
}

ZY_USBEMU_EXPORT void libusb_free_device_list(libusb_device** list, int unref_devices) {
    if (!list) return;
    // The walk stops at the terminating null. Without `unref_devices`, the references stay counted
    // in DeviceReferences.
    if (unref_devices)
        for (libusb_device** d = list; *d; ++d) --(*d)->chip->references;
    std::free(list);
}

ZY_USBEMU_EXPORT libusb_device* libusb_ref_device(libusb_device* dev) {
    ++dev->chip->references;
    return dev;
}

ZY_USBEMU_EXPORT void libusb_unref_device(libusb_device* dev) {
    if (dev) --dev->chip->references;
}

// There is no `Dead` check here, so a handle-free query on a pulled chip still reads its config.
ZY_USBEMU_EXPORT int libusb_get_device_descriptor(libusb_device* dev,
                                                  libusb_device_descriptor* desc) {
    const TUsbEmuDevice& d = dev->chip->config;
    *desc = {};
    desc->bLength = LIBUSB_DT_DEVICE_SIZE;
    desc->bDescriptorType = LIBUSB_DT_DEVICE;
    desc->bcdUSB = 0x0200;
    desc->bMaxPacketSize0 = 8;
    desc->idVendor = d.vendor;
    desc->idProduct = d.product;
    desc->bcdDevice = 0x0600;  // the chip generation with one serial port
    desc->iManufacturer = 1;
    desc->iProduct = 2;
    // An empty serial gives index 0, which means no serial string, and
    // libusb_get_string_descriptor_ascii then rejects index 3.
    desc->iSerialNumber = d.serial.empty() ? 0 : 3;
    desc->bNumConfigurations = 1;
    return LIBUSB_SUCCESS;
}

// Each call allocates a fresh block for the caller to free. The endpoints are listed IN first,
// then OUT, both bulk with 64-byte packets.
ZY_USBEMU_EXPORT int libusb_get_config_descriptor(libusb_device*, uint8_t config_index,
                                                  libusb_config_descriptor** config) {
    if (config_index != 0) return LIBUSB_ERROR_NOT_FOUND;
    auto* block = new (std::nothrow) TConfigBlock;
    if (!block) return LIBUSB_ERROR_NO_MEM;
    const uint8_t addresses[2] = {TEmulatedChip::kInEndpoint, TEmulatedChip::kOutEndpoint};
    for (int i = 0; i < 2; ++i) {
        libusb_endpoint_descriptor& e = block->endpoints[i];
        e.bLength = LIBUSB_DT_ENDPOINT_SIZE;
        e.bDescriptorType = LIBUSB_DT_ENDPOINT;
        e.bEndpointAddress = addresses[i];
        e.bmAttributes = LIBUSB_TRANSFER_TYPE_BULK;
        e.wMaxPacketSize = TEmulatedChip::kMaxPacket;
    }
    block->setting.bLength = LIBUSB_DT_INTERFACE_SIZE;
    block->setting.bDescriptorType = LIBUSB_DT_INTERFACE;
    block->setting.bNumEndpoints = 2;
    block->setting.bInterfaceClass = LIBUSB_CLASS_VENDOR_SPEC;
    block->setting.iInterface = 2;
    block->setting.endpoint = block->endpoints;
    block->interface.altsetting = &block->setting;
    block->interface.num_altsetting = 1;
    block->config.bLength = LIBUSB_DT_CONFIG_SIZE;
    block->config.bDescriptorType = LIBUSB_DT_CONFIG;
    // The sum is 9 + 9 + 2 * 7 = 32 bytes, the descriptors of one configuration, one interface and
    // two endpoints.
    block->config.wTotalLength =
        LIBUSB_DT_CONFIG_SIZE + LIBUSB_DT_INTERFACE_SIZE + 2 * LIBUSB_DT_ENDPOINT_SIZE;
    block->config.bNumInterfaces = 1;
    block->config.bConfigurationValue = 1;
    block->config.bmAttributes = 0xA0;  // bus powered, remote wake-up
    block->config.MaxPower = 45;        // 90 mA
    block->config.interface = &block->interface;
    *config = &block->config;
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT void libusb_free_config_descriptor(libusb_config_descriptor* config) {
    // The descriptor is the block's first member.
    delete reinterpret_cast<TConfigBlock*>(config);
}

ZY_USBEMU_EXPORT uint8_t libusb_get_bus_number(libusb_device* dev) {
    return dev->chip->config.bus;
}

ZY_USBEMU_EXPORT int libusb_get_port_numbers(libusb_device* dev, uint8_t* port_numbers,
                                             int port_numbers_len) {
    const auto& ports = dev->chip->config.ports;
    // With the default ports {2} and a 7-byte buffer, one byte is copied and 1 is returned. A
    // buffer shorter than the path gives OVERFLOW and copies nothing.
    if (port_numbers_len < 0 || ports.size() > static_cast<std::size_t>(port_numbers_len))
        return LIBUSB_ERROR_OVERFLOW;
    std::memcpy(port_numbers, ports.data(), ports.size());
    return static_cast<int>(ports.size());
}

// Plugging 1 gives address 2 and each return adds one. The result stays within 1 to 127, so
// plugging 127 wraps to 1.
ZY_USBEMU_EXPORT uint8_t libusb_get_device_address(libusb_device* dev) {
    // Each plugging gets a new address, as the host hands them out.
    return static_cast<uint8_t>(1 + dev->chip->plugging % 127);
}

ZY_USBEMU_EXPORT int libusb_open(libusb_device* dev, libusb_device_handle** dev_handle) {
    Bus().Use();
    TEmulatedChip* chip = Listed(dev);
    if (!chip) return LIBUSB_ERROR_NO_DEVICE;
    // The injected error is returned as given. No handle is made and `openHandles` stays
    // unchanged.
    if (chip->openError != 0) return chip->openError;
    // The handle records the current plugging. Once the chip is pulled and plugged in again,
    // `Dead` sees the mismatch.
    auto* handle = new (std::nothrow) libusb_device_handle{chip, chip->plugging, false};
    if (!handle) return LIBUSB_ERROR_NO_MEM;
    ++chip->openHandles;
    *dev_handle = handle;
    return LIBUSB_SUCCESS;
}

// There is no `Dead` check, so a handle on a pulled chip still closes and its count drops. A claim
// held by this handle is released, which leaves `Claimed` false.
ZY_USBEMU_EXPORT void libusb_close(libusb_device_handle* dev_handle) {
    if (!dev_handle) return;
    TEmulatedChip* chip = dev_handle->chip;
    if (chip->claimedBy == dev_handle) chip->claimedBy = nullptr;
    --chip->openHandles;
    delete dev_handle;
}

ZY_USBEMU_EXPORT int libusb_get_configuration(libusb_device_handle* dev, int* config) {
    if (dev->chip->Dead(dev)) return LIBUSB_ERROR_NO_DEVICE;
    *config = 1;
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT int libusb_set_configuration(libusb_device_handle* dev_handle, int configuration) {
    if (dev_handle->chip->Dead(dev_handle)) return LIBUSB_ERROR_NO_DEVICE;
    // Configuration -1 is accepted along with 1, and neither changes anything.
    if (configuration != 1 && configuration != -1) return LIBUSB_ERROR_NOT_FOUND;
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT int libusb_claim_interface(libusb_device_handle* dev_handle,
                                            int interface_number) {
    TEmulatedChip* chip = dev_handle->chip;
    // The checks run in a set order: a dead handle, then a wrong interface, then the injected
    // error, then another handle's claim. The same handle may claim again.
    if (chip->Dead(dev_handle)) return LIBUSB_ERROR_NO_DEVICE;
    if (interface_number != 0) return LIBUSB_ERROR_NOT_FOUND;
    if (chip->claimError != 0) return chip->claimError;
    if (chip->claimedBy && chip->claimedBy != dev_handle) return LIBUSB_ERROR_BUSY;
    chip->claimedBy = dev_handle;
    dev_handle->claimed = true;
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT int libusb_release_interface(libusb_device_handle* dev_handle,
                                              int interface_number) {
    TEmulatedChip* chip = dev_handle->chip;
    if (chip->Dead(dev_handle)) return LIBUSB_ERROR_NO_DEVICE;
    // Only the claiming handle can release, so a second release gives NOT_FOUND.
    if (interface_number != 0 || chip->claimedBy != dev_handle) return LIBUSB_ERROR_NOT_FOUND;
    chip->claimedBy = nullptr;
    dev_handle->claimed = false;
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT int libusb_detach_kernel_driver(libusb_device_handle* dev_handle, int) {
    // No kernel driver is ever bound to an emulated chip.
    return dev_handle->chip->Dead(dev_handle) ? LIBUSB_ERROR_NO_DEVICE : LIBUSB_ERROR_NOT_FOUND;
}

ZY_USBEMU_EXPORT int libusb_set_auto_detach_kernel_driver(libusb_device_handle*, int) {
    // Accepted and ignored, since there is no kernel driver to detach.
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT int libusb_get_string_descriptor_ascii(libusb_device_handle* dev_handle,
                                                        uint8_t desc_index, unsigned char* data,
                                                        int length) {
    TEmulatedChip* chip = dev_handle->chip;
    if (chip->Dead(dev_handle)) return LIBUSB_ERROR_NO_DEVICE;
    const TUsbEmuDevice& d = chip->config;
    // Index 1 is the manufacturer and 2 the description. Index 3 is the serial only when one is
    // set, and any other index is invalid.
    const std::string* text = desc_index == 1                        ? &d.manufacturer
                              : desc_index == 2                      ? &d.description
                              : desc_index == 3 && !d.serial.empty() ? &d.serial
                                                                     : nullptr;
    if (!text || length <= 0) return LIBUSB_ERROR_INVALID_PARAM;
    // The text is cut to `length - 1` bytes to leave room for the terminator, and the count
    // returned excludes it. With a 15-character description and `length` 8, seven bytes are copied
    // and 7 is returned.
    const std::size_t count = std::min(text->size(), static_cast<std::size_t>(length - 1));
    std::memcpy(data, text->data(), count);
    data[count] = 0;
    return static_cast<int>(count);
}

ZY_USBEMU_EXPORT int libusb_control_transfer(libusb_device_handle* dev_handle, uint8_t request_type,
                                             uint8_t bRequest, uint16_t wValue, uint16_t wIndex,
                                             unsigned char* data, uint16_t wLength, unsigned int) {
    TEmulatedChip* chip = dev_handle->chip;
    if (chip->Dead(dev_handle)) return LIBUSB_ERROR_NO_DEVICE;
    // Control logs every request it receives before checking it, so `Controls` also lists requests
    // that stalled.
    return chip->Control({request_type, bRequest, wValue, wIndex}, data, wLength);
}

ZY_USBEMU_EXPORT int libusb_bulk_transfer(libusb_device_handle* dev_handle, unsigned char endpoint,
                                          unsigned char* data, int length, int* actual_length,
                                          unsigned int) {
    int actual = 0;
    TEmulatedChip* chip = dev_handle->chip;
    const int result = chip->Dead(dev_handle) ? LIBUSB_ERROR_NO_DEVICE
                                              : chip->Bulk(endpoint, data, length, actual);
    // The length is written even on failure: 0 for a dead handle, half the bytes for a stalled
    // write.
    if (actual_length) *actual_length = actual;
    return result;
}

// Asynchronous transfers: the emulated chip takes none, so a caller that
// tries them gets an error rather than a transfer that never completes.
ZY_USBEMU_EXPORT libusb_transfer* libusb_alloc_transfer(int iso_packets) {
    // A negative packet count returns null. Otherwise the zeroed block holds the transfer and its
    // iso descriptors in one allocation.
    if (iso_packets < 0) return nullptr;
    const std::size_t size = sizeof(libusb_transfer) + sizeof(libusb_iso_packet_descriptor) *
                                                           static_cast<std::size_t>(iso_packets);
    return static_cast<libusb_transfer*>(std::calloc(1, size));
}

ZY_USBEMU_EXPORT void libusb_free_transfer(libusb_transfer* transfer) {
    std::free(transfer);
}

ZY_USBEMU_EXPORT int libusb_submit_transfer(libusb_transfer*) {
    // Every submission fails, so no caller waits on a completion that will never come.
    return LIBUSB_ERROR_NOT_SUPPORTED;
}

ZY_USBEMU_EXPORT int libusb_cancel_transfer(libusb_transfer*) {
    // Nothing was ever submitted, so there is nothing to cancel.
    return LIBUSB_ERROR_NOT_FOUND;
}

ZY_USBEMU_EXPORT int libusb_handle_events_timeout(libusb_context*, timeval*) {
    // There are never events pending, so this returns at once.
    return LIBUSB_SUCCESS;
}

ZY_USBEMU_EXPORT int libusb_handle_events_timeout_completed(libusb_context*, timeval*,
                                                            int* completed) {
    // Reporting completion at once lets a caller's wait loop exit.
    if (completed) *completed = 1;
    return LIBUSB_SUCCESS;
}
