#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen4/ZyGen4Types.h"
#include "platform/Text.h"

class TZyGen4;

// Opening a settings file all or nothing, for a program that drives a live
// instrument. The file is read into a scratch generator first; only a set-up
// that was read whole can reach a real generator, and it does so in one step
// with both outputs off: the modes the file holds are kept aside, so the
// caller can show them and start them when asked. The real generator keeps
// its reference clock, which belongs to the bench it runs on (the program's
// options), not to a set-up.
class TZyGen4SetupOpen {
  public:
    // Reads FileName. Throws EInOutError when it cannot be opened or read;
    // any other fault of the file leaves Complete() false with Error() set.
    explicit TZyGen4SetupOpen(const std::string& FileName);

    // The file held a whole set-up.
    bool Complete() const { return error_.empty(); }
    // Why it did not, in words for the operator; Error() is its Russian text.
    const TText& ErrorMessage() const { return message_; }
    const std::string& Error() const { return error_; }
    // The mode the file holds for a channel.
    TZyGen4ModesCommon Mode(TZyGen4ChNames ch) const { return ch == ZGCN_B ? modeB_ : modeA_; }

    // Copies a complete set-up into `gen`, both channels off and the clock
    // as it was, with the automatic update held; then switches AutoUpdate on,
    // so one cycle (a reset, when connected) brings the instrument along.
    void ApplyTo(TZyGen4& gen) const;

  private:
    std::vector<uint8_t> record_;  // the generator's record as the scratch one wrote it
    TText message_;
    std::string error_;
    TZyGen4ModesCommon modeA_ = ZGMdC_off;
    TZyGen4ModesCommon modeB_ = ZGMdC_off;
};
