#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/unit/cli/CliRun.h"

namespace {

namespace fs = std::filesystem;

class Zygen4List : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("zygen4-list-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string Csv(const char* name, const std::string& text) const {
        const std::string path = (dir / name).string();
        std::ofstream(path) << text;
        return path;
    }
};

// The frequency words channel A was sent, in order, from a trace on stdout:
// "C 04 <word> 00", the last byte naming the channel.
std::vector<std::string> FrequenciesA(const CliRun& run) {
    std::vector<std::string> words;
    for (const std::string& line : run.OutLines())
        if (line.size() == 19 && line.rfind("C 04 ", 0) == 0 && line.ends_with(" 00"))
            words.push_back(line.substr(5, 11));
    return words;
}

// The rows' frequencies reach channel A in the list's order, pass after pass,
// by the full cycle and by the short carrier path; the last row's values stay.
TEST_F(Zygen4List, PlaysTheRowsInOrderCountTimes) {
    // Semicolons, decimal commas, MHz in the header.
    const std::string file = Csv("ramp.csv", "Время (мс);Частота A (МГц)\n250;1\n250;2\n250;0,5\n");
    for (const char* shortPath : {"0", "1"}) {
        SCOPED_TRACE(std::string("CarrierWithoutReset=") + shortPath);
        CliRun run({"--device", "sim", "--fast", "--trace", "-", "Active=1",
                    std::string("CarrierWithoutReset=") + shortPath, "ChA.Mode=ZGMdC_gen", "list",
                    file, "2", "ChA.Frequency?"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> sent = FrequenciesA(run);
        // 1000, 2000 and 500 kHz at the 400 MHz clock.
        const std::vector<std::string> rows = {"00 A3 D7 0A", "01 47 AE 14", "00 51 EB 85"};
        ASSERT_GE(sent.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(sent[sent.size() - 6 + i], rows[i % 3]) << i;
        EXPECT_EQ(run.OutLines().back(), "ChA.Frequency=500");
    }
}

TEST_F(Zygen4List, RefusalsNameTheRowAndColumn) {
    const std::string good = Csv("good.csv", "10,1000\n");
    const std::string bad = Csv("bad.csv", "dwell ms,A frequency [kHz]\n10,1000\n10,300000\n");
    struct {
        std::vector<std::string> steps;
        int status;
        std::string err;
    } cases[] = {
        {{"Active=1", "list", bad},
         1,
         "zygen4: list " + bad +
             ": row 3, column 2 (A frequency): 300000 kHz out of range 0..200000\n"},
        {{"list", good}, 1, "zygen4: list " + good + ": not connected (set Active=1 first)\n"},
        {{"Active=1", "list", (dir / "none.csv").string()}, 1, "cannot read the file"},
        {{"Active=1", "list"}, 2, "'list' needs a CSV file name"},
        {{"Active=1", "list", good, "0"}, 2, "list needs a count of 1 or more, not '0'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--device", "sim", "--fast", "--trace", "-"};
        args.insert(args.end(), c.steps.begin(), c.steps.end());
        CliRun run(args);
        EXPECT_EQ(run.status, c.status) << c.steps.back();
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // Nothing of a refused list is sent.
        EXPECT_TRUE(FrequenciesA(run).size() <= 1u) << run.out;
    }
}

}  // namespace
