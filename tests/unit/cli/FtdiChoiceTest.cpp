// zygen4 on FTDI bridges made up by the test: which bridge it asks for, how it
// lists them, and what it says when one cannot be opened. The failures come
// from libftdi1's own return codes, turned into causes as the real driver does.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliMain.h"
#include "cli/CliRunner.h"
#include "platform/RecordingDriver.h"

namespace {

using Args = std::vector<std::string>;

struct FakeBridges {
    std::vector<TFtdiDeviceInfo> devices;
    FT_STATUS openStatus = FT_OK;
    TOpenFailure openFailure = ofUnknown;
    std::vector<std::string> serialsAsked;

    // Both callbacks capture `this`, so the returned access must not outlive the FakeBridges. They
    // read its fields only when called, so a change made between two runs shows in the next run.
    TFtdiAccess Access() {
        TFtdiAccess access;
        access.MakeDriver = [this](const std::string& serial) -> std::unique_ptr<TUsbDriver> {
            serialsAsked.push_back(serial);
            auto driver = std::make_unique<TRecordingDriver>();
            driver->FailOpen(openStatus, openFailure);
            return driver;
        };
        access.ListDevices = [this] { return devices; };
        return access;
    }
};

// The exit status of one in-process run and all the text it wrote to each stream.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool's entry point with string streams in place of stdout and stderr, so a whole
// message can be compared at once.
ToolRun Zygen4(const Args& args, const TFtdiAccess& access) {
    std::ostringstream out, err;
    const int status = RunZygen4(args, out, err, access);
    return {status, out.str(), err.str()};
}

}  // namespace

// Each case feeds a raw return code through the same mapping the driver uses (OpenFailureFromFind
// or OpenFailureFromOpenDev) and gives the cause line expected after the fixed first line. -8 and
// -3 both give the detach message. -99 gives no cause at all, so stderr holds only the first line.
TEST(FtdiChoice, FailedConnectNamesTheCauseFromLibftdisCode) {
    struct Case {
        TOpenFailure failure;
        const char* cause;  // the second line; empty: there is none
    };
    const Case cases[] = {
        {OpenFailureFromFind(0), "zygen4: no FTDI device found\n"},
        {OpenFailureFromFind(-1), "zygen4: the USB library could not list the devices\n"},
        {OpenFailureFromOpenDev(-4),
         "zygen4: permission denied: install the zypanel package (or its udev rule) and plug "
         "the device in again\n"},
        {OpenFailureFromOpenDev(-5), "zygen4: the device is busy: another program has it open\n"},
        {OpenFailureFromOpenDev(-8),
         "zygen4: the kernel's serial driver could not be detached from the device\n"},
        {OpenFailureFromOpenDev(-3),
         "zygen4: the kernel's serial driver could not be detached from the device\n"},
        {OpenFailureFromOpenDev(-6),
         "zygen4: the device did not take its set-up: plug it in again\n"},
        {OpenFailureFromOpenDev(-99), ""},
    };
    // Each case gets fresh bridges. The open always fails with FT_DEVICE_NOT_OPENED, which the
    // first line names in parentheses.
    for (const auto& c : cases) {
        FakeBridges bridges;
        bridges.openStatus = FT_DEVICE_NOT_OPENED;
        bridges.openFailure = c.failure;
        const ToolRun run = Zygen4({"Active=1"}, bridges.Access());
        // Streaming the cause here only labels which case failed.
        EXPECT_EQ(run.status, ceRuntimeError) << c.cause;
        EXPECT_EQ(run.err, std::string("zygen4: Active=1: cannot connect to the instrument "
                                       "(FT_DEVICE_NOT_OPENED)\n") +
                               c.cause);
    }
}

