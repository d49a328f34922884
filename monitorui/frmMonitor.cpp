/*
 * Implements the monitor window. The constructor builds a button row, a log view over a filter
 * proxy, a state table and two channel charts inside a scroll area. While the window is shown and
 * not paused, a timer calls Poll, which copies new records from the tap's ring, replays them on
 * the window's own TLinkReplay and appends rows to the link log. OpenTrace replays a file on a
 * second TLinkReplay into a second log and points the filter at it; ShowLink drops that replay and
 * points the filter back. ShowState and ShowSource redraw the state table, plots and status line
 * from fileReplay_ when it is set, else from the link's replay.
 */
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
#include <QScrollArea>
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
#include "monitor/StateWords.h"
#include "monitor/TraceFile.h"
#include "monitorui/ChannelChart.h"
#include "monitorui/MonitorLogFilter.h"
#include "monitorui/MonitorLogModel.h"
#include "monitorui/MonitorStateTable.h"
#include "monitorui/MonitorText.h"
#include "platform/Exceptions.h"
#include "platform/ReplaceFile.h"
#include "qtbind/HtmlHelp.h"
#include "qtbind/InterfaceText.h"
#include "qtbind/MessageBox.h"
#include "qtbind/WindowGeometry.h"
#include "qtbind/ZyApplication.h"
#include "ui/WidgetBuild.h"

namespace {

// The poll period in milliseconds; the timer runs only while the window is shown and not paused.
constexpr int kPollMs = 100;

// The log's channel filter takes the channels as the meanings give them.
static_assert(int{TMonitorLogModel::chA} == int{TFrameMeaning::chA} &&
              int{TMonitorLogModel::chB} == int{TFrameMeaning::chB} &&
              int{TMonitorLogModel::chBoth} == int{TFrameMeaning::chBoth});

// Counts in the status line are grouped the same way as the log's numbers.
QString Grouped(uint64_t n) {
    return MonitorCount(n);
}

}  // namespace

QRect TfrmMonitor::PlaceBeside(const QRect& main, const QSize& size, const QSize& minimum,
                               const QMargins& frame, const std::vector<QRect>& areas) {
    // With no screen areas known, the window goes at the main window's top-left at the requested
    // size, unchecked.
    if (areas.empty()) return {main.topLeft(), size};
    // The screen the main window is on, else the primary one.
    QRect area = areas.front();
    // The last area containing the main window's centre wins; if none contains it, the first area
    // (the primary screen) is used.
    for (const QRect& a : areas)
        if (a.contains(main.center())) area = a;
    // The width the window needs outside its client area, compared with the free room on either
    // side of the main frame.
    const int outerWidth = size.width() + frame.left() + frame.right();
    const int rightRoom = area.x() + area.width() - (main.x() + main.width());
    const int leftRoom = main.x() - area.x();
    // The client height is capped so that the frame still fits the area's height.
    const int h = std::min(size.height(), area.height() - frame.top() - frame.bottom());
    // The client top lies one frame-top below the main frame's top, so the two outer frames line
    // up.
    const int y = main.y() + frame.top();
    int w = size.width();
    int x = 0;
    // Example: main at x=0, width 1000, on an area 0..1920 wide; size 900 with 8-pixel side frames
    // gives outerWidth 916 and rightRoom 920, so x = 1008.
    if (outerWidth <= rightRoom) {
        x = main.x() + main.width() + frame.left();
    } else if (outerWidth <= leftRoom) {
        // On the left, the client's right edge plus the right frame end exactly at the main
        // frame's left edge.
        x = main.x() - frame.right() - w;
    } else {
        // No room on either side: as narrow as it may be on the roomier side,
        // against the screen's edge, covering as little of the main window as
        // it can.
        const int room = std::max(rightRoom, leftRoom) - frame.left() - frame.right();
        // Example: rightRoom 500, leftRoom 300 and 8-pixel side frames give room 484. With minimum
        // 400 and size 900, w = 484 against the right edge. If room were under 400, w would stay
        // 400 and overlap the main window.
        w = std::clamp(room, std::min(minimum.width(), size.width()), size.width());
        x = rightRoom >= leftRoom ? area.x() + area.width() - frame.right() - w
                                  : area.x() + frame.left();
    }
    // FitRect then keeps the rectangle inside the chosen area.
    return TWindowGeometry::FitRect({x, y, w, h}, frame, {area});
}

