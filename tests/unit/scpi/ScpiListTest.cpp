// The LIST subsystem: columns of carrier values per channel, the dwell, count
// and direction, played by FREQuency:MODE LIST, and *OPC? answering once a
// finite list has played.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelB.h"
#include "scpi/ScpiEngine.h"
#include "sim/VirtualInstrument.h"
#include "steps/StepPlayer.h"
#include "tests/fixtures/GeneratorOn.h"

namespace {

// A SCPI engine with a list player over a generator on the virtual instrument,
// connected, both outputs on.
class ScpiList : public GeneratorOn<TVirtualInstrument> {
  protected:
    // Both outputs go on before any test runs, so each one starts connected with channels A and B
    // live; the empty answer shows that no query in the message was answered.
    void SetUp() override {
        engine.SetStepPlayer(&player);
        gen->SetActive(true);
        EXPECT_EQ(Run("OUTP1 ON;OUTP2 ON"), "");
    }
    // The engine loses its player before the base fixture's own teardown runs.
    void TearDown() override {
        engine.SetStepPlayer(nullptr);
        GeneratorOn::TearDown();
    }

    // The response keeps its trailing newline, so each expected answer below ends in "\n".
    std::string Run(const std::string& message) { return engine.Execute(message); }
    // Drains the queue with Next until Count is zero, so each check sees only the entries left
    // since the last drain.
    std::vector<std::string> Errors() {
        std::vector<std::string> all;
        while (engine.Errors().Count() > 0) all.push_back(engine.Errors().Next());
        return all;
    }
    // Lets `ms` pass, on the tick source and the timers alike.
    void Play(uint32_t ms) {
        // Both clocks step one millisecond at a time, so a timer falling due partway through, such
        // as a 2 s dwell, fires at its own millisecond and not at the end; Play(3000) makes 3000
        // such steps.
        for (uint32_t i = 0; i < ms; ++i) {
            ticks.Advance(1);
            timers.Advance(1);
        }
    }
    // Channel A's frequency on the instrument, in Hz rounded to the nearest.
    long long SimFreqA() {
        // The channel's frequency code is turned into hertz and rounded, so it compares as a whole
        // number such as 3000000.
        return std::llround(sim.State().FrequencyHz(sim.State().ch[0].freqCode));
    }