// The bare command, `--device ftdi` and `--device=ftdi:SERIAL` all connect. The first two ask for
// the empty serial and the third for the text after the colon, so both spellings of the option are
// read.
TEST(FtdiChoice, DeviceOptionPicksTheBridgeBySerial) {
    FakeBridges bridges;
    EXPECT_EQ(Zygen4({"Active=1", "Status?"}, bridges.Access()).status, ceOk);
    EXPECT_EQ(Zygen4({"--device", "ftdi", "Active=1"}, bridges.Access()).status, ceOk);
    EXPECT_EQ(Zygen4({"--device=ftdi:FT4ZX9Q1", "Active=1"}, bridges.Access()).status, ceOk);
    EXPECT_EQ(bridges.serialsAsked, (std::vector<std::string>{"", "", "FT4ZX9Q1"}));

    // A serial nobody carries is named, with the bridges that are there.
    bridges.openStatus = FT_DEVICE_NOT_FOUND;
    // With no bridges listed, the not-found line names the asked serial and ends with the same
    // cause as an empty search. find only checks that the line appears somewhere in stderr.
    bridges.openFailure = ofNoDevice;
    const ToolRun missing = Zygen4({"--device", "ftdi:C3", "Active=1"}, bridges.Access());
    EXPECT_EQ(missing.status, ceRuntimeError);
    EXPECT_NE(missing.err.find(
                  "zygen4: no FTDI device with the serial number C3; no FTDI device found\n"),
              std::string::npos)
        << missing.err;
    // Fields in listing order: bus path, vendor id, product id, manufacturer, description, serial,
    // access flag.
    bridges.devices = {
        {"1-2", 0x0403, 0x6001, "FTDI", "FT232R USB UART", "A1", true},
        {"1-3.1", 0x0403, 0x6001, "FTDI", "FT232R USB UART", "B2", false},
        {"1-4", 0x0403, 0x6001, "FTDI", "FT232R USB UART", "", true},
    };
    // The second line lists every bridge as "serial at path" in listing order, with "(no serial)"
    // for an empty serial. B2 is named even though its access flag is false.
    const ToolRun others = Zygen4({"--device", "ftdi:C3", "Active=1"}, bridges.Access());
    EXPECT_EQ(others.err,
              "zygen4: Active=1: cannot connect to the instrument (FT_DEVICE_NOT_FOUND)\n"
              "zygen4: no FTDI device with the serial number C3; found: A1 at 1-2, B2 at 1-3.1, "
              "(no serial) at 1-4\n");
    // Without a serial the first bridge was asked for: none at all is there.
    bridges.devices.clear();
    // The run with no serial and an empty list reaches the same cause line.
    EXPECT_NE(Zygen4({"Active=1"}, bridges.Access()).err.find("zygen4: no FTDI device found\n"),
              std::string::npos);

    // An empty serial after the colon is a usage error, not a request for the first bridge.
    const ToolRun empty = Zygen4({"--device", "ftdi:", "Active=1"}, bridges.Access());
    EXPECT_EQ(empty.status, ceUsageError);
    EXPECT_NE(empty.err.find("unknown device 'ftdi:'"), std::string::npos) << empty.err;
}

TEST(FtdiChoice, ListDevicesShowsEveryBridgeWithItsAccess) {
    FakeBridges bridges;
    // An empty list is a normal result: it goes to stdout with ceOk, not to stderr.
    const ToolRun none = Zygen4({"--list-devices"}, bridges.Access());
    EXPECT_EQ(none.status, ceOk);
    EXPECT_EQ(none.out, "no FTDI device found\n");

    bridges.devices = {
        {"1-2", 0x0403, 0x6001, "FTDI", "USB \"Serial\" cable", "A50285BI", true},
        {"3-1.4", 0x0403, 0x6015, "Maker", "Generator", "FT4ZX9Q1", false},
    };
    // One line per bridge. Vendor and product ids are printed as four hex digits joined by a
    // colon, quotes inside a field are escaped with a backslash, and access prints yes or no from
    // the flag.
    const ToolRun two = Zygen4({"--list-devices"}, bridges.Access());
    EXPECT_EQ(two.status, ceOk);
    EXPECT_EQ(two.out,
              "1-2 0403:6001 manufacturer=\"FTDI\" description=\"USB \\\"Serial\\\" cable\" "
              "serial=\"A50285BI\" access=yes\n"
              "3-1.4 0403:6015 manufacturer=\"Maker\" description=\"Generator\" "
              "serial=\"FT4ZX9Q1\" access=no\n");
    // Listing never builds a driver.
    EXPECT_TRUE(bridges.serialsAsked.empty());

    // Without the FTDI driver (as in these tests' own default) there is nothing to list.
    const ToolRun noDriver = Zygen4({"--list-devices"}, TFtdiAccess{});
    // A default TFtdiAccess has no callbacks, and the run ends with a runtime error instead of
    // listing.
    EXPECT_EQ(noDriver.status, ceRuntimeError);
    EXPECT_EQ(noDriver.err, "zygen4: this build has no FTDI driver\n");
}
