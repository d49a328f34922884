/*
 * Accepts only four dot-separated runs of one to three digits, each at most 255, that consume the
 * whole text. A run over three digits stops the scan at once.
 */
#include "scpi/ScpiListenAddress.h"

bool IsScpiListenAddress(std::string_view text) {
    int parts = 0;
    while (true) {
        std::size_t digits = 0;
        int value = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            value = value * 10 + (text[digits] - '0');
            if (++digits > 3) return false;
        }
        // "0" alone passes, but "01" or "00" is refused because a run longer than one digit must
        // not start with '0'.
        if (digits == 0 || value > 255 || (digits > 1 && text[0] == '0')) return false;
        text.remove_prefix(digits);
        if (++parts == 4) return text.empty();
        if (text.empty() || text[0] != '.') return false;
        text.remove_prefix(1);
    }
}
