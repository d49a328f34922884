#include "monitorui/frmMonitor.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "monitor/ChannelPlot.h"
#include "monitor/LinkReplay.h"
#include "monitor/LinkTap.h"
#include "monitor/MeaningText.h"
#include "monitor/TraceFile.h"
#include "monitorui/ChannelChart.h"
#include "monitorui/MonitorLogFilter.h"
#include "monitorui/MonitorLogModel.h"
#include "monitorui/MonitorStateTable.h"
#include "platform/Exceptions.h"
#include "platform/ReplaceFile.h"
#include "qtbind/MessageBox.h"
#include "qtbind/ZyApplication.h"
#include "ui/WidgetBuild.h"

namespace {

constexpr int kPollMs = 100;
const QString kTraceFilter = QStringLiteral("Трассы (*.trace *.txt);;Все файлы (*)");

// Which channels a row concerns, read from its meaning ("A: ...", "A и B: ...").
int ChannelsOf(const QString& meaning) {
    if (meaning.startsWith(QStringLiteral("A и B:"))) return TMonitorLogModel::chBoth;
    if (meaning.startsWith(QStringLiteral("A:"))) return TMonitorLogModel::chA;
    if (meaning.startsWith(QStringLiteral("B:"))) return TMonitorLogModel::chB;
    return TMonitorLogModel::chNone;
}

QString Grouped(uint64_t n) {
    return QString::fromStdString(GroupedNumber(static_cast<double>(n), 0));
}

}  // namespace

TfrmMonitor::TfrmMonitor(TLinkTap& tap, QWidget* parent)
    : QWidget(parent, Qt::Window),
      tap_(tap),
      linkReplay_(std::make_unique<TLinkReplay>()),
      linkLog_(new TMonitorLogModel(tap.Ring().Capacity(), true, this)),
      fileLog_(new TMonitorLogModel(tap.Ring().Capacity(), false, this)),
      filter_(new TMonitorLogFilter(this)) {
    setObjectName(QStringLiteral("frmMonitor"));
    setWindowTitle(QStringLiteral("Монитор"));
    filter_->setSourceModel(linkLog_);  // the log's columns exist before they are sized
    BuildControls();
    ConnectControls();
    ShowSource();
    ShowState();
    resize(900, 640);
}

TfrmMonitor::~TfrmMonitor() = default;

void TfrmMonitor::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildButtonRow());
    BuildLog();
    grdState = NewNamed<QTableWidget>("grdState", 0, 3);
    grdState->setHorizontalHeaderLabels(
        {QStringLiteral("Параметр"), QStringLiteral("Канал A"), QStringLiteral("Канал B")});
    grdState->verticalHeader()->setVisible(false);
    grdState->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdState->setEditTriggers(QAbstractItemView::NoEditTriggers);

    pgMonitor = NewNamed<QTabWidget>("pgMonitor");
    pgMonitor->addTab(grdLog, QStringLiteral("Журнал"));
    pgMonitor->addTab(grdState, QStringLiteral("Состояние"));
    pgMonitor->addTab(BuildPlots(), QStringLiteral("График"));
    layout->addWidget(pgMonitor, 1);
    lblSource = NewNamed<QLabel>("lblSource");
    lblSource->setWordWrap(true);  // a long trace's line must not widen the window
    layout->addWidget(lblSource);

    tmrPoll = NewNamed<QTimer>("tmrPoll", this);
    tmrPoll->setInterval(kPollMs);
}

