#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gen4/ZyGen4SetupHistory.h"
#include "platform/Exceptions.h"
#include "steps/StepPlayer.h"
#include "tests/fixtures/SimGenFixture.h"
#include "tests/fixtures/StepListOf.h"

namespace {

using TCells = TStepCells;

// A list of `n` rows that only set channel A's frequency, 1000 kHz × (row + 1).
TStepList FrequencyRamp(std::size_t n, double dwell) {
    std::vector<TCells> rows;
    for (std::size_t i = 0; i < n; ++i) rows.push_back({dwell, 1000.0 * double(i + 1)});
    return ListOf(rows);
}

// What the instrument holds on one channel, as codes on the wire.
struct TWire {
    uint32_t freq;
    uint16_t ampl;
    uint16_t phase;
    bool output;
    bool operator==(const TWire&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TWire& w) {
    return os << "freq " << w.freq << " ampl " << w.ampl << " phase " << w.phase
              << (w.output ? " on" : " off");
}

// What a row played: its index, when its update ended, how many frames it
// sent, and both channels' carrier on the instrument.
struct TPlayed {
    std::size_t row;
    uint32_t end;
    uint64_t frames;
    TWire ch[2];
};

class StepPlayerTest : public SimGenFixture {
  protected:
    TStepPlayer player{*gen, timers, ticks};
    std::vector<TPlayed> played;
    int ended = 0;
    uint64_t framesBefore = 0;

    void SetUp() override {
        gen->SetActive(true);
        // Carriers no row of the lists below sets, so every row sends.
        Cycle([&] {
            A().SetMode(ZGMdC_gen);
            B().SetMode(ZGMdC_gen);
            A().Set_sinFrequency(123);
            B().Set_sinFrequency(456);
        });
        Listen(player.RowPlayed, [this](std::size_t row) {
            const uint64_t frames = sim.FrameCount();
            played.push_back(
                {row, ticks.GetTickCount(), frames - framesBefore, {Wire(0), Wire(1)}});
            framesBefore = frames;
        });
        Listen(player.Ended, [this] { ++ended; });
    }

    TWire Wire(int c) const {
        const auto& ch = sim.State().ch[c];
        return {ch.freqCode, ch.amplCode, ch.phaseCode, ch.output};
    }

    // The codes the model sends for this frequency (kHz), level (dB) and phase.
    TWire Expected(double kHz, double dB, double phase, bool output = true) const {
        return {static_cast<uint32_t>(gen->Conv_FreqToCode(kHz * 1000.0)),
                static_cast<uint16_t>(TZyGen4::Conv_AmplToCode(StepLevelToAmplitude(dB))),
                static_cast<uint16_t>(TZyGen4::Conv_PhaseToCode(phase)), output};
    }

    void Start(const TStepList& list, TStepPlayOptions opt = {}) {
        framesBefore = sim.FrameCount();
        const auto fault = player.Start(list, opt);
        ASSERT_FALSE(fault) << StepFaultTextEnglish(*fault);
    }

    // Lets `ms` pass on the timers and the ticks together; the ticks also
    // move by the pauses of the updates the timers run meanwhile.
    void Run(uint32_t ms) {
        timers.Advance(0);
        for (uint32_t i = 0; i < ms; ++i) {
            ticks.Advance(1);
            timers.Advance(1);
        }
    }

