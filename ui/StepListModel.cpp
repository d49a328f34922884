/*
 * Keeps the step list together with three pieces of state of its own: cells refused as typed
 * (`faults_`, keyed by row and column and holding the text and the fault), rows whose update
 * outlasted their dwell (`effectiveDwell_`), and the row in effect (`playRow_`). `setData` parses
 * and checks an edit and stores either the number or a mark, leaving the marked cell empty in the
 * list. `data` shows a mark's text in place of the cell. Inserting or removing rows shifts the
 * marks with their rows and drops the effective dwells, while `SetList` and `FillColumn` replace
 * the rows wholesale. Views hear of each change through reset, insert, remove and `dataChanged`
 * notifications, and `FaultsChanged` tells listeners that the first fault may now be another.
 */
#include "ui/StepListModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

#include "qtbind/InterfaceText.h"
#include "steps/StepFill.h"
#include "ui/FixDecimalSeparator.h"
#include "ui/NumberText.h"

namespace {

// A marked cell and the row in effect, light enough to read black text on.
const QColor kFaultColor(255, 190, 190);
const QColor kPlayColor(190, 230, 190);

std::size_t Index(TStepColumn c) {
    return static_cast<std::size_t>(c);
}

// A value as the table shows it: frequencies to 0.1 Hz, the rest to a
// thousandth, so that a filled column stays readable; editing shows it whole.
QString ShownNumber(std::size_t column, double v) {
    // Rounds by scaling. For example, FreqA 1.23456 becomes round(12345.6)/1e4 = 1.2346, and a
    // dwell of 2.34567 becomes round(2345.67)/1e3 = 2.346.
    const auto c = static_cast<TStepColumn>(column);
    const double scale = c == TStepColumn::FreqA || c == TStepColumn::FreqB ? 1e4 : 1e3;
    return FloatToStr(std::round(v * scale) / scale);
}

}  // namespace

TStepListModel::TStepListModel(QObject* parent) : QAbstractTableModel(parent) {
    setObjectName(QStringLiteral("StepListModel"));
}

// The reset brackets every change to the rows and side maps, so views never read a half-replaced
// list. `FaultsChanged` is emitted after the reset, so a listener that calls `FirstFault` finds no
// marks.
void TStepListModel::SetList(TStepList list) {
    beginResetModel();
    list_ = std::move(list);
    faults_.clear();
    effectiveDwell_.clear();
    playRow_.reset();
    endResetModel();
    emit FaultsChanged();
}

// The fill works on a copy, so a fault from `FillStepColumn` returns with `list_` and the marks
// untouched. Only growth of the table is announced as inserted rows. The `dataChanged` over the
// whole table then covers every rewritten cell.
std::optional<TStepFault> TStepListModel::FillColumn(TStepColumn c, std::size_t firstRow,
                                                     const std::vector<double>& values) {
    TStepList filled = list_;
    if (auto fault = FillStepColumn(filled, c, firstRow, values)) return fault;
    const std::size_t column = Index(c);
    // The written cells now hold numbers, so their typed texts no longer apply.
    for (std::size_t r = firstRow; r < firstRow + values.size(); ++r)
        faults_.erase(TCell{r, column});
    const auto oldRows = static_cast<int>(list_.rows.size());
    const auto newRows = static_cast<int>(filled.rows.size());
    if (newRows > oldRows) beginInsertRows(QModelIndex(), oldRows, newRows - 1);
    list_ = std::move(filled);
    if (newRows > oldRows) endInsertRows();
    effectiveDwell_.clear();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit FaultsChanged();
    return std::nullopt;
}

// `faults_` is a `std::map` ordered by (row, column), so `begin()` is the topmost marked cell and,
// within that row, the leftmost.
std::optional<TStepFault> TStepListModel::FirstFault() const {
    if (faults_.empty()) return std::nullopt;
    const auto& [cell, fault] = *faults_.begin();
    return CellFault(static_cast<int>(cell.first), static_cast<int>(cell.second));
}

// The stored fault is copied and given 1-based coordinates. For example, cell (2, 1) is reported
// as row 3, column 2.
std::optional<TStepFault> TStepListModel::CellFault(int row, int column) const {
    const auto it = faults_.find(TCell(row, column));
    if (it == faults_.end()) return std::nullopt;
    TStepFault f = it->second.second;
    f.row = static_cast<std::size_t>(row) + 1;
    f.column = static_cast<std::size_t>(column) + 1;
    return f;
}

void TStepListModel::SetEditable(bool editable) {
    editable_ = editable;
}

