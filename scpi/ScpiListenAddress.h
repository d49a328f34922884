#pragma once

#include <string_view>

// Whether `text` is an address a SCPI server may listen on, for the window
// and zygen4 alike: dotted IPv4, four decimal numbers 0 to 255 without
// leading zeros ("127.0.0.1", "0.0.0.0" for every interface). The short and
// hexadecimal forms the C library also reads ("0", "127.1", "0x7f.0.0.1"),
// blanks and host names are refused, so that an address means what it shows.
bool IsScpiListenAddress(std::string_view text);
