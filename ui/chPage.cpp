/*
 * Provides the base of a channel's page, mapping controls to generator properties through
 * `TPageBinding` rows. `ApplyRows` reads each applicable row's control into a property value and
 * sets it on the generator. `ShowValues` and `ShowSelectors` write property values back into edits
 * and into check boxes and selectors, and `SyncRows` copies values from the partner channel.
 * `Property` resolves a row's path, with a "ChA." or "ChB." prefix unless the row has a root path
 * of its own. Rows of kind `bkPage` go to `ReadSpecial` and `ShowSpecial`, which throw here unless
 * overridden.
 */
#include "ui/chPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "platform/Exceptions.h"
#include "props/PropertyTable.h"
#include "qtbind/ZyApplication.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

namespace {
// Tolerance under which a computed value counts as the whole number next to
// it: far above the rounding error of a typed value times 1000, far below the
// smallest step the masks admit.
constexpr double kWholeTolerance = 1e-6;
}  // namespace

TchPage::TchPage(TframeCh* frame, QWidget* parent) : QWidget(parent), frame_(frame) {}

TZyGen4Channel* TchPage::Channel() const {
    return frame_->Channel;
}

TZyGen4* TchPage::Gen() const {
    return frame_->Gen();
}

QStringList TchPage::ScaleItems(int param) {
    switch (param) {
        case 0:
            return {tr("±12,5%"), QStringLiteral("±25%"), QStringLiteral("±50%")};
        case 1:
            return {tr("±5,5°"),
                    QStringLiteral("±11°"),
                    tr("±22,5°"),
                    QStringLiteral("±45°"),
                    QStringLiteral("±90°"),
                    QStringLiteral("±180°")};
        case 2:
            return {tr("±92 Гц"),  tr("±750 Гц"),  tr("±6 кГц"),
                    tr("±48 кГц"), tr("±190 кГц"), tr("±750 кГц")};
        default:
            return {};
    }
}

// Maps a scale list position to a code. Param 0 gives 18 + position, param 1 gives 15 + position,
// and param 2 reads the table, clamping to its last entry. For example, param 2 at position 3
// gives 10, and at position 9 gives 14. A negative position (nothing selected) counts as 0, and
// unknown params give 0.
int TchPage::ScaleOf(int param, int position) {
    static constexpr int kFreqScales[] = {1, 4, 7, 10, 12, 14};
    if (position < 0) position = 0;
    switch (param) {
        case 0:
            return 18 + position;
        case 1:
            return 15 + position;
        case 2:
            return kFreqScales[position < 6 ? position : 5];
        default:
            return 0;
    }
}

double TchPage::SnapToWhole(double v) {
    const double r = std::nearbyint(v);
    if (std::fabs(v - r) <= kWholeTolerance * std::fmax(1.0, std::fabs(v))) return r;
    return v;
}

// Snapping before truncating keeps 2.9999999995 from becoming 2. NaN gives `INT_MIN`, and values
// past the int range clamp to `INT_MAX` or `INT_MIN`.
int TchPage::TruncToInt(double v) {
    if (std::isnan(v)) return INT_MIN;
    const double t = std::trunc(SnapToWhole(v));
    if (t >= 2147483647.0) return INT_MAX;
    if (t <= -2147483648.0) return INT_MIN;
    return static_cast<int>(t);
}

// Throws `EConvertError` naming the text instead of returning a default, so a bad count stops the
// apply.
int TchPage::StrToInt(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) {
        throw EConvertError(tr("\"%1\" не является целым числом.").arg(text).toStdString());
    }
    return v;
}

void TchPage::cmbBox_CommonChange() {
    ApplyNow();
}

void TchPage::ApplyNow() {
    frame_->ApplyNow();
}

bool TchPage::AutoApply() const {
    return frame_->AutoApply;
}

// Signals are blocked while the list is rebuilt, so clearing, refilling and resetting the index do
// not each apply; a single apply follows.
void TchPage::FillScaleItems(QComboBox* box, int param) {
    {
        const QSignalBlocker detach(box);
        box->clear();
        box->addItems(ScaleItems(param));
        box->setCurrentIndex(0);
    }
    cmbBox_CommonChange();
}

QComboBox* TchPage::NewScaleBox(const char* name, QWidget* parent) {
    auto* box = NewNamed<QComboBox>(name, parent);
    // `SafeCall` keeps an exception thrown while applying from leaving the signal handler.
    connect(box, &QComboBox::currentIndexChanged, this,
            [this] { SafeCall([this] { cmbBox_CommonChange(); }); });
    return box;
}

TMaskEdit* TchPage::NewEdit(const char* name, const TNumberMask* mask, const QString& text,
                            bool validate, QWidget* parent) {
    auto* edit = NewNamed<TMaskEdit>(name, parent);
    if (mask) edit->SetMask(*mask);
    edit->setText(text);
    if (validate) frame_->AttachValidation(edit);
    return edit;
}

