#include "ui/frmMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <optional>
#include <utility>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4LinkWatch.h"
#include "gen4/ZyGen4Options.h"
#include "options/ZyAppOptionsRepository.h"
#include "platform/Exceptions.h"
#include "qtbind/BusyCursor.h"
#include "qtbind/MessageBox.h"
#include "qtbind/WindowGeometry.h"
#include "qtbind/ZyApplication.h"
#include "ui/DataModule.h"
#include "ui/DesignedScrollArea.h"
#include "ui/Icons.h"
#include "ui/LinkStatus.h"
#include "ui/MaskEdit.h"
#include "ui/OpenFailureText.h"
#include "ui/PageAreaSize.h"
#include "ui/RemoteControl.h"
#include "ui/SetupFiles.h"
#include "ui/SetupUndo.h"
#include "ui/StepRunGuard.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"
#include "ui/frmAbout.h"
#include "ui/frmOptions.h"
#include "ui/frmSetupCells.h"
#include "ui/frmStepList.h"

const char* const TfrmMain::kMakerWebAddress = "https://zypanel.example/";

namespace {

// Gives the focus back to a control when the scope ends, however it ends.
class TFocusRestorer {
  public:
    explicit TFocusRestorer(QWidget* widget) : widget_(widget) {}
    ~TFocusRestorer() {
        if (widget_) widget_->setFocus(Qt::OtherFocusReason);
    }
    TFocusRestorer(const TFocusRestorer&) = delete;
    TFocusRestorer& operator=(const TFocusRestorer&) = delete;

  private:
    QPointer<QWidget> widget_;
};

// Runs a function when the scope ends, however it ends.
template <class F>
class TOnExit {
  public:
    explicit TOnExit(F f) : f_(std::move(f)) {}
    ~TOnExit() { f_(); }
    TOnExit(const TOnExit&) = delete;
    TOnExit& operator=(const TOnExit&) = delete;

  private:
    F f_;
};

}  // namespace

TfrmMain::TfrmMain(TDataModule* dm, bool simulation, const QString& setupFile, QWidget* parent)
    : QMainWindow(parent), Gen(dm->ZyGen()), DM(dm), setupFile_(setupFile) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Универсальный двухканальный генератор Тайра-9"));
    setProperty("helpContext", 2020);
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    BuildActions();
    BuildChannels();
    SetupFiles = new TSetupFiles(this, Gen, frameChA, frameChB, DM->ZyAppOptionsRep(),
                                 DM->OutputsOnAfterOpenOption);
    SetupFiles->History = DM->SetupHistory;
    SetupUndo = new TSetupUndo(this, Gen, DM->SetupHistory, frameChA, frameChB);
    BuildMenus();
    BuildToolBar();

    StatBarMain = NewNamed<QStatusBar>("StatBarMain", this);
    setStatusBar(StatBarMain);
    StatBarMain->addWidget(SetupFiles->lblSetupFile, 1);
    // A step list that plays, the window's or a client's, locks the carrier
    // edits of its channels and names its row in the status bar.
    new TStepRunGuard(*DM->StepPlayer, frameChA, frameChB, StatBarMain, this);
    LinkStatus = new TLinkStatus(DM, StatBarMain, simulation, this);
    DM->LinkStatus = LinkStatus;
    LinkStatus->Watch().Restore = [this] { RestoreAfterLoss(); };
    connect(LinkStatus, &TLinkStatus::WatchChanged, this, [this] { UpdateActions(); });
    lblRemote = NewNamed<QLabel>("lblRemote", StatBarMain);
    StatBarMain->addPermanentWidget(lblRemote);
    RemoteControl = new TRemoteControl(DM, this, simulation);
    DM->RemoteControl = RemoteControl;
    connect(RemoteControl, &TRemoteControl::StatusChanged, this, [this] {
        lblRemote->setText(RemoteControl->StatusText());
        lblRemote->setVisible(!lblRemote->text().isEmpty());
    });
    // No menu for hiding the toolbar, which carries the default button.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The window keeps its designed size wherever the screen has room for
    // it, and its place and size from the last run.
    RestoreGeometry();

    // Key preview: Enter anywhere in the window runs the default button.
    qApp->installEventFilter(this);

    // An error while the window is being set up (a link error of the
    // auto-connect) is shown, and the program goes on with the window.
    SafeCall([this] { FormCreate(); });
}

