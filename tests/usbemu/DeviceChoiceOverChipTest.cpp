// Which bridge zygen4 lists and opens when several are plugged in.
#include <gtest/gtest.h>

#include "tests/usbemu/EmulatedBridge.h"
#include "tests/usbemu/Zygen4Run.h"

namespace {

// Request codes of the vendor requests the chip received.
std::vector<int> Requests(const std::vector<TUsbEmuControl>& controls) {
    std::vector<int> codes;
    for (const auto& c : controls) codes.push_back(c.request);
    return codes;
}

}  // namespace

TEST_F(OverChip, ListsEveryBridgeAndOpensTheFirstOrTheOneWithTheSerial) {
    // The bus: another bridge first (nothing behind it), the instrument's,
    // and a device that is no FTDI bridge.
    ASSERT_TRUE(bridge.bus.Reset());
    TUsbEmuDevice other;
    other.product = 0x6015;
    other.description = "Dual \"RS232\" cable";
    other.serial = "FT0A1B2C";
    other.bus = 3;
    other.ports = {1, 4};
    const int first = bridge.bus.Add(other);
    TUsbEmuDevice instrument;
    instrument.peer = &bridge.peer;
    const int second = bridge.bus.Add(instrument);
    TUsbEmuDevice hub;
    hub.vendor = 0x1d6b;
    hub.serial = "HUB";
    bridge.bus.Add(hub);
    devices = 3;

    const Zygen4Run list({"--list-devices"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out,
              "3-1.4 0403:6015 manufacturer=\"FTDI\" description=\"Dual \\\"RS232\\\" cable\" "
              "serial=\"FT0A1B2C\" access=yes\n"
              "1-2 0403:6001 manufacturer=\"FTDI\" description=\"FT232R USB UART\" "
              "serial=\"ZY000001\" access=yes\n");
    // Listing reads the strings and sends no request to either chip.
    EXPECT_TRUE(bridge.bus.Controls(first).empty());
    EXPECT_TRUE(bridge.bus.Controls(second).empty());

    // By serial: the second, opened as libftdi opens a port (a reset, then
    // its default baud rate) and nothing else set.
    const Zygen4Run bySerial({"--device", "ftdi:ZY000001", "Active=1", "ChA.Mode=ZGMdC_gen"});
    EXPECT_EQ(bySerial.status, 0) << bySerial.err;
    EXPECT_EQ(Requests(bridge.bus.Controls(second)), (std::vector<int>{ueReset, ueBaudRate}));
    EXPECT_EQ(bridge.bus.BulkTransfers(first), 0);
    EXPECT_GT(bridge.bus.BulkTransfers(second), 0);
    EXPECT_NE(bridge.State().find("A.output=1\n"), std::string::npos) << bridge.State();

    // Without a serial: the first one found.
    const int64_t secondBefore = bridge.bus.BulkTransfers(second);
    const Zygen4Run byDefault({"Active=1", "ChA.Mode=ZGMdC_gen"});
    EXPECT_EQ(byDefault.status, 0) << byDefault.err;
    EXPECT_GT(bridge.bus.BulkTransfers(first), 0);
    EXPECT_EQ(bridge.bus.BulkTransfers(second), secondBefore);

    const Zygen4Run missing({"--device", "ftdi:NOPE", "Active=1"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "zygen4: Active=1: cannot connect to the instrument (FT_DEVICE_NOT_FOUND)\n"
              "zygen4: no FTDI device with the serial number NOPE; found: FT0A1B2C at 3-1.4, "
              "ZY000001 at 1-2\n");
}
