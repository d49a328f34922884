// Bytes from a client, cut into lines and run as both servers do
// (TScpiEngine::ExecuteLine), by the SCPI engine over a generator connected
// to the virtual instrument. Whatever arrives, nothing may crash or hang,
// every response is a whole line of printable ASCII, and so is every error
// entry read back; the error queue keeps its bound, and the model and the
// instrument stay sound: carrier values within their ranges and not one
// malformed frame. Time passes between lines as in a server's loop, so that
// step lists play, and a message that waits for one is resumed, or left
// behind as by a client that leaves.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "platform/FakeTickSource.h"
#include "platform/ManualTimerHost.h"
#include "scpi/ScpiEngine.h"
#include "scpi/ScpiLineBuffer.h"
#include "sim/VirtualInstrument.h"
#include "steps/StepPlayer.h"

namespace {

void Check(bool sound) {
    if (!sound) std::abort();
}

// A response: printable ASCII, and one line end, at its end.
void CheckResponse(const std::string& response) {
    if (response.empty()) return;
    Check(response.back() == '\n');
    for (std::size_t i = 0; i + 1 < response.size(); ++i)
        Check(response[i] >= 0x20 && response[i] < 0x7F);
}

void CheckCarrier(const TZyGen4Channel& ch) {
    Check(ch.Frequency() >= 0.0 && ch.Frequency() <= TZyGen4Channel::kMaxFrequency);
    Check(ch.Amplitude() > 0.0 && ch.Amplitude() <= TZyGen4Channel::kMaxAmplitude);
    Check(ch.Phase() >= 0.0 && ch.Phase() < TZyGen4Channel::kPhaseLimit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    TVirtualInstrument sim;
    TFakeTickSource ticks;
    TManualTimerHost timers;
    TZyGen4 gen(nullptr, sim, ticks, timers);
    TStepPlayer player(gen, timers, ticks);
    TScpiEngine engine(gen, ZyPanelScpiIdentity("fuzz"));
    engine.SetStepPlayer(&player);
    engine.Execute("SYST:CONN ON");
    auto pass = [&](uint32_t ms) {
        ticks.Advance(ms);
        timers.RunDue(ms);
    };

    TScpiLineBuffer lines;
    lines.Append(std::string_view(reinterpret_cast<const char*>(data), size));
    TScpiLineBuffer::TItem item;
    while (lines.Next(item)) {
        CheckResponse(engine.ExecuteLine(item));
        for (int turn = 0; turn < 50 && engine.Waiting(); ++turn) {
            pass(20);
            CheckResponse(engine.Resume());
        }
        engine.DropWait();
        pass(10);
        Check(engine.Errors().Count() <= TScpiErrorQueue::kCapacity);
        CheckCarrier(*gen.ChA());
        CheckCarrier(*gen.ChB());
    }
    while (engine.Errors().Count() > 0) CheckResponse(engine.Execute("SYST:ERR?"));
    Check(sim.ProtocolErrorCount() == 0);
    return 0;
}
