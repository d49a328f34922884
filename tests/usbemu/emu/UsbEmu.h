#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An emulated USB bus with FTDI serial bridges on it, seen through the
// libusb-1.0 functions that libftdi1 and the driver call (libzy_usbemu, which
// a test executable links before libftdi1 and libusb). This header is the
// test's side: the devices on the bus, what sits behind each chip, the faults
// to inject and what the chip saw. Everything runs on the caller's thread.

// What sits behind a chip's serial side: it takes the bytes of bulk OUT and
// gives the bytes that bulk IN carries.
class TUsbEmuPeer {
  public:
    virtual ~TUsbEmuPeer() = default;
    virtual void Receive(const uint8_t* data, std::size_t count) = 0;
    // Up to `max` bytes the peer has sent; 0 when it has nothing.
    virtual std::size_t Send(uint8_t* buffer, std::size_t max) = 0;
    // The line broke off mid-way (a cut transfer, a pulled cable): the
    // receiver's timeout drops an unfinished frame.
    virtual void LineBroken() = 0;
};

// One bridge as it is plugged in.
struct TUsbEmuDevice {
    uint16_t vendor = 0x0403;
    uint16_t product = 0x6001;
    std::string manufacturer = "FTDI";
    std::string description = "FT232R USB UART";
    std::string serial = "ZY000001";
    uint8_t bus = 1;
    std::vector<uint8_t> ports{2};
    TUsbEmuPeer* peer = nullptr;  // none: writes are dropped, nothing answers
};

// A vendor control request as the chip received it.
struct TUsbEmuControl {
    uint8_t requestType = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    bool operator==(const TUsbEmuControl&) const = default;
};

// The chip's request codes (bRequest of the vendor requests). The reset's
// value says what: 0 the serial side, 1 a purge of what waits for the host,
// 2 of what waits for the line.
enum TUsbEmuRequest : uint8_t {
    ueReset = 0x00,
    ueModemCtrl = 0x01,
    ueFlowCtrl = 0x02,
    ueBaudRate = 0x03,
    ueLineProperty = 0x04,
    ueModemStatus = 0x05,
    ueLatency = 0x09,
    ueGetLatency = 0x0A,
    ueBitMode = 0x0B,
};

class TUsbEmuBus {
  public:
    // Unplugs every device and clears faults, logs and counters. Fails (false)
    // while a libusb context or device handle from before is still open.
    bool Reset();
    // Plugs a device in; returns its number, counted from 0.
    int Add(const TUsbEmuDevice& device);

    // Faults, each as a libusb error code (LIBUSB_ERROR_...); 0 clears one.
    void FailOpen(int dev, int error);   // libusb_open
    void FailClaim(int dev, int error);  // libusb_claim_interface
    // From bulk transfer k on (counted from 1 over the device's life, OUT and
    // IN alike) the device is gone: every call on it gives
    // LIBUSB_ERROR_NO_DEVICE and the bus no longer lists it.
    void PullAt(int dev, int64_t k);
    // Plugged in again: listed and opened anew; handles from before stay dead.
    void Return(int dev);
    // As PullAt, and plugged in again before a program next lists the bus.
    void ReplugAt(int dev, int64_t k);
    // Bulk OUT transfer k stalls half-way: the first half of its bytes go, and
    // it ends with LIBUSB_ERROR_TIMEOUT.
    void ShortWriteAt(int dev, int64_t k);
    // While muted, what the peer sends never reaches the host (and is lost):
    // bulk IN carries the status bytes only.
    void Mute(int dev, bool muted);

    // What the chip saw.
    int64_t BulkTransfers(int dev) const;
    int OpenHandles(int dev) const;
    bool Claimed(int dev) const;
    const std::vector<TUsbEmuControl>& Controls(int dev) const;
    // Contexts from libusb_init not yet ended, references to devices not yet
    // dropped: both 0 when the caller cleaned up.
    int LiveContexts() const;
    int DeviceReferences() const;
    // True once any libusb function of the emulation ran, so a test can tell
    // the emulation from the system's library.
    bool Used() const;

    // Runs `plug` once, when a program first calls the emulation: a library
    // that is loaded with it plugs its devices in there, once every static
    // object of the process is built.
    void PlugInAtFirstUse(void (*plug)());
};

TUsbEmuBus& EmulatedUsbBus();
