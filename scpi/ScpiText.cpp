/*
 * Pure text helpers for SCPI responses and input: quoting, escaping non-printable bytes,
 * formatting numbers and upper-casing ASCII.
 */
#include "scpi/ScpiText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

std::string QuoteScpiString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Each quote is written twice, so a"b becomes "a""b" before escaping.
        if (c == '"') out += '"';
        out += c;
    }
    // Escaping runs after quoting; the added quotes are printable and stay as they are.
    return ScpiPrintable(out + "\"");
}

std::string ScpiPrintable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            // The high nibble comes first, then the low one: byte 0x0A gives \x0A.
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string FormatScpiNumber(double value) {
    // SCPI's stand-ins for values that are no number: a level of 0 % is
    // -infinity dB.
    if (std::isnan(value)) return "9.91E+37";
    if (std::isinf(value)) return value > 0 ? "9.9E+37" : "-9.9E+37";
    // Whole numbers in full (3000000, not 3e+06), as they were typed.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<int64_t>(value));
    // The 1e15 bound keeps the cast above within int64_t. A value like 2.5 falls through to
    // std::to_chars, which without a format writes the shortest text that reads back the same:
    // "2.5".
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

std::string ScpiUpper(std::string_view text) {
    // Only a to z change; every other byte, non-ASCII ones included, passes through whatever the
    // locale.
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}