    std::vector<std::size_t> Rows() const {
        std::vector<std::size_t> rows;
        for (const TPlayed& p : played) rows.push_back(p.row);
        return rows;
    }
};

// Each row's values reach the instrument in the list's order, empty cells
// keeping what the rows above left; a row's update starts max(dwell, update
// time) after the one before it, with the short carrier path (a few frames)
// and with the full cycle alike.
TEST_F(StepPlayerTest, RowsReachTheWireInOrderAtTheirDwell) {
    const double startA = A().Frequency(), startB = B().Frequency();
    const TStepList list = ListOf({
        // dwell, A: kHz, dB, °, B: kHz, dB, °
        {100.0, 1000.0, -3.0, 45.0, 2000.0, -6.0, 90.0},
        {std::nullopt, 1500.0, {}, {}, {}, {}, 180.0},  // the dwell above
        {5.0, {}, -10.0, {}, 2500.0},                   // shorter than its update
        {0.0, 199999.5, 0.0, 359.5},
        {250.0, {}, {}, {}, {}, -40.0},
    });
    // Each row's channels as the list leaves them.
    const TWire want[5][2] = {
        {Expected(1000, -3, 45), Expected(2000, -6, 90)},
        {Expected(1500, -3, 45), Expected(2000, -6, 180)},
        {Expected(1500, -10, 45), Expected(2500, -6, 180)},
        {Expected(199999.5, 0, 359.5), Expected(2500, -6, 180)},
        {Expected(199999.5, 0, 359.5), Expected(2500, -40, 180)},
    };
    for (bool shortPath : {false, true}) {
        SCOPED_TRACE(shortPath ? "short carrier path" : "full cycle");
        gen->SetCarrierWithoutReset(shortPath);
        Cycle([&] {
            A().Set_sinFrequency(startA);
            B().Set_sinFrequency(startB);
        });
        played.clear();
        ended = 0;
        Start(list);
        Run(2000);
        ASSERT_EQ(Rows(), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(player.Playing());
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(played[i].ch[0], want[i][0]) << "row " << i;
            EXPECT_EQ(played[i].ch[1], want[i][1]) << "row " << i;
            // Only carrier frames and the DDS update on the short path.
            if (shortPath) {
                EXPECT_LE(played[i].frames, 7u) << "row " << i;
            }
        }
        for (std::size_t i = 0; i + 1 < 5; ++i) {
            const uint32_t took = played[i].frames * TZyGen4::kCmdPauseMs;
            const uint32_t startNow = played[i].end - took;
            const uint32_t startNext =
                played[i + 1].end - played[i + 1].frames * TZyGen4::kCmdPauseMs;
            const double hold = std::max(list.DwellAt(i), double(took));
            EXPECT_EQ(startNext - startNow, hold) << "row " << i;
            EXPECT_EQ(player.EffectiveDwellMs(i), hold) << "row " << i;
        }
        // The last row holds its dwell from the end of its update.
        EXPECT_EQ(
            player.ElapsedMs(),
            played[4].end + 250.0 - (played[0].end - played[0].frames * TZyGen4::kCmdPauseMs));
        EXPECT_EQ(sim.ProtocolErrorCount(), 0u) << Report();
    }
}

// Passes and directions: the rows in order, the turning rows once. The run
// ends after the last row's dwell; its remaining time, at the start and
// during the run, says when (each row's own dwell, longer than its update).
TEST_F(StepPlayerTest, CountAndDirectionGiveTheRowOrderAndTheRemainingTime) {
    gen->SetCarrierWithoutReset(true);  // every row the same two frames, 40 ms
    struct {
        std::size_t rows, count;
        bool upDown;
        std::vector<std::size_t> order;
    } cases[] = {
        {3, 1, false, {0, 1, 2}},
        {3, 2, false, {0, 1, 2, 0, 1, 2}},
        {3, 1, true, {0, 1, 2, 1, 0}},
        {3, 2, true, {0, 1, 2, 1, 0, 1, 2, 1, 0}},
        {4, 3, true, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0}},
        {2, 2, true, {0, 1, 0, 1, 0}},
        {1, 3, true, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, count " + std::to_string(c.count) +
                     (c.upDown ? ", up and down" : ""));
        played.clear();
        ended = 0;
        Cycle([&] { A().Set_sinFrequency(123); });
        // Row i: 1000 kHz × (i + 1) for 100 ms × (i + 1).
        std::vector<TCells> rows;
        for (std::size_t i = 0; i < c.rows; ++i)
            rows.push_back({100.0 * double(i + 1), 1000.0 * double(i + 1)});
        double dwells = 0;
        for (std::size_t row : c.order) dwells += 100.0 * double(row + 1);
        Start(ListOf(rows), {c.count, c.upDown});
        EXPECT_EQ(player.StepsTotal(), c.order.size());
        // The first update, then the dwells; a repeated lone row sends nothing.
        const double whole = c.rows > 1 ? 40 + dwells : dwells;
        if (c.rows > 1) {
            EXPECT_EQ(*player.RemainingMs() + player.ElapsedMs(), whole);
            Run(250);
            EXPECT_EQ(*player.RemainingMs() + player.ElapsedMs(), whole);
        }
        Run(static_cast<uint32_t>(dwells) + 100);
        EXPECT_EQ(Rows(), c.order);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(player.StepsDone(), c.order.size());
        EXPECT_EQ(player.ElapsedMs(), whole);
        EXPECT_EQ(player.RemainingMs(), 0.0);
        for (const TPlayed& p : played)
            EXPECT_EQ(p.ch[0].freq, Expected(1000.0 * double(p.row + 1), 0, 0).freq);
    }
}

// A first row the instrument already runs sends nothing and takes no time;
// the rows to come are then estimated by the first update that took time.
TEST_F(StepPlayerTest, AFirstRowThatSendsNothingIsNoEstimate) {
    gen->SetCarrierWithoutReset(true);  // every row that sends: 40 ms
    Start(ListOf({{100.0, 123.0}, {100.0, 1000.0}, {0.0, 2000.0}, {0.0, 3000.0}}));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].frames, 0u);
    Run(100);
    ASSERT_EQ(played.size(), 2u);
    // 60 ms of the second row's dwell left, then two rows of 40 ms: with the
    // silent first row as the estimate it would read 100.
    EXPECT_GE(*player.RemainingMs(), 160.0);
}

