/*
 * Chooses and installs the interface language and renders TText values in it.
 * InstallInterfaceLanguage picks ru or en from a setting or the system locale and loads the
 * program's translator, plus Qt's own for languages other than English. It records the language in
 * a process-wide value and sets the default QLocale to match. ShowText and ShowError then
 * translate catalogue texts through the installed translators and write their numbers with that
 * locale. ResetInterfaceLanguage removes the application's translators and returns to Russian.
 */
#include "qtbind/InterfaceText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <string>

#include "platform/Exceptions.h"

namespace {

QString& LanguageRef() {
    static QString language = QStringLiteral("ru");
    return language;
}

}  // namespace

// Only "ru" and "en" are taken from the setting, ignoring case and surrounding spaces (" EN "
// gives "en"). Anything else, including an empty setting, follows the system: Russian gives ru,
// and every other language gives en.
QString InterfaceLanguageFor(const QString& setting, const QLocale& system) {
    const QString s = setting.trimmed().toLower();
    if (s == QLatin1String("ru") || s == QLatin1String("en")) return s;
    return system.language() == QLocale::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

QString InterfaceLanguage() {
    return LanguageRef();
}

QLocale InterfaceLocale() {
    QLocale locale = InterfaceLanguage() == QLatin1String("ru")
                         ? QLocale(QLocale::Russian, QLocale::Russia)
                         : QLocale(QLocale::English, QLocale::UnitedStates);
    // Without group separators, 12345 shows as "12345" rather than with a thousands gap.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

bool InstallInterfaceLanguage(const QString& setting, const QString& folder) {
    const QString language = InterfaceLanguageFor(setting);
    QCoreApplication* app = QCoreApplication::instance();
    auto* own = new QTranslator(app);
    // A translator that loads but holds no texts counts as not found.
    const bool found = own->load(QStringLiteral("zypanel_") + language, folder) && !own->isEmpty();
    if (found)
        QCoreApplication::installTranslator(own);
    else
        delete own;
    // A missing file for a language other than Russian falls back to Russian and returns false.
    // Russian is the source language, so it succeeds even without a file.
    if (!found && language != QLatin1String("ru")) {
        LanguageRef() = QStringLiteral("ru");
        QLocale::setDefault(InterfaceLocale());
        return false;
    }
    LanguageRef() = language;
    // Numbers on screen follow the language too (the edits read both
    // separators).
    QLocale::setDefault(InterfaceLocale());
    // Qt speaks English by itself; for Russian its own texts follow when Qt's
    // translations are installed.
    if (language != QLatin1String("en")) {
        // Parented to the application, like the program's own translator, so
        // ResetInterfaceLanguage finds and deletes it.
        auto* qt = new QTranslator(app);
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    return true;
}

void ResetInterfaceLanguage() {
    if (QCoreApplication* app = QCoreApplication::instance())
        for (QTranslator* t : app->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    LanguageRef() = QStringLiteral("ru");
}

QString TranslationsFolder() {
    const QDir here(QCoreApplication::applicationDirPath());
    if (here.exists(QStringLiteral("translations")))
        return here.filePath(QStringLiteral("translations"));
    // Without a translations folder beside the executable, the path is found relative to the
    // program's folder.
    return QDir::cleanPath(here.filePath(QStringLiteral(ZY_TRANSLATIONS_FROM_BIN)));
}

QString ShowText(const TText& text) {
    // A count of -1 tells translate there is none, so no plural form is chosen.
    const int n = text.count ? static_cast<int>(*text.count) : -1;
    // With a count, translate picks the plural form and puts the number in for %n itself, which is
    // why FillText below gets no count.
    const QString pattern = QCoreApplication::translate(text.context, text.source, nullptr, n);
    const QLocale locale = InterfaceLocale();
    const auto number = [&locale](const TTextArg& a) {
        const QString s = a.decimals >= 0
                              ? locale.toString(*a.number, 'f', a.decimals)
                              : locale.toString(*a.number, 'f', QLocale::FloatingPointShortest);
        return s.toStdString();
    };
    // The count was put in by the translation; what is left are the arguments,
    // phrases among them made in the same language.
    const auto phrase = [](const TText& t) { return ShowText(t).toStdString(); };
    return QString::fromStdString(FillText(pattern.toStdString(), text.args, {}, number, phrase));
}

QString ShowError(const std::exception& e) {
    const auto* own = dynamic_cast<const Exception*>(&e);
    // A program exception that carries a TText is translated; any other exception shows its what()
    // text read as UTF-8.
    return own && own->Text() ? ShowText(*own->Text()) : QString::fromUtf8(e.what());
}
