/*
 * Turns a TText into text in the interface's language. For Russian the whole text comes from
 * MonitorRussian. Otherwise the Qt translation catalogue supplies the pattern, and FillText fills
 * its arguments, with numbers grouped by the interface locale's separators and nested phrases
 * shown through ShowText.
 */
#include "monitorui/MonitorText.h"

#include <QCoreApplication>
#include <QLocale>

#include "monitor/MeaningText.h"
#include "qtbind/InterfaceText.h"

namespace {

bool Russian() {
    return InterfaceLanguage() == QLatin1String("ru");
}

std::string Grouped(double v, int maxDecimals) {
    const QLocale locale = InterfaceLocale();
    // A negative maxDecimals is taken as 3.
    return GroupedNumber(v, maxDecimals < 0 ? 3 : maxDecimals,
                         QString(locale.groupSeparator()).toStdString(),
                         QString(locale.decimalPoint()).toStdString());
}

}  // namespace

QString MonitorText(const TText& text) {
    if (Russian()) return QString::fromStdString(MonitorRussian(text));
    // -1 when the text has no count, which tells Qt's translate to pick no plural form and leave
    // %n alone.
    const int n = text.count ? static_cast<int>(*text.count) : -1;
    const QString pattern = QCoreApplication::translate(text.context, text.source, nullptr, n);
    // The count was put in by the translation; what is left are the arguments.
    return QString::fromStdString(FillText(
        pattern.toStdString(), text.args, {},
        [](const TTextArg& a) { return Grouped(*a.number, a.decimals); },
        // Phrases inside (a file's cause) in the same language.
        [](const TText& phrase) { return ShowText(phrase).toStdString(); }));
}

QString MonitorCount(uint64_t n) {
    // For Russian, GroupedNumber's own separators are used instead of the interface locale's.
    if (Russian()) return QString::fromStdString(GroupedNumber(static_cast<double>(n), 0));
    return QString::fromStdString(Grouped(static_cast<double>(n), 0));
}