// Until stopped: the passes go on; Stop ends the run at once, leaving the
// last row's values and sending nothing more.
TEST_F(StepPlayerTest, UntilStoppedRunsOnAndStopLeavesTheLastRow) {
    gen->SetCarrierWithoutReset(true);
    Start(FrequencyRamp(2, 50), {0, false});
    EXPECT_EQ(player.StepsTotal(), 0u);
    EXPECT_FALSE(player.RemainingMs());
    Run(2000);
    EXPECT_GT(played.size(), 20u);
    EXPECT_TRUE(player.Playing());
    EXPECT_EQ(ended, 0);
    const TWire last = Wire(0);
    EXPECT_EQ(last, played.back().ch[0]);
    const uint64_t frames = sim.FrameCount();
    player.Stop();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(A().Frequency(), 1000.0 * double(player.Row() + 1));
    Run(1000);
    EXPECT_EQ(sim.FrameCount(), frames);
    EXPECT_EQ(Wire(0), last);
    player.Stop();
    EXPECT_EQ(ended, 1);
}

// A pause keeps the row and freezes the clock; the dwell goes on from where
// it stopped.
TEST_F(StepPlayerTest, PauseHoldsTheRowAndTheDwellResumes) {
    gen->SetCarrierWithoutReset(true);
    Start(FrequencyRamp(3, 300));
    const uint32_t first = played[0].end;
    Run(100);
    player.Pause();
    EXPECT_TRUE(player.Paused());
    EXPECT_TRUE(player.Playing());
    const double elapsed = player.ElapsedMs();
    const double remaining = *player.RemainingMs();
    Run(5000);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(player.ElapsedMs(), elapsed);
    EXPECT_EQ(player.RemainingMs(), remaining);
    player.Resume();
    Run(500);
    ASSERT_GE(played.size(), 2u);
    // 300 ms between the rows, 5000 of them paused.
    EXPECT_EQ(played[1].end - first, 300u + 5000u);
    Run(1000);
    EXPECT_EQ(Rows(), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(ended, 1);
}

// A list that cannot play is refused before anything is sent.
TEST_F(StepPlayerTest, RefusesBadListsEmptyListsAndNoLink) {
    const uint64_t frames = sim.FrameCount();
    auto fault = player.Start(ListOf({{100.0, 1000.0}, {100.0, 300000.0}}), {});
    ASSERT_TRUE(fault);
    EXPECT_EQ(StepFaultTextEnglish(*fault),
              "row 2, column 2 (A frequency): 300000 kHz out of range 0..200000");
    fault = player.Start(TStepList{}, {});
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, TStepFault::fkEmpty);
    gen->SetActive(false);
    const uint64_t afterReset = sim.FrameCount();
    EXPECT_GT(afterReset, frames);  // the disconnect's reset
    fault = player.Start(FrequencyRamp(2, 10), {});
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, TStepFault::fkNotConnected);
    EXPECT_EQ(sim.FrameCount(), afterReset);
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(ended, 0);
}

