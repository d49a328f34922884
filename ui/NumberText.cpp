/*
 * Converts between doubles and on-screen text in the default QLocale, with group separators
 * neither written nor accepted. TryStrToFloat does the parsing. StrToFloat and EditNumber build on
 * it and throw EConvertError with the operator message from NotANumberText.
 */
#include "ui/NumberText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

#include "platform/Exceptions.h"

namespace {
// A fresh locale is built on each call, so a change to the default locale applies to the next
// conversion.
QLocale ScreenLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}
}  // namespace

QChar DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

bool TryStrToFloat(const QString& text, double& value) {
    bool ok = false;
    const double v = ScreenLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

QString NotANumberText(const QString& text, const QString& field) {
    if (field.isEmpty())
        return QCoreApplication::translate("NumberText", "\"%1\" не является числом.").arg(text);
    // A field name with empty text gets the message that asks for a number without quoting the
    // text.
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("NumberText", "В поле \"%1\" должно быть число.")
            .arg(field);
    return QCoreApplication::translate("NumberText",
                                       "В поле \"%1\" должно быть число, а не \"%2\".")
        .arg(field, text);
}

double StrToFloat(const QString& text, const QString& field) {
    double value = 0.0;
    if (!TryStrToFloat(text, value)) throw EConvertError(NotANumberText(text, field).toStdString());
    return value;
}

double EditNumber(const QLineEdit* edit) {
    return StrToFloat(edit->text(), edit->accessibleName());
}

QString FloatToStr(double value) {
    // -0.0 compares equal to 0.0, so this assignment turns a negative zero into a positive one.
    if (value == 0.0) value = 0.0;  // no "-0"
    return ScreenLocale().toString(value, 'g', 15);
}
