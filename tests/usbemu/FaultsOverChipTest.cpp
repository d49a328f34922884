// Faults of the USB link, injected into the emulated chip, as zygen4 on the
// libftdi1 driver meets them: a refused open, a pulled cable or a stalled
// write at any transfer, and an answer that never comes.
#include <gtest/gtest.h>
#include <libusb.h>

#include <sstream>

#include "cli/CliOptions.h"
#include "cli/CliRunner.h"
#include "gen4/ZyGen4.h"
#include "platform/LibFtdiDriver.h"
#include "tests/usbemu/EmulatedBridge.h"
#include "tests/usbemu/Zygen4Run.h"

namespace {

using Steps = std::vector<std::string>;

const char kPermission[] =
    "zygen4: permission denied: install the zypanel package (or its udev rule) and plug the "
    "device in again\n";
const char kBusy[] = "zygen4: the device is busy: another program has it open\n";
const char kCannotConnect[] =
    "zygen4: Active=1: cannot connect to the instrument (FT_DEVICE_NOT_OPENED)\n";

// The message of a failed transfer, by the kind of its trace line.
std::string TransferError(char kind) {
    switch (kind) {
        case 'C':
            return "Ошибка при записи команды в FTPort";
        case 'D':
            return "Ошибка при записи данных в FTPort";
        default:
            return "Ошибка при чтении данных из FTPort";
    }
}

// The instrument's state but for its count of protocol errors, which a frame
// cut by the fault adds to.
std::string StateWithoutErrorCount(const TEmulatedBridge& bridge) {
    std::string state;
    for (const std::string& line : Lines(bridge.State()))
        if (line.rfind("protocol_errors=", 0) != 0) state += line + "\n";
    return state;
}

}  // namespace

