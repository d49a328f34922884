// Plays a step list of zero dwells, whose rows change both channels'
// frequency, on the virtual instrument in real time (its 20 ms pauses after
// each frame waited for on the real clock), the timers driven as zygen4's
// list step drives them: by the full cycle, then by the short carrier path.
// For each it reports the rows per second the list reached against the
// protocol's limit, 1 / (frames per row × 20 ms).
//
//   bench_list [rows]     default 20 rows each (about 5 s)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "platform/ManualTimerHost.h"
#include "platform/SteadyTickSource.h"
#include "sim/VirtualInstrument.h"
#include "steps/StepPlayer.h"

namespace {

struct TResult {
    double framesPerRow = 0;
    double rowsPerSecond = 0;
    bool arrived = false;  // the instrument holds the last row's frequencies
};

TResult PlayList(bool shortPath, std::size_t rows) {
    TVirtualInstrument sim;
    TSteadyTickSource ticks;
    TManualTimerHost timers;
    TZyGen4 gen(nullptr, sim, ticks, timers);
    gen.SetActive(true);
    gen.SetAutoUpdate(false);
    gen.ChA()->SetMode(ZGMdC_gen);
    gen.ChB()->SetMode(ZGMdC_gen);
    gen.SetCarrierWithoutReset(shortPath);
    gen.SetAutoUpdate(true);

    TStepList list;
    for (std::size_t i = 0; i < rows; ++i) {
        TStepRow row;
        row[TStepColumn::Dwell] = 0.0;
        row[TStepColumn::FreqA] = 1000.0 + static_cast<double>(i);
        row[TStepColumn::FreqB] = 2000.0 + static_cast<double>(i);
        list.rows.push_back(row);
    }

    TStepPlayer player(gen, timers, ticks);
    using TClock = std::chrono::steady_clock;
    std::optional<TClock::time_point> first;
    TClock::time_point last;
    uint64_t framesAtFirst = 0, framesAtLast = 0;
    TSubscription played = player.RowPlayed.Add([&](std::size_t) {
        last = TClock::now();
        framesAtLast = sim.FrameCount();
        if (!first) {
            first = last;
            framesAtFirst = framesAtLast;
        }
    });
    if (player.Start(list, {})) return {};
    uint32_t mark = ticks.GetTickCount();
    while (player.Playing()) {
        if (const uint32_t wait = timers.MsToNextTick().value_or(1); wait > 0) ticks.Sleep(wait);
        timers.Advance(ticks.GetTickCount() - mark);
        mark = ticks.GetTickCount();
    }

    TResult r;
    // From the first row's end to the last's: rows - 1 rows' worth.
    const double seconds = std::chrono::duration<double>(last - *first).count();
    r.framesPerRow = static_cast<double>(framesAtLast - framesAtFirst) / double(rows - 1);
    r.rowsPerSecond = seconds > 0 ? double(rows - 1) / seconds : 0.0;
    r.arrived = gen.ChA()->Frequency() == 1000.0 + double(rows - 1) &&
                sim.State().ch[0].freqCode ==
                    static_cast<uint32_t>(gen.Conv_FreqToCode(gen.ChA()->Frequency() * 1000.0)) &&
                sim.State().ch[1].freqCode ==
                    static_cast<uint32_t>(gen.Conv_FreqToCode(gen.ChB()->Frequency() * 1000.0));
    return r;
}

void Print(const char* name, const TResult& r) {
    const double limit = 1000.0 / (r.framesPerRow * TZyGen4::kCmdPauseMs);
    std::printf("%s_frames_per_row=%.1f\n", name, r.framesPerRow);
    std::printf("%s_rows_per_s=%.2f\n", name, r.rowsPerSecond);
    std::printf("%s_limit_rows_per_s=%.2f\n", name, limit);
    std::printf("%s_ratio=%.3f\n", name, r.rowsPerSecond / limit);
    std::printf("%s_last_row_arrived=%d\n", name, r.arrived ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20;
    if (rows < 2) {
        std::fprintf(stderr, "usage: bench_list [rows, 2 or more]\n");
        return 2;
    }
    const TResult full = PlayList(false, static_cast<std::size_t>(rows));
    const TResult fast = PlayList(true, static_cast<std::size_t>(rows));
    std::printf("rows=%ld\n", rows);
    Print("full_cycle", full);
    Print("short_path", fast);
    std::printf("short_path_speedup=%.2f\n",
                full.rowsPerSecond > 0 ? fast.rowsPerSecond / full.rowsPerSecond : 0.0);
    return full.arrived && fast.arrived ? 0 : 1;
}
