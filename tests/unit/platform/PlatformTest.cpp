/*
 * Tests platform helpers: components destroyed by their owner, WaitTicks over a wrapping 32-bit
 * tick counter, the scripted recording driver, and the manual timer host that stands in for an
 * event loop's timers. ManualTimerHost is driven either by Advance, which passes a span of time,
 * or by RunDue, one loop turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FakeTickSource.h"
#include "platform/HexBytes.h"
#include "platform/ManualTimerHost.h"
#include "platform/RecordingDriver.h"
#include "platform/TickSource.h"
#include "platform/TimerHost.h"

namespace {

// Logs its name from its destructor, so the log shows the order of destruction.
struct TLogged : TComponent {
    TLogged(TComponent* owner, std::vector<std::string>& log, std::string name)
        : TComponent(owner), log_(log), name_(std::move(name)) {}
    ~TLogged() override { log_.push_back(name_); }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(Component, OwnerDestroysInReverseOrderAndEarlyDeathLeavesTheList) {
    std::vector<std::string> log;
    auto* owner = new TComponent(nullptr);
    new TLogged(owner, log, "first");
    auto* second = new TLogged(owner, log, "second");
    new TLogged(owner, log, "third");
    // Deleting a component early takes it off its owner's list, so the owner does not destroy it a
    // second time.
    delete second;
    EXPECT_EQ(owner->ComponentCount(), 2);
    delete owner;
    // The owner destroys what is left in reverse order of creation: third, then first.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "third", "first"}));
}

TEST(WaitTicks, WaitsTheFullSpanAndCallsTheHandlerRepeatedly) {
    // Start just below the wrap so the span crosses it.
    TFakeTickSource ticks(0xFFFFFFF5u);
    int calls = 0;
    WaitTicks(ticks, 20, [&] { ++calls; });
    EXPECT_EQ(ticks.GetTickCount() - 0xFFFFFFF5u, 20u);
    // The handler runs again and again while the span runs out, not once only.
    EXPECT_GE(calls, 2);
}

TEST(WaitTicks, HandlerRunsOnceEvenWhenNoTimeIsLeft) {
    TFakeTickSource ticks;
    int calls = 0;
    WaitTicks(ticks, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(RecordingDriver, RecordsWritesAndFollowsItsScript) {
    TRecordingDriver driver;
    FT_HANDLE handle = 0;
    ASSERT_EQ(driver.FT_Open(0, handle), FT_OK);
    // Writes are counted from 1: the second one writes 5 of its 6 bytes and the third fails with
    // FT_IO_ERROR.
    driver.ShortWrite(2);
    driver.FailWrite(3);
    driver.QueueRead({1, 2, 3, 4});
    const uint8_t frame[] = {0xF0, 0, 0, 0, 0, 0x0A};
    uint32_t written = 0;
    EXPECT_EQ(driver.FT_Write(handle, frame, 6, written), FT_OK);
    EXPECT_EQ(written, 6u);
    EXPECT_EQ(driver.FT_Write(handle, frame, 6, written), FT_OK);
    EXPECT_EQ(written, 5u);
    EXPECT_EQ(driver.FT_Write(handle, frame, 6, written), FT_IO_ERROR);
    uint8_t reply[4] = {};
    uint32_t read = 0;
    EXPECT_EQ(driver.FT_Read(handle, reply, 4, read), FT_OK);
    EXPECT_EQ(ToHex(reply, read), "01 02 03 04");
    EXPECT_EQ(driver.WritesHex().front(), "F0 00 00 00 00 0A");
}

TEST(ManualTimerHost, AdvanceFiresEachIntervalAndRespectsKills) {
    TManualTimerHost timers;
    int ticks = 0;
    TTimerHost::TTimerId id = 0;
    // id is captured by reference and assigned once SetTimer returns, so the third tick kills the
    // right timer.
    id = timers.SetTimer(500, [&] {
        if (++ticks == 3) timers.KillTimer(id);
    });
    EXPECT_EQ(timers.MsToNextTick(), 500u);
    // 1499 ms fires the timer at 500 and 1000; the next fire, at 1500, is 1 ms off.
    timers.Advance(1499);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timers.MsToNextTick(), 1u);
    const TTimerHost::TTimerId soon = timers.SetTimer(0, [] {});
    EXPECT_EQ(timers.MsToNextTick(), 0u);
    timers.KillTimer(soon);
    // The third fire, at 1500 ms, kills the timer, so 10000 ms more adds none, and with no timers
    // left MsToNextTick is empty.
    timers.Advance(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timers.MsToNextTick(), std::nullopt);
    timers.SetRefuseNew(true);
    // While new timers are refused, SetTimer returns 0.
    EXPECT_EQ(timers.SetTimer(10, [] {}), 0u);
}

// As an event loop's turn: each due timer once, and one a tick makes waits
// for the next turn even at 0 ms, so a chain of them never holds the loop.
TEST(ManualTimerHost, RunDueFiresEachDueTimerOnceAndLeavesNewOnesForTheNextTurn) {
    TManualTimerHost timers;
    std::vector<std::string> fired;
    // Re-arms itself with a new 0 ms timer each time it runs.
    std::function<void()> chain = [&] {
        fired.push_back("chain");
        timers.SetTimer(0, chain);
    };
    TTimerHost::TTimerId first = timers.SetTimer(0, [&] {
        fired.push_back("first");
        timers.KillTimer(first);
        chain();
    });
    timers.SetTimer(100, [&] { fired.push_back("periodic"); });
    // The 100 ms timer is due three times over 350 ms but fires once in this turn, and the timer
    // chain sets up waits for the next one.
    timers.RunDue(350);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "chain", "periodic"}));
    fired.clear();
    timers.RunDue(0);
    EXPECT_EQ(fired, (std::vector<std::string>{"chain"}));
    // The timer chain left is due at once, for the next turn.
    EXPECT_EQ(timers.MsToNextTick(), 0u);
}

}  // namespace
