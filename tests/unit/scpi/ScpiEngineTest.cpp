/*
 * Tests the SCPI engine against a generator model and a recording driver from ScpiFixture; Run
 * executes a message and returns its reply, and Errors and ErrorCodes read the engine's error
 * queue. A line of many settings costs one update cycle and queries send nothing. Link failures
 * become -240 errors that close the link, and SYSTem:CONNect ON recovers it. Echoed client bytes
 * come back as printable ASCII, *RST restores start values, and mode commands set channel A's mode
 * and engine type.
 */
#include <gtest/gtest.h>

#include "gen4/ZyGen4StartValues.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4ExtModulation.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "props/PropertyTable.h"
#include "tests/unit/scpi/ScpiFixture.h"

namespace {

// Ten settings of both channels in one line.
const char* const kTenSettings =
    "OUTP1 ON;OUTP2 ON;SOUR1:FREQ 10 MHZ;POW -3;PHAS 45;:SOUR2:FREQ 20 MHZ;POW -6;PHAS 90;"
    ":SOUR1:FREQ 12 MHZ;:SOUR2:PHAS 30";

class ScpiCycle : public ScpiFixture {
  protected:
    // The frames the message sends, and those one cycle of the resulting
    // set-up sends.
    void ExpectOneCycle(const char* message) {
        // The frames the message sent are compared with those of one forced UpdateMode over the
        // same set-up; equal lists mean the message cost exactly one full cycle, and the non-empty
        // check keeps two empty lists from passing.
        gen->SetActive(true);
        const std::size_t before = driver.WritesHex().size();
        EXPECT_EQ(Run(message), "");
        EXPECT_EQ(Errors(), std::vector<std::string>());
        const std::vector<std::string> all = driver.WritesHex();
        const std::vector<std::string> sent(all.begin() + before, all.end());
        gen->UpdateMode();
        const std::vector<std::string> after = driver.WritesHex();
        const std::vector<std::string> cycle(after.begin() + all.size(), after.end());
        EXPECT_FALSE(cycle.empty());
        EXPECT_EQ(sent, cycle);
    }
};

TEST_F(ScpiCycle, TenSettingsInOneLineCostOneCycle) {
    ExpectOneCycle(kTenSettings);
    // The engine leaves AutoUpdate as it found it.
    EXPECT_TRUE(gen->AutoUpdate());
}

// With AutoUpdate off the line still gets its one cycle, and AutoUpdate is off again afterwards.
TEST_F(ScpiCycle, AHostWithoutAutomaticUpdateStillGetsOneCyclePerLine) {
    gen->SetAutoUpdate(false);
    ExpectOneCycle(kTenSettings);
    EXPECT_FALSE(gen->AutoUpdate());
}

TEST_F(ScpiCycle, QueriesSendNothingAndChangeNothing) {
    gen->SetActive(true);
    int changes = 0;
    engine.AfterChange = [&changes] { ++changes; };
    const int writes = driver.WriteCount();
    // Only the first nine characters are checked: frequency 1000000 Hz and output off; the
    // remaining answers vary.
    EXPECT_EQ(Run("FREQ?;OUTP?;*IDN?;SYST:PROP? \"ChB.LFM.Tinc0\";SYST:ERR?").substr(0, 9),
              "1000000;0");
    EXPECT_EQ(driver.WriteCount(), writes);
    EXPECT_EQ(changes, 0);
    Run("FREQ 2 MHZ;FREQ 3 MHZ");
    // Two settings in one message call AfterChange once.
    EXPECT_EQ(changes, 1);
}

TEST_F(ScpiCycle, AScriptThatTurnsAutomaticUpdateOffGetsNoCycle) {
    gen->SetActive(true);
    const int writes = driver.WriteCount();
    // AutoUpdate goes off earlier in the same line, so no frames are sent, yet the model takes the
    // frequency: 2 MHz is 2000 there, in kilohertz, while FREQ? answers in hertz.
    Run("SYST:PROP \"AutoUpdate\",0;:FREQ 2 MHZ");
    EXPECT_EQ(driver.WriteCount(), writes);
    EXPECT_FALSE(gen->AutoUpdate());
    EXPECT_EQ(A().Frequency(), 2000.0);
}

TEST_F(ScpiFixture, ALinkFailureIsAHardwareErrorWithTheLinksMessage) {
    gen->SetActive(true);
    // Makes the second write from now fail.
    driver.FailWrite(driver.WriteCount() + 2);
    EXPECT_EQ(Run("OUTP ON;*OPC?"), "1");
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("-240,\"Hardware error;", 0), 0u) << errors[0];
    // The error text goes on past the bare "Hardware error;" prefix, carrying the link's own
    // message.
    EXPECT_GT(errors[0].size(), std::string("-240,\"Hardware error;\"").size());
    // After the failure, settings and queries still work on the model.
    EXPECT_EQ(Run("FREQ 2 MHZ;FREQ?"), "2000000");
}