QHBoxLayout* TfrmMonitor::BuildButtonRow() {
    auto* top = new QHBoxLayout;
    btnPause = NewNamed<QPushButton>("btnPause", QStringLiteral("Пауза"));
    btnPause->setCheckable(true);
    btnClear = NewNamed<QPushButton>("btnClear", QStringLiteral("Очистить"));
    btnCopy = NewNamed<QPushButton>("btnCopy", QStringLiteral("Копировать"));
    cmbChannel = NewNamed<QComboBox>("cmbChannel");
    cmbChannel->addItems(
        {QStringLiteral("Оба канала"), QStringLiteral("Канал A"), QStringLiteral("Канал B")});
    edtFilter = NewNamed<QLineEdit>("edtFilter");
    edtFilter->setPlaceholderText(QStringLiteral("Фильтр"));
    edtFilter->setClearButtonEnabled(true);
    btnSave = NewNamed<QPushButton>("btnSave", QStringLiteral("Сохранить трассу..."));
    btnOpen = NewNamed<QPushButton>("btnOpen", QStringLiteral("Открыть трассу..."));
    btnLink = NewNamed<QPushButton>("btnLink", QStringLiteral("Прибор"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnPause, btnClear, btnCopy, cmbChannel})
        top->addWidget(w);
    top->addWidget(edtFilter, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSave, btnOpen, btnLink}) top->addWidget(w);
    return top;
}

void TfrmMonitor::BuildLog() {
    grdLog = NewNamed<QTableView>("grdLog");
    grdLog->setModel(filter_);
    grdLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLog->verticalHeader()->setVisible(false);
    grdLog->verticalHeader()->setDefaultSectionSize(grdLog->fontMetrics().height() + 6);
    grdLog->setWordWrap(false);
    // Time, kind, bytes and failure as wide as their texts; the meaning takes the rest.
    QHeaderView* columns = grdLog->horizontalHeader();
    const QFontMetrics fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics plain(grdLog->font());
    const int pad = plain.horizontalAdvance(QStringLiteral("MM"));
    columns->resizeSection(TMonitorLogModel::lcTime,
                           plain.horizontalAdvance(QStringLiteral("Время, мс")) + pad);
    columns->resizeSection(TMonitorLogModel::lcKind,
                           plain.horizontalAdvance(QStringLiteral("Тип")) + pad);
    columns->resizeSection(
        TMonitorLogModel::lcBytes,
        fixed.horizontalAdvance(QStringLiteral("00 00 00 00 00 00 00 00 …")) + pad);
    columns->setSectionResizeMode(TMonitorLogModel::lcMeaning, QHeaderView::Stretch);
    columns->resizeSection(TMonitorLogModel::lcFailure,
                           plain.horizontalAdvance(QStringLiteral("ошибка")) + pad);
}

QWidget* TfrmMonitor::BuildPlots() {
    auto* plots = NewNamed<QSplitter>("splPlots", Qt::Vertical);
    for (QChartView** view : {&chartA, &chartB}) {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignRight);
        chart->setLocalizeNumbers(true);  // numbers on screen follow the locale
        *view = new QChartView(chart);
        (*view)->setRenderHint(QPainter::Antialiasing);
        (*view)->setMinimumHeight(180);
        plots->addWidget(*view);
    }
    chartA->setObjectName(QStringLiteral("chartA"));
    chartB->setObjectName(QStringLiteral("chartB"));
    return plots;
}

