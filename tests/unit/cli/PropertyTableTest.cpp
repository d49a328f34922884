/*
 * Writes every writable property of the simulated generator in one zygen4 run and then queries
 * each one, so each path must read back exactly the text written to it. All writes come before all
 * queries, so a setter that lands on some other property would change that property's readback.
 * The property table is then checked against the same paths: every writable path appears once,
 * every read-only one appears once, and there are no others.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "props/PropertyTable.h"
#include "tests/unit/cli/CliRun.h"

namespace {

// A value for each writable property, different from its default and, for the
// two channels, from each other: a path wired to the wrong getter, setter or
// channel reads back something else.
struct ChannelValue {
    // Appended after "ChA." or "ChB." to form the full path.
    const char* suffix;
    // The value written to channel A. `b` is written to channel B.
    const char* a;
    const char* b;
};

// Rows go onto the command line in this order, ChA before ChB. Both channels take ZGMdC_LFM: LFM
// is not among the modes that entering LFM switches off on the other channel, so B's write leaves
// A's mode in place.
const ChannelValue kChannelValues[] = {
    {"LFM.FreqTop", "5000", "6000"},  // before Frequency: the top must not be below it
    {"Mode", "ZGMdC_LFM", "ZGMdC_LFM"},
    {"Frequency", "2500.5", "3500.25"},
    {"Amplitude", "55.5", "66.25"},
    {"Phase", "12.25", "13.5"},
    {"IntModulation.Type", "ZGAFPms_phase", "ZGAFPms_ampl"},
    {"IntModulation.Fm", "1234", "4321"},
    {"IntModulation.dA", "33", "44"},
    {"IntModulation.dF", "4321", "5432"},
    {"IntModulation.dPh", "45", "46"},
    {"IntModulation.CC", "0.25", "0.125"},
    {"IntModulation.MathFuncType", "ZMFT_triangle", "ZMFT_rect"},
    {"ExtModulation.Type", "ZGAFPms_ampl", "ZGAFPms_phase"},
    {"ExtModulation.Scale", "7", "8"},
    {"Tuner.Scale", "9", "10"},
    {"Tuner.Type", "ZGAFPms_phase", "ZGAFPms_ampl"},
    {"Tuner.ADCTimerEnabled", "1", "1"},
    {"Tuner.ADCTimerInterval", "250", "300"},
    {"LFM.Tinc0", "100", "200"},
    {"LFM.Tinc1", "101", "201"},
    {"LFM.Tdec0", "102", "202"},
    {"LFM.Tdec1", "103", "203"},
    {"DDSMod.F1", "1001", "2001"},
    {"DDSMod.F2", "1002", "2002"},
    {"DDSMod.F3", "1003", "2003"},
    {"DDSMod.F4", "1004", "2004"},
    {"DDSMod.dF", "1500", "1600"},
    {"DDSMod.Ph1", "11", "21"},
    {"DDSMod.Ph2", "12", "22"},
    {"DDSMod.Ph3", "13", "23"},
    {"DDSMod.Ph4", "14", "24"},
    {"DDSMod.dPh", "45.5", "55.5"},
    {"DDSMod.T1", "2001", "3001"},
    {"DDSMod.T2", "2002", "3002"},
    {"DDSMod.T3", "2003", "3003"},
    {"DDSMod.T4", "2004", "3004"},
    {"DDSMod.ContBidiRamp", "1", "1"},
    {"DDSMod.Mode", "ZGTMs_User", "ZGTMs_QxSK"},
    {"DDSMod.Type", "ZGAFPms_phase", "ZGAFPms_phase"},
    {"DDSMod.Fm", "2500", "3500"},
    {"DDSMod.MathFuncType", "ZMFT_rect", "ZMFT_triangle"},
    {"DDSMod.CC", "0.75", "0.625"},
    {"DDSMod.ReadingsCntMin", "64", "128"},
};

// These paths are never written. They are only matched against the table's ReadOnly flag.
const char* const kReadOnly[] = {
    "Status",          "ChA.ChannelType",          "ChA.IntModulation.RdsCnt", "ChA.Tuner.ADCValue",
    "ChB.ChannelType", "ChB.IntModulation.RdsCnt", "ChB.Tuner.ADCValue"};

}  // namespace

TEST(PropertyTable, EveryWritablePathSetsAndReadsItsOwnProperty) {
    // AutoUpdate first: the link opens but no cycle sends anything.
    std::vector<std::pair<std::string, std::string>> sets = {{"AutoUpdate", "0"},
                                                             {"Active", "1"},
                                                             {"UseExtRefFreq", "1"},
                                                             {"RefFreq", "30"},
                                                             {"FreqScale", "8"},
                                                             {"Options.EnableDuplexIntMod", "1"},
                                                             {"Options.OverModulationNotify", "0"},
                                                             {"CarrierWithoutReset", "1"}};
    // Each suffix gives two writes, channel A then channel B, next to each other.
    for (const auto& v : kChannelValues) {
        sets.emplace_back(std::string("ChA.") + v.suffix, v.a);
        sets.emplace_back(std::string("ChB.") + v.suffix, v.b);
    }

    std::vector<std::string> args{"--device", "sim", "--fast"};
    std::string expected;
    // Every "path=value" write comes first on the command line, then every "path?" query in the
    // same order.
    for (const auto& [path, value] : sets) args.push_back(path + "=" + value);
    for (const auto& [path, value] : sets) {
        args.push_back(path + "?");
        // Each query must print "path=value" with the value in the exact text written, for example
        // "2500.5" or "ZGMdC_LFM", one line per query.
        expected += path + "=" + value + "\n";
    }
    CliRun run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);

    // The table holds exactly these paths, writable, and the read-only ones.
    std::set<std::string> writable, readOnly(std::begin(kReadOnly), std::end(kReadOnly)), table;
    // The writable set is exactly the paths written above, including the non-channel ones.
    for (const auto& s : sets) writable.insert(s.first);
    for (const auto& def : TPropertyTable::Instance().All()) {
        // insert returns false for a path the table holds twice.
        EXPECT_TRUE(table.insert(def.path).second) << "twice: " << def.path;
        // A path's ReadOnly flag picks which set must hold it, so a writable path marked read-only
        // fails here.
        EXPECT_EQ((def.ReadOnly() ? readOnly : writable).count(def.path), 1u) << def.path;
    }
    // Together with the check above, matching sizes mean the table holds every expected path, as
    // the writable and read-only sets do not overlap.
    EXPECT_EQ(table.size(), writable.size() + readOnly.size());
}
