#pragma once

#include <QString>
#include <cstdint>

#include "platform/Text.h"

// The monitor's texts in the interface's language. Russian, the source
// language, keeps the monitor's own manner: thousands grouped by spaces
// ("1 000 000 Гц", "8 192 байт"). In another language the catalogue's
// translation is filled in with numbers in that language's notation, grouped
// by its separator, which the long frequencies and counts of the log need.
QString MonitorText(const TText& text);
// A whole number grouped the same way.
QString MonitorCount(uint64_t n);