void TfrmMonitor::ConnectControls() {
    Bind(btnPause, &QPushButton::clicked, this, [this] { btnPauseClick(); });
    Bind(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    Bind(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    Bind(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    Bind(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
    Bind(btnLink, &QPushButton::clicked, this, [this] { ShowLink(); });
    Bind(cmbChannel, &QComboBox::currentIndexChanged, this, [this] { cmbChannelChange(); });
    Bind(edtFilter, &QLineEdit::textChanged, this, [this] { edtFilterChange(); });
    Bind(tmrPoll, &QTimer::timeout, this, [this] { Poll(); });
    auto* copy = new QShortcut(QKeySequence::Copy, grdLog);
    Bind(copy, &QShortcut::activated, this, [this] { btnCopyClick(); });
}

void TfrmMonitor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!btnPause->isChecked()) {
        Poll();
        tmrPoll->start();
    }
}

void TfrmMonitor::hideEvent(QHideEvent* event) {
    tmrPoll->stop();
    QWidget::hideEvent(event);
}

void TfrmMonitor::AddTransfers(TLinkReplay& replay, TMonitorLogModel& log,
                               const std::vector<TTransferRecord>& records) {
    std::vector<TMonitorLogModel::TRow> rows;
    rows.reserve(records.size());
    for (const auto& r : records) {
        if (r.referenceMHz != replay.ReferenceMHz()) replay.SetReferenceMHz(r.referenceMHz);
        const auto& t = r.transfer;
        TMonitorLogModel::TRow row{r.ms, t, QString::fromStdString(replay.Apply(t)), 0};
        // A data block belongs to the frame that announced it.
        row.channels = t.kind == TTraceDriver::tkData ? lastChannels_ : ChannelsOf(row.meaning);
        if (t.kind == TTraceDriver::tkCommand) lastChannels_ = row.channels;
        rows.push_back(std::move(row));
    }
    log.Append(std::move(rows));
}

uint64_t TfrmMonitor::LinkLeftOut() const {
    return missed_ + linkLog_->Dropped();
}

void TfrmMonitor::Poll() {
    const TTransferRing& ring = tap_.Ring();
    if (ring.NextSeq() == nextSeq_) return;
    if (ring.FirstSeq() > nextSeq_) missed_ += ring.FirstSeq() - nextSeq_;
    std::vector<TTransferRecord> fresh;
    ring.ForEachFrom(nextSeq_, [&](const TTransferRecord& r) { fresh.push_back(r); });
    nextSeq_ = ring.NextSeq();
    AddTransfers(*linkReplay_, *linkLog_, fresh);
    if (!fileReplay_) {
        grdLog->scrollToBottom();
        ShowState();
        ShowSource();
    }
}

void TfrmMonitor::OpenTrace(const QString& fileName) {
    TTrace trace;
    const TTraceFault fault = ReadTraceFile(fileName.toStdString(), trace);
    if (fault.kind == TTraceFault::tfBadLine || fault.kind == TTraceFault::tfBadReference)
        throw EConvertError(TraceFaultText(fault, fileName.toStdString()));
    if (fault) throw EInOutError(TraceFaultText(fault, fileName.toStdString()));

    fileReplay_ = std::make_unique<TLinkReplay>();
    fileReplay_->SetReferenceMHz(trace.referenceMHz);
    fileName_ = fileName;
    fileLog_->Clear();
    lastChannels_ = 0;
    // What the log cannot hold still reaches the state, without rows.
    const std::size_t total = trace.transfers.size();
    const std::size_t shown = std::min(total, fileLog_->MaxRows());
    fileNotShown_ = total - shown;
    for (std::size_t i = 0; i < fileNotShown_; ++i) {
        const auto& t = trace.transfers[i];
        const std::string meaning = fileReplay_->Apply(t);
        if (i + 1 == fileNotShown_ && t.kind == TTraceDriver::tkCommand)
            lastChannels_ = ChannelsOf(QString::fromStdString(meaning));
    }
    std::vector<TTransferRecord> rows(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        rows[i].transfer = trace.transfers[fileNotShown_ + i];
        rows[i].referenceMHz = trace.referenceMHz;
    }
    AddTransfers(*fileReplay_, *fileLog_, rows);
    fileTrace_ = std::move(trace);
    filter_->setSourceModel(fileLog_);
    ShowState();
    ShowSource();
}

uint64_t TfrmMonitor::SaveTrace(const QString& fileName) const {
    TTrace trace;
    uint64_t leftOut = 0;
    if (fileReplay_) {
        trace.referenceMHz = fileTrace_.referenceMHz;
        trace.transfers = fileTrace_.transfers;
    } else {
        trace.referenceMHz = linkReplay_->ReferenceMHz();
        trace.transfers = linkLog_->Transfers();
        leftOut = LinkLeftOut();
    }
    const std::string text = TraceText(trace);
    int err = 0;
    if (ReplaceFile(fileName.toStdString(), reinterpret_cast<const uint8_t*>(text.data()),
                    text.size(), err) != rfOk)
        throw EInOutError("Не удалось записать трассу в файл " + fileName.toStdString());
    return leftOut;
}

void TfrmMonitor::ShowLink() {
    fileReplay_.reset();
    fileLog_->Clear();
    fileTrace_ = TTrace();
    fileNotShown_ = 0;
    filter_->setSourceModel(linkLog_);
    Poll();
    grdLog->scrollToBottom();
    ShowState();
    ShowSource();
}

void TfrmMonitor::ShowState() {
    const TLinkReplay& replay = fileReplay_ ? *fileReplay_ : *linkReplay_;
    FillStateTable(grdState, replay.Instrument().StateLines());
    grdState->resizeRowsToContents();
    const auto color = [this](int ch) {
        return ChannelColor ? ChannelColor(ch) : QColor(Qt::black);
    };
    ShowChannelPlot(chartA->chart(), ChannelPlot(replay.State(), 0, replay.LastReading()), color(0),
                    color(1));
    ShowChannelPlot(chartB->chart(), ChannelPlot(replay.State(), 1, replay.LastReading()), color(1),
                    color(0));
}

void TfrmMonitor::ShowSource() {
    btnLink->setEnabled(fileReplay_ != nullptr);
    btnPause->setEnabled(fileReplay_ == nullptr);
    const TMonitorLogModel* log = fileReplay_ ? fileLog_ : linkLog_;
    const uint64_t notShown = fileReplay_ ? fileNotShown_ : LinkLeftOut();
    const uint64_t count = static_cast<uint64_t>(log->rowCount()) + notShown;
    QString text =
        fileReplay_ ? QStringLiteral("Трасса: ") + fileName_ : QStringLiteral("Обмен с прибором");
    text += QStringLiteral("; записей: ") + Grouped(count);
    if (notShown > 0) {
        text +=
            QStringLiteral("; в журнале последние ") + Grouped(log->MaxRows()) +
            (fileReplay_ ? QStringLiteral("; не показано, но учтено в состоянии и сохраняется: ")
                         : QStringLiteral("; не показано и не сохраняется: ")) +
            Grouped(notShown);
    }
    lblSource->setText(text);
}

void TfrmMonitor::btnPauseClick() {
    if (btnPause->isChecked()) {
        tmrPoll->stop();
    } else {
        Poll();
        tmrPoll->start();
    }
}

void TfrmMonitor::btnClearClick() {
    // What the operator clears is gone on purpose: a save afterwards holds
    // the transfers that follow, and counts nothing as left out.
    (fileReplay_ ? fileLog_ : linkLog_)->Clear();
    if (fileReplay_) {
        fileTrace_.transfers.clear();
        fileNotShown_ = 0;
    } else {
        missed_ = 0;
    }
    ShowSource();
}

void TfrmMonitor::btnCopyClick() {
    const auto* log = static_cast<const TMonitorLogModel*>(filter_->sourceModel());
    QStringList lines;
    const QModelIndexList rows = grdLog->selectionModel()->selectedRows();
    std::vector<int> sourceRows;
    for (const QModelIndex& index : rows) sourceRows.push_back(filter_->mapToSource(index).row());
    std::sort(sourceRows.begin(), sourceRows.end());
    for (int row : sourceRows) lines << log->RowText(row);
    if (!lines.isEmpty()) QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + '\n');
}

void TfrmMonitor::btnSaveClick() {
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить трассу"),
                                                      QString(), kTraceFilter);
    if (name.isEmpty()) return;
    const uint64_t leftOut = SaveTrace(name);
    if (leftOut > 0)
        TMessageBox::Show(
            this,
            QStringLiteral("Трасса сохранена неполной: журнал хранит последние ") +
                QString::fromStdString(Counted(linkLog_->MaxRows(), "запись обмена",
                                               "записи обмена", "записей обмена")) +
                QStringLiteral(", не сохранено: ") + Grouped(leftOut) +
                QStringLiteral(".\nСостояние прибора по такой трассе может отличаться от "
                               "настоящего."),
            QStringLiteral("Сохранить трассу"), miWarning);
}

void TfrmMonitor::btnOpenClick() {
    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть трассу"),
                                                      QString(), kTraceFilter);
    if (!name.isEmpty()) OpenTrace(name);
}

void TfrmMonitor::cmbChannelChange() {
    filter_->SetChannel(cmbChannel->currentIndex());
}

void TfrmMonitor::edtFilterChange() {
    filter_->SetText(edtFilter->text());
}
