#include "ui/MaskEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <optional>
#include <vector>

#include "qtbind/ZyApplication.h"

namespace {
// QLineEdit's own margin between its contents rect and the text, either side.
constexpr int kInnerMargin = 2;
// No mask of the window takes more; bounds the search for a mask without one.
constexpr int kMaxMaskText = 40;

// The validator of a mask, one for every edit with that mask: a validator
// compiles its expression, so each mask is compiled once, not once per edit.
// The application owns them.
QRegularExpressionValidator* SharedMask(const QString& pattern) {
    static QHash<QString, QPointer<QRegularExpressionValidator>> masks;
    QPointer<QRegularExpressionValidator>& mask = masks[pattern];
    if (!mask)
        mask = new QRegularExpressionValidator(QRegularExpression(pattern),
                                               QCoreApplication::instance());
    return mask;
}
// The number masks of the panels share one shape: up to N digits, then a
// point or comma with up to M more. The widest text such a mask takes is
// read off its pattern (N digits, the wider separator, M digits), which
// spares the start a search through everything it takes.
std::optional<QString> WidestOfNumberMask(const QString& pattern, const QFontMetrics& fm,
                                          QChar digit) {
    static const QRegularExpression shape(QStringLiteral(
        R"(^\[0-9\]\{[01],(\d+)\}(?:\(\(\[\\\.,\]\[0-9\]\{0,(\d+)\}\)\|\[\\\.,\]\)\?)?$)"));
    const QRegularExpressionMatch m = shape.match(pattern);
    if (!m.hasMatch()) return std::nullopt;
    QString text(m.captured(1).toInt(), digit);
    if (m.hasCaptured(2)) {
        const QChar point =
            fm.horizontalAdvance(QChar(u',')) > fm.horizontalAdvance(QChar(u'.')) ? u',' : u'.';
        text += point + QString(m.captured(2).toInt(), digit);
    }
    return text;
}
}  // namespace

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void TMaskEdit::SetMask(const QString& pattern) {
    if (pattern.isEmpty()) {
        setValidator(nullptr);
    } else {
        mask_ = SharedMask(pattern);
        setValidator(mask_);
    }
    widestKnown_ = false;
    updateGeometry();
}

QString TMaskEdit::WidestText() const {
    if (widestKnown_) return widest_;
    widest_.clear();
    widestKnown_ = true;
    const QValidator* mask = validator();
    if (!mask) return widest_;
    // Many edits of the panels share a mask and a font: the search runs once
    // for each pair (a validator set from outside is searched every time).
    static QHash<QString, QString> found;
    QString key;
    if (mask_ && mask == mask_) {
        key = mask_->regularExpression().pattern() + QChar(u'\n') + font().key();
        const auto known = found.constFind(key);
        if (known != found.constEnd()) {
            widest_ = *known;
            return widest_;
        }
    }
    // The font's widest digit stands for all ten.
    const QFontMetrics fm = fontMetrics();
    QChar digit = u'0';
    for (char16_t c = u'1'; c <= u'9'; ++c)
        if (fm.horizontalAdvance(QChar(c)) > fm.horizontalAdvance(digit)) digit = QChar(c);
    if (!key.isEmpty())
        if (const auto known =
                WidestOfNumberMask(mask_->regularExpression().pattern(), fm, digit)) {
            widest_ = *known;
            found.insert(key, widest_);
            return widest_;
        }
    // Every text the mask takes is found by extending the texts it still
    // takes as a start, one character at a time.
    const QString alphabet = QString(digit) + QStringLiteral(".,-+");
    int widestWidth = -1;
    std::vector<QString> starts{QString()};
    while (!starts.empty()) {
        const QString start = starts.back();
        starts.pop_back();
        if (start.size() >= kMaxMaskText) continue;
        for (QChar c : alphabet) {
            QString text = start + c;
            int pos = static_cast<int>(text.size());
            const QValidator::State state = mask->validate(text, pos);
            if (state == QValidator::Invalid) continue;
            if (state == QValidator::Acceptable && fm.horizontalAdvance(text) > widestWidth) {
                widestWidth = fm.horizontalAdvance(text);
                widest_ = text;
            }
            starts.push_back(text);
        }
    }
    if (!key.isEmpty()) found.insert(key, widest_);
    return widest_;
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

void TMaskEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        widestKnown_ = false;
        updateGeometry();
    }
    QLineEdit::changeEvent(event);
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
