#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "steps/StepList.h"

// The LIST subsystem's settings: per channel the frequency, level and phase
// columns a client sent (in the list's units: kHz, dB of full scale,
// degrees), the dwell (one for every row, or one per row, in ms), and how
// the list plays. Values are checked as they arrive; the lengths only when
// the list is built, since a client sends its columns one by one.
class TScpiStepList {
  public:
    enum TQuantity : int { sqFrequency, sqPower, sqPhase };

    // The column of channel 1 or 2 for a quantity.
    void SetColumn(int channel, TQuantity q, std::vector<double> values);
    const std::vector<double>& Column(int channel, TQuantity q) const;
    void SetDwell(std::vector<double> ms) { dwell_ = std::move(ms); }
    const std::vector<double>& Dwell() const { return dwell_; }

    std::size_t count = 1;  // passes over the list; 0: until stopped
    bool upDown = false;    // forwards, then back

    // The rows the list has: its longest column (a single dwell is for
    // every row and makes none).
    std::size_t Points() const;
    // The list to play. Throws TScpiError -221 when the columns given differ
    // in length (naming each column with its length), -200 when none is given.
    TStepList Build() const;
    // No columns, one pass forwards.
    void Clear();

  private:
    std::vector<double> columns_[2][3];
    std::vector<double> dwell_;
};

// The column of the step list a channel's quantity fills.
TStepColumn ScpiStepColumn(int channel, TScpiStepList::TQuantity q);