TMaskEdit* TchPage::NewBoundEdit(const TPageBinding& row, const QString& text, bool validate,
                                 QWidget* parent) {
    TMaskEdit* edit = NewEdit(row.control, row.mask, text, validate, parent);
    if (row.helpContext) edit->setProperty("helpContext", row.helpContext);
    return edit;
}

// Finds the control by object name and throws `std::logic_error` if the row names none.
QWidget* TchPage::Control(const TPageBinding& row) const {
    auto* w = findChild<QWidget*>(QString::fromLatin1(row.control));
    if (!w) throw std::logic_error(std::string("no control ") + row.control);
    return w;
}

// `channel` defaults to the page's own; `SyncRows` passes the partner to read its property. Throws
// when the path is unknown or read-only.
const TPropertyDef& TchPage::Property(const TPageBinding& row,
                                      const TZyGen4Channel* channel) const {
    if (!channel) channel = Channel();
    const char* root = BindingRootPath(row);
    const std::string path =
        root ? std::string(root)
             : (channel->IsChannelA() ? "ChA." : "ChB.") + std::string(row.path);
    const TPropertyDef* def = TPropertyTable::Instance().Find(path);
    if (!def || def->ReadOnly()) throw std::logic_error("no writable property " + path);
    return *def;
}

// Every bit of `row.when` must be set in `state`. For example, when = 0b101 applies under state
// 0b111 but not under 0b011.
bool TchPage::RowApplies(const TPageBinding& row, uint32_t state) const {
    if ((row.when & state) != row.when) return false;
    return !(row.flags & bfChannelAOnly) || Channel()->IsChannelA();
}

namespace {

// A selector's position: a combo box's, or the checked button of a button
// group (the first one while none is).
int ChoicePosition(const QObject* control) {
    // Gives -1 for any other control, which `ReadRow` treats as out of range.
    if (const auto* box = qobject_cast<const QComboBox*>(control)) return box->currentIndex();
    if (const auto* group = qobject_cast<const QButtonGroup*>(control)) {
        const int id = group->checkedId();
        return id < 0 ? 0 : id;
    }
    return -1;
}

// The position a row shows its property's value at.
int PositionOf(const TPageBinding& row, int64_t value) {
    for (int p = 0; p < row.choiceCount; ++p)
        if (row.choices[p] == value) return p;
    return row.otherwise;
}

bool IsEditKind(TBindKind kind) {
    return kind == bkNumber || kind == bkWhole || kind == bkSnap || kind == bkCount;
}

double AsDouble(const TPropertyDef& def, const TPropertyValue& v) {
    return def.kind == vkDouble ? v.d : static_cast<double>(v.i);
}

}  // namespace

// Edit rows convert the typed number by `row.num` and `row.den`. `bkWhole` then truncates and
// `bkSnap` snaps to a whole number. A choice whose position falls outside `row.choices` yields
// nothing, and the row is skipped.
std::optional<TPropertyValue> TchPage::ReadRow(const TPageBinding& row, const TPropertyDef& def) {
    TPropertyValue v;
    switch (row.kind) {
        case bkNumber:
        case bkWhole:
        case bkSnap: {
            const auto* edit = qobject_cast<const QLineEdit*>(Control(row));
            double x = TZyGen4::Conv_Value(EditNumber(edit), row.num, row.den);
            if (row.kind == bkWhole) x = TruncToInt(x);
            if (row.kind == bkSnap) x = SnapToWhole(x);
            if (def.kind == vkDouble)
                v.d = x;
            else
                v.i = static_cast<int64_t>(x);
            return v;
        }
        case bkCount:
            v.i = StrToInt(qobject_cast<const QLineEdit*>(Control(row))->text());
            return v;
        case bkCheck:
            v.b = qobject_cast<const QAbstractButton*>(Control(row))->isChecked();
            return v;
        case bkChoice: {
            QObject* control = findChild<QObject*>(QString::fromLatin1(row.control));
            const int position = ChoicePosition(control);
            if (position < 0 || position >= row.choiceCount) return std::nullopt;
            v.i = row.choices[position];
            return v;
        }
        case bkPage:
        default:
            return ReadSpecial(row, def);
    }
}

void TchPage::ApplyRows(TPageBindings rows, uint32_t state) {
    TZyGen4& gen = *Gen();
    // Rows read ahead of the others, so that their text is checked before
    // any row is set.
    std::vector<std::optional<TPropertyValue>> early(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        if ((rows[k].flags & bfReadFirst) && RowApplies(rows[k], state))
            early[k] = ReadRow(rows[k], Property(rows[k]));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const TPageBinding& row = rows[k];
        if (!RowApplies(row, state)) continue;
        const TPropertyDef& def = Property(row);
        const std::optional<TPropertyValue> v =
            (row.flags & bfReadFirst) ? early[k] : ReadRow(row, def);
        if (v) def.set(gen, *v);
    }
}

