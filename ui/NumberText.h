#pragma once

#include <QChar>
#include <QString>

// Numbers on screen, in the user's locale (QLocale's default): read as typed,
// written in the general format (up to 15 significant digits, no trailing
// zeros, the locale's decimal separator, no group separators).

// The locale's decimal separator.
QChar DecimalSeparator();

class QLineEdit;

// Converts typed text to a number; text that is no finite number (empty, a
// lone separator, a "." under a "," locale) raises EConvertError with a
// message for the operator that quotes it and names `field` when given.
double StrToFloat(const QString& text, const QString& field = QString());
// The number in an edit, named in that message by the edit's accessible name
// (the caption of its field).
double EditNumber(const QLineEdit* edit);
// The same conversion without the exception: false when `text` is no finite
// number.
bool TryStrToFloat(const QString& text, double& value);
// The operator's message for a text that is no number.
QString NotANumberText(const QString& text, const QString& field);

QString FloatToStr(double value);
