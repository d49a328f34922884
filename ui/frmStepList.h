#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Event.h"
#include "steps/StepList.h"

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;
class TStepListModel;
class TStepPlayer;
class TfrmMain;

// "Список шагов": a window beside the main one that holds a table of steps
// (a dwell, then each channel's frequency, level and phase; an empty cell
// keeps the value) and plays it on the generator, row after row, once, a
// number of times or until stopped, forwards or up and down. The table is
// edited in place (cells checked as the panels check them, a refused cell
// marked and named), read from and written to CSV files, and filled by the
// fill helper. While a list plays the panels show each row's values and the
// row in effect is highlighted (the carrier edits and the status bar:
// TStepRunGuard).
class TfrmStepList : public QWidget {
    Q_OBJECT

  public:
    // How many times the list plays.
    enum TRepeat { rpOnce, rpCount, rpUntilStopped };
    // The help page of the window.
    static constexpr int HelpContext = 2070;

    explicit TfrmStepList(TfrmMain* main);
    ~TfrmStepList() override;

    // The item "Список шагов…" of the main window's menu, which shows the
    // window (made on its first use) beside the main one.
    static QAction* NewMenuAction(TfrmMain* main);

    TStepListModel* Model() const { return model_; }
    TStepPlayer& Player() const { return *player_; }

    // Reads a CSV file into the table (all or nothing); false, after the
    // message, when it changed nothing.
    bool OpenFile(const QString& path);
    // Writes the table to a CSV file; false, after the message, when it could
    // not (a marked cell, or the file).
    bool SaveFile(const QString& path);
    // The file dialogs of "Открыть…" and "Сохранить…": the chosen name, or
    // empty. Tests replace it.
    std::function<QString(bool save)> AskFileName;

    // "Пуск": plays the table (or resumes a paused list); false, after the
    // message, when it was refused.
    bool StartList();
    void PauseList();
    void StopList();
    // The rows selected in the table go; a row is added below the current one.
    void AddRow();
    void DeleteRows();
    // The fill helper for the current column, from the current row.
    void ShowFill();

    // The progress bar and the time label, from the player.
    void ShowProgress();
    // "Прошло 0:12, осталось 1:05" for milliseconds.
    static QString DurationText(double ms);

    // Components.
    QPushButton* btnOpen = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnAddRow = nullptr;
    QPushButton* btnDeleteRows = nullptr;
    QPushButton* btnFill = nullptr;
    QTableView* tblSteps = nullptr;
    QLabel* lblFault = nullptr;  // the first refused cell
    QComboBox* cmbRepeat = nullptr;
    QSpinBox* spnCount = nullptr;
    QComboBox* cmbDirection = nullptr;  // forwards, up and down
    QPushButton* btnStart = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnStop = nullptr;
    QProgressBar* prgSteps = nullptr;
    QLabel* lblTime = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    void UpdateControls();
    void ShowFault();
    void OnRowPlayed(std::size_t row);
    void OnEnded();
    void ShowHelp();
    // Places the window beside the main one, on the same screen.
    void PlaceBesideMain();

    TfrmMain* main_;
    TStepListModel* model_ = nullptr;
    // The program's one player (the data module's); a client's list plays
    // through it too, and this window shows only its own runs in its table
    // and bar (the panels' lock and the status bar: TStepRunGuard).
    TStepPlayer* player_ = nullptr;
    bool ownRun_ = false;
    bool ownRunShown_ = false;  // the bar shows the window's last run, not a client's
    std::vector<TSubscription> playerListeners_;
    QTimer* clock_ = nullptr;  // the elapsed time while a list plays
    bool placed_ = false;
};
