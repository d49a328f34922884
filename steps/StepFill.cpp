/*
 * Turns a fill description into a run of values and writes such values into one column of a step
 * list. StepFillValues checks the ends and the spacing, then works either on the values themselves
 * or, when logarithmic, on the logarithm of their magnitude; StepCount sizes a fill given by a
 * step. FillStepColumn checks every value before it touches the list, so a fault leaves the list
 * unchanged. FillFaultMessage gives the translatable text, FillFaultText its Russian form, and
 * FillFaultTextEnglish a separately written English text.
 */
#include "steps/StepFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The number of steps over `span` of `step` each: a span within rounding of a
// whole number of steps takes that number, any other one step more (the last
// one shorter). Nothing when there are too many.
std::optional<std::size_t> StepCount(double span, double step) {
    const double count = span / step;
    // Written so that a NaN count fails too; a count at or above kMaxFillPoints gives nothing,
    // which also keeps the casts below in range.
    if (!(count < static_cast<double>(kMaxFillPoints))) return std::nullopt;
    const double whole = std::round(count);
    // The tolerance grows with the count. Span 0.9 with step 0.3 gives a count just off 3, which
    // is taken as 3 steps; span 1 with step 0.3 gives 3.33, so 4 steps and a short last step.
    if (std::fabs(count - whole) <= 1e-9 * std::max(1.0, count))
        return static_cast<std::size_t>(whole);
    return static_cast<std::size_t>(std::ceil(count));
}

}  // namespace

std::variant<std::vector<double>, TFillFault> StepFillValues(const TStepFill& fill) {
    const double from = fill.from, to = fill.to;
    if (!std::isfinite(from) || !std::isfinite(to)) return TFillFault::NotFinite;
    const bool log = fill.spacing == TStepFill::Logarithmic;
    // Zero at either end, or ends of opposite signs, make the product non-positive, so the
    // logarithms below are never taken of 0.
    if (log && !(from * to > 0.0)) return TFillFault::LogZero;
    // The logarithmic fill runs over the logarithm of the magnitude.
    const double a = log ? std::log(std::fabs(from)) : from;
    const double b = log ? std::log(std::fabs(to)) : to;
    // In a logarithmic fill both ends share one sign, so the sign of `from` is the sign of every
    // value; a linear fill ignores it.
    const double sign = from < 0.0 ? -1.0 : 1.0;
    auto value = [&](double x) { return log ? sign * std::exp(x) : x; };

    std::vector<double> out;
    if (const auto* points = std::get_if<std::size_t>(&fill.pointsOrStep)) {
        const std::size_t n = *points;
        if (n < 2 || n > kMaxFillPoints) return TFillFault::Points;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(value(std::lerp(a, b, static_cast<double>(i) / (n - 1))));
    } else {
        const double step = std::get<double>(fill.pointsOrStep);
        if (!std::isfinite(step)) return TFillFault::NotFinite;
        // A logarithmic step is a ratio, so it becomes a difference of logarithms; the direction
        // comes from `dir`, never from the step's sign.
        if (log ? !(step > 1.0) : !(step > 0.0)) return TFillFault::Step;
        const double d = log ? std::log(step) : step;
        const double span = std::fabs(b - a);
        // Ends far apart, such as -1e308 to 1e308, make the span overflow to infinity.
        if (!std::isfinite(span)) return TFillFault::NotFinite;
        const auto steps = StepCount(span, d);
        if (!steps) return TFillFault::Points;
        const double dir = b < a ? -1.0 : 1.0;
        out.reserve(*steps + 1);
        // Steps + 1 values. From 0 to 1 by 0.3 gives 0, 0.3, 0.6, 0.9, 1.2, and the last is then
        // replaced by 1. Equal ends give a count of 0 and a single value.
        for (std::size_t i = 0; i <= *steps; ++i) out.push_back(value(a + dir * d * i));
    }
    // Both ends exactly as given, whatever the arithmetic left.
    out.front() = from;
    out.back() = to;
    return out;
}

TText FillFaultMessage(TFillFault f) {
    switch (f) {
        case TFillFault::NotFinite:
            return {"StepFill",
                    QT_TRANSLATE_NOOP("StepFill", "Начало, конец и шаг должны быть числами")};
        case TFillFault::Points:
            return {"StepFill",
                    QT_TRANSLATE_NOOP("StepFill", "Число точек должно быть от 2 до %1"),
                    {TTextArg::Number(static_cast<double>(kMaxFillPoints))}};
        case TFillFault::Step:
            return {"StepFill", QT_TRANSLATE_NOOP("StepFill",
                                                  "Шаг должен быть больше 0 (в логарифмическом "
                                                  "масштабе — множитель больше 1)")};
        case TFillFault::LogZero:
            return {"StepFill", QT_TRANSLATE_NOOP("StepFill",
                                                  "В логарифмическом масштабе начало и конец "
                                                  "должны быть одного знака, не 0")};
    }
    return {};
}

std::string FillFaultText(TFillFault f) {
    return FillFaultMessage(f).Russian();
}

std::string FillFaultTextEnglish(TFillFault f) {
    switch (f) {
        case TFillFault::NotFinite:
            return "the start, end and step must be numbers";
        case TFillFault::Points:
            return "the number of points must be 2 to " + std::to_string(kMaxFillPoints);
        case TFillFault::Step:
            return "the step must be above 0 (a factor above 1 when logarithmic)";
        case TFillFault::LogZero:
            return "a logarithmic fill needs a start and end of one sign, not 0";
    }
    return {};
}

std::optional<TStepFault> FillStepColumn(TStepList& list, TStepColumn c, std::size_t firstRow,
                                         const std::vector<double>& values) {
    // The whole run is checked before the list is touched. The fault's row and column count from
    // 1, so value i sits in row firstRow + i + 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!StepValueOk(c, values[i])) {
            TStepFault f;
            f.kind = TStepFault::fkRange;
            f.row = firstRow + i + 1;
            f.column = static_cast<std::size_t>(c) + 1;
            f.what = c;
            f.value = StepNumberText(values[i]);
            return f;
        }
    // Written as a subtraction so that firstRow + values.size() cannot overflow. A row of
    // kMaxStepRows + 1 marks this as the row limit rather than a file that is too large.
    if (firstRow > kMaxStepRows || values.size() > kMaxStepRows - firstRow) {
        TStepFault f;
        f.kind = TStepFault::fkTooLarge;
        f.row = kMaxStepRows + 1;
        return f;
    }
    // The list only grows; rows past the end of the run keep their cells.
    if (list.rows.size() < firstRow + values.size()) list.rows.resize(firstRow + values.size());
    for (std::size_t i = 0; i < values.size(); ++i) list.rows[firstRow + i][c] = values[i];
    return std::nullopt;
}
