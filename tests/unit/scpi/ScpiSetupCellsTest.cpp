// *SAV and *RCL: numbered set-ups kept as settings files in the options folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4SetupCells.h"
#include "scpi/ScpiEngine.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/GeneratorOn.h"

namespace {

// A SCPI engine over a generator on the virtual instrument, its options
// folder a temporary one.
class ScpiCells : public GeneratorOn<TVirtualInstrument> {
  protected:
    void SetUp() override {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "zygen4-cells-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the writable buffer; it returns null if
        // no folder could be made.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        // Every *SAV and *RCL from this engine reads and writes cells in the temporary folder.
        engine.SetOptionsFolder(dir.string());
    }
    void TearDown() override {
        // The base fixture tears down first and the folder goes last, so nothing is left behind.
        GeneratorOn::TearDown();
        std::filesystem::remove_all(dir);
    }

    std::string Run(const std::string& message) { return engine.Execute(message); }
    std::vector<std::string> Errors() {
        std::vector<std::string> all;
        while (engine.Errors().Count() > 0) all.push_back(engine.Errors().Next());
        return all;
    }
    // The generator's settings file, serialised, to show that a recall restores the set-up byte
    // for byte.
    std::vector<uint8_t> SetUpBytes() const { return gen->SetupFile().Bytes(); }

