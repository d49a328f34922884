/*
 * A window for editing and playing a step list. TStepListModel holds the table, and the player is
 * the data module's shared one. The window subscribes to the player's RowPlayed and Ended events
 * and uses ownRun_ to tell its own runs from a client's. ownRunShown_ keeps the bar showing the
 * window's last run after it ends. StartList commits any edit, checks the cells, locks the table
 * and starts the player. OnRowPlayed highlights the row, records its dwell and refreshes the
 * panels, and OnEnded unlocks the table. UpdateControls and ShowProgress recompute everything from
 * the player's state after each change, and the clock timer refreshes the time while a run plays.
 */
#include "ui/frmStepList.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "gen4/ZyGen4.h"
#include "qtbind/BusyCursor.h"
#include "qtbind/InterfaceText.h"
#include "qtbind/MessageBox.h"
#include "steps/StepCsv.h"
#include "steps/StepPlayer.h"
#include "ui/DataModule.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/StepListModel.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"
#include "ui/frmMain.h"
#include "ui/frmStepFill.h"

namespace {

// How often the elapsed time is shown again while a list plays.
constexpr int kClockMs = 250;

QString Caption() {
    return TfrmStepList::tr("Список шагов");
}

QString FileFilter() {
    return TfrmStepList::tr("Списки шагов (*.csv);;Все файлы (*)");
}

// Converts the Qt path to the file system's local 8-bit encoding for the std::string CSV
// functions.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

TfrmStepList::TfrmStepList(TfrmMain* main) : QWidget(main, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmStepList"));
    setWindowTitle(Caption());
    setProperty("helpContext", HelpContext);

    model_ = new TStepListModel(this);
    player_ = main_->DM->StepPlayer;
    // The subscriptions are kept so the destructor can drop them before the window goes.
    playerListeners_.push_back(
        player_->RowPlayed.Add([this](std::size_t row) { OnRowPlayed(row); }));
    playerListeners_.push_back(player_->Ended.Add([this] { OnEnded(); }));

    BuildLayout();

    // The open case uses the static dialog. The save case builds its own dialog so that a name
    // typed without an extension gets ".csv".
    AskFileName = [this](bool save) {
        if (!save)
            return QFileDialog::getOpenFileName(this, tr("Открыть список шагов"), QString(),
                                                FileFilter());
        QFileDialog dialog(this, tr("Сохранить список шагов"), QString(), FileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        // Cancelling, or accepting with no file chosen, returns an empty name, which the buttons
        // take as "do nothing".
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().front();
    };

    // The clock runs only while the window's own run plays unpaused: StartList starts it, and
    // PauseList and OnEnded stop it.
    clock_ = new QTimer(this);
    clock_->setInterval(kClockMs);
    connect(clock_, &QTimer::timeout, this, [this] { ShowProgress(); });
    connect(model_, &TStepListModel::FaultsChanged, this, [this] { ShowFault(); });
    // Row count changes rerun UpdateControls because the Delete, Save and Start buttons depend on
    // whether any rows exist.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { UpdateControls(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateControls(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { UpdateControls(); });

    // Sets the fault label, the buttons and an empty bar before the first showing.
    ShowFault();
    UpdateControls();
    ShowProgress();
}

TfrmStepList::~TfrmStepList() {
    // The panels and the status bar may be gone already: a run that ends
    // now tells nobody.
    playerListeners_.clear();
    // Only a run started here is stopped; a client's list keeps playing through the shared player.
    if (ownRun_) player_->Stop();
}

void TfrmStepList::BuildLayout() {
    btnOpen = NewNamed<QPushButton>("btnOpen", tr("Открыть…"), this);
    btnOpen->setToolTip(tr("Прочитать список шагов из файла CSV"));
    btnSave = NewNamed<QPushButton>("btnSave", tr("Сохранить…"), this);
    btnSave->setToolTip(tr("Записать список шагов в файл CSV"));
    btnAddRow = NewNamed<QPushButton>("btnAddRow", tr("Добавить строку"), this);
    btnAddRow->setToolTip(tr("Добавить пустую строку под текущей"));
    btnDeleteRows = NewNamed<QPushButton>("btnDeleteRows", tr("Удалить строки"), this);
    btnDeleteRows->setToolTip(tr("Удалить выделенные строки"));
    btnFill = NewNamed<QPushButton>("btnFill", tr("Заполнить…"), this);
    btnFill->setToolTip(tr("Заполнить столбец значениями от одного до другого"));

    tblSteps = NewNamed<QTableView>("tblSteps", this);
    tblSteps->setModel(model_);
    tblSteps->setAccessibleName(Caption());
    tblSteps->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblSteps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblSteps->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    tblSteps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every column as wide as its title's widest line, the table no narrower
    // than all of them.
    int section = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        for (const QString& line :
             model_->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            section = std::max(section, tblSteps->fontMetrics().horizontalAdvance(line) + 16);
    tblSteps->horizontalHeader()->setMinimumSectionSize(section);
    // The least width is all the columns at that section width, plus the width of five digits, the
    // frame on both sides and 4 pixels.
    tblSteps->setMinimumWidth(section * model_->columnCount() +
                              tblSteps->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                              2 * tblSteps->frameWidth() + 4);
    tblSteps->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The filter catches Delete before the table sees it (see eventFilter).
    tblSteps->installEventFilter(this);
    tblSteps->setStatusTip(
        tr("Пустая ячейка оставляет значение предыдущей строки; Delete очищает ячейки"));

    lblFault = NewNamed<QLabel>("lblFault", this);
    lblFault->setStyleSheet(QStringLiteral("color: #c00000"));
    lblFault->setWordWrap(true);

    cmbRepeat = NewNamed<QComboBox>("cmbRepeat", this);
    cmbRepeat->addItems({tr("Один раз"), tr("Число раз:"), tr("До остановки")});
    spnCount = NewNamed<QSpinBox>("spnCount", this);
    spnCount->setRange(1, 1000000);
    spnCount->setValue(2);
    spnCount->setAccessibleName(tr("Число повторов"));
    cmbDirection = NewNamed<QComboBox>("cmbDirection", this);
    cmbDirection->addItems({tr("Вперёд"), tr("Вперёд и назад")});
    cmbDirection->setToolTip(tr("«Вперёд и назад»: строки до последней, затем обратно до первой"));

    btnStart = NewNamed<QPushButton>("btnStart", tr("Пуск"), this);
    btnStart->setToolTip(tr("Воспроизвести список шагов (после паузы — продолжить)"));
    btnPause = NewNamed<QPushButton>("btnPause", tr("Пауза"), this);
    btnPause->setToolTip(tr("Остановить на текущей строке с её значениями"));
    btnStop = NewNamed<QPushButton>("btnStop", tr("Стоп"), this);
    btnStop->setToolTip(tr("Закончить воспроизведение; значения последней строки остаются"));
    prgSteps = NewNamed<QProgressBar>("prgSteps", this);
    lblTime = NewNamed<QLabel>("lblTime", this);

    auto* edit = NewNamed<QHBoxLayout>("layEdit");
    for (QPushButton* b : {btnOpen, btnSave}) edit->addWidget(b);
    edit->addSpacing(12);
    for (QPushButton* b : {btnAddRow, btnDeleteRows, btnFill}) edit->addWidget(b);
    edit->addStretch(1);

    auto* repeat = NewNamed<QHBoxLayout>("layRepeat");
    auto* lblRepeat = NewNamed<QLabel>("lblRepeat", tr("Повтор:"), this);
    lblRepeat->setBuddy(cmbRepeat);
    repeat->addWidget(lblRepeat);
    repeat->addWidget(cmbRepeat);
    repeat->addWidget(spnCount);
    repeat->addSpacing(12);
    auto* lblDirection = NewNamed<QLabel>("lblDirection", tr("Порядок:"), this);
    lblDirection->setBuddy(cmbDirection);
    repeat->addWidget(lblDirection);
    repeat->addWidget(cmbDirection);
    repeat->addStretch(1);

    auto* play = NewNamed<QHBoxLayout>("layPlay");
    for (QPushButton* b : {btnStart, btnPause, btnStop}) play->addWidget(b);
    play->addWidget(prgSteps, 1);
    play->addWidget(lblTime);

    auto* layout = NewNamed<QVBoxLayout>("layMain", this);
    layout->addLayout(edit);
    layout->addWidget(tblSteps, 1);
    layout->addWidget(lblFault);
    layout->addLayout(repeat);
    layout->addLayout(play);

    // An empty name means the dialog was cancelled, and nothing is read or written.
    Bind(btnOpen, &QPushButton::clicked, this, [this] {
        const QString file = AskFileName(false);
        if (!file.isEmpty()) OpenFile(file);
    });
    Bind(btnSave, &QPushButton::clicked, this, [this] {
        const QString file = AskFileName(true);
        if (!file.isEmpty()) SaveFile(file);
    });
    Bind(btnAddRow, &QPushButton::clicked, this, [this] { AddRow(); });
    Bind(btnDeleteRows, &QPushButton::clicked, this, [this] { DeleteRows(); });
    Bind(btnFill, &QPushButton::clicked, this, [this] { ShowFill(); });
    Bind(btnStart, &QPushButton::clicked, this, [this] { StartList(); });
    Bind(btnPause, &QPushButton::clicked, this, [this] { PauseList(); });
    Bind(btnStop, &QPushButton::clicked, this, [this] { StopList(); });
    connect(cmbRepeat, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });

    // F1 opens this window's own help page while the window has focus, not the main window's.
    auto* help = NewNamed<QAction>("actHelp", this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    connect(help, &QAction::triggered, this, [this] { ShowHelp(); });

    resize(800, 480);
}

QAction* TfrmStepList::NewMenuAction(TfrmMain* main) {
    QAction* action =
        NewAction(main, "act_StepList", tr("Список &шагов…"),
                  tr("Список шагов|Таблица частот, уровней и фаз обоих каналов, воспроизводимая "
                     "по шагам"));
    Bind(action, &QAction::triggered, main, [main] {
        // One window per main window, found among its direct children, so a second use of the menu
        // item shows the same table instead of a new one.
        auto* window = main->findChild<TfrmStepList*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window) window = new TfrmStepList(main);
        window->PlaceBesideMain();
        window->show();
        window->raise();
        window->activateWindow();
    });
    return action;
}

void TfrmStepList::PlaceBesideMain() {
    // placed_ lets only the first showing be placed, so where the user moves the window afterwards
    // is kept.
    if (placed_) return;
    placed_ = true;
    const QRect mainFrame = main_->frameGeometry();
    const QScreen* screen = main_->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // The window's frame, as far as it is known before the first showing.
    const int gap = 8, frame = 8;
    const int least = minimumSizeHint().width();
    // For example, with a screen from 0 to 1919 and the main window's right edge at 1000, right =
    // 1919 − 1000 − 8 − 8 = 903. If the least width is 600, the window goes to x = 1008, at most
    // 903 wide.
    const int right = room.right() - mainFrame.right() - gap - frame;
    const int left = mainFrame.left() - room.left() - gap - frame;
    // Beside the main window on the side with room, narrower if need be;
    // where neither side has room, over the main window at the screen's edge.
    if (right >= least) {
        resize(std::min(width(), right), height());
        move(mainFrame.right() + gap, mainFrame.top());
    } else if (left >= least) {
        resize(std::min(width(), left), height());
        // On the left, the window's right edge ends gap and frame short of the main window: x =
        // left − 8 − 8 − width.
        move(mainFrame.left() - gap - frame - width(), mainFrame.top());
    } else {
        // Against the screen's right edge, but never past its left edge.
        move(std::max(room.left(), room.right() - frame - width()), mainFrame.top());
    }
}

bool TfrmStepList::OpenFile(const QString& path) {
    TStepList list;
    std::optional<TStepFault> fault;
    {
        // The busy cursor lives only for the read, so it is gone before any message box appears.
        TBusyCursor busy;
        fault = ReadStepCsv(LocalPath(path), list);
    }
    if (fault) {
        TMessageBox::Show(
            this,
            tr("Не удалось открыть список шагов\n%1\n%2")
                .arg(QDir::toNativeSeparators(path), ShowText(StepFaultMessage(*fault))),
            Caption(), miError);
        return false;
    }
    // The table is replaced only after a clean read; on failure the old list and the window title
    // stay.
    model_->SetList(std::move(list));
    setWindowTitle(tr("Список шагов — %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool TfrmStepList::SaveFile(const QString& path) {
    // A value being typed goes with the list.
    tblSteps->setFocus(Qt::OtherFocusReason);
    if (const auto fault = model_->FirstFault()) {
        TMessageBox::Show(
            this, tr("Список шагов не сохранён: %1").arg(ShowText(StepFaultMessage(*fault))),
            Caption(), miError);
        return false;
    }
    // Numbers as the user's spreadsheet reads them: with a decimal comma the
    // cells are separated by semicolons.
    const TStepCsvStyle style = DecimalSeparator() == QLatin1Char(',')
                                    ? TStepCsvStyle::SemicolonDecimalComma
                                    : TStepCsvStyle::Comma;
    std::optional<TStepFault> fault;
    {
        TBusyCursor busy;
        fault = WriteStepCsv(LocalPath(path), model_->List(), style);
    }
    if (fault) {
        TMessageBox::Show(
            this,
            tr("Не удалось сохранить список шагов\n%1\n%2")
                .arg(QDir::toNativeSeparators(path), ShowText(StepFaultMessage(*fault))),
            Caption(), miError);
        return false;
    }
    setWindowTitle(tr("Список шагов — %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool TfrmStepList::StartList() {
    if (player_->Playing()) {
        // Only a paused run of this window resumes. A client's run, or a list already playing, is
        // left alone and still counts as success.
        if (player_->Paused() && ownRun_) {
            player_->Resume();
            clock_->start();
            UpdateControls();
        }
        return true;
    }
    // A cell being edited is committed first.
    tblSteps->setFocus(Qt::OtherFocusReason);
    if (const auto fault = model_->FirstFault()) {
        // The fault's row and column are taken as counting from 1, hence the −1 when selecting the
        // refused cell.
        tblSteps->setCurrentIndex(
            model_->index(static_cast<int>(fault->row) - 1, static_cast<int>(fault->column) - 1));
        TMessageBox::Show(this,
                          tr("Список шагов не запущен: %1").arg(ShowText(StepFaultMessage(*fault))),
                          Caption(), miError);
        return false;
    }
    TStepPlayOptions opt;
    switch (cmbRepeat->currentIndex()) {
        case rpCount:
            opt.count = static_cast<std::size_t>(spnCount->value());
            break;
        case rpUntilStopped:
            // A count of 0 asks the player to repeat until stopped.
            opt.count = 0;
            break;
        default:
            opt.count = 1;
            break;
    }
    // Index 1 is "Вперёд и назад".
    opt.upDown = cmbDirection->currentIndex() == 1;
    // What the panels show and was not sent is not the list's starting point.
    ValidateFocusedEdit();
    model_->ClearEffectiveDwells();
    // The first row plays inside Start, so the table is read-only before it,
    // and editable again when it is refused.
    model_->SetEditable(false);
    std::optional<TStepFault> fault;
    // Set before Start, because the first row plays inside Start and its RowPlayed would otherwise
    // be treated as a client's.
    ownRun_ = true;
    try {
        fault = player_->Start(model_->List(), opt);
    } catch (...) {
        // A transfer that failed in the first row ended the run.
        if (!player_->Playing()) OnEnded();
        throw;
    }
    if (fault) {
        // A refused start leaves nothing of the run: the table is editable again and the bar keeps
        // showing the previous state.
        ownRun_ = false;
        model_->SetEditable(true);
        TMessageBox::Show(this,
                          tr("Список шагов не запущен: %1").arg(ShowText(StepFaultMessage(*fault))),
                          Caption(), miError);
        return false;
    }
    ownRunShown_ = true;
    // The clock starts only if the player still plays when Start returns.
    if (player_->Playing()) clock_->start();
    UpdateControls();
    ShowProgress();
    return true;
}

void TfrmStepList::PauseList() {
    // A client's run, or a run already paused, is not paused from here.
    if (!ownRun_ || player_->Paused()) return;
    player_->Pause();
    clock_->stop();
    UpdateControls();
    ShowProgress();
}

void TfrmStepList::StopList() {
    // This stops whatever run the player has, a client's too; the buttons allow Stop whenever
    // anything plays.
    player_->Stop();
}

void TfrmStepList::OnRowPlayed(std::size_t row) {
    // A client's list has the buttons as a run of the window's ("Стоп" ends
    // it), not its bar.
    if (!ownRun_) {
        ownRunShown_ = false;
        UpdateControls();
        ShowProgress();
        return;
    }
    model_->SetPlayRow(row);
    // The dwell in effect is recorded only when the player reports one for the row.
    if (const auto dwell = player_->EffectiveDwellMs(row)) model_->SetEffectiveDwell(row, *dwell);
    // The panels follow, as after a client's change: the carrier shown from
    // the channel, nothing applied back.
    for (int ch = 0; ch < 2; ++ch) {
        TframeCh* frame = ch == 0 ? main_->frameChA : main_->frameChB;
        // A panel is refreshed only if it exists, has a channel, and that channel is one the
        // player drives.
        if (frame && frame->Channel && player_->Drives(ch)) frame->ShowCarrier();
    }
    // Scrolling is skipped while the window is hidden.
    if (isVisible()) tblSteps->scrollTo(model_->index(static_cast<int>(row), 0));
    ShowProgress();
}

void TfrmStepList::OnEnded() {
    if (!ownRun_) {
        UpdateControls();
        ShowProgress();
        return;
    }
    // ownRun_ is cleared first, so the controls and the bar computed below already treat the run
    // as over.
    ownRun_ = false;
    clock_->stop();
    model_->SetPlayRow(std::nullopt);
    model_->SetEditable(true);
    UpdateControls();
    ShowProgress();
}

bool TfrmStepList::eventFilter(QObject* watched, QEvent* event) {
    // Delete is handled only while the table is editable, that is, not during the window's own
    // run.
    if (watched == tblSteps && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && model_->Editable()) {
        // Delete empties the selected cells.
        for (const QModelIndex& index : tblSteps->selectionModel()->selectedIndexes())
            model_->setData(index, QString());
        // The key is consumed even when nothing is selected, so the table never starts an edit
        // from it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmStepList::AddRow() {
    const QModelIndex current = tblSteps->currentIndex();
    // The new row goes below the current one, or at the end when no cell is current.
    const int row = current.isValid() ? current.row() + 1 : model_->rowCount();
    if (!model_->insertRows(row, 1)) return;
    // The cursor moves to the new row and stays in the column it was in.
    tblSteps->setCurrentIndex(model_->index(row, current.isValid() ? current.column() : 0));
}

void TfrmStepList::DeleteRows() {
    // Several selected cells in one row give that row once, and the set keeps the rows sorted.
    std::set<int> rows;
    for (const QModelIndex& index : tblSteps->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.empty() && tblSteps->currentIndex().isValid())
        rows.insert(tblSteps->currentIndex().row());
    // From the bottom up, a run of neighbours at a time.
    for (auto it = rows.rbegin(); it != rows.rend();) {
        const int last = *it;
        int first = last;
        while (++it != rows.rend() && *it == first - 1) first = *it;
        model_->removeRows(first, last - first + 1);
    }
}

void TfrmStepList::ShowFill() {
    const QModelIndex current = tblSteps->currentIndex();
    // With no current cell, the fill is preset to column 1 and row 0.
    TfrmStepFill fill(model_, current.isValid() ? current.column() : 1,
                      current.isValid() ? static_cast<std::size_t>(current.row()) : 0, this);
    fill.exec();
}

void TfrmStepList::ShowFault() {
    const auto fault = model_->FirstFault();
    // With no fault, the label is emptied and hidden so it takes no space.
    lblFault->setText(fault ? ShowText(StepFaultMessage(*fault)) : QString());
    lblFault->setVisible(fault.has_value());
}

void TfrmStepList::UpdateControls() {
    const bool playing = player_->Playing();
    const bool paused = player_->Paused();
    const bool rows = model_->rowCount() > 0;
    // File opening, row adding, filling and the repeat settings are locked while any list plays, a
    // client's included.
    for (QWidget* w : std::initializer_list<QWidget*>{btnOpen, btnAddRow, btnFill, cmbRepeat,
                                                      spnCount, cmbDirection})
        w->setEnabled(!playing);
    btnDeleteRows->setEnabled(!playing && rows);
    // Saving stays possible during a run and needs only some rows.
    btnSave->setEnabled(rows);
    spnCount->setEnabled(!playing && cmbRepeat->currentIndex() == rpCount);
    // A client's list can only be stopped here.
    btnStart->setEnabled((!playing && rows) || (paused && ownRun_));
    btnPause->setEnabled(playing && !paused && ownRun_);
    btnStop->setEnabled(playing);
}

QString TfrmStepList::DurationText(double ms) {
    // Milliseconds are cut to whole seconds, and negatives count as 0. For example, 3725400 ms
    // gives "1:02:05", and 65000 ms gives "1:05".
    const auto total = static_cast<long long>(std::floor(std::max(0.0, ms) / 1000.0));
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

void TfrmStepList::ShowProgress() {
    // The bar and the time show the window's own runs: a client's list
    // shows in the status bar.
    if (!ownRun_ && !ownRunShown_) {
        // Range 0 to 1 with value 0 and no text leaves the bar empty.
        prgSteps->setRange(0, 1);
        prgSteps->setValue(0);
        prgSteps->setTextVisible(false);
        lblTime->clear();
        return;
    }
    const bool playing = player_->Playing();
    const std::size_t total = player_->StepsTotal();
    const std::size_t done = player_->StepsDone();
    // Step counts beyond the int range are clamped so the bar can still show them.
    const auto steps = [](std::size_t n) {
        return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
    };
    if (total == 0 && playing && !player_->Paused()) {
        // Until stopped: no end to measure against.
        prgSteps->setRange(0, 0);
    } else if (total == 0) {
        // Paused or stopped: the steps played so far.
        prgSteps->setRange(0, std::max(steps(done), 1));
        prgSteps->setValue(steps(done));
        prgSteps->setFormat(tr("Выполнено шагов: %1").arg(done));
    } else {
        prgSteps->setRange(0, steps(total));
        prgSteps->setValue(steps(std::min(done, total)));
        // %v and %m are the bar's current value and maximum, for example "5 из 20".
        prgSteps->setFormat(tr("%v из %m"));
    }
    // Before the first run the bar says nothing.
    prgSteps->setTextVisible(playing || done > 0);
    if (!playing && done == 0) {
        prgSteps->setValue(0);
        lblTime->clear();
    } else if (const auto remaining = player_->RemainingMs(); remaining && playing) {
        lblTime->setText(tr("Прошло %1, осталось %2")
                             .arg(DurationText(player_->ElapsedMs()), DurationText(*remaining)));
    } else {
        lblTime->setText(tr("Прошло %1").arg(DurationText(player_->ElapsedMs())));
    }
}

void TfrmStepList::ShowHelp() {
    SafeCall([this] {
        bool callHelp = true;
        // callHelp is passed by reference to the data module's help handler together with this
        // window's help context.
        main_->DM->ApplicationEventsMainHelp(1, HelpContext, callHelp);
    });
}
