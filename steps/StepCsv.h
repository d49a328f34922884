#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "steps/StepList.h"

// The largest CSV file of a step list that is read (fkTooLarge beyond it, or
// beyond kMaxStepRows rows).
inline constexpr std::size_t kMaxStepCsvBytes = 64u * 1024 * 1024;

// How a CSV file of a step list is written.
enum class TStepCsvStyle : int32_t {
    Comma,                  // "1.5,2.5"
    Semicolon,              // "1.5;2.5"
    SemicolonDecimalComma,  // "1,5;2,5", as spreadsheets in Russian write it
};

// Reads a step list from CSV text. Cells are separated by ";" when the first
// line holds one, else by ","; with ";" a decimal comma is taken as well as a
// point. A cell may be quoted ("1,5"). Blank lines are skipped. A first line
// in which no cell is a number is a header naming the columns, in any
// order and any subset: "Время (мс)", "Dwell ms", "Частота A (МГц)", "A
// frequency [Hz]", "Уровень B (дБ)", "B level dB", "Фаза A (°)", "A phase
// deg"; a unit alone names the quantity ("A kHz"). Without a unit a column
// takes the list's own (kHz, dB, °, ms). Without a header the columns are the
// list's seven in order. Missing cells at a line's end are empty; every value
// is checked (StepValueOk) in the list's units. On a fault `list` is left as
// it was.
std::optional<TStepFault> ParseStepCsv(std::string_view text, TStepList& list);

// The list as CSV text: a header with the units, then one line per row, each
// number in its shortest form that reads back to the same value.
std::string FormatStepCsv(const TStepList& list, TStepCsvStyle style = TStepCsvStyle::Comma);

// The file at `path` read (at most kMaxStepCsvBytes) and parsed.
std::optional<TStepFault> ReadStepCsv(const std::string& path, TStepList& list);
// The list written to `path` in one step (the old file stays on failure).
std::optional<TStepFault> WriteStepCsv(const std::string& path, const TStepList& list,
                                       TStepCsvStyle style = TStepCsvStyle::Comma);