// Whatever a client sends, every byte that comes back is printable ASCII:
// bytes it echoes that are not are written as \xNN.
TEST_F(ScpiFixture, EchoesOfAClientsBytesArePrintableAscii) {
    // Bytes a client might send: 0xFF, an embedded NUL kept by the explicit length 18, UTF-8
    // Cyrillic, a tab and an escape sequence, and high bytes before a control byte.
    const std::string garbage[] = {
        std::string("FR\xFFQ 1"),
        std::string("SYST:PROP \"Ch\0A\x7F\",1", 18),
        "SYST:PROP \"\xD0\xA7\xD0\xB0\xD1\x81\xD1\x82\xD0\xBE\xD1\x82\xD0\xB0\",1",
        "FREQ 1\t2\x1B[0m",
        std::string("\x80\x81\xFE;*IDN\x01?"),
    };
    for (const std::string& line : garbage) {
        SCOPED_TRACE(line);
        Run(line);
        ASSERT_GT(engine.Errors().Count(), 0u);
        // Drains the queue with SYST:ERR?; the loop ends only because each query takes one error
        // off.
        while (engine.Errors().Count() > 0) {
            const std::string reply = engine.Execute("SYST:ERR?");
            // Every character but the last of each reply must be printable ASCII.
            for (std::size_t i = 0; i + 1 < reply.size(); ++i)
                EXPECT_TRUE(reply[i] >= 0x20 && reply[i] < 0x7F) << reply;
        }
    }
    Run("FR\xFFQ 1;SYST:PROP \"\xD0\xA7\t\",1");
    // 0xFF, each Cyrillic byte and the tab come back as \xNN escapes.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"-102,\"Syntax error;FR\\xFFQ\"",
                                                  "-224,\"Illegal parameter value;no property "
                                                  "\\xD0\\xA7\\x09\""}));
}

// A link that fails during a message is closed without a reset: the error
// names the transfer, the link reads as down, settings meanwhile go into the
// model, and SYSTem:CONNect ON opens the link again with the whole set-up.
TEST_F(ScpiFixture, AFailedLinkReadsAsDownAndConnectingAgainSendsTheSetUp) {
    gen->SetActive(true);
    int linkChanges = 0;
    Listen(gen->OnChangeActiveState, [&linkChanges](TZyGen4*) { ++linkChanges; });
    EXPECT_EQ(Run("OUTP ON;POW -6;AM ON;*OPC?"), "1");
    // The second write of the next message fails, part-way through its cycle.
    driver.FailWrite(driver.WriteCount() + 2);
    EXPECT_EQ(Run("FREQ 3 MHZ;*OPC?"), "1");
    EXPECT_EQ(Errors(), std::vector<std::string>{"-240,\"Hardware error;link failed writing a "
                                                 "command (FT_IO_ERROR), link closed\""});
    EXPECT_FALSE(driver.IsOpen());
    // The link going down is reported to the host once.
    EXPECT_EQ(linkChanges, 1);
    // While the link is down, SYST:CONN? reads 0, FREQ goes into the model, and the output still
    // reads on.
    EXPECT_EQ(Run("SYST:CONN?;:FREQ 5 MHZ;FREQ?;:OUTP?"), "0;5000000;1");
    EXPECT_EQ(Errors(), std::vector<std::string>());

    const std::size_t before = driver.WritesHex().size();
    EXPECT_EQ(Run("SYST:CONN ON;CONN?"), "1");
    EXPECT_EQ(Errors(), std::vector<std::string>());
    const std::vector<std::string> all = driver.WritesHex();
    const std::vector<std::string> sent(all.begin() + static_cast<long>(before), all.end());
    gen->UpdateMode();
    const std::vector<std::string> again = driver.WritesHex();
    // Reconnecting sends exactly one cycle of the whole set-up, as a forced UpdateMode does.
    EXPECT_EQ(sent,
              std::vector<std::string>(again.begin() + static_cast<long>(all.size()), again.end()));
    // The AM set before the failure is kept through it.
    EXPECT_EQ(A().Mode(), ZGMdC_IntModulation);
}

