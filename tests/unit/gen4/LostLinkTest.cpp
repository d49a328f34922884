// A link that finds the instrument gone: closed at once without a word to
// it, told once, and taken back by the watch with the whole set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4LinkWatch.h"
#include "platform/Exceptions.h"
#include "tests/fixtures/GenFixture.h"

namespace {

using Wire = std::vector<std::string>;

class LostLink : public GenFixture {
  protected:
    // Channel A generating, channel B keying from its tables: commands and
    // data blocks in one cycle.
    void SetUpBothChannels() {
        gen->SetAutoUpdate(false);
        A().SetMode(ZGMdC_gen);
        B().SetMode(ZGMdC_DDSMod);
        gen->SetAutoUpdate(true);
    }
    std::vector<std::string> changes;  // LinkChange at each OnChangeActiveState
    void ListenToChanges() {
        Listen(gen->OnChangeActiveState, [this](TZyGen4*) {
            static const char* const kNames[] = {"connected", "connect failed", "disconnected",
                                                 "lost"};
            changes.push_back(kNames[gen->LinkChange()]);
        });
    }
};

}  // namespace

// The cable pulled at each write of a cycle: the cycle stops there, the link
// is closed with nothing more sent, the listeners hear it once, the loss
// names the kind of transfer; the next change sends nothing and throws
// nothing, so the operator is not told twice.
TEST_F(LostLink, PullAtEveryTransferOfACycle) {
    Connect();
    SetUpBothChannels();
    driver.Clear();
    gen->UpdateMode();
    const Wire clean = Frames();
    ASSERT_GT(clean.size(), 12u);
    ASSERT_NE(std::find_if(clean.begin(), clean.end(),
                           [](const std::string& w) { return w.size() > 17; }),
              clean.end());  // a data block among the frames

    ListenToChanges();
    for (std::size_t k = 1; k <= clean.size(); ++k) {
        const std::string what = "pull at " + std::to_string(k) + ": " + clean[k - 1];
        changes.clear();
        driver.Clear();
        driver.FailWrite(driver.WriteCount() + static_cast<int>(k));
        EXPECT_THROW(gen->UpdateMode(), ELinkLost) << what;
        EXPECT_EQ(Frames().size(), k) << what;
        EXPECT_FALSE(gen->GetActive()) << what;
        EXPECT_FALSE(driver.IsOpen()) << what;
        EXPECT_EQ(changes, Wire{"lost"}) << what;
        // A frame of six bytes is a command; anything else a table block.
        EXPECT_EQ(gen->LostTransfer(), clean[k - 1].size() == 17 ? llCommand : llData) << what;
        EXPECT_EQ(gen->ModeAtLoss(&A()), ZGMdC_gen) << what;
        EXPECT_EQ(gen->ModeAtLoss(&B()), ZGMdC_DDSMod) << what;

        driver.Clear();
        EXPECT_NO_THROW(A().Set_sinFrequency(2000 + static_cast<double>(k))) << what;
        EXPECT_TRUE(Frames().empty()) << what;
        EXPECT_EQ(changes, Wire{"lost"}) << what;

        // Back: the watch's reconnect and the set-up as before the pull.
        ASSERT_TRUE(gen->Reconnect()) << what;
        A().Set_sinFrequency(1000);
        driver.Clear();
        gen->RestoreAfterLoss();
        EXPECT_EQ(Frames(), clean) << what;
        EXPECT_EQ(changes, (Wire{"lost", "connected"})) << what;
    }
}

// The watch: a loss starts it; tries that fail (busy, no permission) keep
// it watching and tell the cause once each; the operator's disconnect stops
// it; a device that opens gets its modes back in one cycle, even when the
// window switched the outputs off meanwhile.
TEST_F(LostLink, WatchTakesTheInstrumentBack) {
    TZyGen4LinkWatch watch(*gen, timers);
    int told = 0;
    Listen(watch.OnChange, [&] { ++told; });
    Connect();
    SetUpBothChannels();
    driver.Clear();
    gen->UpdateMode();
    const Wire clean = Frames();

    // Lost, then found busy twice and refused once.
    driver.FailWrite(driver.WriteCount() + 1);
    EXPECT_THROW(gen->UpdateMode(), ELinkLost);
    EXPECT_TRUE(watch.Watching());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(timers.RunningCount(), 1);
    {
        // What the window does at a loss: both outputs off.
        TZyGen4AutoUpdateSuspend hold(*gen);
        A().SetMode(ZGMdC_off);
        B().SetMode(ZGMdC_off);
    }
    driver.FailOpen(FT_DEVICE_NOT_OPENED, ofBusy);
    timers.Advance(2 * TZyGen4LinkWatch::kIntervalMs);
    EXPECT_TRUE(watch.Watching());
    EXPECT_EQ(watch.LastFailure(), ofBusy);
    EXPECT_EQ(told, 2);
    driver.FailOpen(FT_DEVICE_NOT_OPENED, ofPermission);
    timers.Advance(TZyGen4LinkWatch::kIntervalMs);
    EXPECT_EQ(watch.LastFailure(), ofPermission);
    EXPECT_EQ(told, 3);
    // The operator's connect fails too: still watching.
    gen->SetActive(true);
    EXPECT_TRUE(watch.Watching());

    // The operator gives up: no more tries.
    gen->SetActive(false);
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(timers.RunningCount(), 0);
    EXPECT_FALSE(gen->LinkLost());

    // Watching again (as at start), and this time the device opens.
    driver.FailOpen(FT_OK);
    watch.Start();
    EXPECT_TRUE(watch.Watching());
    gen->SetAutoUpdate(false);
    A().SetMode(ZGMdC_gen);
    B().SetMode(ZGMdC_DDSMod);
    gen->SetAutoUpdate(true);  // inactive: nothing goes out
    driver.FailWrite(driver.WriteCount() + 2);
    driver.Clear();
    // A connect by hand first, lost again in its cycle, and the watch's
    // reconnect after it.
    EXPECT_THROW(gen->SetActive(true), ELinkLost);
    {
        TZyGen4AutoUpdateSuspend hold(*gen);
        A().SetMode(ZGMdC_off);
        B().SetMode(ZGMdC_off);
    }
    EXPECT_TRUE(watch.Watching());
    driver.Clear();
    timers.Advance(TZyGen4LinkWatch::kIntervalMs);
    EXPECT_TRUE(gen->GetActive());
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(timers.RunningCount(), 0);
    EXPECT_EQ(Frames(), clean);
    EXPECT_EQ(A().Mode(), ZGMdC_gen);
    EXPECT_EQ(B().Mode(), ZGMdC_DDSMod);

    // Switched off: a loss starts nothing.
    watch.SetEnabled(false);
    driver.FailWrite(driver.WriteCount() + 1);
    EXPECT_THROW(gen->UpdateMode(), ELinkLost);
    EXPECT_FALSE(watch.Watching());
    EXPECT_EQ(timers.RunningCount(), 0);
}
