/*
 * Formats the monitor's numbers, hex codes and Russian counted nouns. It also renders a TText in
 * Russian by putting the right noun form in place of its "%n noun" and then filling the remaining
 * arguments.
 */
#include "monitor/MeaningText.h"

#include <cmath>
#include <cstdio>

std::string GroupedNumber(double value, int maxDecimals, const std::string& group,
                          const std::string& point) {
    if (!std::isfinite(value)) return "—";
    char text[400];
    // The magnitude is printed alone so that grouping sees only digits; the sign is added at the
    // end as a typographic minus.
    std::snprintf(text, sizeof text, "%.*f", maxDecimals, std::fabs(value));
    std::string digits = text;
    std::string fraction;
    if (const auto dot = digits.find('.'); dot != std::string::npos) {
        fraction = digits.substr(dot + 1);
        digits.resize(dot);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose remaining count is a multiple of three: 1234567
        // becomes 1 234 567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
        out += digits[i];
    }
    if (!fraction.empty()) out += point + fraction;
    // A minus appears only if a nonzero digit is shown: −0.0004 with 3 decimals prints 0.000,
    // which is trimmed to 0 and has no sign.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    const bool negativeFraction = value < 0 && fraction.find_first_not_of('0') != std::string::npos;
    return negative || negativeFraction ? "−" + out : out;
}

std::string HexCode(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::string Counted(uint64_t count, const char* one, const char* few, const char* many) {
    const uint64_t lastTwo = count % 100;
    const uint64_t last = count % 10;
    // The numbers 11 to 14 take the many form before the last digit is looked at: 21 отсчёт, 12
    // отсчётов, 23 отсчёта.
    const char* noun = lastTwo >= 11 && lastTwo <= 14 ? many
                       : last == 1                    ? one
                       : last >= 2 && last <= 4       ? few
                                                      : many;
    return GroupedNumber(static_cast<double>(count), 0) + " " + noun;
}

TTextArg MonitorNumber(double value, int maxDecimals) {
    return TTextArg::Number(value, maxDecimals);
}

std::string MonitorRussian(const TText& text) {
    // The nouns the monitor counts, in the form for 1, for 2 to 4 and for 5;
    // the source texts carry the last one after %n.
    struct TNoun {
        const char* one;
        const char* few;
        const char* many;
    };
    static const TNoun kNouns[] = {
        {"байт", "байта", "байт"},
        {"слово", "слова", "слов"},
        {"отсчёт", "отсчёта", "отсчётов"},
        {"запись обмена", "записи обмена", "записей обмена"},
    };
    std::string pattern = text.source;
    if (text.count) {
        for (const TNoun& noun : kNouns) {
            // Only the first noun whose many form follows %n in the source is replaced; a source
            // with no such match goes to FillText unchanged.
            const std::string counted = std::string("%n ") + noun.many;
            const auto at = pattern.find(counted);
            if (at == std::string::npos) continue;
            pattern.replace(
                at, counted.size(),
                Counted(static_cast<uint64_t>(*text.count), noun.one, noun.few, noun.many));
            break;
        }
    }
    return FillText(pattern, text.args, text.count, [](const TTextArg& a) {
        return GroupedNumber(*a.number, a.decimals < 0 ? 3 : a.decimals);
    });
}
