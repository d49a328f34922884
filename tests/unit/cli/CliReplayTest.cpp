/*
 * Runs zygen4 against the simulated instrument with a trace file, then runs 'replay' on that trace
 * and compares the state it rebuilds with the live state. CliRun executes one command line and
 * captures its status, stdout and stderr. The fixture gives each test process its own temporary
 * folder for traces. Other tests cover 'replay --explain', the refusal of bad arguments and
 * malformed traces, and where the reference frequency for a replay comes from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/unit/cli/CliRun.h"

namespace {

namespace fs = std::filesystem;

class Zygen4Replay : public ::testing::Test {
  protected:
    // The process id in the folder name keeps concurrent test processes apart, and TearDown
    // removes the folder.
    fs::path dir = fs::temp_directory_path() / ("zygen4-replay-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string File(const char* name) const { return (dir / name).string(); }
};

// Keeps only the key=value lines of a live run's output, the form replay prints, and drops
// anything else the run wrote.
std::vector<std::string> StateLinesOf(const CliRun& run) {
    std::vector<std::string> state;
    for (const auto& line : run.OutLines())
        if (line.find('=') != std::string::npos) state.push_back(line);
    return state;
}

TEST_F(Zygen4Replay, ATraceOfEveryModeFamilyReplaysToTheSameState) {
    // Each run: set-ups of two mode families, then the state. (A lost write
    // ends zygen4's run before its state; the monitor's tests replay those.)
    const std::vector<std::vector<std::string>> runs = {
        {"ChA.Mode=ZGMdC_LFM", "ChB.Mode=ZGMdC_LFM", "ChA.LFM.Tinc0=1000"},
        {"ChA.Mode=ZGMdC_IntModulation", "ChB.Mode=ZGMdC_DDSMod", "ChB.DDSMod.Mode=ZGTMs_QxSK"},
        {"ChA.Mode=ZGMdC_tuning", "ChB.Mode=ZGMdC_ExtModulation", "adc", "A"},
        {"ChA.Mode=ZGMdC_DDSMod", "ChA.DDSMod.Mode=ZGTMs_User", "ChB.Mode=ZGMdC_gen"},
    };
    for (const auto& steps : runs) {
        const std::string trace = File("run.trace");
        std::vector<std::string> args{"--device", "sim", "--fast", "--trace", trace};
        // The set-up steps run with AutoUpdate off, and AutoUpdate=1 before 'state' sends them.
        // The trace therefore holds the transfers that built the printed state.
        args.insert(args.end(), {"AutoUpdate=0", "Active=1"});
        args.insert(args.end(), steps.begin(), steps.end());
        args.insert(args.end(), {"AutoUpdate=1", "state"});
        const CliRun live(args);
        ASSERT_EQ(live.status, 0) << live.err;
        const CliRun replay({"replay", trace});
        ASSERT_EQ(replay.status, 0) << replay.err;
        // Replay prints only state lines, so its whole output must equal the filtered live state.
        EXPECT_EQ(replay.OutLines(), StateLinesOf(live)) << steps[0];
    }
}

TEST_F(Zygen4Replay, ExplainPrintsEachTransferWithItsMeaning) {
    const std::string trace = File("explain.trace");
    // A trailing '!' marks a failed transfer, and the 'R' line is the answer read after the 'C FD'
    // command.
    std::ofstream(trace) << "C F0 00 00 00 00 00\nC F9 00 00 00 00 00 !\nC FD\nR 00 00 12 34\n";
    const CliRun run({"replay", "--explain", trace});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.OutLines();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], "C F0 00 00 00 00 00\tсброс");
    EXPECT_EQ(lines[1], "C F9 00 00 00 00 00 !\tB: выход включён");
    EXPECT_EQ(lines[2], "C FD\tчтение АЦП");
    EXPECT_EQ(lines[3], "R 00 00 12 34\tответ АЦП 00001234");
    // After the explained transfers, replay prints the rebuilt state. This trace has no REF line
    // and never selects an external reference, and its clock is 400.
    EXPECT_EQ(lines[4], "clock_mhz=400");
    // The failed frame never arrived.
    for (const auto& line : lines) EXPECT_NE(line, "B.output=1");
}

TEST_F(Zygen4Replay, AMissingOrMalformedTraceIsAnError) {
    const std::string bad = File("bad.trace");
    std::ofstream(bad) << "C F0 00 00 00 00 00\nhello\n";
    // A 5 MB line of binary: the message quotes 80 characters of it, printable.
    const std::string binary = File("binary.trace");
    // 5 << 20 is 5,242,880 ESC bytes with no newline. The error must quote only the first 80 of
    // them, as \x1B escapes followed by '...', and stay below 500 bytes.
    std::ofstream(binary, std::ios::binary) << "C F0\n" << std::string(5 << 20, '\x1B');
    const std::string fifo = File("fifo");
    // Opening a FIFO that has no writer would block, so replay must refuse it by its file type.
    // /dev/zero below is refused the same way rather than read without end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer ever comes
    std::string escaped;
    for (int i = 0; i < 80; ++i) escaped += "\\x1B";
    const std::string late = File("late.trace");
    // A REF line that follows a transfer is refused, with its line number in the message.
    std::ofstream(late) << "C F0\nREF 10 MHz\n";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"replay"}, 2, "needs a trace file"},
        {{"replay", "a", "b"}, 2, "unexpected 'b'"},
        {{"replay", "--fast", "a"}, 2, "unexpected '--fast'"},
        {{"replay", "--ref-mhz"}, 2, "--ref-mhz needs a frequency"},
        {{"replay", "--ref-mhz", "0", bad}, 2, "--ref-mhz needs a frequency"},
        {{"replay", "--ref-mhz", "10MHz", bad}, 2, "--ref-mhz needs a frequency"},
        {{"replay", "--ref-mhz", "10", "--ref-mhz", "10", bad}, 2, "unexpected '--ref-mhz'"},
        {{"replay", File("none.trace")}, 1, "cannot open the trace"},
        {{"replay", dir.string()}, 1, "(it is a folder)"},
        {{"replay", fifo}, 1, "not a regular file"},
        {{"replay", "/dev/zero"}, 1, "not a regular file"},
        {{"replay", bad}, 1, ": line 2 is not a transfer: 'hello'\n"},
        {{"replay", binary}, 1, ": line 2 is not a transfer: '" + escaped + "...'\n"},
        {{"replay", late}, 1, ": line 2: the reference takes one 'REF <MHz> MHz' line"},
    };
    // Status 2 marks usage errors and 1 runtime errors; either way stdout stays empty and the
    // message stays short.
    for (const auto& c : cases) {
        const CliRun run(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_EQ(run.out, "") << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 400);
        EXPECT_LT(run.err.size(), 500u);
    }
}

// Only the multiplier travels on the wire, so a replay needs the reference
// the instrument had: from the trace's REF line, or from --ref-mhz.
TEST_F(Zygen4Replay, TheExternalReferenceComesFromTheTraceOrTheOption) {
    const std::string trace = File("ref.trace");
    // An external reference of 10 MHz times 20 gives the 200 MHz clock that the live state
    // reports.
    const CliRun live({"--device", "sim", "--fast", "--trace", trace, "AutoUpdate=0", "Active=1",
                       "UseExtRefFreq=1", "RefFreq=10", "FreqScale=20", "ChA.Mode=ZGMdC_gen",
                       "ChB.Mode=ZGMdC_gen", "ChA.Frequency=33333.333", "ChB.Frequency=99999.9999",
                       "AutoUpdate=1", "state"});
    ASSERT_EQ(live.status, 0) << live.err;
    const auto liveState = StateLinesOf(live);
    ASSERT_NE(std::find(liveState.begin(), liveState.end(), "clock_mhz=200"), liveState.end());
    std::ifstream in(trace);
    const std::string frames((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    const std::string withRef = File("with-ref.trace");
    // The REF line goes first, before any transfer, which is the only place replay accepts it.
    std::ofstream(withRef) << "REF 10 MHz\n" << frames;

    // '1e1' is read as 10, and the option also works after the file name. With both sources, 12.5
    // × 20 = 250 beats the trace's 10. With neither, the default of 25 × 20 gives 500.
    const struct {
        std::vector<std::string> args;
        const char* clock;  // the state's clock line; the live state whole at 200
    } cases[] = {
        {{"replay", withRef}, "clock_mhz=200"},
        {{"replay", "--ref-mhz", "10", trace}, "clock_mhz=200"},
        {{"replay", trace, "--ref-mhz", "1e1"}, "clock_mhz=200"},
        {{"replay", "--ref-mhz", "12.5", withRef}, "clock_mhz=250"},  // the option wins
        {{"replay", trace}, "clock_mhz=500"},                         // a trace without REF: 25 MHz
    };
    for (const auto& c : cases) {
        const CliRun replay(c.args);
        ASSERT_EQ(replay.status, 0) << replay.err;
        const auto lines = replay.OutLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.clock), lines.end()) << c.args[1];
        // Only runs at the live 200 MHz clock are expected to reproduce the whole live state.
        if (std::string(c.clock) == "clock_mhz=200") {
            EXPECT_EQ(lines, liveState) << c.args[1];
        }
    }
}

}  // namespace
