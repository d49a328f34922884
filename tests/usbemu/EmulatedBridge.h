#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/VirtualInstrument.h"
#include "tests/usbemu/InstrumentBehindChip.h"
#include "tests/usbemu/emu/UsbEmu.h"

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