    TVirtualInstrument& sim = driver;
    // The player runs on the same tick source and timers that Play advances, so test time alone
    // drives the rows.
    TStepPlayer player{*gen, timers, ticks};
    TScpiEngine engine{*gen, {"ZyPanel", "TAYRA-9", "0", "1.2.3"}};
};

// The cases run in order on one engine, and a refused case's answer is the value left by the cases
// before it; for example, "LIST:FREQ 5 MHZ,300 MHZ" still reads back the first case's three
// points.
TEST_F(ScpiList, ColumnsAndSettingsReadBackOrAreRefusedWhole) {
    struct TCase {
        const char* set;
        const char* query;
        const char* answer;  // after the setting, whether or not it was refused
        const char* error;   // the queue's entry, "" for none
    };
    const TCase cases[] = {
        {"LIST:FREQ 1 MHZ,2.5MHZ,300 KHZ", "LIST:FREQ?", "1000000,2500000,300000", ""},
        {"SOUR2:LIST:POW -3,-6.5,MAX", "SOUR2:LIST:POW?", "-3,-6.5,0", ""},
        {"SOUR2:LIST:PHAS 0,90 DEG,359.5", "SOUR2:LIST:PHAS?", "0,90,359.5", ""},
        {"LIST:DWEL 10 MS", "LIST:DWEL?", "0.01", ""},
        {"LIST:DWEL 1,2 MS,3 US", "LIST:DWEL?", "1,0.002,3e-06", ""},
        {"LIST:COUN 3", "LIST:COUN?", "3", ""},
        {"LIST:COUN INF", "LIST:COUN?", "9.9E+37", ""},
        {"LIST:COUN 9.9E37", "LIST:COUN?", "9.9E+37", ""},
        {"LIST:DIR UPD", "LIST:DIR?", "UPD", ""},
        {"LIST:DIR UP", "LIST:DIR?", "UP", ""},
        // A refused value names its point and leaves the column as it was.
        {"LIST:FREQ 5 MHZ,300 MHZ", "LIST:FREQ?", "1000000,2500000,300000",
         "-222,\"Data out of range;ChA.Frequency list point 2 300000000\""},
        {"SOUR2:LIST:POW -1,-2,0.5", "SOUR2:LIST:POW?", "-3,-6.5,0",
         "-222,\"Data out of range;ChB.Amplitude list point 3 0.5\""},
        {"SOUR2:LIST:PHAS 360", "SOUR2:LIST:PHAS?", "0,90,359.5",
         "-222,\"Data out of range;ChB.Phase list point 1 360\""},
        {"LIST:FREQ 1 DB", "LIST:FREQ?", "1000000,2500000,300000",
         "-131,\"Invalid suffix;ChA.Frequency list point 1 DB\""},
        {"LIST:DWEL 1,-1", "LIST:DWEL?", "1,0.002,3e-06",
         "-222,\"Data out of range;list dwell point 2 -1\""},
        {"LIST:COUN 0", "LIST:COUN?", "9.9E+37", "-222,\"Data out of range;list count 0\""},
        {"LIST:COUN 1.5", "LIST:COUN?", "9.9E+37",
         "-224,\"Illegal parameter value;list count 1.5\""},
        {"LIST:DIR DOWN", "LIST:DIR?", "UP", "-224,\"Illegal parameter value;list direction\""},
        {"LIST:FREQ", "LIST:FREQ?", "1000000,2500000,300000", "-109,\"Missing parameter\""},
        {"LIST:POIN 3", "LIST:POIN?", "3", "-100,\"Command error;query only\""},
    };
    for (const TCase& c : cases) {
        Run(c.set);
        EXPECT_EQ(Run(c.query), std::string(c.answer) + "\n") << c.set;
        const std::vector<std::string> errors = Errors();
        // An empty error string stands for an empty queue; any other string must be the only
        // entry.
        EXPECT_EQ(errors,
                  c.error[0] ? std::vector<std::string>{c.error} : std::vector<std::string>{})
            << c.set;
    }
    // Setting a column sends nothing to the instrument.
    EXPECT_EQ(Run("SOUR1:FREQ?;:SOUR2:POW?;:FREQ:MODE?"), "1000000;0;CW\n");
}

TEST_F(ScpiList, AListThatCannotPlayIsRefusedAndNothingStarts) {
    struct TCase {
        const char* lists;
        const char* error;
    };
    const TCase cases[] = {
        {"", "-200,\"Execution error;the list is empty\""},
        {"LIST:FREQ 1,2,3;POW -1,-2",
         "-221,\"Settings conflict;list lengths differ: SOUR1:LIST:FREQ 3, SOUR1:LIST:POW 2\""},
        {"LIST:FREQ 1,2;:SOUR2:LIST:PHAS 1,2;:LIST:DWEL 1,2,3",
         "-221,\"Settings conflict;list lengths differ: SOUR1:LIST:FREQ 2, SOUR2:LIST:PHAS 2, "
         "LIST:DWEL 3\""},
    };
    for (const TCase& c : cases) {
        // Each case starts from a reset with channel A's output on, so only the lists can make
        // FREQ:MODE LIST fail; the "" case leaves every column empty.
        Run("*RST;OUTP1 ON");
        Run(c.lists);
        // Channel A's frequency is recorded first, to show that the refused list sent no row.
        const long long before = SimFreqA();
        // With nothing started, *OPC? answers 1 at once and the mode reads back CW.
        EXPECT_EQ(Run("FREQ:MODE LIST;*OPC?;FREQ:MODE?"), "1;CW\n") << c.lists;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.lists;
        EXPECT_FALSE(player.Playing());
        EXPECT_EQ(SimFreqA(), before);
    }
    // One dwell is for every row; without the link nothing plays.
    Run("*RST;LIST:FREQ 1,2,3;DWEL 1");
    // Three frequency points and a single dwell count as three points, not as a length conflict.
    EXPECT_EQ(Run("LIST:POIN?"), "3\n");
    Run("SYST:CONN OFF;:FREQ:MODE LIST");
    EXPECT_EQ(Errors(), std::vector<std::string>{"-200,\"Execution error;not connected\""});
    EXPECT_FALSE(player.Playing());
}

TEST_F(ScpiList, OpcQueryAnswersOnceAFiniteListHasPlayedAndTheRestOfTheMessageRunsThen) {
    // Three rows played twice at 2 s each make six rows lasting 12 s, with rows starting at 0, 2,
    // 4 … 10 s.
    EXPECT_EQ(Run("LIST:FREQ 1 MHZ,2 MHZ,3 MHZ;:SOUR2:LIST:POW -9,-6,-3;PHAS 10,20,30;"
                  ":LIST:DWEL 2;COUN 2"),
              "");
    std::vector<long long> played;  // channel A on the wire after each row
    // The handle goes into listeners, so the subscription lasts until the fixture ends.
    listeners.push_back(player.RowPlayed.Add([&](std::size_t) { played.push_back(SimFreqA()); }));
    int shown = 0;
    engine.AfterChange = [&shown] { ++shown; };

    // *OPC? holds the message, so the queries after it get no answer yet; the first row plays as
    // the list starts.
    EXPECT_EQ(Run("FREQ:MODE LIST;*OPC?;:FREQ?;:SOUR2:PHAS?"), "");
    EXPECT_TRUE(engine.Waiting());
    EXPECT_EQ(played, std::vector<long long>{1000000});
    // Resume returns nothing while the list is still playing.
    EXPECT_EQ(engine.Resume(), "");
    Play(3000);
    EXPECT_EQ(engine.Resume(), "") << "a list of six 2 s rows is not over after 3 s";
    // After 3 s only the rows at 0 s and 2 s have played.
    EXPECT_EQ(played.size(), 2u);
    // 13 s in all is past the 12 s the list takes.
    Play(10000);
    // The held answers come in one line: 1 from *OPC?, then the last row's values, 3 MHz on
    // channel A and 30 on channel B's phase.
    EXPECT_EQ(engine.Resume(), "1;3000000;30\n");
    EXPECT_FALSE(engine.Waiting());
    EXPECT_EQ(played,
              (std::vector<long long>{1000000, 2000000, 3000000, 1000000, 2000000, 3000000}));
    EXPECT_EQ(shown, 6) << "the windows follow every row";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Run("FREQ:MODE?"), "CW\n");
    // The last row stays on the instrument.
    EXPECT_EQ(SimFreqA(), 3000000);
    // Channel B keeps the amplitude of its last POW point, -3.
    EXPECT_EQ(gen->ChB()->Amplitude(), StepLevelToAmplitude(-3));
}

