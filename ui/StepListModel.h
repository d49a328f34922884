#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "steps/StepList.h"

// The step list as the table of the step-list window shows and edits it: a
// row per step, the seven columns of the list. A cell is typed as in the
// panels (either "." or "," as the decimal separator) and checked as the
// channel's setter checks it (StepValueOk); a cell that is no number or out
// of range is kept as typed, marked, and left empty in List(), so the list
// is not played or saved until it is corrected. While a list plays, the row
// in effect is highlighted and a dwell the row's update outlasted shows the
// time the row really got.
class TStepListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit TStepListModel(QObject* parent = nullptr);

    // The rows; a marked cell is empty here.
    const TStepList& List() const { return list_; }
    // Shows `list` in place of the table (no cell marked, nothing highlighted).
    void SetList(TStepList list);
    // Writes `values` into column `c` from row `firstRow` on (rows added where
    // the table is too short), as the fill helper makes them; the cells
    // written lose their marks. On a fault nothing changes.
    std::optional<TStepFault> FillColumn(TStepColumn c, std::size_t firstRow,
                                         const std::vector<double>& values);

    // The marked cell first by row, then by column, and a cell's own fault.
    std::optional<TStepFault> FirstFault() const;
    std::optional<TStepFault> CellFault(int row, int column) const;

    // Cells may be changed, rows added and removed (not while a list plays).
    void SetEditable(bool editable);
    bool Editable() const { return editable_; }
    // The row in effect while a list plays, highlighted; nothing: none.
    void SetPlayRow(std::optional<std::size_t> row);
    std::optional<std::size_t> PlayRow() const { return playRow_; }
    // The time row `row` really dwelt when its update outlasted its dwell;
    // shown beside the dwell until the list changes or ClearEffectiveDwells.
    void SetEffectiveDwell(std::size_t row, double ms);
    void ClearEffectiveDwells();
    std::optional<double> EffectiveDwell(std::size_t row) const;

    // A column's title with its unit ("Частота A, кГц").
    static QString ColumnTitle(int column);

    // Reads a cell as typed: empty, a number, or nothing when it is no
    // number. Either "." or "," is taken as the decimal point.
    static std::optional<std::optional<double>> ParseCell(const QString& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // New rows are empty: each cell keeps the value the rows above it left.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  signals:
    // A cell's mark came or went, or the list changed so that the first
    // fault may be another.
    void FaultsChanged();

  private:
    using TCell = std::pair<std::size_t, std::size_t>;  // row, column (from 0)
    // The cell as typed or as its number reads back exactly; `shown`: its
    // number rounded for the table.
    QString CellText(std::size_t row, std::size_t column, bool shown = false) const;
    void EmitRow(std::size_t row);

    TStepList list_;
    // Marked cells: what was typed and why it was refused.
    std::map<TCell, std::pair<QString, TStepFault>> faults_;
    std::map<std::size_t, double> effectiveDwell_;
    std::optional<std::size_t> playRow_;
    bool editable_ = true;
};
