#include "ui/MaskEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "qtbind/ZyApplication.h"

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void TMaskEdit::SetMask(const QString& pattern) {
    const QValidator* old = validator();
    if (pattern.isEmpty())
        setValidator(nullptr);
    else
        setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    delete old;
}

void TMaskEdit::ValidateEdit() {
    if (OnValidate) SafeCall([&] { OnValidate(this); });
}

void TMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    ValidateEdit();
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) ValidateEdit();
    QLineEdit::keyPressEvent(event);
}

void ValidateFocusedEdit() {
    QWidget* focused = QApplication::focusWidget();
    TMaskEdit* edit = qobject_cast<TMaskEdit*>(focused);
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        edit = qobject_cast<TMaskEdit*>(combo->lineEdit());
    if (edit) edit->ValidateEdit();
}
