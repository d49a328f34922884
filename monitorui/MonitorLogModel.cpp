/*
 * Keeps the monitor log's rows in a deque capped at maxRows and serves them to Qt views as a
 * five-column table. Append removes the oldest rows before inserting a batch, wraps each change in
 * the begin and end calls that views rely on, and counts the lost rows in dropped_. data chooses
 * by column and role what a view shows. RowText and Transfers give the same rows as plain text and
 * as transfers.
 */
#include "monitorui/MonitorLogModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontDatabase>

#include "platform/HexBytes.h"

TMonitorLogModel::TMonitorLogModel(std::size_t maxRows, bool timed, QObject* parent)
    : QAbstractTableModel(parent), maxRows_(maxRows), timed_(timed) {}

void TMonitorLogModel::Append(std::vector<TRow> rows) {
    if (rows.empty()) return;
    // excess is how far the kept rows plus the batch would pass maxRows_. With maxRows 100, 90
    // rows kept and a batch of 30, excess is 20.
    const std::size_t excess =
        rows_.size() + rows.size() > maxRows_ ? rows_.size() + rows.size() - maxRows_ : 0;
    // Only rows already kept can be removed here; the rest of the excess is cut from the batch
    // itself. For example, with maxRows 100, 50 kept and a batch of 130: excess 80, drop 50, skip
    // 30.
    const std::size_t drop = std::min(excess, rows_.size());
    if (drop > 0) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(drop) - 1);
        rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(drop));
        endRemoveRows();
    }
    // A batch larger than the log keeps only its newest rows.
    const std::size_t skip = rows.size() > maxRows_ ? rows.size() - maxRows_ : 0;
    // Skipped batch rows count as dropped too, so Dropped covers every row that was lost.
    dropped_ += drop + skip;
    const int first = static_cast<int>(rows_.size());
    // The insertion is announced after the removal has ended, and only for the part of the batch
    // that is kept, so the indices a view gets match rows_.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size() - skip) - 1);
    // The batch is taken by value, so its rows are moved in rather than copied.
    for (std::size_t i = skip; i < rows.size(); ++i) rows_.push_back(std::move(rows[i]));
    endInsertRows();
}

void TMonitorLogModel::Clear() {
    beginResetModel();
    rows_.clear();
    dropped_ = 0;
    endResetModel();
}

std::vector<TTraceDriver::TTransfer> TMonitorLogModel::Transfers() const {
    std::vector<TTraceDriver::TTransfer> all;
    all.reserve(rows_.size());
    for (const auto& r : rows_) all.push_back(r.transfer);
    return all;
}

QString TMonitorLogModel::RowText(int row) const {
    const TRow& r = Row(row);
    // Without a time the line still starts with a tab, so the trace line and the meaning stay the
    // second and third fields.
    return (timed_ ? QString::number(r.ms) : QString()) + QLatin1Char('\t') +
           QString::fromStdString(TTraceDriver::FormatLine(r.transfer)) + QLatin1Char('\t') +
           r.meaning;
}

QString TMonitorLogModel::FailureText() {
    return tr("ошибка");
}

// The table is flat, so a valid parent has no children.
int TMonitorLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TMonitorLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lcCount;
}

QVariant TMonitorLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TRow& r = Row(index.row());
    // Failed transfers show dark red in every column.
    if (role == Qt::ForegroundRole && !r.transfer.ok) return QBrush(QColor(0xB0, 0x00, 0x00));
    if (role == Qt::FontRole && index.column() == lcBytes)
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (role == Qt::TextAlignmentRole && index.column() == lcTime)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case lcTime:
            return timed_ ? QString::number(r.ms) : QString();
        case lcKind:
            // Any kind other than command or data shows as R.
            return r.transfer.kind == TTraceDriver::tkCommand ? QStringLiteral("C")
                   : r.transfer.kind == TTraceDriver::tkData  ? QStringLiteral("D")
                                                              : QStringLiteral("R");
        case lcBytes: {
            // A table upload can be kilobytes long: the start is enough here.
            constexpr std::size_t kShown = 8;
            const auto& b = r.transfer.bytes;
            QString text = QString::fromStdString(ToHex(b.data(), std::min(b.size(), kShown)));
            // A 10-byte transfer shows its first 8 bytes and an ellipsis.
            if (b.size() > kShown) text += QStringLiteral(" …");
            return text;
        }
        case lcMeaning:
            return r.meaning;
        case lcFailure:
            return r.transfer.ok ? QString() : FailureText();
        default:
            return {};
    }
}

QVariant TMonitorLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headers are given; rows have no header text.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case lcTime:
            return tr("Время, мс");
        case lcKind:
            return tr("Тип");
        case lcBytes:
            return tr("Байты");
        case lcMeaning:
            return tr("Значение");
        case lcFailure:
            return tr("Сбой");
        default:
            return {};
    }
}
