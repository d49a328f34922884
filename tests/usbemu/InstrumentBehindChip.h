#pragma once

#include <cstddef>
#include <cstdint>

#include "sim/VirtualInstrument.h"
#include "tests/usbemu/emu/UsbEmu.h"

// The virtual instrument behind an emulated chip: its port stays open for the
// chip's whole life, the way the instrument's serial input is always there.
class TInstrumentBehindChip : public TUsbEmuPeer {
  public:
    explicit TInstrumentBehindChip(TVirtualInstrument& instrument) : instrument_(instrument) {
        instrument_.FT_Open(0, handle_);
    }
    void Receive(const uint8_t* data, std::size_t count) override {
        uint32_t written = 0;
        instrument_.FT_Write(handle_, data, static_cast<uint32_t>(count), written);
    }
    // The virtual instrument hands over what it has sent, fewer bytes when
    // that is all.
    std::size_t Send(uint8_t* buffer, std::size_t max) override {
        uint32_t read = 0;
        instrument_.FT_Read(handle_, buffer, static_cast<uint32_t>(max), read);
        return read;
    }
    // Reopening the port drops an unfinished frame, as the instrument's
    // receive timeout does.
    void LineBroken() override {
        instrument_.FT_Close(handle_);
        instrument_.FT_Open(0, handle_);
    }

  private:
    TVirtualInstrument& instrument_;
    FT_HANDLE handle_ = 0;
};
