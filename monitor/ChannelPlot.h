#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "sim/InstrumentState.h"

// What a channel was told to output, over time, as data for a chart: computed
// from the decoded instrument state alone, in physical units.
struct TPlotPoint {
    double x = 0;
    double y = 0;
};

struct TPlotSeries {
    // The channel's own course, the other channel's beside it (synchronous
    // sweep), the edges of a tuning or modulation range, a single reading.
    enum TKind : int32_t { psOwn, psPartner, psRange, psReading };
    TText name;  // legend text
    TKind kind = psOwn;
    std::vector<TPlotPoint> points;
};

struct TChannelPlot {
    TText title;         // "A: ЛЧМ"
    std::string xUnit;   // "мкс", "мс", "с"
    std::string yLabel;  // "Частота", "Уровень", "Фаза"
    std::string yUnit;   // "Гц", "кГц", "МГц", "%", "°"
    TText xTitle;        // the axes' titles: "Время, мкс"
    TText yTitle;        // "Частота, МГц"
    // Empty for a channel whose output is off: it outputs nothing.
    std::vector<TPlotSeries> series;
};

// Channel `ch` (0 = A, 1 = B). The carrier is a flat line; table modulation
// plays the uploaded table over two periods; a sweep runs over one period,
// with the other channel's sweep beside it when both sweep (named as
// coinciding when it runs the same course); keying steps through its slots
// twice with their hold times; tuning and external modulation show the
// carrier with the range around it (and tuning the last reading,
// `lastReading` as the ADC answered it).
TChannelPlot ChannelPlot(const TInstrumentState& state, int ch,
                         std::optional<uint32_t> lastReading = std::nullopt);
