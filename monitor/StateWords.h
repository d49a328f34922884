#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Text.h"
#include "sim/InstrumentState.h"

// One line of the monitor's state table: what it is, in words, and its value
// for channel A and B, or for the whole instrument.
struct TStateRow {
    TText name;              // "Выход", "Режим", "Код частоты"
    std::optional<TText> a;  // channel A's value; the instrument's when `wide`
    std::optional<TText> b;  // channel B's value
    bool wide = false;       // the instrument's own value, of neither channel
};

// The decoded state in the operator's words: the instrument's clock and
// protocol errors first, then each channel's output, mode, carrier and the
// parameters of its mode, A and B side by side. A line only one channel has
// (its mode's parameters) leaves the other's value empty.
std::vector<TStateRow> StateRows(const TInstrumentState& state, std::size_t protocolErrors);
