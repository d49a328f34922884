#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Text.h"
#include "sim/InstrumentState.h"

// What a command frame means, as one line of text for the log: "сброс",
// "A: выход включён", "A: частота 1 000 000 Гц (код 00A3D70A)"; and which
// channels it concerns, for the log's channel filter.
struct TFrameMeaning {
    enum TChannels : int32_t { chNone = 0, chA = 1, chB = 2, chBoth = 3 };
    TText text;
    int channels = chNone;
};

// `after` is the instrument state once the frame was carried out; it gives
// the clock and, for start frames, what was started. An unknown code says so,
// with the frame's bytes.
TFrameMeaning ExplainFrame(const uint8_t* frame, std::size_t length, const TInstrumentState& after);
// The same in Russian.
std::string FrameMeaning(const uint8_t* frame, std::size_t length, const TInstrumentState& after);