// `only` limits the pass to the control of that name. Selectors and check boxes are left to
// `ShowSelectors`. A page-kind row takes part only when its control is a line edit.
void TchPage::ShowValues(TPageBindings rows, uint32_t state, const char* only) {
    TZyGen4& gen = *Gen();
    for (const TPageBinding& row : rows) {
        if (!RowApplies(row, state) || (only && qstrcmp(only, row.control) != 0)) continue;
        if (!IsEditKind(row.kind) &&
            !(row.kind == bkPage && qobject_cast<QLineEdit*>(Control(row))))
            continue;
        const TPropertyDef& def = Property(row);
        const TPropertyValue v = def.get(gen);
        if (row.kind == bkPage) {
            ShowSpecial(row, def, v);
            continue;
        }
        const double q = row.num / row.den;
        QString text;
        // A count, or an integer property with a factor of 1, is shown as an integer; any other
        // value is divided by `num`/`den` and shown as a float.
        if (row.kind == bkCount || (def.kind != vkDouble && q == 1.0))
            text = QString::number(v.i);
        else
            text = FloatToStr(AsDouble(def, v) / q);
        qobject_cast<QLineEdit*>(Control(row))->setText(text);
    }
}

// Check boxes are set with signals blocked, so showing a value does not trigger an apply.
void TchPage::ShowSelectors(TPageBindings rows, uint32_t state, const char* only) {
    TZyGen4& gen = *Gen();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const TPageBinding& row = rows[k];
        if (!RowApplies(row, state) || (only && qstrcmp(only, row.control) != 0)) continue;
        if (row.kind == bkCheck) {
            auto* box = qobject_cast<QAbstractButton*>(Control(row));
            const QSignalBlocker block(box);
            box->setChecked(Property(row).get(gen).b);
        } else if (row.kind == bkPage && !qobject_cast<QLineEdit*>(Control(row))) {
            const TPropertyDef& def = Property(row);
            ShowSpecial(row, def, def.get(gen));
        } else if (row.kind == bkChoice) {
            // The rows of one selector show together: the first position
            // where each of them shows its property's value.
            bool seen = false;
            for (std::size_t j = 0; j < k; ++j)
                seen = seen ||
                       (qstrcmp(rows[j].control, row.control) == 0 && RowApplies(rows[j], state));
            if (seen) continue;
            const auto shown = [&](const TPageBinding& r) {
                return r.choices[PositionOf(r, Property(r).get(gen).i)];
            };
            QObject* control = findChild<QObject*>(QString::fromLatin1(row.control));
            int position = -1;
            for (int p = 0; p < row.choiceCount && position < 0; ++p) {
                bool all = true;
                // A position is taken only when every applicable row sharing this control shows
                // the choice that row has at that position; the first such position wins, else
                // `row.otherwise`.
                for (std::size_t j = k; j < rows.size(); ++j)
                    if (qstrcmp(rows[j].control, row.control) == 0 && RowApplies(rows[j], state))
                        all = all && shown(rows[j]) == rows[j].choices[p];
                if (all) position = p;
            }
            if (position < 0) position = row.otherwise;
            if (auto* box = qobject_cast<QComboBox*>(control))
                box->setCurrentIndex(position);
            else if (auto* group = qobject_cast<QButtonGroup*>(control))
                group->button(position)->setChecked(true);
        }
    }
}

// Only rows with a sync mode take part. `bsOffset` adds `offset` to the partner's value,
// truncating it for integer properties; other modes copy the value as it is.
void TchPage::SyncRows(TPageBindings rows, const TZyGen4Channel* partner, double offset) {
    TZyGen4& gen = *Gen();
    for (const TPageBinding& row : rows) {
        if (row.sync == bsNone) continue;
        const TPropertyDef& source = Property(row, partner);
        const TPropertyDef& def = Property(row);
        TPropertyValue v = source.get(gen);
        if (row.sync == bsOffset) {
            const double x = AsDouble(source, v) + offset;
            if (def.kind == vkDouble)
                v.d = x;
            else
                v.i = TruncToInt(x);
        }
        def.set(gen, v);
    }
}

// Rows of kind `bkPage` need a page's own override; reaching this one throws.
std::optional<TPropertyValue> TchPage::ReadSpecial(const TPageBinding& row, const TPropertyDef&) {
    throw std::logic_error(std::string("no conversion for ") + row.control);
}

void TchPage::ShowSpecial(const TPageBinding& row, const TPropertyDef&, const TPropertyValue&) {
    throw std::logic_error(std::string("no conversion for ") + row.control);
}

// Parameter positions outside 0 to 2 give no value, so the row is skipped.
std::optional<TPropertyValue> TchPage::ScaleRead(const QComboBox* param, const QComboBox* scale) {
    const int item = param->currentIndex();
    if (item < 0 || item > 2) return std::nullopt;
    TPropertyValue v;
    v.i = ScaleOf(item, scale->currentIndex());
    return v;
}

// Picks the last scale position whose code matches; with no match it falls back to position 0.
void TchPage::ScaleShow(const QComboBox* param, QComboBox* scale, int64_t code) {
    const int item = param->currentIndex();
    int position = 0;
    for (int p = 0; p < scale->count(); ++p)
        if (ScaleOf(item, p) == code) position = p;
    scale->setCurrentIndex(position);
}