TEST_F(ScpiList, UpAndDownPlaysBackWithoutRepeatingTheTurningRows) {
    // With a zero dwell, Play(10000) is far more than the nine rows need.
    Run("LIST:FREQ 1 MHZ,2 MHZ,3 MHZ;DWEL 0;COUN 2;DIR UPD");
    std::vector<long long> played;
    listeners.push_back(player.RowPlayed.Add([&](std::size_t) { played.push_back(SimFreqA()); }));
    // Only channel A has a column, so channel B's mode stays CW.
    EXPECT_EQ(Run("FREQ:MODE LIST;MODE?;:SOUR2:FREQ:MODE?"), "LIST;CW\n");
    Play(10000);
    // The first pass runs 1,2,3,2,1 and the second does not repeat the 1 it starts from, giving
    // 2,3,2,1: nine rows in all.
    EXPECT_EQ(played, (std::vector<long long>{1000000, 2000000, 3000000, 2000000, 1000000, 2000000,
                                              3000000, 2000000, 1000000}));
}

TEST_F(ScpiList, QueriesAnswerWhileAListPlaysAndCwStopsIt) {
    Run("LIST:FREQ 1 MHZ,2 MHZ;:SOUR2:LIST:FREQ 5 MHZ,6 MHZ;:LIST:DWEL 1;COUN INF");
    // Until stopped, *OPC? has nothing to wait for.
    EXPECT_EQ(Run("FREQ:MODE LIST;*OPC?;FREQ:MODE?;:SOUR2:FREQ:MODE?"), "1;LIST;LIST\n");
    Play(1100);
    // At 1.1 s the second row (played at 1 s) holds on both channels.
    EXPECT_EQ(Run("FREQ?;:SOUR2:FREQ?"), "2000000;6000000\n");
    Play(1000);
    // At 2.1 s the list has wrapped back to its first row.
    EXPECT_EQ(Run("FREQ?;*OPC?"), "1000000;1\n");
    // Setting channel B to CW stops the whole player, not only that channel.
    EXPECT_EQ(Run("SOUR2:FREQ:MODE CW;MODE?"), "CW\n");
    EXPECT_FALSE(player.Playing());
    Play(200);
    EXPECT_EQ(SimFreqA(), 1000000) << "the row in effect when it stopped stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScpiList, OpcAndWaiWaitToo) {
    // *ESR? is read first so that the event register starts at zero.
    Run("LIST:FREQ 1 MHZ,2 MHZ;DWEL 20 MS;*ESR?");
    EXPECT_EQ(Run("FREQ:MODE LIST;*OPC;*WAI;FREQ?"), "");
    // A new message arriving while one waits drops the waiting one, so its *OPC never sets the
    // operation-complete bit.
    EXPECT_EQ(Run("*ESR?"), "0\n") << "a host that runs a message meanwhile drops the waiting one";
    Run("FREQ:MODE LIST;*OPC");
    EXPECT_EQ(Run("*ESR?"), "0\n");
    Play(2000);
    // Two 20 ms rows are long over after 2 s, so *OPC sets bit 0 and *ESR? reads 1.
    EXPECT_EQ(Run("*ESR?"), "1\n");
    EXPECT_EQ(Run("FREQ:MODE LIST;*WAI;FREQ?"), "");
    Play(2000);
    // *WAI held FREQ? until the list ended, so Resume answers with the last row, 2 MHz.
    EXPECT_EQ(engine.Resume(), "2000000\n");
}

