/*
 * Tests the command frame and the link to the device. Channel A codes are translated to channel
 * B's, and payloads are packed into the fixed frame in both byte orders; the ADC read goes out as
 * one byte. An inactive generator stays silent, and the wait handler keeps being called when the
 * tick counter wraps. Write and read failures, a failed open or close, and destruction are each
 * checked for the events, exceptions, status and link state they leave behind. Most tests run
 * through the fixture's recording driver and fake ticks; the destructor tests build the generator
 * directly so they can watch its teardown.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/HexBytes.h"
#include "tests/fixtures/GenFixture.h"

using Wire = std::vector<std::string>;

// Channel A keeps each code as it is. Channel B gets the listed byte and an all-zero payload.
TEST(ZyGen4Cmd, ChannelBTranslationCoversEveryCode) {
    struct Row {
        TZyGen4Commands code;
        uint8_t b;
    };
    const Row rows[] = {
        {GC_ControlWord, 0x10},
        {GC_SetAmpl, 0x12},
        {GC_SetFreq, 0x14},
        {GC_SetPhase, 0x15},
        {GC_SetFreq2, 0x16},
        {GC_Aux7, 0x17},
        {GC_Aux8, 0x18},
        {GC_Aux9, 0x19},
        {GC_AuxA, 0x1A},
        {GC_LoadModTable, 0x21},
        {GC_SetCarrier, 0x2A},
        {GC_LoadKeyTable, 0x31},
        {GC_SelectKeySlot, 0x50},
        {GC_UpdateDDSs1, 0x7F},
        {GC_UpdateDDSs0, 0x80},
        {GC_TuneFreq, 0xE1},
        {GC_TuneAmpl, 0xE2},
        {GC_LFMStart, 0x83},
        {GC_TunePhase, 0xE4},
        {GC_LFMTimeInc, 0x85},
        {GC_LFMTimeDec, 0x86},
        {GC_IntModStart, 0x89},
        {GC_IntModStop, 0x8A},
        {GC_ExtModStart, 0x8D},
        {GC_ExtModDouble, 0x8F},
        {GC_ExtModA12, 0x91},
        {GC_IntModArm, 0x99},
        {GC_IntModDoubleStart, 0x9A},
        {GC_IntModDoubleStop, 0x9B},
        {GC_IntModDuplex, 0xB0},
        {GC_ExtModDuplex, 0xB2},
        {GC_ExtFreqScale, 0xE5},
        {GC_KeyExtTimes, 0xE6},
        {GC_Reset, 0xF0},
        {GC_OutputOn, 0xF9},
        {GC_OutputOff, 0xFA},
        {GC_ReadADC, 0xFD},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.code));
        const TZyGen4Cmd a(row.code, ZGCN_A);
        const TZyGen4Cmd b(row.code, ZGCN_B);
        EXPECT_EQ(a.Code, row.code);
        EXPECT_EQ(b.Code, row.b);
        EXPECT_EQ(b.Ch, ZGCN_B);
        EXPECT_THAT(b.Payload, ::testing::Each(0));
    }
    // No translated code falls into another translation step.
    for (int code = 0; code < 256; ++code) {
        // TranslateForB must leave its own output unchanged, so a B command translated again can
        // never turn into a third code.
        const uint8_t once = TZyGen4Cmd::TranslateForB(static_cast<uint8_t>(code));
        if (once != code) {
            EXPECT_EQ(TZyGen4Cmd::TranslateForB(once), once) << code;
        }
    }
}

TEST(ZyGen4Cmd, PayloadWritersPutMostSignificantByteFirst) {
    TZyGen4Cmd cmd(GC_SetFreq, ZGCN_A);
    // Put32 at byte 1 fills bytes 1 to 4 most significant first (01 02 A3 D7), and PutByte then
    // sets byte 5.
    cmd.Put32(1, 0x0102A3D7);
    cmd.PutByte(5, 0xEE);
    uint8_t wire[TZyGen4Cmd::kFrameSize];
    // WireImage returns the number of bytes it wrote, and ToHex uses that as the length.
    EXPECT_EQ(ToHex(wire, cmd.WireImage(wire)), "04 01 02 A3 D7 EE");
    TZyGen4Cmd low(GC_Aux7, ZGCN_B);
    // Put16LE writes E8 FD into bytes 1–2. Put24 then writes the low 24 bits, 23 45 67, into bytes
    // 3–5. Put32 at byte 4 overwrites bytes 4–5 with AA BB and drops CC DD, which gives 17 E8 FD
    // 23 AA BB.
    low.Put16LE(1, 0xFDE8);
    low.Put24(3, 0x1234567);   // only the low 24 bits
    low.Put32(4, 0xAABBCCDD);  // bytes past b5 are dropped
    EXPECT_EQ(ToHex(wire, low.WireImage(wire)), "17 E8 FD 23 AA BB");
}

TEST_F(GenFixture, ReadADCPutsOneByteOnTheWireOthersSix) {
    Connect();
    // The ADC read with payload 1 goes out as its bare B code FD, while OutputOff still takes a
    // full six-byte frame.
    EXPECT_TRUE(gen->WriteCmdFTPort(TZyGen4Cmd(GC_ReadADC, ZGCN_B, 1)));
    EXPECT_TRUE(gen->WriteCmdFTPort(TZyGen4Cmd(GC_OutputOff, ZGCN_B)));
    EXPECT_EQ(Frames(), (Wire{"FD", "FA 00 00 00 00 00"}));
}

TEST_F(GenFixture, NothingIsSentWhileInactive) {
    int events = 0;
    Listen(gen->OnFTError, [&](TZyGen4*) { ++events; });
    Listen(gen->OnGenResponseWait, [&](TZyGen4*) { ++events; });
    Listen(gen->AfterUpdate, [&](TZyGen4*) { ++events; });
    const uint8_t block[2] = {1, 2};
    uint8_t reply[4] = {};
    // Before SetActive(true), every transfer reports failure or zero bytes. The later mode update
    // reaches neither the driver nor the tick source and fires no event.
    EXPECT_FALSE(gen->WriteCmdFTPort(TZyGen4Cmd(GC_Reset, ZGCN_A)));
    EXPECT_FALSE(gen->WriteBytesToFTPort(block, 2));
    EXPECT_EQ(gen->ReadBytesFromFTPort(reply, 4), 0);
    A().SetMode(ZGMdC_gen);
    A().Set_sinFrequency(5000);
    gen->UpdateMode();
    EXPECT_TRUE(driver.Calls().empty());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(ticks.GetTickCount(), 0u);
}

TEST_F(GenFixture, PauseCallsTheWaitHandlerEvenWhenTheTickCounterWraps) {
    // The reset pause starts near 2^32, so the tick count wraps during it.
    ticks.Advance(0xFFFFFFF5u);  // 10 ticks before the wrap
    Connect();
    int waits = 0;
    Listen(gen->OnGenResponseWait, [&](TZyGen4* sender) {
        EXPECT_EQ(sender, gen.get());
        ++waits;
    });
    const uint32_t t0 = ticks.GetTickCount();
    gen->ResetGen();
    EXPECT_GE(waits, 1);
    // Elapsed time is taken as an unsigned 32-bit difference, so it still comes out as the 20-tick
    // pause across the wrap.
    EXPECT_EQ(static_cast<uint32_t>(ticks.GetTickCount() - t0), 20u);
}

// Every failed transfer fires OnFTError and throws its message. One that
// finds the device gone or silent closes the link without a word to it, and
// says so once; a short write leaves the device usable and the link open.
TEST_F(GenFixture, TransferFailuresFireOnFTErrorThenThrowTheirMessage) {
    const uint8_t block[3] = {1, 2, 3};
    uint8_t reply[4];
    struct Case {
        const char* what;
        std::function<void()> inject;
        std::function<void()> transfer;
        std::string message;
        FT_STATUS status;
        TZyGen4LinkLoss lost;  // llNone: the link stays
    };
    // A short write keeps status FT_OK and the link. A failed command or block write ends the link
    // with FT_IO_ERROR. A read that is short under FT_OK also ends it, and each case records which
    // transfer was lost.
    const Case cases[] = {
        {"short write", [&] { driver.ShortWrite(driver.WriteCount() + 1); },
         [&] { gen->ResetGen(); }, "Ошибка при записи команды в FTPort", FT_OK, llNone},
        {"failed command", [&] { driver.FailWrite(driver.WriteCount() + 1); },
         [&] { gen->ResetGen(); }, "Ошибка при записи команды в FTPort", FT_IO_ERROR, llCommand},
        {"failed block", [&] { driver.FailWrite(driver.WriteCount() + 1); },
         [&] { gen->WriteBytesToFTPort(block, 3); }, "Ошибка при записи данных в FTPort",
         FT_IO_ERROR, llData},
        {"two of four bytes read",
         [&] {
             // Only two bytes are queued for the four-byte read, so the read comes back short even
             // though the driver reports FT_OK.
             driver.QueueRead({0x12, 0x34});
         },
         [&] { gen->ReadBytesFromFTPort(reply, 4); }, "Ошибка при чтении данных из FTPort", FT_OK,
         llRead},
    };
    for (const Case& c : cases) {
        // Each case reconnects first, because the case before it may have left the generator
        // inactive.
        Connect();
        std::vector<std::string> log;
        // Clearing the earlier listeners makes the log hold only this case's events.
        listeners.clear();
        Listen(gen->OnFTError, [&](TZyGen4*) { log.push_back("OnFTError"); });
        Listen(gen->OnChangeActiveState, [&](TZyGen4*) {
            // A change counts as lost only when it reports lcLost and the generator is already
            // inactive.
            log.push_back(gen->LinkChange() == lcLost && !gen->GetActive() ? "lost" : "other");
        });
        c.inject();
        std::string message = "no exception";
        bool linkLost = false;
        // ELinkLost is caught apart from other exceptions, which tells a lost link from a failure
        // that keeps it.
        try {
            c.transfer();
        } catch (const ELinkLost& e) {
            message = e.Message();
            linkLost = true;
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(gen->Status(), c.status) << c.what;
        EXPECT_EQ(linkLost, c.lost != llNone) << c.what;
        EXPECT_EQ(gen->GetActive(), c.lost == llNone) << c.what;
        EXPECT_EQ(driver.IsOpen(), c.lost == llNone) << c.what;
        EXPECT_EQ(gen->LostTransfer(), c.lost) << c.what;
        EXPECT_EQ(log, c.lost == llNone ? Wire{"OnFTError"} : (Wire{"OnFTError", "lost"}))
            << c.what;
        if (c.lost != llNone) {
            EXPECT_EQ(gen->LostStatus(), c.status) << c.what;
            EXPECT_EQ(driver.Calls().back().kind, TRecordingDriver::ckClose) << c.what;
        }
        // The link works on (or again, once connected).
        gen->SetActive(true);
        // A full four-byte read afterwards shows the failure left nothing behind, and LinkLost is
        // false again.
        driver.QueueRead({0x12, 0x34, 0x56, 0x78});
        EXPECT_EQ(gen->ReadBytesFromFTPort(reply, 4), 4) << c.what;
        EXPECT_EQ(ToHex(reply, 4), "12 34 56 78") << c.what;
        EXPECT_FALSE(gen->LinkLost()) << c.what;
    }
}

TEST_F(GenFixture, FailedOpenRaisesNothingAndFailedCloseKeepsTheLink) {
    std::vector<std::string> log;
    Listen(gen->OnFTError, [&](TZyGen4*) { log.push_back("error"); });
    Listen(gen->OnChangeActiveState, [&](TZyGen4*) { log.push_back("state"); });
    // The open fails with this status. SetActive swallows the failure, keeps the status, and fires
    // the error and then the state change.
    driver.FailOpen(FT_DEVICE_NOT_FOUND);
    EXPECT_NO_THROW(gen->SetActive(true));
    EXPECT_FALSE(gen->GetActive());
    EXPECT_EQ(gen->Status(), FT_DEVICE_NOT_FOUND);
    EXPECT_EQ(log, (Wire{"error", "state"}));

    // FT_OK removes the injected open failure.
    driver.FailOpen(FT_OK);
    gen->SetActive(true);
    // With a failing close, the reset frame still goes out, but the generator stays active and
    // Status holds FT_IO_ERROR.
    driver.FailClose(FT_IO_ERROR);
    log.clear();
    driver.Clear();
    EXPECT_NO_THROW(gen->SetActive(false));
    EXPECT_TRUE(gen->GetActive());
    EXPECT_EQ(gen->Status(), FT_IO_ERROR);
    EXPECT_EQ(log, (Wire{"error", "state"}));
    EXPECT_EQ(Frames(), (Wire{"F0 00 00 00 00 00"}));
    // Closing works again, so the fixture can close the link at teardown.
    driver.FailClose(FT_OK);
}

TEST_F(GenFixture, SwitchingOffSendsOnlyTheResetAndCloses) {
    int changes = 0;
    Listen(gen->OnChangeActiveState, [&](TZyGen4*) { ++changes; });
    // Setting the current state again sends nothing and fires no change event.
    gen->SetActive(false);  // unchanged: nothing at all
    EXPECT_EQ(changes, 0);
    A().SetMode(ZGMdC_gen);
    gen->SetActive(true);
    EXPECT_EQ(changes, 1);
    gen->SetActive(true);
    EXPECT_EQ(changes, 1);
    driver.Clear();
    gen->SetActive(false);
    // Switching off sends only the reset frame and does not resend the channel A mode.
    EXPECT_EQ(Frames(), (Wire{"F0 00 00 00 00 00"}));
    EXPECT_EQ(driver.Calls().back().kind, TRecordingDriver::ckClose);
    EXPECT_FALSE(driver.IsOpen());
    EXPECT_FALSE(gen->GetActive());
    EXPECT_EQ(changes, 2);
}

TEST_F(GenFixture, UnpluggedInstrumentStillDisconnectsAndReconnects) {
    Connect();
    std::vector<std::string> log;
    Listen(gen->OnFTError, [&](TZyGen4*) { log.push_back("error"); });
    Listen(gen->OnChangeActiveState,
           [&](TZyGen4*) { log.push_back(gen->GetActive() ? "state:on" : "state:off"); });
    // The next write is the reset sent when switching off, and it fails.
    driver.FailWrite(driver.WriteCount() + 1, FT_IO_ERROR);
    // A failed open was swallowed, but a failed write while switching off throws. The link still
    // ends closed and inactive.
    EXPECT_THROW(gen->SetActive(false), Exception);
    // Told once, as the disconnect it is: nobody waits for this instrument.
    EXPECT_EQ(log, (Wire{"error", "state:off"}));
    EXPECT_EQ(gen->LinkChange(), lcDisconnected);
    EXPECT_FALSE(gen->LinkLost());
    EXPECT_FALSE(gen->GetActive());
    EXPECT_FALSE(driver.IsOpen());
    gen->SetActive(true);
    EXPECT_TRUE(gen->GetActive());
}

TEST(ZyGen4Destructor, ClosesTheLinkAndSwallowsAFailedReset) {
    TRecordingDriver driver;
    TFakeTickSource ticks;
    TManualTimerHost timers;
    // The generator is built with a null owner and its own driver, ticks and timers, so that
    // destroying it can be observed.
    auto gen = std::make_unique<TZyGen4>(nullptr, driver, ticks, timers);
    gen->SetActive(true);
    // The reset written during destruction fails. The destructor must still not throw and must
    // close the driver.
    driver.FailWrite(driver.WriteCount() + 1, FT_IO_ERROR);
    EXPECT_NO_THROW(gen.reset());
    EXPECT_FALSE(driver.IsOpen());
}

TEST(ZyGen4Destructor, ResetsAndClosesALiveLink) {
    TRecordingDriver driver;
    TFakeTickSource ticks;
    TManualTimerHost timers;
    {
        TZyGen4 gen(nullptr, driver, ticks, timers);
        gen.SetActive(true);
        // Clearing after the connect leaves only what the destructor writes: one reset frame, then
        // the close.
        driver.Clear();
    }
    EXPECT_EQ(driver.WritesHex(), (Wire{"F0 00 00 00 00 00"}));
    EXPECT_FALSE(driver.IsOpen());
}
