#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "gen4/ZyGen4Types.h"
#include "platform/Component.h"
#include "platform/Event.h"

class QAction;
class QTimer;
class QLabel;
class QMainWindow;
class QMenu;
class TZyAppBoolOption;
class TZyAppOptionsRepository;
class TZyAppRecentFiles;
class TZyGen4;
class TZyGen4SetupHistory;
class TZyGen4SetupOpen;
class TframeCh;

// The main window's generator settings files (*.zg4): open, save and save as,
// the recent files, a file named at start or dropped on the window, and the
// file's name in the window title.
//
// An open is all or nothing and leaves both outputs off: the panels show the
// set-up with its modes, and ticking an output starts the loaded mode; with
// the option "Включать выходы после загрузки настроек" on (and the instrument
// connected) both outputs go on at once. A save first transfers what the
// panels show, as "Обновить" does, but runs the update cycle only when that
// changed the set-up; a channel whose output is off is saved with the mode
// its output would start with.
//
// The last set-up: after every update cycle the set-up the instrument
// received is kept as `last.zg4` beside the options file (written in one
// step, at most once a second, from the event loop, never inside the cycle;
// an output that is off is kept with the mode its panel would start), and
// RestoreLast opens it at the next start.
class TSetupFiles : public QObject, public TComponent {
    Q_OBJECT

  public:
    // The file dialog's filter, and the extension a saved name gets (the
    // save dialog adds it to a name typed without it).
    static const QString kFilter;
    static const QString kSuffix;

    // The panels must have their channels. The recent files are kept as
    // options of `rep`, section "RecentFiles"; `outputsOn` is the option that
    // switches the outputs on after an open. Adds the actions to `window`,
    // its status bar's file label, and drop of a file on it.
    TSetupFiles(QMainWindow* window, TZyGen4* gen, TframeCh* frameA, TframeCh* frameB,
                TZyAppOptionsRepository* rep, TZyAppBoolOption* outputsOn);
    ~TSetupFiles() override;

    // Opens a settings file; false, after a message naming the file and the
    // reason, when it changed nothing.
    bool OpenSetup(const QString& fileName);
    // Saves the set-up the panels show; false after a message (the old file
    // stays as it was).
    bool SaveSetup(const QString& fileName);
    // The file last opened or saved (absolute), or empty.
    const QString& FileName() const { return fileName_; }
    // After an open: with the option on and the instrument connected, both
    // outputs go on in one update, as ticking them would; the status bar says
    // whether they are on. Start-up runs it again after its auto-connect.
    void ApplyOutputsOption();
    // Opens the last set-up (LastFileName) as OpenSetup does, outputs off,
    // without making it the window's file; the status bar says so. A missing
    // file is no fault; one that cannot be read or is damaged is said in the
    // status bar and renamed (DamagedLastFileName), so it is said once.
    // False when nothing was restored.
    bool RestoreLast();
    QString LastFileName() const;
    QString DamagedLastFileName() const;
    // Writes a last set-up that waits for its turn now.
    void FlushLast();
    // The history whose steps an open names by its file (the main window sets it).
    TZyGen4SetupHistory* History = nullptr;

    // A name for saving: ".zg4" added unless it ends so already.
    static QString WithSuffix(const QString& fileName);

    // Handlers.
    void act_SetupOpenExecute();
    void act_SetupSaveExecute();
    void act_SetupSaveAsExecute();
    void miRecentFilesShow();

    // Asks the operator for a file to open (save false) or to save to (save
    // true), starting in `folder`; empty when cancelled. The file dialog;
    // tests answer it themselves.
    std::function<QString(bool save, const QString& folder)> AskFileName;
    // The save dialog behind AskFileName, which adds ".zg4" to a name typed
    // without it before it asks whether to replace an existing file.
    QString AskSaveName(const QString& folder);

    // Components.
    QAction* act_SetupOpen = nullptr;
    QAction* act_SetupSave = nullptr;
    QAction* act_SetupSaveAs = nullptr;
    QMenu* miRecentFiles = nullptr;
    QLabel* lblSetupFile = nullptr;  // status bar: what the last open or save did
    TZyAppRecentFiles* RecentFiles = nullptr;

  protected:
    // A file dragged over or dropped on the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Puts an opened set-up into the generator (one cycle) and the panels.
    void ApplyAndShow(const TZyGen4SetupOpen& setup);
    // The panels after an open: outputs off, every page and the loaded modes.
    void ShowLoaded(const TZyGen4SetupOpen& setup);
    // The file becomes the window's: title and recent files.
    void TakeFile(const QString& fileName);
    void ShowFailure(const QString& text);
    // After a cycle: the set-up just sent waits for its turn to be written.
    void KeepLast();

    QMainWindow* window_;
    TZyGen4* gen_;
    TframeCh* frameA_;
    TframeCh* frameB_;
    TZyAppBoolOption* outputsOn_;
    QString title_;  // the window's own title, without a file
    QString fileName_;
    QString loadedText_;  // the status bar's text after the last open
    TZyAppOptionsRepository* rep_;
    std::vector<uint8_t> lastPending_;  // the last set-up still to be written
    QTimer* lastTimer_ = nullptr;
    QElapsedTimer lastWritten_;  // since the last write
    TSubscription afterUpdate_;
};
