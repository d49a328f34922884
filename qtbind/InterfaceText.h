#pragma once

#include <QLocale>
#include <QString>
#include <exception>

#include "platform/Text.h"

// The language of the windows. Russian is the source language of every text;
// any other language comes from the program's catalogue (zypanel_<lang>.qm).
// The choice is made once at start, before any window: the stored setting
// ([Common] Language) is "system", "ru" or "en"; "system" takes Russian for
// a Russian system locale and English otherwise.

// "ru" or "en" for the stored setting and the system's locale; an unknown
// setting counts as "system".
QString InterfaceLanguageFor(const QString& setting, const QLocale& system = QLocale::system());

// The language chosen at start ("ru" until one was chosen).
QString InterfaceLanguage();
// Numbers on screen in the interface's language: its decimal point, no group
// separators.
QLocale InterfaceLocale();

// Chooses the language for the stored setting and installs its catalogues in
// the application object: the program's own from `folder` (also for Russian,
// whose catalogue holds only the plural forms) and Qt's own texts (the edits'
// context menus, the standard buttons) where Qt's translations are installed.
// The translators are children of the application. Returns false when the
// program's catalogue for a language other than Russian was not found; the
// windows then speak Russian.
bool InstallInterfaceLanguage(const QString& setting, const QString& folder);

// Back to Russian without catalogues: removes the translators
// InstallInterfaceLanguage installed (tests that try another language and go
// on in Russian).
void ResetInterfaceLanguage();

// The folder of the program's catalogues: `translations/` beside the
// executable as built, else the installed one relative to it.
QString TranslationsFolder();

// A text made below the Qt layers, in the interface's language: the
// catalogue's translation of its source (with its plural form for the
// count), the arguments put in, numbers written as the language writes them.
QString ShowText(const TText& text);

// An error's message in the interface's language: the text it was raised
// with, else its message as it stands.
QString ShowError(const std::exception& e);
