#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4Options.h"
#include "gen4/ZyGen4SetupHistory.h"
#include "gen4/ZyGen4SetupOpen.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "platform/FakeTickSource.h"
#include "platform/ManualTimerHost.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/SimBench.h"

namespace {

// One generator on its own virtual instrument, connected, with its history.
struct TBench : TSimBench {
    TZyGen4SetupHistory history{gen};
};

struct TChange {
    const char* what;
    std::function<void(TBench&)> run;
    // How the step is named: its cause and, for a change, its fields.
    TZyGen4SetupStep::TCause cause = TZyGen4SetupStep::scChange;
    std::vector<std::string> fields = {};
};

// A set-up written by another generator, for the open.
std::string SweepFile() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("history-sweep-" + std::to_string(::getpid()) + ".zg4");
    TVirtualInstrument sim;
    TFakeTickSource ticks;
    TManualTimerHost timers;
    TZyGen4 other(nullptr, sim, ticks, timers);
    other.SetAutoUpdate(false);
    other.ChA()->SetMode(ZGMdC_LFM);
    other.ChA()->Set_sinFrequency(2000);
    other.ChA()->LFM()->SetFreqTop(8000);
    other.ChB()->Set_sinAmplitude(25);
    other.SaveToFile(path.string());
    return path.string();
}

// Every kind of change, one step each; undone to the start and redone to the
// end, the instrument is at every step in the state it had when that step
// was first sent, and the steps are named by what changed.
TEST(SetupHistory, UndoAndRedoBringTheInstrumentBackStepByStep) {
    const std::string file = SweepFile();
    const std::vector<TChange> changes = {
        {"output A on", [](TBench& b) { b.gen.ChA()->SetMode(ZGMdC_gen); }, {}, {"ChA.Mode"}},
        {"frequency A",
         [](TBench& b) { b.gen.ChA()->Set_sinFrequency(1234.5); },
         {},
         {"ChA.Frequency", "ChA.LFM.FreqTop"}},  // a sweep's top follows the carrier up
        {"level B", [](TBench& b) { b.gen.ChB()->Set_sinAmplitude(40); }, {}, {"ChB.Amplitude"}},
        {"mode B", [](TBench& b) { b.gen.ChB()->SetMode(ZGMdC_IntModulation); }, {}, {"ChB.Mode"}},
        {"page value B",
         [](TBench& b) { b.gen.ChB()->IntModulation()->SetFm(2500); },
         {},
         {"ChB.IntModulation.Fm"}},
        {"keying A",
         [](TBench& b) {
             b.gen.SetAutoUpdate(false);
             b.gen.ChA()->DDSMod()->SetF2(3000);
             b.gen.ChA()->SetMode(ZGMdC_DDSMod);
             b.gen.SetAutoUpdate(true);
         },
         {},
         {"ChA.Mode", "ChA.DDSMod.F2", "ChB.Mode"}},  // B's modulation gives way
        {"option, sent by the operator's update",
         [](TBench& b) {
             b.gen.Options()->SetEnableDuplexIntMod(true);
             b.gen.UpdateMode();
         },
         {},
         {"Options.EnableDuplexIntMod"}},
        {"file opened",
         [&file](TBench& b) {
             const TZyGen4SetupOpen setup(file);
             const TZyGen4SetupHistory::TFileScope scope(&b.history, "sweep.zg4");
             setup.ApplyTo(b.gen);
         },
         TZyGen4SetupStep::scFile},
        {"output B off after the open",
         [](TBench& b) { b.gen.ChA()->SetMode(ZGMdC_LFM); },
         {},
         {"ChA.Mode"}},
    };

    TBench b;
    b.gen.SetActive(true);
    std::vector<std::vector<std::string>> states = {b.sim.StateLines()};
    for (const TChange& change : changes) {
        SCOPED_TRACE(change.what);
        change.run(b);
        ASSERT_TRUE(b.history.CanUndo());
        const TZyGen4SetupStep& step = *b.history.UndoStep();
        EXPECT_EQ(step.cause, change.cause);
        if (change.cause == TZyGen4SetupStep::scChange) {
            EXPECT_EQ(step.fields, change.fields);
        } else {
            EXPECT_EQ(step.file, "sweep.zg4");
        }
        states.push_back(b.sim.StateLines());
    }
    ASSERT_EQ(b.history.Steps().size(), changes.size() + 1);

    for (std::size_t i = changes.size(); i-- > 0;) {
        SCOPED_TRACE(std::string("undo ") + changes[i].what);
        const int64_t before = b.sim.WriteCount();
        ASSERT_TRUE(b.history.Undo());
        EXPECT_GT(b.sim.WriteCount(), before);
        EXPECT_EQ(b.sim.StateLines(), states[i]);
        EXPECT_EQ(b.history.Position(), i);
    }
    EXPECT_FALSE(b.history.Undo());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(std::string("redo ") + changes[i].what);
        ASSERT_TRUE(b.history.Redo());
        EXPECT_EQ(b.sim.StateLines(), states[i + 1]);
    }
    EXPECT_FALSE(b.history.Redo());
    EXPECT_EQ(b.history.Steps().size(), changes.size() + 1);
    std::filesystem::remove(file);
}

// A change after an undo drops the steps that could have been redone; a
// change of the reference clock alone is no step, and an undo keeps the clock.
TEST(SetupHistory, NewChangeDropsRedoAndTheClockIsNoStep) {
    TBench b;
    b.gen.SetActive(true);
    b.gen.ChA()->SetMode(ZGMdC_gen);
    b.gen.ChA()->Set_sinFrequency(1500);
    b.gen.ChA()->Set_sinFrequency(2000);
    ASSERT_EQ(b.history.Steps().size(), 4u);
    b.history.Undo();
    EXPECT_TRUE(b.history.CanRedo());
    b.gen.ChA()->Set_sinFrequency(3000);
    EXPECT_FALSE(b.history.CanRedo());
    EXPECT_EQ(b.history.Steps().size(), 4u);

    b.gen.SetUseExtRefFreq(true);
    b.gen.SetAutoUpdate(false);
    b.gen.SetRefFreq(10);
    b.gen.SetFreqScale(20);
    b.gen.SetAutoUpdate(true);
    EXPECT_EQ(b.history.Steps().size(), 4u);
    b.history.Undo();
    EXPECT_EQ(b.gen.ChA()->Frequency(), 1500);
    EXPECT_TRUE(b.gen.UseExtRefFreq());
    EXPECT_EQ(b.gen.FreqScale(), 20);
}

// The history keeps the last hundred set-ups.
TEST(SetupHistory, KeepsTheLastHundred) {
    TBench b;
    b.gen.SetActive(true);
    b.gen.ChA()->SetMode(ZGMdC_gen);
    for (int i = 1; i <= 150; ++i) b.gen.ChA()->Set_sinFrequency(1000 + i);
    EXPECT_EQ(b.history.Steps().size(), TZyGen4SetupHistory::kCapacity);
    int undone = 0;
    while (b.history.Undo()) ++undone;
    EXPECT_EQ(undone, 99);
    EXPECT_EQ(b.gen.ChA()->Frequency(), 1051);
}

}  // namespace