// Each kind of transfer has its own words.
TEST_F(ScpiFixture, ALinkFailureNamesTheTransfer) {
    gen->SetActive(true);
    Run("OUTP ON;POW -6;AM ON");
    // The cycle of this set-up, to find its data block.
    const std::size_t before = driver.WritesHex().size();
    Run("FREQ 2 MHZ");
    const std::vector<std::string> cycle = driver.WritesHex();
    std::size_t block = before;
    // Skips frames no longer than a six-byte command frame; the first longer one is taken as the
    // data block.
    while (block < cycle.size() && cycle[block].size() <= std::string("F0 00 00 00 00 00").size())
        ++block;
    ASSERT_LT(block, cycle.size());
    // The block's offset in the cycle, counted from the next write, makes that block fail in the
    // next cycle; this relies on FREQ 3 MHZ sending the same frame layout as FREQ 2 MHZ.
    driver.FailWrite(static_cast<int>(block - before) + driver.WriteCount() + 1);
    Run("FREQ 3 MHZ");
    EXPECT_EQ(Errors(), std::vector<std::string>{"-240,\"Hardware error;link failed writing a data "
                                                 "block (FT_IO_ERROR), link closed\""});

    // Reopens the link before the read failure is set up.
    Run("SYST:CONN ON");
    driver.FailRead(driver.ReadCount() + 1);
    Run("TUN:ADC?");
    EXPECT_EQ(Errors(), std::vector<std::string>{"-240,\"Hardware error;link failed reading "
                                                 "data (FT_IO_ERROR), link closed\""});
    EXPECT_EQ(Run("SYST:CONN?"), "0");
}

TEST_F(ScpiFixture, ConnectingWithoutAnInstrumentIsAHardwareError) {
    driver.FailOpen(FT_DEVICE_NOT_FOUND);
    // FT_Open fails, so the link stays down and a single -240 is queued.
    EXPECT_EQ(Run("SYST:CONN ON;CONN?"), "0");
    EXPECT_EQ(ErrorCodes(), std::vector<int>{-240});
}

TEST_F(ScpiFixture, ResetRestoresTheConstructorsValuesWithOutputsOff) {
    gen->SetActive(true);
    Run("OUTP1 ON;OUTP2 ON;SOUR2:SWE ON;:FREQ 12 MHZ;POW -10;AM:DEPT 30;:FSK:FREQ3 5 KHZ;"
        ":SYST:REF:EXT ON;FREQ 12 MHZ;MULT 8;:SYST:PROP \"ChB.Tuner.ADCTimerInterval\",77");
    ASSERT_EQ(Errors(), std::vector<std::string>());
    Run("*RST");
    EXPECT_EQ(Errors(), std::vector<std::string>());
    TZyGen4& defaults = ZyGen4StartValues();
    for (const auto& def : TPropertyTable::Instance().All()) {
        // Every writable property but Active and AutoUpdate must equal the generator's start
        // values.
        if (def.ReadOnly() || def.path == "Active" || def.path == "AutoUpdate") continue;
        EXPECT_TRUE(def.get(*gen).Equals(def.kind, def.get(defaults))) << def.path;
    }
    EXPECT_EQ(A().Mode(), ZGMdC_off);
    EXPECT_EQ(B().Mode(), ZGMdC_off);
    // The sweep set before *RST is gone: turning the output on brings up neither sweep nor tuning.
    EXPECT_EQ(Run("OUTP ON;SWE?;TUN?"), "0;0");
}

// The mode a line of commands leaves channel A in, and the answer of its
// queries.
struct ModeCase {
    // The line run on a fresh, active generator.
    const char* message;
    TZyGen4ModesCommon mode;
    TZyGen4AFPModes type;  // of the mode's engine, where it has one
    const char* response;
};

// Names each parameter value by its message in test output.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.message;
}

class ScpiModes : public ScpiFixture, public ::testing::WithParamInterface<ModeCase> {};