TEST_F(ScpiList, ResetStopsAndClearsTheListAndADisconnectStopsIt) {
    Run("LIST:FREQ 1 MHZ,2 MHZ;DWEL 1;COUN 5;DIR UPD;:FREQ:MODE LIST");
    EXPECT_TRUE(player.Playing());
    // The headers after LIST:POIN? stay in the LIST subsystem: no points, an empty frequency
    // column, dwell 0, count 1, direction UP.
    EXPECT_EQ(Run("*RST;FREQ:MODE?;LIST:POIN?;FREQ?;DWEL?;COUN?;DIR?"), "CW;0;;0;1;UP\n");
    EXPECT_FALSE(player.Playing());
    // A disconnect stops it too, as no failure.
    Run("LIST:FREQ 1 MHZ,2 MHZ;DWEL 1;:FREQ:MODE LIST");
    EXPECT_TRUE(player.Playing());
    Run("SYST:CONN OFF");
    EXPECT_FALSE(player.Playing());
    Play(3000);
    // Stopping by disconnect queues no error, even after 3 s more.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ScpiList, ALinkThatFailsWhileTheListPlaysIsAnErrorAndEndsTheWait) {
    Run("LIST:FREQ 1 MHZ,2 MHZ,3 MHZ;DWEL 10 MS");
    EXPECT_EQ(Run("FREQ:MODE LIST;*OPC?"), "");
    // Arms a failure for the write after the ones done so far, which lands on a row sent while
    // Play runs.
    sim.FailWrite(sim.WriteCount() + 1);
    try {
        Play(100);
    } catch (const std::exception&) {
        // The timer's host (the window's, zygen4's loop) reports it too.
    }
    EXPECT_FALSE(player.Playing());
    // The failed link ends the wait, so the held *OPC? answers 1.
    EXPECT_EQ(engine.Resume(), "1\n");
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // rfind at position 0 matches only at the start, so this checks the prefix of the error entry.
    EXPECT_EQ(errors[0].rfind("-240,\"Hardware error;link failed", 0), 0u) << errors[0];
}

}  // namespace
