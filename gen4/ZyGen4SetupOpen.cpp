/*
 * Reads a settings file into a private generator that has no device, fake ticks and hand-driven
 * timers, so a bad file never touches the live one. Only a set-up that loaded whole is kept, as
 * the scratch generator's record together with its two channel modes. ApplyTo then feeds that
 * record to a real generator in one read, with its own leading part and both output modes replaced
 * first.
 */
#include "gen4/ZyGen4SetupOpen.h"

#include <algorithm>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4FileReader.h"
#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4NoDevice.h"
#include "platform/FakeTickSource.h"
#include "platform/ManualTimerHost.h"

namespace {

// Offsets inside the generator's record (the file without its header).
constexpr int kModeA = ZyGen4File::kChannelAOffset - ZyGen4File::kHeaderSize;
// The record has no header, so the file's offsets move back by the header size.
constexpr int kModeB = ZyGen4File::kChannelBOffset - ZyGen4File::kHeaderSize;

// Zeroes the kEnumSize bytes of the mode at `offset`; the assert ties all-zero bytes to ZGMdC_off.
void PutOff(std::vector<uint8_t>& record, int offset) {
    std::fill_n(record.begin() + offset, ZyGen4File::kEnumSize, uint8_t{0});
    static_assert(ZGMdC_off == 0);
}

}  // namespace

TZyGen4SetupOpen::TZyGen4SetupOpen(const std::string& FileName) {
    TZyGen4NoDevice driver;
    TFakeTickSource ticks;
    TManualTimerHost timers;
    TZyGen4 scratch(nullptr, driver, ticks, timers);
    // With AutoUpdate off, the load runs no update cycle on the scratch generator.
    scratch.SetAutoUpdate(false);
    if (!scratch.LoadFromFile(FileName)) {
        message_ = scratch.LastFileMessage();
        error_ = scratch.LastFileError();
        return;
    }
    // Reached only after a whole load, so record_ stays empty whenever error_ is set.
    record_ = scratch.SetupRecord();
    modeA_ = scratch.ChA()->Mode();
    modeB_ = scratch.ChB()->Mode();
}

void TZyGen4SetupOpen::ApplyTo(TZyGen4& gen) const {
    if (!Complete()) return;
    std::vector<uint8_t> record = record_;
    const std::vector<uint8_t> current = gen.SetupRecord();
    // The leading kGeneratorOwnSize bytes come from gen's current record, so its own settings, the
    // clock among them, stay as they were. Both records come from SetupRecord, so they share one
    // layout.
    std::copy_n(current.begin(), ZyGen4File::kGeneratorOwnSize, record.begin());
    PutOff(record, kModeA);
    PutOff(record, kModeB);
    // Held across the read so that the fields read one by one start no cycle; Restore then
    // switches AutoUpdate on and runs the single cycle.
    TZyGen4AutoUpdateSuspend hold(gen, true);
    TZyGen4FileReader in(std::move(record));
    gen.ReadDataFromFile(in);
    hold.Restore();
}