TfrmMonitor::TfrmMonitor(TLinkTap& tap, QWidget* parent)
    : QWidget(parent, Qt::Window),
      tap_(tap),
      linkReplay_(std::make_unique<TLinkReplay>()),
      linkLog_(new TMonitorLogModel(tap.Ring().Capacity(), true, this)),
      fileLog_(new TMonitorLogModel(tap.Ring().Capacity(), false, this)),
      filter_(new TMonitorLogFilter(this)) {
    setObjectName(QStringLiteral("frmMonitor"));
    setWindowTitle(tr("Монитор"));
    setProperty("helpContext", HelpContext);
    // The filter needs a source before BuildLog reads its header texts to size the columns.
    filter_->setSourceModel(linkLog_);  // the log's columns exist before they are sized
    BuildControls();
    ConnectControls();
    // These run after the controls exist because they write into the label, buttons, table and
    // charts.
    ShowSource();
    ShowState();
    // PlaceFirstTime takes size() as the requested size, so this must precede the first showing.
    resize(900, 640);
}

TfrmMonitor::~TfrmMonitor() {
    // Still open when the program ends: its place is kept all the same.
    if (isVisible()) SafeCall([this] { KeepGeometry(); });
}

void TfrmMonitor::BuildControls() {
    // On a screen too small for the controls the window still fits it, and
    // its contents scroll.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The scroll area fills the window without margins; content_ becomes its resizable widget.
    scbMonitor = NewNamed<QScrollArea>("scbMonitor");
    scbMonitor->setFrameShape(QFrame::NoFrame);
    scbMonitor->setWidgetResizable(true);
    scbMonitor->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scbMonitor);
    // content_'s minimumSizeHint is later the minimum PlaceBeside may shrink the window to.
    content_ = new QWidget;
    auto* layout = new QVBoxLayout(content_);
    layout->addLayout(BuildButtonRow());
    BuildLog();
    // Three columns, matching the three cells FillStateTable writes per row.
    grdState = NewNamed<QTableWidget>("grdState", 0, 3);
    grdState->setHorizontalHeaderLabels({tr("Параметр"), tr("Канал A"), tr("Канал B")});
    grdState->setAccessibleName(tr("Состояние прибора"));
    grdState->verticalHeader()->setVisible(false);
    grdState->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdState->setEditTriggers(QAbstractItemView::NoEditTriggers);

    pgMonitor = NewNamed<QTabWidget>("pgMonitor");
    pgMonitor->addTab(grdLog, tr("Журнал"));
    pgMonitor->addTab(grdState, tr("Состояние"));
    pgMonitor->addTab(BuildPlots(), tr("График"));
    // Stretch factor 1 gives the tabs all the spare height; the buttons and the source line keep
    // theirs.
    layout->addWidget(pgMonitor, 1);
    lblSource = NewNamed<QLabel>("lblSource");
    lblSource->setWordWrap(true);  // a long trace's line must not widen the window
    layout->addWidget(lblSource);
    scbMonitor->setWidget(content_);

    // Parented to the window; started by showEvent and by un-pausing, stopped by hideEvent and
    // pausing.
    tmrPoll = NewNamed<QTimer>("tmrPoll", this);
    tmrPoll->setInterval(kPollMs);
}