// Both the old row and the new row are repainted, so the highlight moves; setting the same row
// again does nothing.
void TStepListModel::SetPlayRow(std::optional<std::size_t> row) {
    if (row == playRow_) return;
    const std::optional<std::size_t> old = playRow_;
    playRow_ = row;
    if (old) EmitRow(*old);
    if (row) EmitRow(*row);
}

// Rows past the end are ignored. The test is written as `!(ms > dwell)`, so a NaN also counts as
// not raised. For example, with a dwell of 100, `ms` = 100 removes any earlier entry, and `ms` =
// 130 stores 130.
void TStepListModel::SetEffectiveDwell(std::size_t row, double ms) {
    if (row >= list_.rows.size()) return;
    // Only a dwell the update really outlasted is shown raised.
    if (!(ms > list_.DwellAt(row))) {
        // `erase` returns how many entries went, so a row repaints only if it had shown a raised
        // dwell.
        if (effectiveDwell_.erase(row)) EmitRow(row);
        return;
    }
    effectiveDwell_[row] = ms;
    EmitRow(row);
}

// The map is emptied before the rows are repainted, so `data` already finds no entry and draws the
// plain dwell.
void TStepListModel::ClearEffectiveDwells() {
    std::map<std::size_t, double> old;
    old.swap(effectiveDwell_);
    for (const auto& entry : old) EmitRow(entry.first);
}

std::optional<double> TStepListModel::EffectiveDwell(std::size_t row) const {
    const auto it = effectiveDwell_.find(row);
    if (it == effectiveDwell_.end()) return std::nullopt;
    return it->second;
}

// Has three outcomes: an empty outer optional means the text is no number, an empty inner optional
// means a blank cell, and a filled inner optional holds the number. Blank or all-space text counts
// as a blank cell, not as a fault.
std::optional<std::optional<double>> TStepListModel::ParseCell(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return std::optional<double>();
    double v = 0.0;
    if (!TryStrToFloat(FixDecimalSeparator(typed, DecimalSeparator()), v)) return std::nullopt;
    return std::optional<double>(v);
}

int TStepListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int TStepListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kStepColumns);
}

// A mark wins over the list, so a refused cell keeps showing exactly what was typed. An empty cell
// gives an empty string. Unshown numbers go through `FloatToStr` unrounded, which is the text
// `setData` compares against.
QString TStepListModel::CellText(std::size_t row, std::size_t column, bool shown) const {
    const auto it = faults_.find(TCell(row, column));
    if (it != faults_.end()) return it->second.first;
    const std::optional<double>& cell = list_.rows[row].cells[column];
    if (!cell) return {};
    return shown ? ShownNumber(column, *cell) : FloatToStr(*cell);
}

// Indexes outside the table give an empty variant for every role.
QVariant TStepListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const bool dwell = column == Index(TStepColumn::Dwell);
    // The dwell a row really got, where its update took longer (negative: none).
    const double raised = dwell ? EffectiveDwell(row).value_or(-1.0) : -1.0;
    switch (role) {
        case Qt::DisplayRole:
            // Shows the set dwell and the rounded real one, e.g. dwell 100 with 129.6 ms gives
            // "100 → 130".
            if (raised >= 0.0)
                return tr("%1 → %2", "a dwell raised to the time its row's update took")
                    .arg(CellText(row, column, true), FloatToStr(std::round(raised)));
            return CellText(row, column, true);
        case Qt::EditRole:
            return CellText(row, column);
        case Qt::ToolTipRole:
            // A cell's fault message takes precedence over the note about a raised dwell.
            if (const auto fault = CellFault(index.row(), index.column()))
                return ShowText(StepFaultMessage(*fault));
            if (raised >= 0.0)
                return tr("Обновление строки заняло больше заданного времени: строка "
                          "действовала %1 мс")
                    .arg(FloatToStr(std::round(raised)));
            return {};
        case Qt::BackgroundRole:
            // A mark's colour covers the play highlight on that cell.
            if (faults_.count(TCell(row, column))) return QBrush(kFaultColor);
            if (playRow_ == row) return QBrush(kPlayColor);
            return {};
        case Qt::ForegroundRole:
            // The default text colour can be light on a dark theme.
            if (faults_.count(TCell(row, column)) || playRow_ == row) return QBrush(Qt::black);
            return {};
        case Qt::FontRole:
            if (raised >= 0.0) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

// Refuses edits unless the model is editable, the role is `EditRole` and the index lies inside the
// table.
bool TStepListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!editable_ || role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const auto what = static_cast<TStepColumn>(column);
    const QString text = value.toString().trimmed();
    std::optional<double>& cell = list_.rows[row].cells[column];
    // A number left as shown keeps its value exactly, digits beyond the
    // fifteen shown included.
    if (!faults_.count(TCell(row, column)) && text == CellText(row, column)) return true;

    // The old mark is dropped first, so a retyped cell starts unmarked, and `wasFault` records
    // whether a mark went.
    const bool wasFault = faults_.erase(TCell(row, column)) > 0;
    const auto parsed = ParseCell(text);
    TStepFault fault;
    fault.what = what;
    // Text that is no number is kept raw in the fault; a number out of range is kept as
    // `StepNumberText` renders it. A blank cell is accepted and leaves the cell empty.
    if (!parsed) {
        fault.kind = TStepFault::fkNumber;
        fault.value = text.toStdString();
    } else if (*parsed && !StepValueOk(what, **parsed)) {
        fault.kind = TStepFault::fkRange;
        fault.value = StepNumberText(**parsed);
    }
    // Repeats the tests above, so a blank cell (inner optional empty) is never refused.
    const bool refused = !parsed || (*parsed && !StepValueOk(what, **parsed));
    if (refused) {
        // A refused cell is emptied, so `List()` never carries a value that failed the checks.
        cell.reset();
        faults_[TCell(row, column)] = {text, fault};
    } else {
        cell = *parsed;
    }
    // A dwell changed: the rows below it may take it, and no longer dwell as shown.
    if (column == Index(TStepColumn::Dwell)) ClearEffectiveDwells();
    emit dataChanged(index, index);
    // Emits even when a refused cell was already refused, because the mark's text or kind may have
    // changed.
    if (refused || wasFault) emit FaultsChanged();
    return true;
}

