// SYSTem:UNDO and SYSTem:REDO over the history of the set-ups the instrument
// received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen4/ZyGen4SetupHistory.h"
#include "scpi/ScpiEngine.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/GeneratorOn.h"

namespace {

class ScpiHistory : public GeneratorOn<TVirtualInstrument> {
  protected:
    std::string Run(const std::string& message) {
        std::string r = engine.Execute(message);
        if (!r.empty()) r.pop_back();
        return r;
    }
    std::string Errors() {
        std::string all;
        while (engine.Errors().Count() > 0) all += engine.Errors().Next() + ";";
        return all;
    }

    TZyGen4SetupHistory history{*gen};
    TScpiEngine engine{*gen, {"ZyPanel", "TAYRA-9", "0", "1.2.3"}};
};

// Each message that changed the set-up is a step; UNDO and REDO walk them,
// one cycle each, the instrument following; beyond either end, -200.
TEST_F(ScpiHistory, UndoAndRedoWalkTheSteps) {
    engine.SetHistory(&history);
    Run("SYST:CONN ON;:OUTP1 ON;:FREQ 5 MHZ");
    const std::vector<std::string> five = driver.StateLines();
    Run("FREQ 7 MHZ;:SOUR2:FREQ 3 MHZ;:OUTP2 ON");
    const std::vector<std::string> seven = driver.StateLines();
    ASSERT_EQ(Errors(), "");

    Run("SYST:UNDO");
    EXPECT_EQ(Run("FREQ?"), "5000000");
    EXPECT_EQ(Run("OUTP2?"), "0");
    EXPECT_EQ(driver.StateLines(), five);
    Run("SYST:REDO");
    EXPECT_EQ(Run("FREQ?"), "7000000");
    EXPECT_EQ(driver.StateLines(), seven);
    EXPECT_EQ(Errors(), "");

    Run("SYST:REDO");
    EXPECT_EQ(Errors(), "-200,\"Execution error;nothing to redo\";");
    // The first step is the connection's: one undo reaches it.
    Run("SYST:UNDO;:SYST:UNDO");
    EXPECT_EQ(Errors(), "-200,\"Execution error;nothing to undo\";");
    EXPECT_EQ(driver.StateLines(), five);
}

TEST_F(ScpiHistory, WithoutAHistoryBothAreRefused) {
    Run("SYST:UNDO;:SYST:REDO");
    EXPECT_EQ(Errors(),
              "-200,\"Execution error;no set-up history\";"
              "-200,\"Execution error;no set-up history\";");
}

}  // namespace
