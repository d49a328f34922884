#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <functional>

// A line edit with an optional regular-expression mask (typing that does not
// fit is refused) and a validation step that runs when the edit is left or
// Enter is pressed in it. A masked edit is never narrower than the widest text
// its mask takes in the edit's font: its size hints say so.
class TMaskEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    // An empty pattern removes the mask.
    void SetMask(const QString& pattern);

    // Validation handler; receives the edit.
    std::function<void(TMaskEdit*)> OnValidate;
    // Runs the validation handler now; errors are reported, never thrown.
    void ValidateEdit();

    // The widest text the mask accepts in the edit's font; empty without a
    // mask. The masks are made of digits, decimal separators and signs.
    QString WidestText() const;

    // Wide enough for WidestText() and its cursor, frame included.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The validator of the mask, shared by the edits with the same mask and
    // owned by the application; not set while the edit has no mask.
    QPointer<QRegularExpressionValidator> mask_;
    // WidestText(), found once per mask and font.
    mutable QString widest_;
    mutable bool widestKnown_ = false;
};

// Validates the edit that has the focus now (also the line edit of a combo
// box), as leaving it would: a command that reads the panels first commits
// the text being typed.
void ValidateFocusedEdit();
