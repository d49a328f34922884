/*
 * Checks the update cycle that sends a generator's whole set-up to the instrument as six-byte
 * frames, recorded by the fixture's driver. Each cycle starts with the reset frame, then sends the
 * active channels' frames in a fixed order. With AutoUpdate on, changes start a cycle; with it off
 * they wait for the next one, and nothing goes out while the generator is inactive. Also covered:
 * the clock multiplier and reference rules, a link failure stopping the cycle where it happens,
 * and skipping cycles that would resend an unchanged set-up.
 */
#include <functional>
#include <string>
#include <vector>

#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "platform/Exceptions.h"
#include "tests/fixtures/GenFixture.h"

using Wire = std::vector<std::string>;

TEST_F(GenFixture, BothChannelsGeneratingSendTenFramesWithTheirPauses) {
    Connect();
    // Start tick, to show that the cycle pauses between frames rather than sending them back to
    // back.
    const uint32_t t0 = ticks.GetTickCount();
    const Wire frames = Cycle([&] {
        A().SetMode(ZGMdC_gen);
        B().SetMode(ZGMdC_gen);
    });
    EXPECT_EQ(frames, (Wire{"F0 00 00 00 00 00", "F1 00 00 00 00 00", "04 00 A3 D7 0A 00",
                            "02 3F FF 00 00 00", "05 00 00 00 00 00", "F9 00 00 00 00 00",
                            "14 00 A3 D7 0A 00", "12 3F FF 00 00 00", "15 00 00 00 00 00",
                            "7F 00 00 00 00 00"}));
    // The ten frames take at least 200 ticks of the fixture's clock.
    EXPECT_GE(ticks.GetTickCount() - t0, 200u);
}

// With A off, B's block follows the reset directly and still ends with the 7F frame that closes
// the pair.
TEST_F(GenFixture, ChannelBAloneIsTheFirstOfThePair) {
    Connect();
    const Wire frames = Cycle([&] {
        B().SetMode(ZGMdC_gen);
        B().Set_sinFrequency(10000);
        B().Set_sinAmplitude(50);
        B().SetPhase(90);
    });
    EXPECT_EQ(frames, (Wire{"F0 00 00 00 00 00", "F9 00 00 00 00 00", "14 06 66 66 66 00",
                            "12 1F FF 00 00 00", "15 10 00 00 00 00", "7F 00 00 00 00 00"}));
}

TEST_F(GenFixture, OffChannelsGetOnlyTheResetAndTheClockMultiplier) {
    int after = 0;
    Listen(gen->AfterUpdate, [&](TZyGen4* sender) {
        EXPECT_EQ(sender, gen.get());
        ++after;
    });
    gen->UpdateMode();  // inactive: nothing
    EXPECT_EQ(after, 0);
    Connect();
    // Connecting runs one cycle by itself.
    EXPECT_EQ(after, 1);
    gen->UpdateMode();
    // With both channels off, only the reset goes out, and AfterUpdate still fires for the
    // completed cycle.
    EXPECT_EQ(Frames(), Wire{"F0 00 00 00 00 00"});
    EXPECT_EQ(after, 2);

    driver.Clear();
    gen->SetUseExtRefFreq(true);  // runs a cycle
    // The clock frame carries the scale, still the default 16, which is 0x10.
    EXPECT_EQ(Frames(), (Wire{"F0 00 00 00 00 00", "E5 10 00 00 00 00"}));
    gen->SetFreqScale(200);  // no cycle; it goes out next time
    gen->SetFreqScale(300);  // more than its byte holds: dropped
    gen->UpdateMode();
    // 200 is 0xC8; the rejected 300 left it in place.
    EXPECT_EQ(Frames().back(), "E5 C8 00 00 00 00");
}

TEST_F(GenFixture, ClockFollowsTheReferenceOnlyWhenExternal) {
    gen->SetRefFreq(30);
    gen->SetFreqScale(10);
    // With the internal reference both setters are ignored and the fixed 25 and 16 remain.
    EXPECT_EQ(gen->RefFreq(), 25.0);
    EXPECT_EQ(gen->FreqScale(), 16);
    gen->SetUseExtRefFreq(true);
    gen->SetRefFreq(30);
    gen->SetFreqScale(10);
    // External reference: 30 times 10 gives 300.
    EXPECT_EQ(gen->GenFreq(), 300.0);
    gen->SetFreqScale(3);
    // A scale of 3 is not kept; it reads back as 0.
    EXPECT_EQ(gen->FreqScale(), 0);
    gen->SetUseExtRefFreq(false);
    // Leaving the external reference restores 25 and 16, so GenFreq is 25 × 16 = 400.
    EXPECT_EQ(gen->RefFreq(), 25.0);
    EXPECT_EQ(gen->FreqScale(), 16);
    EXPECT_EQ(gen->GenFreq(), 400.0);
}

TEST_F(GenFixture, LinkErrorStopsTheCycleWhereItHappens) {
    Connect();
    gen->SetAutoUpdate(false);
    A().SetMode(ZGMdC_gen);
    B().SetMode(ZGMdC_gen);
    int errors = 0, after = 0;
    Listen(gen->OnFTError, [&](TZyGen4*) { ++errors; });
    Listen(gen->AfterUpdate, [&](TZyGen4*) { ++after; });
    driver.Clear();
    driver.ShortWrite(driver.WriteCount() + 4);  // channel A's amplitude
    EXPECT_THROW(gen->SetAutoUpdate(true), Exception);
    // Sending stops at the failed frame: the reset and channel A's first three frames, the last
    // being the short write.
    EXPECT_EQ(Frames().size(), 4u);
    EXPECT_EQ(errors, 1);
    // The error is reported once through OnFTError, AfterUpdate does not fire, the generator stays
    // active and A keeps its frequency of 1000.
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(gen->GetActive());
    EXPECT_EQ(A().Frequency(), 1000);
}