QHBoxLayout* TfrmMonitor::BuildButtonRow() {
    auto* top = new QHBoxLayout;
    btnPause = NewNamed<QPushButton>("btnPause", tr("Пауза"));
    // A checkable button whose checked state is the pause itself, read by showEvent and
    // btnPauseClick.
    btnPause->setCheckable(true);
    btnClear = NewNamed<QPushButton>("btnClear", tr("Очистить"));
    btnCopy = NewNamed<QPushButton>("btnCopy", tr("Копировать"));
    cmbChannel = NewNamed<QComboBox>("cmbChannel");
    cmbChannel->addItems({tr("Оба канала"), tr("Канал A"), tr("Канал B")});
    cmbChannel->setAccessibleName(tr("Каналы в журнале"));
    edtFilter = NewNamed<QLineEdit>("edtFilter");
    edtFilter->setPlaceholderText(tr("Фильтр"));
    edtFilter->setAccessibleName(tr("Фильтр журнала"));
    edtFilter->setClearButtonEnabled(true);
    // Room for a few bytes or a word of a meaning, also in a narrow window.
    edtFilter->setMinimumWidth(
        edtFilter->fontMetrics().horizontalAdvance(QStringLiteral("00 00 00 00 00")));
    btnSave = NewNamed<QPushButton>("btnSave", tr("Сохранить трассу..."));
    btnOpen = NewNamed<QPushButton>("btnOpen", tr("Открыть трассу..."));
    btnLink = NewNamed<QPushButton>("btnLink", tr("Прибор"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnPause, btnClear, btnCopy, cmbChannel})
        top->addWidget(w);
    // Only the filter edit stretches; the buttons keep their natural widths.
    top->addWidget(edtFilter, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSave, btnOpen, btnLink}) top->addWidget(w);
    return top;
}

void TfrmMonitor::BuildLog() {
    grdLog = NewNamed<QTableView>("grdLog");
    grdLog->setAccessibleName(tr("Журнал обмена"));
    grdLog->setModel(filter_);
    grdLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLog->verticalHeader()->setVisible(false);
    // The row height comes from the font so rows stay compact with word wrap off.
    grdLog->verticalHeader()->setDefaultSectionSize(grdLog->fontMetrics().height() + 6);
    grdLog->setWordWrap(false);
    // Time, kind, bytes and failure as wide as their texts; the meaning takes the rest.
    QHeaderView* columns = grdLog->horizontalHeader();
    const QFontMetrics fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics plain(grdLog->font());
    // The width of "MM", added to every column sized from a text, for cell margins.
    const int pad = plain.horizontalAdvance(QStringLiteral("MM"));
    const auto header = [this](int column) {
        return filter_->headerData(column, Qt::Horizontal).toString();
    };
    columns->resizeSection(TMonitorLogModel::lcTime,
                           plain.horizontalAdvance(header(TMonitorLogModel::lcTime)) + pad);
    columns->resizeSection(TMonitorLogModel::lcKind,
                           plain.horizontalAdvance(header(TMonitorLogModel::lcKind)) + pad);
    // The bytes column holds eight hex bytes and an ellipsis in the system fixed font.
    columns->resizeSection(
        TMonitorLogModel::lcBytes,
        fixed.horizontalAdvance(QStringLiteral("00 00 00 00 00 00 00 00 …")) + pad);
    columns->setSectionResizeMode(TMonitorLogModel::lcMeaning, QHeaderView::Stretch);
    // As wide as the wider of its header and the model's failure text.
    columns->resizeSection(TMonitorLogModel::lcFailure,
                           std::max(plain.horizontalAdvance(header(TMonitorLogModel::lcFailure)),
                                    plain.horizontalAdvance(TMonitorLogModel::FailureText())) +
                               pad);
}

QWidget* TfrmMonitor::BuildPlots() {
    auto* plots = NewNamed<QSplitter>("splPlots", Qt::Vertical);
    // Pointers to the two members, so one loop creates chartA and then chartB.
    for (QChartView** view : {&chartA, &chartB}) {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignRight);
        // Numbers on the axes as the interface's language writes them.
        chart->setLocale(InterfaceLocale());
        chart->setLocalizeNumbers(true);
        *view = new QChartView(chart);
        (*view)->setRenderHint(QPainter::Antialiasing);
        (*view)->setMinimumHeight(180);
        plots->addWidget(*view);
    }
    chartA->setObjectName(QStringLiteral("chartA"));
    chartB->setObjectName(QStringLiteral("chartB"));
    chartA->setAccessibleName(tr("График канала A"));
    chartB->setAccessibleName(tr("График канала B"));
    return plots;
}