// Rows of note: AM ON with the output off leaves the mode off though AM? reads 1, and turning the
// output on then applies it. A sweep comes back after the output goes off and on. PSK ON replaces
// FSK. Setting ChA.Mode directly leaves AM unselected.
const ModeCase kModeCases[] = {
    {"OUTP ON", ZGMdC_gen, ZGAFPms_freq, ""},
    {"OUTP ON;POW -6;AM ON;AM?;FM?;AM:SOUR?", ZGMdC_IntModulation, ZGAFPms_ampl, "1;0;INT"},
    {"OUTP ON;FM:SOUR EXT;FM ON;FM?;FM:SOUR?", ZGMdC_ExtModulation, ZGAFPms_freq, "1;EXT"},
    {"OUTP ON;PM ON;PM:SOUR EXT;PM:SOUR?", ZGMdC_ExtModulation, ZGAFPms_phase, "EXT"},
    {"OUTP ON;PM:SOUR EXT;PM ON;PM:SOUR INT", ZGMdC_IntModulation, ZGAFPms_phase, ""},
    {"OUTP ON;AM ON;AM OFF;AM?", ZGMdC_gen, ZGAFPms_freq, "0"},
    {"AM ON;AM?;OUTP?", ZGMdC_off, ZGAFPms_freq, "1;0"},
    {"AM ON;POW -6;OUTP ON", ZGMdC_IntModulation, ZGAFPms_ampl, ""},
    {"OUTP ON;SWE ON;OUTP OFF;SWE?", ZGMdC_off, ZGAFPms_freq, "1"},
    {"OUTP ON;SWE ON;OUTP OFF;OUTP ON", ZGMdC_LFM, ZGAFPms_freq, ""},
    {"OUTP ON;FSK ON;FSK?;PSK?", ZGMdC_DDSMod, ZGAFPms_freq, "1;0"},
    {"OUTP ON;FSK ON;PSK ON;FSK?;PSK?", ZGMdC_DDSMod, ZGAFPms_phase, "0;1"},
    {"OUTP ON;TUN ON;TUN?;SWE?", ZGMdC_tuning, ZGAFPms_freq, "1;0"},
    {"OUTP ON;SYST:PROP \"ChA.Mode\",ZGMdC_ExtModulationA12;:AM:SOUR?;AM?", ZGMdC_ExtModulationA12,
     ZGAFPms_freq, "INT;0"},
};

TEST_P(ScpiModes, SwitchTheChannelsMode) {
    const ModeCase& c = GetParam();
    gen->SetActive(true);
    EXPECT_EQ(Run(c.message), c.response);
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(A().Mode(), c.mode);
    // Channel B stays off in every row.
    EXPECT_EQ(B().Mode(), ZGMdC_off);
    switch (c.mode) {
        case ZGMdC_IntModulation:
            EXPECT_EQ(A().IntModulation()->Type(), c.type);
            break;
        case ZGMdC_ExtModulation:
            EXPECT_EQ(A().ExtModulation()->Type(), c.type);
            break;
        case ZGMdC_DDSMod:
            EXPECT_EQ(A().DDSMod()->Type(), c.type);
            break;
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ScpiModes, ::testing::ValuesIn(kModeCases));

// The engine listens beside the host, never in its place: both hear a
// rejection during a message (the host can tell by InMessage), and only the
// host hears one outside it.
TEST_F(ScpiFixture, TheHostsListenersStayAndTheEngineReportsOnlyItsMessages) {
    std::vector<bool> hostHeard;  // whether a message was running
    Listen(gen->OnParamValueError, [&](TZyGen4Channel*, TZyGen4Parameters, double*) {
        hostHeard.push_back(engine.InMessage());
    });
    // A rejection during a message is queued as -222, and the host hears it with InMessage true.
    Run("SYST:PROP \"ChA.Frequency\",300000");
    EXPECT_EQ(ErrorCodes(), std::vector<int>{-222});
    A().Set_sinFrequency(300000);
    // Outside a message the host still hears it, but the engine queues nothing.
    EXPECT_TRUE(ErrorCodes().empty());
    EXPECT_EQ(hostHeard, (std::vector<bool>{true, false}));
}

TEST_F(ScpiFixture, ASilentRefusalNamesTheValueKept) {
    // Values refused without an error of their own are reported as -224, naming the value kept.
    Run("SYST:PROP \"ChA.Amplitude\",0;PROP \"RefFreq\",10");
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "-224,\"Illegal parameter value;ChA.Amplitude=0 was not taken; "
                            "ChA.Amplitude stays 100\"",
                            "-224,\"Illegal parameter value;RefFreq=10 was not taken; RefFreq "
                            "stays 25\"",
                        }));
}

// A message that changes nothing sends nothing; SYSTem:UPDate sends the whole
// set-up all the same.
TEST_F(ScpiFixture, AMessageThatChangesNothingSendsNothing) {
    Run("SYST:CONN ON;:OUTP1 ON;:SOUR1:FREQ 10 MHZ");
    // Forgets the frames sent so far, so the checks below see only what the next messages send.
    driver.Clear();
    Run("SOUR1:FREQ 10 MHZ;:OUTP1 ON");
    EXPECT_TRUE(driver.WritesHex().empty());
    Run("SYST:UPD");
    ASSERT_FALSE(driver.WritesHex().empty());
    // SYST:UPD sends the whole set-up even though nothing changed, beginning with this frame.
    EXPECT_EQ(driver.WritesHex().front(), "F0 00 00 00 00 00");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