TfrmMain::~TfrmMain() {
    DM->RemoteControl = nullptr;
    DM->ChAFrame = nullptr;
    DM->ChBFrame = nullptr;
    DM->MainWindow = nullptr;
    DM->OnActiveStateChanged = nullptr;
    DM->LinkStatus = nullptr;
}

void TfrmMain::BuildActions() {
    act_GenConnect = NewAction(this, "act_GenConnect", tr("&Подключиться"),
                               tr("Подключиться|Подключение к генератору"));
    act_GenConnect->setIcon(ZyIcon(zimConnect));
    act_GenConnect->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Bind(act_GenConnect, &QAction::triggered, this, [this] { miGen_ConnectClick(); });

    act_GenDisconnect = NewAction(this, "act_GenDisconnect", tr("О&тключиться"),
                                  tr("Отключиться|Отключение от генератора"));
    act_GenDisconnect->setIcon(ZyIcon(zimDisconnect));
    act_GenDisconnect->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    Bind(act_GenDisconnect, &QAction::triggered, this, [this] { miGen_DisconnectClick(); });

    act_OptionsSet =
        NewAction(this, "act_OptionsSet", tr("П&араметры..."),
                  tr("Параметры|Открытие диалогового окна для настройки параметров приложения"));
    act_OptionsSet->setIcon(ZyIcon(zimOptions));
    act_OptionsSet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Bind(act_OptionsSet, &QAction::triggered, this, [this] { act_OptionsSetExecute(); });

    act_Monitor = NewAction(
        this, "act_Monitor", tr("&Монитор"),
        tr("Монитор|Обмен с генератором: команды, их смысл, состояние и графики каналов"));
    act_Monitor->setShortcut(QKeySequence(Qt::Key_F4));
    Bind(act_Monitor, &QAction::triggered, this, [this] { act_MonitorExecute(); });

    act_UpdateChls = NewAction(this, "act_UpdateChls", tr("&Обновить"),
                               tr("Обновить|Обновление параметров каналов генератора"));
    act_UpdateChls->setIcon(ZyIcon(zimUpdate));
    Bind(act_UpdateChls, &QAction::triggered, this, [this] { act_UpdateChlsExecute(); });

    actHelpContents =
        NewAction(this, "actHelpContents", tr("&Содержание"), QStringLiteral("Help Contents"));
    Bind(actHelpContents, &QAction::triggered, this, [this] { actHelpContentsExecute(); });

    act_HvwebPage = NewAction(this, "act_HvwebPage", tr("&Домашняя страница"), QString());
    Bind(act_HvwebPage, &QAction::triggered, this, [this] { act_HvwebPageExecute(); });

    actOnHelpContext = NewAction(this, "actOnHelpContext", tr("Содержание..."), QString());
    actOnHelpContext->setShortcut(QKeySequence(Qt::Key_F1));
    Bind(actOnHelpContext, &QAction::triggered, this, [this] { actOnHelpContextExecute(); });
}

void TfrmMain::BuildChannels() {
    pnlChannels = NewNamed<QWidget>("pnlChannels", this);
    auto* row = new QHBoxLayout(pnlChannels);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    pnlChA = NewNamed<QWidget>("pnlChA", pnlChannels);
    pnlChB = NewNamed<QWidget>("pnlChB", pnlChannels);
    frameChA = NewNamed<TframeCh>("frameChA", pnlChA);
    frameChB = NewNamed<TframeCh>("frameChB", pnlChB);
    // Channel A's pages hold every control channel B's do, and more: its
    // largest pages set the size of both page areas. Learning that size
    // builds them, so it is kept from the last run that drew its texts alike
    // and written when the window closes.
    const std::string stamp = PageAreaSize::Stamp(*frameChA);
    std::optional<QSize> pageArea = PageAreaSize::Parse(
        DM->ZyAppOptionsRep()->IniReadString(TWindowGeometry::kSection, PageAreaSize::kKey, ""),
        stamp);
    if (!pageArea) {
        pageArea = frameChA->MeasurePageArea();
        pageAreaToKeep_ = PageAreaSize::Text(*pageArea, stamp);
    }
    for (TframeCh* frame : {frameChA, frameChB}) frame->SetPageAreaSize(*pageArea);
    for (auto [pnl, frame] : {std::pair{pnlChA, frameChA}, std::pair{pnlChB, frameChB}}) {
        auto* fill = new QVBoxLayout(pnl);
        fill->setContentsMargins(2, 0, 2, 2);
        fill->addWidget(frame);
        row->addWidget(pnl, 1);  // equal halves
    }
    scbChannels = NewNamed<TDesignedScrollArea>("scbChannels", this);
    scbChannels->setFrameShape(QFrame::NoFrame);
    scbChannels->setFocusPolicy(Qt::NoFocus);  // the panels' controls take the focus
    scbChannels->setWidgetResizable(true);
    scbChannels->setWidget(pnlChannels);
    setCentralWidget(scbChannels);

    frameChA->actCh_SetMode->setText(tr("Выход канала &A"));
    frameChA->actCh_SetMode->setShortcut(QKeySequence(Qt::Key_F2));
    frameChA->chBox_ChOpen->setText(tr("Канал A"));
    frameChB->actCh_SetMode->setText(tr("Выход канала &B"));
    frameChB->actCh_SetMode->setShortcut(QKeySequence(Qt::Key_F3));
    frameChB->chBox_ChOpen->setText(tr("Канал B"));
    addAction(frameChA->actCh_SetMode);
    addAction(frameChB->actCh_SetMode);
}

void TfrmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));

    miGenerator = bar->addMenu(tr("&Генератор"));
    miGenerator->setObjectName(QStringLiteral("miGenerator"));
    miGenerator->addAction(act_GenConnect);
    miGenerator->addAction(act_GenDisconnect);
    miGenerator->addSeparator();
    miGenerator->addAction(SetupFiles->act_SetupOpen);
    miGenerator->addAction(SetupFiles->act_SetupSave);
    miGenerator->addAction(SetupFiles->act_SetupSaveAs);
    miGenerator->addMenu(SetupFiles->miRecentFiles);
    miGenerator->addAction(TfrmSetupCells::NewMenuAction(this, SetupFiles, *DM->ZyAppOptionsRep()));
    miGenerator->addAction(TfrmStepList::NewMenuAction(this));
    miGenerator->addSeparator();
    miGenerator->addAction(act_OptionsSet);
    miGenerator->addAction(act_Monitor);
    miGenerator->addSeparator();
    miExit = miGenerator->addAction(tr("В&ыход"));
    miExit->setObjectName(QStringLiteral("miExit"));
    Bind(miExit, &QAction::triggered, this, [this] { miExitClick(); });

    miEdit = bar->addMenu(tr("&Правка"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miEdit->addAction(SetupUndo->act_Undo);
    miEdit->addAction(SetupUndo->act_Redo);

    miChannel = bar->addMenu(tr("&Канал"));
    miChannel->setObjectName(QStringLiteral("miChannel"));
    miChannel->addAction(frameChA->actCh_SetMode);
    miChannel->addAction(frameChB->actCh_SetMode);
    miChannel->addSeparator();
    miChannel->addAction(act_UpdateChls);

    miHelp = bar->addMenu(tr("&Справка"));
    miHelp->setObjectName(QStringLiteral("miHelp"));
    miHelp->addAction(actHelpContents);
    miHelp->addSeparator();
    miHelp->addAction(act_HvwebPage);
    miHelp->addSeparator();
    miHelpAbout = miHelp->addAction(tr("&О программе..."));
    miHelpAbout->setObjectName(QStringLiteral("miHelpAbout"));
    Bind(miHelpAbout, &QAction::triggered, this, [this] { miHelpAboutClick(); });
}

void TfrmMain::BuildToolBar() {
    ToolBarMain = addToolBar(tr("Панель инструментов"));
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setMovable(false);
    ToolBarMain->setIconSize(QSize(18, 18));
    ToolBarMain->addAction(act_GenConnect);
    ToolBarMain->addAction(act_GenDisconnect);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(SetupFiles->act_SetupOpen);
    ToolBarMain->addAction(SetupFiles->act_SetupSave);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(SetupUndo->act_Undo);
    ToolBarMain->addAction(SetupUndo->act_Redo);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(act_OptionsSet);
    ToolBarMain->addAction(act_Monitor);
    ToolBarMain->addSeparator();

    btnGenUpdate = NewNamed<QPushButton>("btnGenUpdate", act_UpdateChls->iconText(), ToolBarMain);
    btnGenUpdate->setFlat(true);
    // A flat button shows no focus: it is no tab stop (Enter runs it from
    // anywhere); a click still takes the focus, which commits the edit.
    btnGenUpdate->setFocusPolicy(Qt::ClickFocus);
    btnGenUpdate->setIcon(act_UpdateChls->icon());
    btnGenUpdate->setMinimumSize(86, 25);
    btnGenUpdate->setToolTip(act_UpdateChls->toolTip());
    btnGenUpdate->setStatusTip(act_UpdateChls->statusTip());
    btnGenUpdate->setDefault(true);
    connect(btnGenUpdate, &QPushButton::clicked, act_UpdateChls, &QAction::trigger);
    ToolBarMain->addWidget(btnGenUpdate);

    auto* spacer = new QWidget(ToolBarMain);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBarMain->addWidget(spacer);

    btnHvweb = NewNamed<QPushButton>("btnHvweb", ToolBarMain);
    btnHvweb->setFlat(true);
    btnHvweb->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    btnHvweb->setFixedSize(87, 32);
    btnHvweb->setIcon(QIcon(ZyLogo(QSize(83, 28))));
    btnHvweb->setIconSize(QSize(83, 28));
    btnHvweb->setToolTip(act_HvwebPage->iconText());
    btnHvweb->setAccessibleName(act_HvwebPage->iconText());
    Bind(btnHvweb, &QPushButton::clicked, this, [this] { btnHvwebClick(); });
    ToolBarMain->addWidget(btnHvweb);
}

void TfrmMain::FormCreate() {
    frameChA->Channel = Gen->ChA();
    frameChB->Channel = Gen->ChB();
    frameChA->OptionsRep = DM->ZyAppOptionsRep();
    frameChB->OptionsRep = DM->ZyAppOptionsRep();
    DM->ChAFrame = frameChA;
    DM->ChBFrame = frameChB;
    DM->MainWindow = this;
    DM->OnActiveStateChanged = [this] { UpdateActions(); };
    frameChA->ChLetter = 'A';
    frameChB->ChLetter = 'B';
    frameChA->InitFrame();
    frameChB->InitFrame();
    for (TframeCh* frame : {frameChA, frameChB}) {
        frame->OnModeSelect = [this](TframeCh* f) { ChFrameSetMode(f); };
        frame->OnLFMPrepare = [this](TframeCh* f) { ChLFMmodePrep(f); };
        frame->OnIntModApplied = [this](TframeCh* f) { ChIntModPrep(f); };
        frame->OnNote = [this](const QString& text) { StatBarMain->showMessage(text); };
    }
    UpdateActions();
    // A set-up named at start is opened before the auto-connect, which then
    // brings it to the instrument with the outputs off.
    // Otherwise the set-up the instrument last received comes back, outputs off.
    setupOpenedAtStart_ = !setupFile_.isEmpty() && SetupFiles->OpenSetup(setupFile_);
    if (setupFile_.isEmpty() && DM->RestoreLastSetupOption->Value()) SetupFiles->RestoreLast();
    RemoteControl->Apply();
}

void TfrmMain::RestoreGeometry() {
    ensurePolished();  // the sizes as the window will be shown
    const std::optional<QRect> stored = TWindowGeometry::Parse(DM->ZyAppOptionsRep()->IniReadString(
        TWindowGeometry::kSection, TWindowGeometry::kMainKey, std::string()));
    if (stored) setGeometry(QRect(stored->topLeft(), sizeHint()));
    FitWindow(stored ? stored->size() : QSize());
}

void TfrmMain::FitWindow(const QSize& wanted) {
    const QSize designed = sizeHint();
    const QMargins frame = TWindowGeometry::Frame(*this);
    const std::vector<QRect> areas = TWindowGeometry::ScreenAreas();
    // Not yet placed, the window goes where the window manager puts it, on
    // the primary screen; placed, it stays on the screen it is on.
    const bool placed = isVisible() || testAttribute(Qt::WA_Moved);
    const auto fit = [&](const QSize& size) {
        return placed ? TWindowGeometry::FitRect(QRect(geometry().topLeft(), size), frame, areas)
                      : QRect(geometry().topLeft(),
                              size.boundedTo(TWindowGeometry::AvailableClientSize(frame, areas)));
    };
    // A window on view keeps the place the operator gave it unless its size
    // changes.
    const QSize before = size();
    const auto place = [&](const QSize& size) {
        if (isVisible() && size == before) return;
        const QRect r = fit(size);
        if (placed)
            setGeometry(r);
        else
            resize(r.size());
    };
    if (fit(designed).size() == designed) {
        setFixedSize(designed);
        place(designed);
        return;
    }
    // Too large for the screen: resizable, up to the designed size with room
    // for the scroll bars.
    const int bar = scbChannels->verticalScrollBar()->sizeHint().width();
    const QSize most = designed + QSize(bar, bar);
    setMinimumSize(minimumSizeHint().boundedTo(most));
    setMaximumSize(most);
    place((wanted.isValid() ? wanted
           : isVisible()    ? before
                            : most)
              .boundedTo(most)
              .expandedTo(minimumSize()));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // A failed write is reported when the options are saved at the end.
    try {
        DM->ZyAppOptionsRep()->IniWriteString(TWindowGeometry::kSection, TWindowGeometry::kMainKey,
                                              TWindowGeometry::Text(*this));
        if (!pageAreaToKeep_.empty()) {
            DM->ZyAppOptionsRep()->IniWriteString(TWindowGeometry::kSection, PageAreaSize::kKey,
                                                  pageAreaToKeep_);
            pageAreaToKeep_.clear();
        }
    } catch (const Exception&) {
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormFirstPaint() {
    // Drawn, the window knows its frame: it is fitted again with it.
    FitWindow(size());
    TWindowGeometry::FitToScreen(*this);
    // Moved to another screen, the window fits that one.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] { FitWindow(size()); });
    // The connection's first frame pauses the program; done after the first
    // paint, it no longer keeps the window from being seen, and the window
    // shows the connected state at its next repaint.
    if (DM->AutoConnectOption->Value()) {
        SetGenActive(true);
        // No instrument yet: the program waits for it.
        if (!Gen->GetActive()) LinkStatus->WatchFromStart();
    }
    if (setupOpenedAtStart_) SetupFiles->ApplyOutputsOption();
}

void TfrmMain::UpdateActions() {
    act_GenConnectUpdate();
    act_GenDisconnectUpdate();
}

void TfrmMain::act_GenConnectUpdate() {
    act_GenConnect->setEnabled(!Gen->GetActive());
}

void TfrmMain::act_GenDisconnectUpdate() {
    // Also while the program waits for the instrument: it stops the wait.
    act_GenDisconnect->setEnabled(Gen->GetActive() || LinkStatus->Watch().Watching());
}

void TfrmMain::SetGenActive(bool v) {
    {
        // The actions follow Active even when the connection's first update
        // fails with a link error and the link stays open.
        const TOnExit refresh([this] { UpdateActions(); });
        TBusyCursor busy;
        Gen->SetActive(v);
    }
    if (Gen->GetActive() == v) return;
    QString text = v ? tr("Невозможно включить генератор!") : tr("Невозможно выключить генератор!");
    const QString cause =
        v ? OpenFailureText(Gen->OpenFailure(), Gen->WantedSerial(), DM->ListFtdiDevices)
          : QString();
    if (!cause.isEmpty()) text += QLatin1Char('\n') + cause;
    TMessageBox::Show(this, text, tr("Подключение к устройству"), miError, mbOK);
}

void TfrmMain::miGen_ConnectClick() {
    SetGenActive(true);
}

void TfrmMain::miGen_DisconnectClick() {
    LinkStatus->Watch().Stop();
    SetGenActive(false);
}

void TfrmMain::RestoreAfterLoss() {
    // The link is back: the outputs that were on at the loss go on again and
    // the instrument gets the set-up the panels hold, in one cycle.
    for (TframeCh* frame : {frameChA, frameChB}) {
        if (Gen->ModeAtLoss(frame->Channel) == ZGMdC_off) continue;
        frame->actCh_SetMode->setChecked(true);
        frame->ShowOutputColor();
    }
    UpdateChannels();
    StatBarMain->showMessage(tr("Связь с генератором восстановлена"));
}

void TfrmMain::miExitClick() {
    // The window closes even when the disconnect failed.
    SafeCall([this] { SetGenActive(false); });
    close();
}

void TfrmMain::UpdateChannels() {
    TBusyCursor busy;
    // As in a panel's ApplyNow, the update resumes also when a transfer stops
    // at a text that is no number.
    TZyGen4AutoUpdateSuspend batch(*Gen, true);
    frameChA->ApplyToChannel();
    frameChB->ApplyToChannel();
    // "Обновить" and Enter always send the whole set-up, changed or not, so
    // that an instrument switched off and on again gets it back.
    batch.Dismiss();
    Gen->SetAutoUpdateWithoutCycle(true);
    Gen->UpdateMode();
}

void TfrmMain::act_UpdateChlsExecute() {
    QWidget* focused = QApplication::focusWidget();
    // Leaving the editor commits its text; do it explicitly too, so that the
    // text is validated even where no focus change is delivered.
    ValidateFocusedEdit();
    btnGenUpdate->setFocus(Qt::OtherFocusReason);
    const TFocusRestorer restore(focused);
    StatBarMain->clearMessage();
    if (!Gen->GetActive())
        StatBarMain->showMessage(tr("Генератор не подключён: параметры каналов не отправлены"));
    UpdateChannels();
}

void TfrmMain::act_OptionsSetExecute() {
    if (!frmOptions && MakeOptions) frmOptions = MakeOptions();
    if (!frmOptions) return;
    frmOptions->LoadFromOptions(false);
    if (frmOptions->exec() != QDialog::Accepted) return;
    // An error while storing ends here: the panels keep their colours.
    frmOptions->StoreToOptions(true);
    frameChA->ApplyColors(false);
    frameChB->ApplyColors(false);
}

void TfrmMain::act_MonitorExecute() {
    if (!frmMonitor && MakeMonitor) frmMonitor = MakeMonitor();
    if (!frmMonitor) return;
    frmMonitor->show();
    frmMonitor->raise();
    frmMonitor->activateWindow();
}

void TfrmMain::miHelpAboutClick() {
    TfrmAbout about(this);
    about.exec();
}

void TfrmMain::btnHvwebClick() {
    act_HvwebPage->trigger();
    btnGenUpdate->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::act_HvwebPageExecute() {
    const QUrl url(QString::fromLatin1(kMakerWebAddress));
    if (OpenUrl(url)) return;
    TMessageBox::Show(this,
                      tr("Не удалось открыть домашнюю страницу: не найден веб-браузер."
                         "\nАдрес страницы: %1")
                          .arg(url.toString()),
                      act_HvwebPage->iconText(), miWarning, mbOK);
}

void TfrmMain::actHelpContentsExecute() {
    bool callHelp = true;
    DM->ApplicationEventsMainHelp(3, 0, callHelp);
}

void TfrmMain::actOnHelpContextExecute() {
    // F1: the help page of the focused control, from the nearest control up
    // its parents that carries a help context number; the window's own page
    // otherwise.
    int context = 0;
    for (QWidget* w = QApplication::focusWidget(); w && !context; w = w->parentWidget())
        context = w->property("helpContext").toInt();
    if (!context) context = property("helpContext").toInt();
    bool callHelp = true;
    DM->ApplicationEventsMainHelp(1, context, callHelp);
}

void TfrmMain::ChFrameSetMode(TframeCh*) {
    if (frameChA->cmbBoxChMode->currentIndex() == TframeCh::miLFM)
        frameChA->pgCtrlChModes->setCurrentIndex(TframeCh::pgLFMm);
    if (frameChB->cmbBoxChMode->currentIndex() == TframeCh::miLFM) {
        const bool both = frameChA->cmbBoxChMode->currentIndex() == TframeCh::miLFM;
        frameChB->pgCtrlChModes->setCurrentIndex(both ? TframeCh::pgLFMd : TframeCh::pgLFMm);
    }
}

void TfrmMain::ChLFMmodePrep(TframeCh* frame) {
    if (frame == frameChB) frameChA->ApplyLFM();
}

void TfrmMain::ChIntModPrep(TframeCh* frame) {
    if (frame == frameChA && Gen->Options()->EnableDuplexIntMod()) frameChB->SelectIntModMode();
}

bool TfrmMain::IsDefaultButtonKey(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !widget->isEnabled()) return false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    // Controls that use Enter themselves keep it; check boxes and radio
    // buttons do not.
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QTextEdit*>(widget) ||
        qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget))
        return false;
    return true;
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnlChannels && event->type() == QEvent::LayoutRequest && !fitPending_) {
        // The panels' size changed (a page of another size): the window
        // follows once their layout has been redone.
        fitPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                fitPending_ = false;
                scbChannels->updateGeometry();
                FitWindow(size());
            },
            Qt::QueuedConnection);
    }
    if (firstPaintPending_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // Posted, it runs once the whole window has been painted and shown.
        firstPaintPending_ = false;
        QMetaObject::invokeMethod(
            this, [this] { SafeCall([this] { FormFirstPaint(); }); }, Qt::QueuedConnection);
    }
    if (IsDefaultButtonKey(watched, event)) {
        // The editor validates on Enter before the default button runs.
        if (auto* edit = qobject_cast<TMaskEdit*>(watched)) edit->ValidateEdit();
        act_UpdateChls->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
