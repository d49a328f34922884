#pragma once

#include <cstdint>
#include <string>

#include "platform/Text.h"

// Marks a Russian source text with a count (%n) for the catalogue, which then
// holds its plural forms.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, source) source
#endif

// Number texts of the monitor: thousands grouped by `group`, `point` before
// the fraction, trailing zeros of the fraction dropped. The defaults are the
// Russian manner (a space and a comma).
std::string GroupedNumber(double value, int maxDecimals = 3, const std::string& group = " ",
                          const std::string& point = ",");
// "0x00A3D70A"-style without the prefix: `digits` upper-case hex digits.
std::string HexCode(uint32_t value, int digits);
// "1 отсчёт", "3 отсчёта", "12 отсчётов": the count and the noun in the
// form Russian gives that count.
std::string Counted(uint64_t count, const char* one, const char* few, const char* many);

// A number put into a monitor text: at most `maxDecimals` digits after the
// point, written as GroupedNumber writes it in the interface's language.
TTextArg MonitorNumber(double value, int maxDecimals = 3);
// A monitor text in Russian without Qt: numbers grouped, and the noun after
// %n in the form Russian gives the count.
std::string MonitorRussian(const TText& text);
