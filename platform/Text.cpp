/*
 * Builds the Russian form of a TText without Qt. FillText copies the pattern character by
 * character, replacing %1…%9 with the matching argument and %n with the count. Arguments are
 * written as plain words, as numbers through the given writer, or as nested phrases through the
 * given maker. Russian() supplies TextNumber with a comma as the writer, and lets phrases fall
 * back to their own Russian().
 */
#include "platform/Text.h"

#include <charconv>
#include <cstdio>

std::string TextNumber(double v, int decimals, char decimalPoint) {
    char buf[400];
    if (decimals >= 0) {
        // printf rounds to exactly `decimals` digits, so 3.14159 with 2 gives "3.14".
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    } else {
        // Fixed notation with the fewest digits that read back the same.
        const auto end = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed).ptr;
        *end = '\0';
    }
    std::string s(buf);
    // Fixed notation holds no dot but the decimal one, so "3.14" with ',' becomes "3,14".
    for (char& c : s)
        if (c == '.') c = decimalPoint;
    return s;
}

TTextArg::TTextArg(const TText& t) : phrase(std::make_shared<const TText>(t)) {}

std::string FillText(const std::string& pattern, const std::vector<TTextArg>& args,
                     std::optional<long long> count,
                     const std::function<std::string(const TTextArg&)>& number,
                     const std::function<std::string(const TText&)>& phrase) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A placeholder past the last argument (%3 with two arguments), %0, or a lone % is copied
        // as it stands.
        if (c == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            const TTextArg& a = args[static_cast<std::size_t>(next - '1')];
            if (a.phrase)
                out += phrase ? phrase(*a.phrase) : a.phrase->Russian();
            else
                out += a.number ? number(a) : a.text;
            // Skips the digit just consumed, so the argument's own text is never scanned again.
            ++i;
        } else if (c == '%' && next == 'n' && count) {
            out += std::to_string(*count);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string TText::Russian() const {
    return FillText(source, args, count,
                    [](const TTextArg& a) { return TextNumber(*a.number, a.decimals, ','); });
}
