#pragma once

#include <QLineEdit>
#include <QValidator>
#include <functional>
#include <optional>

#include "ui/EditMasks.h"

// Refuses typing that does not fit a number mask: Acceptable for a text the
// mask takes whole, Intermediate for the start of one (the empty text of a
// mask that needs a digit), Invalid for anything else.
class TNumberMaskValidator : public QValidator {
    Q_OBJECT

  public:
    explicit TNumberMaskValidator(const TNumberMask& mask, QObject* parent = nullptr)
        : QValidator(parent), mask_(mask) {}
    const TNumberMask& Mask() const { return mask_; }
    State validate(QString& input, int& pos) const override;

  private:
    TNumberMask mask_;
};

// A line edit with an optional number mask (typing that does not fit is
// refused) and a validation step that runs when the edit is left or Enter is
// pressed in it. A masked edit is never narrower than the widest text its
// mask takes in the edit's font: its size hints say so.
class TMaskEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    void SetMask(const TNumberMask& mask);
    // The edit's mask; none when it has none.
    std::optional<TNumberMask> Mask() const;

    // Validation handler; receives the edit.
    std::function<void(TMaskEdit*)> OnValidate;
    // Runs the validation handler now; errors are reported, never thrown.
    void ValidateEdit();

    // The widest text the mask takes in the edit's font: its digits in the
    // widest digit, and the wider separator where it takes decimals. Empty
    // without a mask.
    QString WidestText() const;

    // Wide enough for WidestText() and its cursor, frame included.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const TNumberMaskValidator* MaskValidator() const;
};

// Validates the edit that has the focus now (also the line edit of a combo
// box), as leaving it would: a command that reads the panels first commits
// the text being typed.
void ValidateFocusedEdit();
