#include "ui/PageAreaSize.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "qtbind/InterfaceText.h"

namespace PageAreaSize {
namespace {
constexpr int kMaxSide = 10000;

// FNV-1a: a digest that stays the same from run to run and build to build.
std::uint64_t Digest(const QByteArray& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}
}  // namespace

std::string Stamp(const QWidget& panel) {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // The catalogue is a file of its own: new texts need not change the program.
    const QFileInfo catalogue(
        QDir(TranslationsFolder())
            .filePath(QStringLiteral("zypanel_%1.qm").arg(InterfaceLanguage())));
    const QFont font = panel.font();
    const QFontMetrics metrics(font);
    const QStringList parts{
        QString::number(program.size()),
        QString::number(program.lastModified().toMSecsSinceEpoch()),
        QString::number(catalogue.size()),
        QString::number(catalogue.lastModified().toMSecsSinceEpoch()),
        QString::fromLatin1(qVersion()),
        InterfaceLanguage(),
        panel.style()->name(),
        qApp->styleSheet(),
        font.toString(),
        QFontInfo(font).family(),
        QString::number(metrics.height()),
        QString::number(metrics.averageCharWidth()),
        // The digits, which size every number edit of the pages, and a label
        // in the language shown, in whatever font draws its letters.
        QString::number(metrics.horizontalAdvance(QStringLiteral("0123456789"))),
        QString::number(
            metrics.horizontalAdvance(QCoreApplication::translate("TframeCh", "Несущая частота"))),
        QString::number(panel.logicalDpiX()),
        QString::number(panel.logicalDpiY()),
        QString::number(panel.devicePixelRatioF()),
    };
    char text[17];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(Digest(parts.join(u'\n').toUtf8())));
    return text;
}

std::optional<QSize> Parse(const std::string& text, const std::string& stamp) {
    const char* at = text.data();
    const char* const end = at + text.size();
    int sides[2] = {0, 0};
    for (int& side : sides) {
        const auto [next, error] = std::from_chars(at, end, side);
        if (error != std::errc() || next == end || *next != ',') return std::nullopt;
        if (side < 1 || side > kMaxSide) return std::nullopt;
        at = next + 1;
    }
    if (std::string_view(at, static_cast<std::size_t>(end - at)) != stamp) return std::nullopt;
    return QSize(sides[0], sides[1]);
}

std::string Text(const QSize& size, const std::string& stamp) {
    return std::to_string(size.width()) + ',' + std::to_string(size.height()) + ',' + stamp;
}

}  // namespace PageAreaSize
