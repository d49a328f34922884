#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "steps/StepList.h"

// How the fill helper spaces its values between `from` and `to` (both given
// exactly as the first and the last value):
// - a number of points (at least 2);
// - a step: linear, the difference between neighbours (its sign is taken
//   from the direction); logarithmic, the ratio between neighbours (>1, or
//   its inverse when falling). The last step is shorter when the span is not
//   a whole number of steps.
struct TStepFill {
    enum TSpacing : int32_t { Linear, Logarithmic };
    TSpacing spacing = Linear;
    double from = 0.0;
    double to = 0.0;
    std::variant<std::size_t, double> pointsOrStep = std::size_t{2};
};

// The most values one fill makes.
inline constexpr std::size_t kMaxFillPoints = 1000000;

// Why a fill makes no values.
enum class TFillFault : int32_t {
    NotFinite,  // `from`, `to` or the step is not a finite number
    Points,     // fewer than two points, or more than kMaxFillPoints
    Step,       // a step that is not positive, a ratio not above 1
    LogZero,    // a logarithmic fill through or at zero
};

// The values of a fill, `from` first and `to` last, exactly.
std::variant<std::vector<double>, TFillFault> StepFillValues(const TStepFill& fill);
// The fault as the window says it (FillFaultText: that in Russian), and in
// English for zygen4.
TText FillFaultMessage(TFillFault f);
std::string FillFaultText(TFillFault f);
std::string FillFaultTextEnglish(TFillFault f);

// Writes `values` into column `c` of `list` from row `firstRow` (from 0) on,
// adding rows with empty cells where the list is too short. Each value is
// checked first (StepValueOk); on a fault (named by its row and column) the
// list stays as it was.
std::optional<TStepFault> FillStepColumn(TStepList& list, TStepColumn c, std::size_t firstRow,
                                         const std::vector<double>& values);