void TfrmMonitor::ConnectControls() {
    // Each button calls its handler; Bind is the window's connection helper for every signal
    // below.
    Bind(btnPause, &QPushButton::clicked, this, [this] { btnPauseClick(); });
    Bind(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    Bind(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    Bind(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    Bind(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
    Bind(btnLink, &QPushButton::clicked, this, [this] { ShowLink(); });
    Bind(cmbChannel, &QComboBox::currentIndexChanged, this, [this] { cmbChannelChange(); });
    Bind(edtFilter, &QLineEdit::textChanged, this, [this] { edtFilterChange(); });
    Bind(tmrPoll, &QTimer::timeout, this, [this] { Poll(); });
    // The copy key on the log copies the same way the button does.
    auto* copy = new QShortcut(QKeySequence::Copy, grdLog);
    Bind(copy, &QShortcut::activated, this, [this] { btnCopyClick(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("actHelp"));
    // F1 works anywhere in the monitor window, not only in the focused widget.
    help->setContext(Qt::WindowShortcut);
    Bind(help, &QShortcut::activated, this, [this] { ShowHelp(); });

    // Tab goes along the buttons and the filter, then into the tabs.
    QWidget* order[] = {btnPause, btnClear,  btnCopy, cmbChannel, edtFilter, btnSave, btnOpen,
                        btnLink,  pgMonitor, grdLog,  grdState,   chartA,    chartB};
    // Each widget is chained to the next, giving one path from the pause button to chart B.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // The chart views get StrongFocus so the tab order can stop on them.
    for (QChartView* view : {chartA, chartB}) view->setFocusPolicy(Qt::StrongFocus);
}

void TfrmMonitor::ShowHelp() {
    THtmlHelp::HtmlHelp(this, TZyApplication::HelpFile(), HH_HELP_CONTEXT, HelpContext);
}

void TfrmMonitor::PlaceFirstTime() {
    // Set first, so placement is attempted once even when the steps below fail or fall back.
    placed_ = true;
    // Kept geometry wins when ReadGeometry is set and Restore accepts its text; otherwise the
    // window is placed beside another one.
    if (ReadGeometry && TWindowGeometry::Restore(*this, ReadGeometry())) return;
    const QWidget* main = Beside;
    if (!main) {
        // The window it was opened from.
        const QWidget* active = QApplication::activeWindow();
        if (active && active != this) main = active;
    }
    // With no visible window to stand beside, the window is just fitted to a screen.
    if (!main || !main->isVisible()) {
        TWindowGeometry::FitToScreen(*this);
        return;
    }
    // The main window's frameGeometry includes its frame, which is the rectangle PlaceBeside
    // expects.
    setGeometry(PlaceBeside(main->frameGeometry(), size(), content_->minimumSizeHint(),
                            TWindowGeometry::Frame(*this), TWindowGeometry::ScreenAreas()));
}

void TfrmMonitor::KeepGeometry() {
    // Nothing is written before the window was placed, so a window that was never shown cannot
    // overwrite the kept geometry.
    if (placed_ && WriteGeometry) WriteGeometry(TWindowGeometry::Text(*this));
}

void TfrmMonitor::setVisible(bool visible) {
    // Placed before it first appears, so it does not jump.
    if (visible && !placed_) SafeCall([this] { PlaceFirstTime(); });
    QWidget::setVisible(visible);
}

void TfrmMonitor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // When paused, showing neither polls nor starts the timer; the log stays as it was left.
    if (!btnPause->isChecked()) {
        Poll();
        tmrPoll->start();
    }
}

void TfrmMonitor::hideEvent(QHideEvent* event) {
    // The geometry is kept while the window still has it, and polling stops while hidden.
    KeepGeometry();
    tmrPoll->stop();
    QWidget::hideEvent(event);
}

void TfrmMonitor::AddTransfers(TLinkReplay& replay, TMonitorLogModel& log,
                               const std::vector<TTransferRecord>& records) {
    std::vector<TMonitorLogModel::TRow> rows;
    rows.reserve(records.size());
    for (const auto& r : records) {
        // A record with a different reference updates the replay before it is explained, so each
        // frame is read with its own reference.
        if (r.referenceMHz != replay.ReferenceMHz()) replay.SetReferenceMHz(r.referenceMHz);
        const auto& t = r.transfer;
        const TFrameMeaning meaning = replay.Explain(t);
        // The channels field is a placeholder here; it is set on the next line.
        TMonitorLogModel::TRow row{r.ms, t, MonitorText(meaning.text), 0};
        // A data block belongs to the frame that announced it.
        row.channels = t.kind == TTraceDriver::tkData ? lastChannels_ : meaning.channels;
        // Only commands set the channels that later data blocks inherit.
        if (t.kind == TTraceDriver::tkCommand) lastChannels_ = row.channels;
        rows.push_back(std::move(row));
    }
    // All rows of one call are appended in a single Append.
    log.Append(std::move(rows));
}

uint64_t TfrmMonitor::LinkLeftOut() const {
    // Records the ring overwrote before they were read, plus rows the log itself pushed out.
    return missed_ + linkLog_->Dropped();
}

void TfrmMonitor::Poll() {
    const TTransferRing& ring = tap_.Ring();
    // Nothing new when the ring's next sequence number equals ours.
    if (ring.NextSeq() == nextSeq_) return;
    // Example: nextSeq_ 100 and FirstSeq 130 mean 30 records were overwritten unread.
    if (ring.FirstSeq() > nextSeq_) missed_ += ring.FirstSeq() - nextSeq_;
    std::vector<TTransferRecord> fresh;
    ring.ForEachFrom(nextSeq_, [&](const TTransferRecord& r) { fresh.push_back(r); });
    nextSeq_ = ring.NextSeq();
    // The link keeps being replayed while a file is shown, so its state is current on return; only
    // the display stays on the file.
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
    // Damaged content is reported as a conversion error; any other fault as an I/O error.
    if (fault.kind == TTraceFault::tfBadLine || fault.kind == TTraceFault::tfBadReference)
        throw EConvertError(TraceFaultMessage(fault, fileName.toStdString()));
    if (fault) throw EInOutError(TraceFaultMessage(fault, fileName.toStdString()));

    // A fresh replay for each file, so no state carries over from the link or an earlier file.
    fileReplay_ = std::make_unique<TLinkReplay>();
    fileReplay_->SetReferenceMHz(trace.referenceMHz);
    fileName_ = fileName;
    fileLog_->Clear();
    lastChannels_ = 0;
    // What the log cannot hold still reaches the state, without rows.
    const std::size_t total = trace.transfers.size();
    const std::size_t shown = std::min(total, fileLog_->MaxRows());
    fileNotShown_ = total - shown;
    // Example: 12000 transfers and MaxRows 10000 give fileNotShown_ 2000. Transfers 0..1999 are
    // explained without rows so the state sees them, and rows start at 2000.
    for (std::size_t i = 0; i < fileNotShown_; ++i) {
        const auto& t = trace.transfers[i];
        const TFrameMeaning meaning = fileReplay_->Explain(t);
        // If the last hidden transfer is a command, its channels pass to a data block that opens
        // the shown part.
        if (i + 1 == fileNotShown_ && t.kind == TTraceDriver::tkCommand)
            lastChannels_ = meaning.channels;
    }
    std::vector<TTransferRecord> rows(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        rows[i].transfer = trace.transfers[fileNotShown_ + i];
        rows[i].referenceMHz = trace.referenceMHz;
    }
    AddTransfers(*fileReplay_, *fileLog_, rows);
    // The whole trace is kept so SaveTrace writes the hidden part too.
    fileTrace_ = std::move(trace);
    // The view switches to the file log only after it is filled.
    filter_->setSourceModel(fileLog_);
    ShowState();
    ShowSource();
}

uint64_t TfrmMonitor::SaveTrace(const QString& fileName) const {
    TTrace trace;
    uint64_t leftOut = 0;
    // An opened trace is saved whole with nothing left out; the link's trace is what its log
    // holds, with its left-out count returned.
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
        throw EInOutError(tr("Не удалось записать трассу в файл %1").arg(fileName).toStdString());
    return leftOut;
}

void TfrmMonitor::ShowLink() {
    // With fileReplay_ reset, Poll below also redraws the state and source line.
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
    // The state rows also report the replay instrument's protocol error count.
    FillStateTable(grdState, StateRows(replay.State(), replay.Instrument().ProtocolErrorCount()));
    grdState->resizeRowsToContents();
    const auto color = [this](int ch) {
        return ChannelColor ? ChannelColor(ch) : QColor(Qt::black);
    };
    // Each plot draws its own channel's colour first and the other channel's second.
    ShowChannelPlot(chartA->chart(), ChannelPlot(replay.State(), 0, replay.LastReading()), color(0),
                    color(1));
    ShowChannelPlot(chartB->chart(), ChannelPlot(replay.State(), 1, replay.LastReading()), color(1),
                    color(0));
}

void TfrmMonitor::ShowSource() {
    // Prибор returns from a file, so it is enabled only then; pausing applies only to the link.
    btnLink->setEnabled(fileReplay_ != nullptr);
    btnPause->setEnabled(fileReplay_ == nullptr);
    const TMonitorLogModel* log = fileReplay_ ? fileLog_ : linkLog_;
    const uint64_t notShown = fileReplay_ ? fileNotShown_ : LinkLeftOut();
    // Example: a link log of 10000 rows with 250 left out gives count 10250, and the third text
    // with 10000 and 250.
    const uint64_t count = static_cast<uint64_t>(log->rowCount()) + notShown;
    QString text;
    if (notShown == 0) {
        text = fileReplay_ ? tr("Трасса: %1; записей: %2").arg(fileName_, Grouped(count))
                           : tr("Обмен с прибором; записей: %1").arg(Grouped(count));
    } else if (fileReplay_) {
        text = tr("Трасса: %1; записей: %2; в журнале последние %3; не показано, но учтено в "
                  "состоянии и сохраняется: %4")
                   .arg(fileName_, Grouped(count), Grouped(log->MaxRows()), Grouped(notShown));
    } else {
        text = tr("Обмен с прибором; записей: %1; в журнале последние %2; не показано и не "
                  "сохраняется: %3")
                   .arg(Grouped(count), Grouped(log->MaxRows()), Grouped(notShown));
    }
    lblSource->setText(text);
}

void TfrmMonitor::btnPauseClick() {
    // Un-pausing polls at once, so the log catches up before the first tick.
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
        // The dropped count starts over with the cleared log.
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
    // The selection is sorted by source row, so copied lines follow the log order whatever order
    // the rows were selected in.
    std::sort(sourceRows.begin(), sourceRows.end());
    for (int row : sourceRows) lines << log->RowText(row);
    // Nothing is copied for an empty selection; each line, the last included, ends with a newline.
    if (!lines.isEmpty()) QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + '\n');
}

void TfrmMonitor::btnSaveClick() {
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Сохранить трассу"), QString(), TraceFilter());
    if (name.isEmpty()) return;
    const uint64_t leftOut = SaveTrace(name);
    // The warning appears only when link transfers were left out; %n takes the log's row limit for
    // the plural, and %1 the count left out.
    if (leftOut > 0)
        TMessageBox::Show(
            this,
            MonitorText(
                TText("TfrmMonitor",
                      QT_TRANSLATE_N_NOOP("TfrmMonitor",
                                          "Трасса сохранена неполной: журнал хранит последние %n "
                                          "записей обмена, не сохранено: %1.\nСостояние прибора по "
                                          "такой трассе может отличаться от настоящего."),
                      {MonitorNumber(static_cast<double>(leftOut), 0)},
                      static_cast<long long>(linkLog_->MaxRows()))),
            tr("Сохранить трассу"), miWarning);
}

void TfrmMonitor::btnOpenClick() {
    const QString name =
        QFileDialog::getOpenFileName(this, tr("Открыть трассу"), QString(), TraceFilter());
    // A cancelled dialog opens nothing; OpenTrace's exceptions go to the caller.
    if (!name.isEmpty()) OpenTrace(name);
}

QString TfrmMonitor::TraceFilter() {
    return tr("Трассы (*.trace *.txt);;Все файлы (*)");
}

void TfrmMonitor::cmbChannelChange() {
    // The combo's index, in the order both, A, B, is passed unchanged as the channel filter.
    filter_->SetChannel(cmbChannel->currentIndex());
}

void TfrmMonitor::edtFilterChange() {
    filter_->SetText(edtFilter->text());
}