TEST_F(GenFixture, AutoUpdateOffCollectsChangesIntoOneCycle) {
    Connect();
    int after = 0;
    Listen(gen->AfterUpdate, [&](TZyGen4*) { ++after; });
    gen->SetAutoUpdate(false);
    A().SetMode(ZGMdC_gen);
    A().Set_sinFrequency(2000);
    A().SetPhase(45);
    EXPECT_EQ(after, 0);
    // With AutoUpdate off the setters send nothing and fire no AfterUpdate.
    EXPECT_TRUE(Frames().empty());
    gen->SetAutoUpdate(true);
    // Turning it on sends all three changes in a single cycle.
    EXPECT_EQ(after, 1);
    gen->SetAutoUpdate(true);  // unchanged
    EXPECT_EQ(after, 1);
}

TEST_F(GenFixture, DuplexOptionReappliesOnlyWhenBothChannelsModulate) {
    Connect();
    gen->Options()->SetEnableDuplexIntMod(true);  // A and B off: no cycle
    EXPECT_TRUE(Frames().empty());
    gen->SetAutoUpdate(false);
    A().SetMode(ZGMdC_IntModulation);
    B().SetMode(ZGMdC_IntModulation);
    // Turning AutoUpdate on again sends both modulating channels.
    gen->SetAutoUpdate(true);
    driver.Clear();
    // With both channels in internal modulation, clearing the option runs a cycle at once.
    gen->Options()->SetEnableDuplexIntMod(false);
    ASSERT_FALSE(Frames().empty());
    EXPECT_EQ(Frames().front(), "F0 00 00 00 00 00");
    EXPECT_FALSE(gen->Options()->EnableDuplexIntMod());
}

TEST_F(GenFixture, BothChannelsFromInputOneDrivenByChannelA) {
    Connect();
    const Wire frames = Cycle([&] { B().SetMode(ZGMdC_ExtModulationAB1); });
    // Setting B to this mode puts A into it too, and the cycle sends B's block, then A's, then two
    // more frames.
    ASSERT_EQ(A().Mode(), ZGMdC_ExtModulationAB1);
    EXPECT_EQ(frames, (Wire{"F0 00 00 00 00 00", "F9 00 00 00 00 00", "14 00 A3 D7 0A 00",
                            "12 3F FF 00 00 00", "15 00 00 00 00 00", "F1 00 00 00 00 00",
                            "04 00 A3 D7 0A 00", "02 3F FF 00 00 00", "05 00 00 00 00 00",
                            "29 00 A3 D7 0A 00", "B2 00 03 00 00 00"}));
}

TEST_F(GenFixture, ModesGoOutInTheCycleOrder) {
    Connect();
    const Wire frames = Cycle([&] {
        A().SetMode(ZGMdC_DDSMod);  // keying comes after plain generation
        B().SetMode(ZGMdC_gen);
    });
    ASSERT_GE(frames.size(), 8u);
    EXPECT_EQ(frames[0], "F0 00 00 00 00 00");
    EXPECT_EQ(frames[1], "F9 00 00 00 00 00");
    // B's generating block and its closing 7F come first; A's keying block starts after them, at
    // index 6.
    EXPECT_EQ(frames[5], "7F 00 00 00 00 00");
    EXPECT_EQ(frames[6], "F1 00 00 00 00 00");
}

// A change that starts a cycle by itself sends nothing when the instrument
// already runs the set-up; the operator's re-send and a new link always send
// the whole cycle.
TEST_F(GenFixture, OnlyAChangeStartsACycleByItself) {
    Connect();
    // A baseline the instrument already runs, so that each case is judged against it.
    Cycle([&] {
        A().SetMode(ZGMdC_gen);
        B().SetMode(ZGMdC_LFM);
        B().LFM()->SetFreqTop(2000);
    });
    struct Case {
        const char* what;
        std::function<void()> action;
        bool sends;
    };
    const Case cases[] = {
        {"the same value", [&] { A().Set_sinFrequency(A().Frequency()); }, false},
        {"a batch that changes nothing",
         [&] {
             // Two changes inside a suspended batch that end where they began leave the set-up
             // unchanged.
             TZyGen4AutoUpdateSuspend batch(*gen);
             A().Set_sinAmplitude(50);
             A().Set_sinAmplitude(100);
             batch.Restore();
         },
         false},
        {"AutoUpdate off and on",
         [&] {
             gen->SetAutoUpdate(false);
             gen->SetAutoUpdate(true);
         },
         false},
        {"a real change", [&] { B().LFM()->SetFreqTop(3000); }, true},
        {"the operator's re-send", [&] { gen->UpdateMode(); }, true},
        {"a new link",
         [&] {
             // Dropping and re-making the link sends the full cycle even though nothing changed.
             gen->SetActive(false);
             driver.Clear();
             gen->SetActive(true);
         },
         true},
    };
    // The cases run in order on the same generator, each starting from the state the previous one
    // left.
    for (const Case& c : cases) {
        driver.Clear();
        c.action();
        EXPECT_EQ(!Frames().empty(), c.sends) << c.what;
        if (c.sends) {
            EXPECT_EQ(Frames().front(), "F0 00 00 00 00 00") << c.what;
        }
    }
}
