/*
 * Fills a three-column QTableWidget from a vector of state rows. It reuses the items already in
 * the table and creates non-editable ones only for empty cells, then joins the two value columns
 * of rows marked wide. All text goes through MonitorText, and an absent optional value shows as an
 * empty cell.
 */
#include "monitorui/MonitorStateTable.h"

#include <QTableWidget>

#include "monitorui/MonitorText.h"

namespace {

QString Shown(const std::optional<TText>& text) {
    return text ? MonitorText(*text) : QString();
}

}  // namespace

void FillStateTable(QTableWidget* table, const std::vector<TStateRow>& rows) {
    // Spans from the previous fill are cleared first because a row index may now hold a different
    // row, and a stale span would hide column 2 of a row that is not wide.
    table->clearSpans();
    // Surplus rows and their items are dropped, or empty rows are added; items already present are
    // reused below.
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const TStateRow& r = rows[static_cast<std::size_t>(row)];
        const QString cells[] = {MonitorText(r.name), Shown(r.a), Shown(r.b)};
        for (int column = 0; column < 3; ++column) {
            auto* item = table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                // Only new cells get these flags: enabled and selectable, without
                // Qt::ItemIsEditable.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table->setItem(row, column, item);
            }
            item->setText(cells[column]);
        }
        // The instrument's own values belong to neither channel.
        if (r.wide) table->setSpan(row, 1, 1, 2);
    }
}
