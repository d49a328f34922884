#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "gen4/ZyGen4Types.h"
#include "props/PropertyValue.h"
#include "ui/PageBinding.h"

class QComboBox;
class TMaskEdit;
class TZyGen4;
class TZyGen4Channel;
class TframeCh;
struct TPropertyDef;

// Common ground of the channel panel's mode pages: the panel they live in, the
// helpers they share (the range lists, edits with masks, number conversions)
// and the panel's ApplyNow that ends every operator change.
class TchPage : public QWidget {
    Q_OBJECT

  public:
    TchPage(TframeCh* frame, QWidget* parent);

    TframeCh* Frame() const { return frame_; }
    TZyGen4Channel* Channel() const;
    TZyGen4* Gen() const;

    // Items of the range list of a parameter position (0 amplitude, 1 phase,
    // 2 frequency) and the engine's Scale for one of its positions.
    static QStringList ScaleItems(int param);
    static int ScaleOf(int param, int position);

    // A whole number from a computed value that should be one: a result within
    // a millionth of a whole number is taken as that number (so 1,005 ms is
    // 1005 µs, not 1004), anything else loses its fraction. Values beyond the
    // int range become the nearest bound, which every engine refuses.
    static int TruncToInt(double v);
    // The whole number a value lies within a millionth of, else the value.
    static double SnapToWhole(double v);
    // Typed text as a whole number; anything else raises EConvertError.
    static int StrToInt(const QString& text);

    // The range combo box's change: the panel's ApplyNow.
    void cmbBox_CommonChange();

  protected:
    void ApplyNow();
    bool AutoApply() const;

    // Refills a range combo box with the list of `param` and selects its first
    // item, which applies the panel.
    void FillScaleItems(QComboBox* box, int param);
    QComboBox* NewScaleBox(const char* name, QWidget* parent);

    // An edit with a mask (none if null); `validate` attaches the panel's
    // decimal separator fix on leaving the edit and on Enter.
    TMaskEdit* NewEdit(const char* name, const TNumberMask* mask, const QString& text,
                       bool validate, QWidget* parent);
    // The edit of a table row: its name, mask and help context from the row.
    TMaskEdit* NewBoundEdit(const TPageBinding& row, const QString& text, bool validate,
                            QWidget* parent);

    // --- The page's table ---------------------------------------------------------
    // The rows of `rows` that belong to `state` (every bit of their `when`),
    // one after the other in the table's order: each control's value into its
    // property. A text that is no number ends the transfer with the rows
    // before it set.
    void ApplyRows(TPageBindings rows, uint32_t state);
    // The edits among those rows (`only`: the one control of that name) from
    // their properties.
    void ShowValues(TPageBindings rows, uint32_t state, const char* only = nullptr);
    // The selectors and check boxes among those rows from their properties; a
    // selector's change handler runs, a check box's does not.
    void ShowSelectors(TPageBindings rows, uint32_t state, const char* only = nullptr);
    // The rows synchronised with the partner channel: its properties, raised
    // by `offset` where the row says so, into this channel's.
    void SyncRows(TPageBindings rows, const TZyGen4Channel* partner, double offset);

    // bkPage rows: the value to set (nothing: leave the property), and the
    // control from the property.
    virtual std::optional<TPropertyValue> ReadSpecial(const TPageBinding& row,
                                                      const TPropertyDef& def);
    virtual void ShowSpecial(const TPageBinding& row, const TPropertyDef& def,
                             const TPropertyValue& value);

    // The control a row names, on this page.
    QWidget* Control(const TPageBinding& row) const;
    // The property a row names, on `channel` (this page's by default).
    const TPropertyDef& Property(const TPageBinding& row,
                                 const TZyGen4Channel* channel = nullptr) const;
    // The range code of a selector position for the parameter chosen in
    // `param` (the tuning and external-modulation pages), and the position
    // that shows a code.
    static std::optional<TPropertyValue> ScaleRead(const QComboBox* param, const QComboBox* scale);
    static void ScaleShow(const QComboBox* param, QComboBox* scale, int64_t code);

  private:
    bool RowApplies(const TPageBinding& row, uint32_t state) const;
    std::optional<TPropertyValue> ReadRow(const TPageBinding& row, const TPropertyDef& def);

    TframeCh* frame_;
};
