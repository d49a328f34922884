#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The emulated bus with one FTDI bridge that carries the virtual instrument
// (serial ZY000001 at 1-2). Whatever the driver opened on the bus must be
// closed again when the test ends.
struct TEmulatedBridge {
    TUsbEmuBus& bus = EmulatedUsbBus();
    TVirtualInstrument instrument;
    TInstrumentBehindChip peer{instrument};
    int chip = -1;

    // Empties the bus and plugs the instrument's bridge in.
    void Plug() {
        ASSERT_TRUE(bus.Reset()) << "a test before left the emulated bus in use";
        TUsbEmuDevice device;
        device.peer = &peer;
        chip = bus.Add(device);
    }

    void ExpectAllClosed(int devices = 1) const {
        EXPECT_TRUE(bus.Used()) << "the program did not reach the emulated bus";
        EXPECT_EQ(bus.LiveContexts(), 0);
        EXPECT_EQ(bus.DeviceReferences(), 0);
        for (int dev = 0; dev < devices; ++dev) {
            EXPECT_EQ(bus.OpenHandles(dev), 0) << "device " << dev;
            EXPECT_FALSE(bus.Claimed(dev)) << "device " << dev;
        }
    }

    std::string State() const {
        std::string all;
        for (const std::string& line : instrument.StateLines()) all += line + "\n";
        return all;
    }
};

// The fixture of the zygen4 tests over the emulated bridge.
class OverChip : public ::testing::Test {
  protected:
    void SetUp() override { bridge.Plug(); }
    void TearDown() override { bridge.ExpectAllClosed(devices); }

    TEmulatedBridge bridge;
    int devices = 1;  // on the bus, for the check at the end
};
