#pragma once

// The masks of the number edits: up to maxDigits digits (at least
// minDigits), then, where the number takes decimals, a point or a comma with
// up to maxDecimals digits after it. None admits a sign.
struct TNumberMask {
    int minDigits = 0;
    int maxDigits = 0;
    int maxDecimals = -1;  // -1: a whole number, no separator

    bool operator==(const TNumberMask&) const = default;
};

// Frequency in MHz with up to 6 decimals (the options dialog's reference).
inline constexpr TNumberMask kMask_FreqInMHz{0, 3, 6};
// Frequency in MHz with up to 7 decimals (every frequency edit of the panels).
inline constexpr TNumberMask kMaskCh_FreqInMHz{0, 3, 7};
// Time in milliseconds (or microseconds) with up to 3 decimals.
inline constexpr TNumberMask kMask_TimeInMilliSec{0, 4, 3};
// Phase in degrees with up to 3 decimals.
inline constexpr TNumberMask kMask_PhaseInGrade{0, 3, 3};
// Number of readings, 1 to 4 digits.
inline constexpr TNumberMask kMask_RdsCnt{1, 4};
