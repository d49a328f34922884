// The settings loader on any file, in a connected generator on the virtual
// instrument: the load, an update cycle and a second of timers end (a link
// error is an answer too). A file that loads whole then survives a round
// trip: its saved set-up, loaded into a fresh generator, saves to the same
// bytes, and every value it holds is one the program could have set: each
// enumerator in its list, each number in its property's accepted range (or
// its start value), the carrier within the channel's limits.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4StartValues.h"
#include "platform/Exceptions.h"
#include "platform/FakeTickSource.h"
#include "platform/ManualTimerHost.h"
#include "props/EnumInfo.h"
#include "props/PropertyTable.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/SimBench.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

template <typename F>
void Attempt(F action) {
    try {
        action();
    } catch (const Exception&) {
        // The instrument refused something the file asked for; no crash, no hang.
    }
}

using TBench = TSimBench;

// "lo..hi" from a property's accepted range.
bool InRange(const std::string& accepted, double v) {
    const auto dots = accepted.find("..");
    return v >= std::stod(accepted.substr(0, dots)) && v <= std::stod(accepted.substr(dots + 2));
}

// Every published value of `gen` is one a setter could have stored.
void CheckHoldable(TZyGen4& gen) {
    TZyGen4& start = ZyGen4StartValues();
    for (const TPropertyDef& def : TPropertyTable::Instance().All()) {
        if (def.ReadOnly()) continue;
        const TPropertyValue v = def.get(gen);
        const bool asStarted =
            def.kind == vkDouble ? v.d == def.get(start).d : v.i == def.get(start).i;
        if (def.kind == vkEnum)
            Check(asStarted || def.enumInfo->Parse(std::to_string(v.i)).has_value(),
                  "an enumerator from a loaded file is in its list");
        if (!def.accepted.empty() && !asStarted)
            Check(InRange(def.accepted, def.kind == vkDouble ? v.d : static_cast<double>(v.i)),
                  "a number from a loaded file is in its accepted range");
    }
    for (TZyGen4Channel* ch :
         {static_cast<TZyGen4Channel*>(gen.ChA()), static_cast<TZyGen4Channel*>(gen.ChB())}) {
        Check(ch->Frequency() >= 0 && ch->Frequency() <= TZyGen4Channel::kMaxFrequency,
              "a loaded carrier is within the channel's range");
        Check(ch->Amplitude() > 0 && ch->Amplitude() <= TZyGen4Channel::kMaxAmplitude,
              "a loaded level is within the channel's range");
        Check(ch->Phase() >= 0 && ch->Phase() < TZyGen4Channel::kPhaseLimit,
              "a loaded phase is within the channel's range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = ScratchDir();
    const std::string input = dir + "/input.zg4", first = dir + "/first.zg4",
                      second = dir + "/second.zg4";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    TBench bench;
    TZyGen4& gen = bench.gen;
    gen.SetActive(true);
    bool whole = false;
    Attempt([&] { whole = gen.LoadFromFile(input); });
    Attempt([&] { gen.UpdateMode(); });
    Attempt([&] { bench.timers.Advance(1000); });
    if (!whole) return 0;
    CheckHoldable(gen);

    gen.SaveToFile(first);
    TBench fresh;
    fresh.gen.SetAutoUpdate(false);
    Check(fresh.gen.LoadFromFile(first), "a saved set-up loads whole");
    fresh.gen.SaveToFile(second);
    Check(ReadAll(first) == ReadAll(second), "save, load, save gives the same bytes");
    return 0;
}
