#include "ui/MaskEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "qtbind/ZyApplication.h"

namespace {
// QLineEdit's own margin between its contents rect and the text, either side.
constexpr int kInnerMargin = 2;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsSeparator(QChar c) {
    return c == u'.' || c == u',';
}
}  // namespace

QValidator::State TNumberMaskValidator::validate(QString& input, int& pos) const {
    const qsizetype size = input.size();
    qsizetype at = 0;
    while (at < size && IsDigit(input[at])) ++at;
    const qsizetype digits = at;
    State state = Invalid;
    if (digits > mask_.maxDigits) {
        state = Invalid;
    } else if (at == size) {
        // Fewer digits than the mask needs are the start of a number.
        state = digits >= mask_.minDigits ? Acceptable : Intermediate;
    } else if (mask_.maxDecimals >= 0 && digits >= mask_.minDigits && IsSeparator(input[at])) {
        ++at;
        const qsizetype decimalsFrom = at;
        while (at < size && IsDigit(input[at])) ++at;
        state = at == size && at - decimalsFrom <= mask_.maxDecimals ? Acceptable : Invalid;
    }
    if (state == Invalid) pos = static_cast<int>(size);
    return state;
}

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {}

const TNumberMaskValidator* TMaskEdit::MaskValidator() const {
    return qobject_cast<const TNumberMaskValidator*>(validator());
}

void TMaskEdit::SetMask(const TNumberMask& mask) {
    if (const TNumberMaskValidator* old = MaskValidator()) {
        if (old->Mask() == mask) return;
        if (old->parent() == this) delete old;  // one set from outside is not the edit's
    }
    setValidator(new TNumberMaskValidator(mask, this));
    updateGeometry();
}

std::optional<TNumberMask> TMaskEdit::Mask() const {
    if (const TNumberMaskValidator* v = MaskValidator()) return v->Mask();
    return std::nullopt;
}

QString TMaskEdit::WidestText() const {
    const std::optional<TNumberMask> mask = Mask();
    if (!mask) return QString();
    // The font's widest digit stands for all ten.
    const QFontMetrics fm = fontMetrics();
    QChar digit = u'0';
    for (char16_t c = u'1'; c <= u'9'; ++c)
        if (fm.horizontalAdvance(QChar(c)) > fm.horizontalAdvance(digit)) digit = QChar(c);
    QString text(mask->maxDigits, digit);
    if (mask->maxDecimals >= 0) {
        const QChar point =
            fm.horizontalAdvance(QChar(u',')) > fm.horizontalAdvance(QChar(u'.')) ? u',' : u'.';
        text += point + QString(mask->maxDecimals, digit);
    }
    return text;
}

QSize TMaskEdit::minimumSizeHint() const {
    QSize hint = QLineEdit::minimumSizeHint();
    const QString widest = WidestText();
    if (widest.isEmpty()) return hint;
    // As the edit lays out its text: the inner margins, the text and one
    // pixel for the cursor after it (so the cursor at the end scrolls
    // nothing), and the text margins; the style adds the frame.
    const QMargins margins = textMargins();
    const int contents = fontMetrics().horizontalAdvance(widest) + 1 + 2 * kInnerMargin +
                         margins.left() + margins.right();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QSize outer =
        style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(contents, hint.height()), this);
    hint.setWidth(std::max(hint.width(), outer.width()));
    return hint;
}

QSize TMaskEdit::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();
    hint.setWidth(std::max(hint.width(), minimumSizeHint().width()));
    return hint;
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
