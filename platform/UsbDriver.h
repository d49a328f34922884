#pragma once

#include <cstdint>
#include <string>

#include "platform/FtStatus.h"
#include "platform/OpenFailure.h"

// The device a driver has open: its serial number and bus position ("1-2");
// empty where the driver has no such device (the virtual instrument).
struct TUsbDeviceName {
    std::string serial;
    std::string busPosition;
};

// The four driver calls the instrument link needs. Implemented by the libftdi1
// driver (the real instrument), the virtual instrument and the test double.
class TUsbDriver {
  public:
    virtual ~TUsbDriver() = default;

    // Opens device `deviceNumber` (the link always asks for 0).
    virtual FT_STATUS FT_Open(int deviceNumber, FT_HANDLE& handle) = 0;
    virtual FT_STATUS FT_Close(FT_HANDLE handle) = 0;
    virtual FT_STATUS FT_Write(FT_HANDLE handle, const uint8_t* data, uint32_t count,
                               uint32_t& written) = 0;
    // Reads exactly `count` bytes or fails; `read` tells how many arrived.
    virtual FT_STATUS FT_Read(FT_HANDLE handle, uint8_t* buffer, uint32_t count,
                              uint32_t& read) = 0;

    // Why the last FT_Open failed, for a driver that can tell.
    virtual TOpenFailure OpenFailure() const { return ofUnknown; }

    // After a write or read that failed: true when the device is gone or no
    // longer answers (unplugged, a USB error, a read that got no answer),
    // false when it is still there to talk to (a write that stopped short).
    // A driver that cannot tell counts every failure as a loss.
    virtual bool TransferLostDevice() const { return true; }
    // The serial number of the device this driver opens (empty: the first
    // one), and the device the last successful open took.
    virtual std::string WantedSerial() const { return {}; }
    // Asks for the device with this serial number (empty: the first one)
    // from the next open on; the device open now stays open. A driver with
    // only one device to open (the virtual instrument) ignores it.
    virtual void SetWantedSerial(const std::string& serial) { (void)serial; }
    virtual TUsbDeviceName OpenedDevice() const { return {}; }
};