// A transfer that fails stops the run and reaches whoever ran the timer; a
// link closed during the run stops it too.
TEST_F(StepPlayerTest, AFailedTransferOrALostLinkStopsTheRun) {
    gen->SetCarrierWithoutReset(true);
    Start(FrequencyRamp(4, 100));
    sim.FailWrite(sim.WriteCount() + 3);  // in the row after next
    Run(100);
    EXPECT_THROW(Run(100), Exception);
    EXPECT_FALSE(player.Playing());
    EXPECT_TRUE(player.Failed());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Rows(), (std::vector<std::size_t>{0, 1}));
    Run(1000);
    EXPECT_EQ(played.size(), 2u);

    if (!gen->GetActive()) gen->SetActive(true);
    played.clear();
    Start(FrequencyRamp(4, 100));
    Run(100);
    gen->SetActive(false);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(player.Failed());
    Run(1000);
    EXPECT_EQ(played.size(), 2u);
}

// A channel whose output is off stays off while the rows set its carrier.
TEST_F(StepPlayerTest, AnOutputThatIsOffStaysOff) {
    Cycle([&] { B().SetMode(ZGMdC_off); });
    for (bool shortPath : {false, true}) {
        gen->SetCarrierWithoutReset(shortPath);
        played.clear();
        Start(ListOf({{10.0, 1000.0, {}, {}, 3000.0}, {10.0, 2000.0, {}, {}, 4000.0, -3.0}}));
        Run(500);
        ASSERT_EQ(played.size(), 2u);
        for (const TPlayed& p : played) {
            EXPECT_TRUE(p.ch[0].output);
            EXPECT_FALSE(p.ch[1].output);
        }
        EXPECT_EQ(B().Mode(), ZGMdC_off);
        EXPECT_EQ(B().Frequency(), 4000.0);
        EXPECT_TRUE(player.Drives(1));
    }
    EXPECT_FALSE(player.Drives(2));
    Start(FrequencyRamp(1, 0));
    EXPECT_TRUE(player.Drives(0));
    EXPECT_FALSE(player.Drives(1));
}

// The whole run is one step of the set-up history: one undo brings the
// set-up before it back to the model and the instrument, one redo the last
// row's.
TEST_F(StepPlayerTest, OneUndoRestoresTheSetUpBeforeTheRun) {
    TZyGen4SetupHistory history(*gen);
    player.SetHistory(&history);
    Cycle([&] { A().Set_sinFrequency(777); });
    const std::size_t steps = history.Steps().size();
    const TWire before = Wire(0);
    // A run that ends on the set-up it began with leaves no step (its rows
    // stay below the sweep's top, which a higher carrier would raise).
    Start(ListOf({{20.0, 500.0}, {20.0, 777.0}}));
    Run(500);
    ASSERT_FALSE(player.Playing());
    EXPECT_EQ(history.Steps().size(), steps);
    EXPECT_EQ(history.Position(), steps - 1);
    for (bool shortPath : {false, true}) {
        SCOPED_TRACE(shortPath ? "short carrier path" : "full cycle");
        gen->SetCarrierWithoutReset(shortPath);
        Start(FrequencyRamp(5, 20), {2, true});
        Run(1000);
        ASSERT_FALSE(player.Playing());
        EXPECT_EQ(history.Steps().size(), steps + 1);
        EXPECT_EQ(A().Frequency(), 1000.0);
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(A().Frequency(), 777.0);
        EXPECT_EQ(Wire(0), before);
        ASSERT_TRUE(history.Redo());
        EXPECT_EQ(A().Frequency(), 1000.0);
        EXPECT_EQ(Wire(0).freq, Expected(1000, 0, 0).freq);
        ASSERT_TRUE(history.Undo());
    }
    // After the run, changes are steps of their own again.
    Cycle([&] { A().Set_sinFrequency(888); });
    Cycle([&] { A().Set_sinFrequency(999); });
    EXPECT_EQ(history.Steps().size(), steps + 2);
}

}  // namespace
