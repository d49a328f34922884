/*
 * Checks UpdateIfChanged, which runs a change with cycles held off and sends one cycle only if the
 * set-up differs afterwards. After a cycle goes out, AutoUpdate is on; when nothing changed, it
 * stays as the caller had it. An exception thrown from the change still lets what was set before
 * it go out.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "gen4/ZyGen4UpdateIfChanged.h"
#include "tests/fixtures/GenFixture.h"

namespace {

class UpdateIfChangedTest : public GenFixture {};

TEST_F(UpdateIfChangedTest, OneCycleOnlyWhenTheSetupChanged) {
    const struct {
        bool autoUpdateBefore;
        double frequency;  // channel A's carrier set by the change; 1000 is the current one
        bool changed;
        bool autoUpdateAfter;
    } cases[] = {
        {true, 1000.0, false, true},    // nothing new: the outputs run on undisturbed
        {false, 1000.0, false, false},  // and AutoUpdate stays as the caller had it
        {true, 2000.0, true, true},
        {false, 2000.0, true, true},  // a change is sent, as "Обновить" sends it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        SCOPED_TRACE(c.autoUpdateBefore);
        // A fresh generator for each case, so that one case's cycle and AutoUpdate setting don't
        // carry into the next.
        gen = std::make_unique<TZyGen4>(nullptr, driver, ticks, timers);
        A().SetMode(ZGMdC_gen);
        A().Set_sinFrequency(1000.0);
        Connect();
        gen->SetAutoUpdate(c.autoUpdateBefore);
        driver.Clear();
        int cycles = 0;
        // Counts completed cycles, so a changed set-up must give exactly one.
        const TSubscription counting = gen->AfterUpdate.Add([&cycles](TZyGen4*) { ++cycles; });

        EXPECT_EQ(UpdateIfChanged(*gen, [&] { A().Set_sinFrequency(c.frequency); }), c.changed);
        EXPECT_EQ(gen->AutoUpdate(), c.autoUpdateAfter);
        EXPECT_EQ(cycles, c.changed ? 1 : 0);
        EXPECT_EQ(Frames().empty(), !c.changed);
        if (c.changed) {
            EXPECT_EQ(Frames().front(), "F0 00 00 00 00 00");
        }
    }
}

TEST_F(UpdateIfChangedTest, WhatWasSetBeforeAnErrorStillGoesOut) {
    A().SetMode(ZGMdC_gen);
    Connect();
    gen->SetAutoUpdate(false);
    driver.Clear();
    EXPECT_THROW(UpdateIfChanged(*gen,
                                 [&] {
                                     A().Set_sinFrequency(2000.0);
                                     throw std::runtime_error("not a number");
                                 }),
                 std::runtime_error);
    // Even though the change threw, AutoUpdate ends up on and the frequency set before the throw
    // is sent in a cycle starting with the reset.
    EXPECT_TRUE(gen->AutoUpdate());
    ASSERT_FALSE(Frames().empty());
    EXPECT_EQ(Frames().front(), "F0 00 00 00 00 00");
}

}  // namespace
