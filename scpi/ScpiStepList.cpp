/*
 * Stores the LIST columns a client sends, per channel and quantity, with the dwell, pass count and
 * direction, and turns them into a TStepList on Build. SetColumn and SetDwell only store. Points
 * takes the row count from the longest column. Build checks that every non-empty column, and any
 * dwell list, has that length before filling the rows; otherwise it throws. Clear resets
 * everything between uses.
 */
#include "scpi/ScpiStepList.h"

#include <algorithm>

#include "scpi/ScpiError.h"

namespace {

// The short headers a client sends the columns with, for messages.
const char* const kHeaders[] = {"LIST:FREQ", "LIST:POW", "LIST:PHAS"};

}  // namespace

// Channel 2 starts from FreqB and any other channel from FreqA. The quantity's index is added to
// that start: 0 for frequency, 1 for power, 2 for phase.
TStepColumn ScpiStepColumn(int channel, TScpiStepList::TQuantity q) {
    const int first =
        channel == 2 ? static_cast<int>(TStepColumn::FreqB) : static_cast<int>(TStepColumn::FreqA);
    return static_cast<TStepColumn>(first + static_cast<int>(q));
}

void TScpiStepList::SetColumn(int channel, TQuantity q, std::vector<double> values) {
    // Index 1 holds channel 2 and index 0 channel 1; any channel number other than 2 lands at
    // index 0.
    columns_[channel == 2][q] = std::move(values);
}

const std::vector<double>& TScpiStepList::Column(int channel, TQuantity q) const {
    return columns_[channel == 2][q];
}

std::size_t TScpiStepList::Points() const {
    std::size_t points = dwell_.size() > 1 ? dwell_.size() : 0;
    for (const auto& channel : columns_)
        for (const auto& column : channel) points = std::max(points, column.size());
    return points;
}

TStepList TScpiStepList::Build() const {
    const std::size_t points = Points();
    if (points == 0) throw TScpiError{seExecutionError, "the list is empty"};
    // Every column given has the list's length; one dwell is for all rows.
    std::string lengths;
    // A lone dwell never conflicts, but a dwell list of two or more must match the row count.
    bool differ = dwell_.size() > 1 && dwell_.size() != points;
    for (int ch = 1; ch <= 2; ++ch)
        for (int q = sqFrequency; q <= sqPhase; ++q) {
            const std::size_t n = columns_[ch == 2][q].size();
            if (n == 0) continue;
            differ = differ || n != points;
            // Example: FREQ with 3 values, POW with 2 and no dwell give 3 points and a conflict,
            // reported as "SOUR1:LIST:FREQ 3, SOUR1:LIST:POW 2".
            lengths += (lengths.empty() ? "" : ", ") + std::string("SOUR") + std::to_string(ch) +
                       ":" + kHeaders[q] + " " + std::to_string(n);
        }
    if (!differ) {
        TStepList list;
        list.rows.resize(points);
        for (std::size_t r = 0; r < points; ++r) {
            TStepRow& row = list.rows[r];
            // A single dwell is copied into every row; when no dwell was given, the row's dwell
            // column is not set here.
            if (!dwell_.empty()) row[TStepColumn::Dwell] = dwell_[dwell_.size() == 1 ? 0 : r];
            for (int ch = 1; ch <= 2; ++ch)
                for (int q = sqFrequency; q <= sqPhase; ++q) {
                    const auto& column = columns_[ch == 2][q];
                    // Empty columns are skipped, so the list leaves their step columns unset.
                    if (!column.empty())
                        row[ScpiStepColumn(ch, static_cast<TQuantity>(q))] = column[r];
                }
        }
        return list;
    }
    if (!dwell_.empty()) lengths += ", LIST:DWEL " + std::to_string(dwell_.size());
    throw TScpiError{seSettingsConflict, "list lengths differ: " + lengths};
}

void TScpiStepList::Clear() {
    for (auto& channel : columns_)
        for (auto& column : channel) column.clear();
    dwell_.clear();
    count = 1;
    upDown = false;
}
