#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "platform/FakeTickSource.h"
#include "platform/ManualTimerHost.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/SimBench.h"

namespace {

// One generator on its own virtual instrument, connected.
using TBench = TSimBench;

using TSetUp = std::function<void(TZyGen4&)>;
using TChange = std::function<void(TZyGen4&)>;

// The instrument's state after `setUp` and then `change`, with or without the
// short carrier path; `frames` counts what the change sent.
std::vector<std::string> StateAfter(const TSetUp& setUp, const TChange& change, bool shortPath,
                                    int64_t& frames) {
    TBench b;
    b.gen.SetAutoUpdate(false);
    setUp(b.gen);
    b.gen.SetAutoUpdate(true);
    b.gen.SetActive(true);
    b.gen.SetCarrierWithoutReset(shortPath);
    const int64_t before = b.sim.WriteCount();
    change(b.gen);
    frames = b.sim.WriteCount() - before;
    return b.sim.StateLines();
}

// For carrier changes from every kind of starting set-up, the instrument ends
// in the same state by the short path as by the full cycle; the short path
// sends fewer frames only where every changed carrier is in plain generation.
TEST(CarrierPath, ShortPathLeavesTheInstrumentAsTheFullCycleDoes) {
    const std::vector<std::pair<const char*, TSetUp>> setUps = {
        {"both generating",
         [](TZyGen4& g) {
             g.ChA()->SetMode(ZGMdC_gen);
             g.ChB()->SetMode(ZGMdC_gen);
         }},
        {"A generating, B off", [](TZyGen4& g) { g.ChA()->SetMode(ZGMdC_gen); }},
        {"A generating, B sweeping",
         [](TZyGen4& g) {
             g.ChA()->SetMode(ZGMdC_gen);
             g.ChB()->SetMode(ZGMdC_LFM);
             g.ChB()->LFM()->SetFreqTop(5000);
         }},
        {"A modulated, B generating",
         [](TZyGen4& g) {
             g.ChA()->SetMode(ZGMdC_IntModulation);
             g.ChB()->SetMode(ZGMdC_gen);
         }},
    };
    const std::vector<std::pair<const char*, TChange>> changes = {
        {"A frequency", [](TZyGen4& g) { g.ChA()->Set_sinFrequency(1234.5); }},
        {"B level", [](TZyGen4& g) { g.ChB()->Set_sinAmplitude(40); }},
        {"A phase", [](TZyGen4& g) { g.ChA()->SetPhase(90); }},
        {"both, in one batch",
         [](TZyGen4& g) {
             g.SetAutoUpdate(false);
             g.ChA()->Set_sinAmplitude(70);
             g.ChB()->Set_sinFrequency(777);
             g.ChB()->SetPhase(45);
             g.SetAutoUpdate(true);
         }},
        {"A frequency above a sweep's top", [](TZyGen4& g) { g.ChA()->Set_sinFrequency(9000); }},
    };
    for (const auto& [setUpName, setUp] : setUps) {
        for (const auto& [changeName, change] : changes) {
            SCOPED_TRACE(std::string(setUpName) + ", " + changeName);
            int64_t fullFrames = 0, shortFrames = 0;
            const auto full = StateAfter(setUp, change, false, fullFrames);
            const auto brief = StateAfter(setUp, change, true, shortFrames);
            EXPECT_EQ(brief, full);
            EXPECT_LE(shortFrames, fullFrames);
        }
    }
    // Plain generation on both: one changed value is two frames, not ten.
    int64_t full = 0, brief = 0;
    StateAfter(setUps[0].second, changes[0].second, false, full);
    StateAfter(setUps[0].second, changes[0].second, true, brief);
    EXPECT_EQ(full, 10);
    EXPECT_EQ(brief, 2);
}

}  // namespace