    std::filesystem::path dir;
    TScpiEngine engine{*gen, {"ZyPanel", "TAYRA-9", "0", "1.2.3"}};
    TVirtualInstrument& sim = driver;
};

// One set-up of every mode family, as property settings.
const std::vector<std::vector<std::string>> kFamilies = {
    {"ChA.Mode,ZGMdC_gen", "ChB.Mode,ZGMdC_gen", "ChA.Frequency,10000", "ChA.Amplitude,50",
     "ChB.Frequency,12500", "ChB.Phase,90"},
    {"ChA.Mode,ZGMdC_tuning", "ChA.Tuner.Type,ZGAFPms_phase", "ChA.Tuner.Scale,3",
     "ChB.Mode,ZGMdC_ExtModulation"},
    {"ChA.Amplitude,50", "ChA.Mode,ZGMdC_IntModulation", "ChA.IntModulation.Type,ZGAFPms_ampl",
     "ChA.IntModulation.dA,40", "ChB.Mode,ZGMdC_IntModulation",
     "ChB.IntModulation.Type,ZGAFPms_freq", "ChB.IntModulation.MathFuncType,ZMFT_triangle",
     "ChB.IntModulation.dF,5000"},
    {"ChA.Mode,ZGMdC_ExtModulationA12", "ChA.ExtModulation.Type,ZGAFPms_freq"},
    {"ChA.Mode,ZGMdC_ExtModulationAB1"},
    {"ChA.Mode,ZGMdC_LFM", "ChB.Mode,ZGMdC_LFM", "ChA.LFM.Tinc0,1000", "ChA.LFM.Tdec0,3000"},
    {"ChA.Mode,ZGMdC_DDSMod", "ChA.DDSMod.Mode,ZGTMs_QxSK", "ChA.DDSMod.F2,2000",
     "ChB.Mode,ZGMdC_DDSMod", "ChB.DDSMod.Mode,ZGTMs_User"},
    // One output on, the other off.
    {"ChB.Mode,ZGMdC_DDSMod", "ChB.DDSMod.Type,ZGAFPms_phase", "ChB.DDSMod.Ph3,45"},
};

TEST_F(ScpiCells, EveryFamilyRecalledGivesTheStateItWasSavedWith) {
    Run("SYST:CONN ON");
    int cell = 0;
    for (const auto& family : kFamilies) {
        std::string line = "*RST";
        // Each "name,value" entry splits at its first comma; the second part keeps the comma, so
        // "ChA.Frequency,10000" becomes ;:SYST:PROP "ChA.Frequency",10000.
        for (const auto& setting : family)
            line += ";:SYST:PROP \"" + setting.substr(0, setting.find(',')) + "\"" +
                    setting.substr(setting.find(','));
        Run(line);
        ASSERT_EQ(Errors(), std::vector<std::string>()) << line;
        const std::vector<std::string> state = sim.StateLines();
        const std::vector<uint8_t> setUp = SetUpBytes();

        // Cells are used from 1 upward and wrap at kSetupCellCount back to 0.
        cell = (cell + 1) % kSetupCellCount;
        Run("*SAV " + std::to_string(cell) + ";*RST");
        // The reset must change the instrument's state, or recalling that state would prove
        // nothing.
        ASSERT_NE(sim.StateLines(), state) << line;
        Run("*RCL " + std::to_string(cell));
        EXPECT_EQ(Errors(), std::vector<std::string>()) << line;
        EXPECT_EQ(sim.StateLines(), state) << line;
        EXPECT_EQ(SetUpBytes(), setUp) << line;
        // The recall must also leave the simulated instrument free of protocol errors.
        EXPECT_TRUE(sim.ProtocolErrors().empty()) << line;
    }
}

TEST_F(ScpiCells, AMissingOrDamagedCellIsRefusedAndChangesNothing) {
    // The same set-up goes into cells 2 to 5, so each of them can then be damaged in a different
    // way.
    Run("SYST:CONN ON;:OUTP1 ON;:SOUR1:FREQ 7 MHZ;*SAV 2;*SAV 3;*SAV 4;*SAV 5");
    ASSERT_EQ(Errors(), std::vector<std::string>());
    // The state changes after the saves, so a recall that took effect would show up in the bytes.
    Run("OUTP2 ON;:SOUR2:SWE ON");
    // Cut short, another kind of file, a field no setter could have stored.
    std::vector<uint8_t> bytes = SetUpBytes();
    // The file is truncated and written in binary mode, replacing the cell's contents.
    const auto write = [this](int cell, const std::vector<uint8_t>& b) {
        std::ofstream(SetupCellPath(dir.string(), cell), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    // Keeps only the first 100 bytes; the error gives that count beside the full file size.
    write(2, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100));
    std::vector<uint8_t> foreign = bytes;
    // Flipping every bit of the first byte gives a file of another kind.
    foreign[0] ^= 0xFF;
    write(3, foreign);
    std::vector<uint8_t> wild = bytes;
    wild[ZyGen4File::kChannelAOffset] = 99;  // ChA.Mode outside the list
    write(4, wild);
    // Cell 5 is deleted and cell 6 was never saved, so both count as empty.
    std::filesystem::remove(SetupCellPath(dir.string(), 5));

    const std::vector<std::string> state = sim.StateLines();
    const std::vector<uint8_t> setUp = SetUpBytes();
    const struct {
        int cell;
        const char* error;
    } cases[] = {
        {2, "-230,\"Data corrupt or stale;cell 2: damaged settings file: 100 of 517 bytes\""},
        {3, "-230,\"Data corrupt or stale;cell 3: not a generator settings file\""},
        {5, "-256,\"File name not found;cell 5 is empty\""},
        {6, "-256,\"File name not found;cell 6 is empty\""},
    };
    for (const auto& c : cases) {
        Run("*RCL " + std::to_string(c.cell));
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        // Each refused recall leaves the set-up bytes exactly as they were.
        EXPECT_EQ(SetUpBytes(), setUp) << c.cell;
    }
    Run("*RCL 4");
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The damaged-field cell is checked apart because only its -230 code is fixed here, along with
    // the set-up and the instrument state staying unchanged.
    EXPECT_EQ(errors[0].substr(0, 5), "-230,");
    EXPECT_EQ(SetUpBytes(), setUp);
    EXPECT_EQ(sim.StateLines(), state);
}

TEST_F(ScpiCells, CellNumbersAndTheLink) {
    const struct {
        const char* line;
        std::vector<std::string> errors;
    } cases[] = {
        {"*SAV 10", {"-222,\"Data out of range;*SAV 10\""}},
        {"*RCL -1", {"-222,\"Data out of range;*RCL -1\""}},
        {"*SAV 1.5", {"-224,\"Illegal parameter value;*SAV 1.5\""}},
        {"*RCL", {"-109,\"Missing parameter\""}},
        {"*SAV?", {"-100,\"Command error;no query form\""}},
    };
    for (const auto& c : cases) {
        Run(c.line);
        // Each refused line queues exactly the one listed entry.
        EXPECT_EQ(Errors(), c.errors) << c.line;
    }
    // Without the link the cell's outputs stay off, armed with its modes.
    Run("SYST:CONN ON;:OUTP1 ON;:SOUR1:SWE ON;:OUTP2 ON;*SAV 1;:SYST:CONN OFF;*RCL 1");
    EXPECT_EQ(Errors(), std::vector<std::string>{"-200,\"Execution error;not connected: cell 1 "
                                                 "recalled with its outputs off\""});
    // The outputs are off while channel A's sweep stays armed from the cell.
    EXPECT_EQ(Run("OUTP1?;:OUTP2?;:SOUR1:SWE?"), "0;0;1\n");
    EXPECT_EQ(Run("SYST:CONN ON;:OUTP1 ON;:OUTP2 ON;:SOUR1:SWE?;:SYST:PROP? \"ChB.Mode\""),
              "1;ZGMdC_gen\n");

    // An engine with no options folder queues one error for each of the two commands.
    TScpiEngine homeless{*gen, {"ZyPanel", "TAYRA-9", "0", "1.2.3"}};
    homeless.Execute("*SAV 0;*RCL 0");
    EXPECT_EQ(homeless.Errors().Count(), 2);
}

}  // namespace
