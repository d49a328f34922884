#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QUrl;
class TDataModule;
class TLinkStatus;
class TRemoteControl;
class TSetupFiles;
class TSetupUndo;
class TframeCh;
class TfrmOptions;
class TZyGen4;

// The main window: both channel panels side by side (A left, B right), the
// menu, the toolbar and the status bar. It connects and disconnects the
// instrument, applies both panels in one batch ("Обновить", also Enter in any
// control that does not use Enter itself) and arbitrates the rules that
// involve both panels through the panels' hooks.
class TfrmMain : public QMainWindow {
    Q_OBJECT

  public:
    // `simulation` adds the permanent "Виртуальный прибор" label to the
    // status bar. Runs FormCreate, which opens `setupFile` (a generator
    // settings file, when one is named). The automatic connection
    // (AutoConnect) waits until the window has first been painted: it runs
    // in the event-loop turn right after that paint (FormFirstPaint).
    explicit TfrmMain(TDataModule* dm, bool simulation = false,
                      const QString& setupFile = QString(), QWidget* parent = nullptr);
    // Clears the data module's references to the panels first.
    ~TfrmMain() override;

    TZyGen4* Gen = nullptr;
    TDataModule* DM = nullptr;
    // The options dialog; not owned. Made by MakeOptions on its first use
    // when unset (start-up sets the maker, tests may set the dialog).
    TfrmOptions* frmOptions = nullptr;
    std::function<TfrmOptions*()> MakeOptions;
    // The instrument monitor, a window of its own; not owned. Made by
    // MakeMonitor on the first "Монитор" when unset.
    QWidget* frmMonitor = nullptr;
    std::function<QWidget*()> MakeMonitor;

    // Operations.
    void SetGenActive(bool v);
    void UpdateChannels();
    // The window's size for its screen: the designed size, fixed, where it
    // fits; else resizable up to it, the panels scrolling, at `wanted` (or
    // its present size) as far as the screen allows.
    void FitWindow(const QSize& wanted = QSize());
    // The watch's reconnect: the outputs as before the loss, one cycle.
    void RestoreAfterLoss();
    void ChIntModPrep(TframeCh* frame);

    // Handlers.
    void FormCreate();
    void FormFirstPaint();
    void miGen_ConnectClick();
    void miGen_DisconnectClick();
    void miExitClick();
    void act_GenConnectUpdate();
    void act_GenDisconnectUpdate();
    void act_OptionsSetExecute();
    void act_MonitorExecute();
    void act_UpdateChlsExecute();
    void miHelpAboutClick();
    void btnHvwebClick();
    void act_HvwebPageExecute();
    void actHelpContentsExecute();
    void actOnHelpContextExecute();
    void ChFrameSetMode(TframeCh* frame);
    void ChLFMmodePrep(TframeCh* frame);

    // Components.
    QToolBar* ToolBarMain = nullptr;
    // The panels scroll where the screen is too small for the window.
    QScrollArea* scbChannels = nullptr;
    QWidget* pnlChannels = nullptr;
    QWidget* pnlChA = nullptr;
    QWidget* pnlChB = nullptr;
    TframeCh* frameChA = nullptr;
    TframeCh* frameChB = nullptr;
    QStatusBar* StatBarMain = nullptr;
    TLinkStatus* LinkStatus = nullptr;  // the link's field, its loss and return
    QLabel* lblRemote = nullptr;        // the SCPI server's address and client
    TRemoteControl* RemoteControl = nullptr;
    TSetupFiles* SetupFiles = nullptr;  // open, save and the recent files
    TSetupUndo* SetupUndo = nullptr;    // undo and redo of the instrument's set-ups
    QPushButton* btnGenUpdate = nullptr;
    QPushButton* btnHvweb = nullptr;
    QMenu* miGenerator = nullptr;
    QMenu* miEdit = nullptr;
    QMenu* miChannel = nullptr;
    QMenu* miHelp = nullptr;
    QAction* miExit = nullptr;
    QAction* miHelpAbout = nullptr;
    QAction* act_GenConnect = nullptr;
    QAction* act_GenDisconnect = nullptr;
    QAction* act_OptionsSet = nullptr;
    QAction* act_Monitor = nullptr;
    QAction* act_UpdateChls = nullptr;
    QAction* actHelpContents = nullptr;
    QAction* act_HvwebPage = nullptr;
    QAction* actOnHelpContext = nullptr;

    // The maker's web page.
    static const char* const kMakerWebAddress;
    // Hands an address to the user's web browser; false when none took it.
    // Tests replace it.
    std::function<bool(const QUrl&)> OpenUrl;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keeps the window's place and size in the options file, and the page
    // area's size when it was learnt in this run.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildChannels();
    void UpdateActions();
    void RestoreGeometry();

    QString setupFile_;  // opened by FormCreate
    bool firstPaintPending_ = true;
    bool setupOpenedAtStart_ = false;
    bool fitPending_ = false;     // a fit waits for the panels' new layout
    std::string pageAreaToKeep_;  // [Windows] PageArea, when learnt in this run
    // Enter in a control of this window that does not use Enter itself.
    bool IsDefaultButtonKey(QObject* watched, QEvent* event) const;
};
