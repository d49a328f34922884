#pragma once

#include <QSize>
#include <optional>
#include <string>

class QWidget;

// The size of a channel panel's page area, kept between runs. Learning it
// means building a panel's two largest mode pages, about a tenth of the
// start. It depends on the program, its catalogue and how its texts are
// drawn (language, font, style, style sheet, screen resolution), so it is
// kept in the options file under [Windows] "PageArea" as "w,h,stamp", the
// stamp a digest of all that, and is taken again while the stamp is the same.
namespace PageAreaSize {

inline constexpr char kKey[] = "PageArea";

// The stamp for panels like `panel`, 16 hexadecimal digits: the executable
// and the language's catalogue (each file's size and time), the Qt version,
// the interface language, the style and style sheet, the panel's font as
// resolved and measured, and the screen's resolution.
std::string Stamp(const QWidget& panel);

// The size a kept text gives for `stamp`; none when the text is not
// "w,h,stamp" with that stamp and a size of 1 to 10000 pixels each way.
std::optional<QSize> Parse(const std::string& text, const std::string& stamp);

std::string Text(const QSize& size, const std::string& stamp);

}  // namespace PageAreaSize
