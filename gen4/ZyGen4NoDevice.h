#pragma once

#include "platform/UsbDriver.h"

// A driver without a device, for scratch generators that never connect: the
// start values of a set-up, a file read before it reaches a live generator.
class TZyGen4NoDevice : public TUsbDriver {
  public:
    FT_STATUS FT_Open(int, FT_HANDLE&) override { return FT_DEVICE_NOT_FOUND; }
    FT_STATUS FT_Close(FT_HANDLE) override { return FT_INVALID_HANDLE; }
    FT_STATUS FT_Write(FT_HANDLE, const uint8_t*, uint32_t, uint32_t& written) override {
        written = 0;
        return FT_INVALID_HANDLE;
    }
    FT_STATUS FT_Read(FT_HANDLE, uint8_t*, uint32_t, uint32_t& read) override {
        read = 0;
        return FT_INVALID_HANDLE;
    }
};