TEST_F(OverChip, RefusedOpenNamesTheCause) {
    struct Case {
        bool atClaim;  // else at open
        int error;
        std::string err;
    };
    const Case cases[] = {
        {false, LIBUSB_ERROR_ACCESS, kCannotConnect + std::string(kPermission)},
        {true, LIBUSB_ERROR_BUSY, kCannotConnect + std::string(kBusy)},
    };
    for (const Case& c : cases) {
        const auto inject = [&](int error) {
            if (c.atClaim)
                bridge.bus.FailClaim(bridge.chip, error);
            else
                bridge.bus.FailOpen(bridge.chip, error);
        };
        inject(c.error);
        const Zygen4Run run({"Active=1"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(bridge.bus.OpenHandles(bridge.chip), 0);
        inject(0);
    }

    // A device this user may not open is listed, and says so.
    bridge.bus.FailOpen(bridge.chip, LIBUSB_ERROR_ACCESS);
    const Zygen4Run list({"--list-devices"});
    EXPECT_EQ(list.out, "1-2 0403:6001 manufacturer=\"\" description=\"\" serial=\"\" access=no\n");
    bridge.bus.FailOpen(bridge.chip, 0);

    // Busy for real: another program holds the port.
    TLibFtdiDriver otherProgram;
    FT_HANDLE handle = 0;
    ASSERT_EQ(otherProgram.FT_Open(0, handle), FT_OK);
    const Zygen4Run busy({"Active=1"});
    EXPECT_EQ(busy.status, 1);
    EXPECT_EQ(busy.err, kCannotConnect + std::string(kBusy));
    otherProgram.FT_Close(handle);
}

// The cable pulled at each transfer of a run, or that transfer's write
// stalling half-way: the error names the kind of transfer, the trace ends
// there, Active is false and the port closed; once the device is back a
// connect and an update cycle give the clean run's instrument state.
TEST_F(OverChip, PulledOrStalledAtAnyTransferEndsCleanlyAndRecovers) {
    // Commands, table blocks and the ADC read with its answer.
    const Steps setUp{"AutoUpdate=0", "Active=1", "ChB.Mode=ZGMdC_DDSMod",
                      "AutoUpdate=1", "adc",      "A"};
    Steps traced{"--trace", "-"};
    traced.insert(traced.end(), setUp.begin(), setUp.end());
    const Zygen4Run clean(traced);
    ASSERT_EQ(clean.status, 0) << clean.err;
    const std::string cleanState = StateWithoutErrorCount(bridge);
    std::vector<std::string> cleanTrace;
    for (const std::string& line : Lines(clean.out))
        if (line.rfind("ADC", 0) != 0) cleanTrace.push_back(line);
    ASSERT_GT(cleanTrace.size(), 15u);

    enum TFault { fPull, fStall };
    for (const TFault fault : {fPull, fStall}) {
        for (std::size_t k = 1; k <= cleanTrace.size(); ++k) {
            const char kind = cleanTrace[k - 1][0];
            if (fault == fStall && kind == 'R') continue;  // reads do not stall
            const std::string what = (fault == fPull ? "pull at " : "stall at ") +
                                     std::to_string(k) + ": " + cleanTrace[k - 1];
            const int64_t base = bridge.bus.BulkTransfers(bridge.chip);
            if (fault == fPull)
                bridge.bus.PullAt(bridge.chip, base + static_cast<int64_t>(k));
            else
                bridge.bus.ShortWriteAt(bridge.chip, base + static_cast<int64_t>(k));

            const TCliOptions options = ParseCommandLine(traced);
            std::ostringstream out, err;
            TCliRunner runner(options, out, err, LibFtdiAccess());
            EXPECT_EQ(runner.Run(), ceRuntimeError) << what;
            EXPECT_FALSE(runner.Gen()->GetActive()) << what;
            EXPECT_EQ(bridge.bus.OpenHandles(bridge.chip), 0) << what;
            EXPECT_NE(err.str().find(": " + TransferError(kind) + "\n"), std::string::npos)
                << what << "\n"
                << err.str();
            std::vector<std::string> trace;
            for (const std::string& line : Lines(out.str()))
                if (line.rfind("ADC", 0) != 0) trace.push_back(line);
            ASSERT_EQ(trace.size(), k) << what << "\n" << out.str();
            EXPECT_TRUE(std::equal(trace.begin(), trace.end() - 1, cleanTrace.begin())) << what;
            EXPECT_EQ(trace.back().substr(0, 1), std::string(1, kind)) << what;
            EXPECT_EQ(trace.back().substr(trace.back().size() - 2), " !") << what;

            if (fault == fPull) {
                const Zygen4Run gone({"Active=1"});
                EXPECT_EQ(gone.err,
                          "zygen4: Active=1: cannot connect to the instrument "
                          "(FT_DEVICE_NOT_FOUND)\nzygen4: no FTDI device found\n")
                    << what;
            }
            bridge.bus.Return(bridge.chip);
            bridge.bus.ShortWriteAt(bridge.chip, 0);
            const Zygen4Run again(setUp);
            EXPECT_EQ(again.status, 0) << what << "\n" << again.err;
            EXPECT_EQ(StateWithoutErrorCount(bridge), cleanState) << what;
        }
    }
}

// An ADC answer that never comes: the read gives up at its deadline and the
// run ends with the read's error; the next read gets a fresh answer.
TEST_F(OverChip, ReadWithoutAnAnswerEndsAtTheDeadline) {
    bridge.instrument.SetADCValue(0x00C0FFEE);
    const Steps steps{"Active=1", "ChA.Mode=ZGMdC_tuning", "adc", "A"};
    bridge.bus.Mute(bridge.chip, true);
    const Zygen4Run silent(steps);
    EXPECT_EQ(silent.status, 1);
    EXPECT_EQ(silent.err, "zygen4: adc A: Ошибка при чтении данных из FTPort\n");

    bridge.bus.Mute(bridge.chip, false);
    const Zygen4Run answered(steps);
    EXPECT_EQ(answered.status, 0) << answered.err;
    EXPECT_EQ(answered.out, "ADC A 12648430\n");
}
