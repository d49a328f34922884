#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"

// The columns of a step list: the dwell, then per channel its carrier's
// frequency (kHz, as the channel's Frequency), level (dB of full scale, as the
// window shows it) and phase (degrees).
enum class TStepColumn : int32_t { Dwell, FreqA, LevelA, PhaseA, FreqB, LevelB, PhaseB };
inline constexpr std::size_t kStepColumns = 7;

// The most rows a list holds (fkTooLarge beyond).
inline constexpr std::size_t kMaxStepRows = 1000000;

// The longest dwell a row may ask for: one day.
inline constexpr double kMaxDwellMs = 86400000.0;

// One step: an empty cell keeps the value the previous rows (or the panels)
// left.
struct TStepRow {
    std::array<std::optional<double>, kStepColumns> cells;

    std::optional<double>& operator[](TStepColumn c) { return cells[static_cast<std::size_t>(c)]; }
    const std::optional<double>& operator[](TStepColumn c) const {
        return cells[static_cast<std::size_t>(c)];
    }
    bool operator==(const TStepRow&) const = default;
};

// Why a list, a cell, a CSV file or a fill was refused. `row` and `column`
// count from 1 (0: not known); in a CSV file they are the file's line and the
// cell's place on it.
struct TStepFault {
    enum TKind : int32_t {
        fkNumber,     // a cell that is not a number
        fkRange,      // a number outside what the channel takes
        fkExtraCell,  // more cells than the header (or the seven columns) name
        fkHeader,     // a header cell that names no column, or a unit that does not fit
        fkDuplicate,  // two header cells name the same column
        fkTooLarge,  // a file larger than kMaxStepCsvBytes; with `row`, more than kMaxStepRows rows
        fkRead,      // the file could not be read (`err`, `path`)
        fkWrite,     // the file could not be written (`err`, `path`)
        fkEmpty,     // a list to play without rows
        fkNotConnected,  // a list to play while the instrument is not connected
    };
    TKind kind = fkNumber;
    std::size_t row = 0;
    std::size_t column = 0;
    std::optional<TStepColumn> what;  // the list column the cell belongs to
    std::string value;                // the cell as written (fkRange: in the list's unit)
    std::string path;
    int err = 0;
};

// Checks a value of column `c` as the channel's setter (or the dwell) checks
// it: frequency 0…kMaxFrequency kHz, a level whose amplitude lies in
// (0…kMaxAmplitude], phase [0…kPhaseLimit), dwell 0…kMaxDwellMs; never NaN.
bool StepValueOk(TStepColumn c, double v);
// The channel's Amplitude (%) for a level in dB of full scale, as the window
// sets it; 0 dB is full scale, not a hair above it.
double StepLevelToAmplitude(double dB);

class TStepList {
  public:
    std::vector<TStepRow> rows;

    // The first cell (by row, then column) StepValueOk refuses, named by its
    // row (from 1) and column (from 1, the dwell first).
    std::optional<TStepFault> Check() const;
    // The dwell row `i` plays: its own, else the last one given above it, else 0.
    double DwellAt(std::size_t i) const;

    bool operator==(const TStepList&) const = default;
};

// A value in fixed notation, with the fewest digits that read back the same
// ("1.5", "200000", "0.0001").
std::string StepNumberText(double v);

// The column's name as the window's table gives it ("Частота A";
// StepColumnName: that in Russian) and in English ("A frequency").
TText StepColumnTitle(TStepColumn c);
std::string StepColumnName(TStepColumn c);
std::string StepColumnNameEnglish(TStepColumn c);

// The fault as the window says it: "Строка 3, столбец 2 (частота A): 300000
// кГц вне диапазона 0…200000" (StepFaultText: that in Russian), and in
// zygen4's English ("row 3, column 2 (A frequency): 300000 kHz out of range
// 0..200000").
TText StepFaultMessage(const TStepFault& f);
std::string StepFaultText(const TStepFault& f);
std::string StepFaultTextEnglish(const TStepFault& f);