Qt::ItemFlags TStepListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable_) f |= Qt::ItemIsEditable;
    return f;
}

// Any other column number yields an empty title.
QString TStepListModel::ColumnTitle(int column) {
    switch (static_cast<TStepColumn>(column)) {
        case TStepColumn::Dwell:
            return tr("Время, мс");
        case TStepColumn::FreqA:
            return tr("Частота A, кГц");
        case TStepColumn::LevelA:
            return tr("Уровень A, дБ");
        case TStepColumn::PhaseA:
            return tr("Фаза A, °");
        case TStepColumn::FreqB:
            return tr("Частота B, кГц");
        case TStepColumn::LevelB:
            return tr("Уровень B, дБ");
        case TStepColumn::PhaseB:
            return tr("Фаза B, °");
        default:
            return {};
    }
}

QVariant TStepListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // Rows are numbered from 1, the way faults are reported.
    if (orientation == Qt::Vertical) return section + 1;
    // The unit on a line of its own keeps the seven columns narrow.
    return ColumnTitle(section).replace(QStringLiteral(", "), QStringLiteral(",\n"));
}

// Refuses inserts that would take the list past `kMaxStepRows`, and refuses any position outside 0
// to `rowCount()`.
bool TStepListModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (!editable_ || parent.isValid() || row < 0 || row > rowCount() || count <= 0 ||
        list_.rows.size() + static_cast<std::size_t>(count) > kMaxStepRows)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    list_.rows.insert(list_.rows.begin() + row, static_cast<std::size_t>(count), TStepRow{});
    // The marks below move down with their cells.
    std::map<TCell, std::pair<QString, TStepFault>> moved;
    for (auto& [cell, fault] : faults_) {
        TCell to = cell;
        if (cell.first >= static_cast<std::size_t>(row))
            to.first += static_cast<std::size_t>(count);
        moved.emplace(to, std::move(fault));
    }
    faults_.swap(moved);
    // Row indices have shifted, so the stored effective dwells no longer match their rows.
    effectiveDwell_.clear();
    endInsertRows();
    emit FaultsChanged();
    return true;
}

// Refuses ranges that run past the last row.
bool TStepListModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (!editable_ || parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    list_.rows.erase(list_.rows.begin() + row, list_.rows.begin() + row + count);
    // Marks inside the removed range go with their rows, and marks below move up by `count`. For
    // example, removing rows 2 and 3 drops marks there and moves a mark on row 5 to row 3.
    std::map<TCell, std::pair<QString, TStepFault>> moved;
    const auto first = static_cast<std::size_t>(row);
    const auto n = static_cast<std::size_t>(count);
    for (auto& [cell, fault] : faults_) {
        if (cell.first >= first && cell.first < first + n) continue;
        TCell to = cell;
        if (cell.first >= first + n) to.first -= n;
        moved.emplace(to, std::move(fault));
    }
    faults_.swap(moved);
    effectiveDwell_.clear();
    endRemoveRows();
    emit FaultsChanged();
    return true;
}

// Rows past the end are ignored, e.g. an old play row after the list has shrunk.
void TStepListModel::EmitRow(std::size_t row) {
    if (row >= list_.rows.size()) return;
    const int r = static_cast<int>(row);
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}
