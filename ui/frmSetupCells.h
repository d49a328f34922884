#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QAction;
class QPushButton;
class QTreeWidget;
class TSetupFiles;
class TZyAppOptionsRepository;

// "Ячейки настроек": the ten numbered set-up cells that *SAV and *RCL of the
// remote control use (settings files `setups/N.zg4` beside the options file),
// listed with the time each was saved. A cell is a settings file: saving into
// one is "Сохранить настройки" (what the panels show is sent first), opening
// one is "Открыть настройки…" (all or nothing, outputs held off unless the
// option says otherwise, a damaged cell refused with the file's message).
// Replacing a cell that is not empty is asked first.
class TfrmSetupCells : public QDialog {
    Q_OBJECT

  public:
    // What a cell holds.
    enum TCellState { csEmpty, csSaved, csDamaged };

    // The cells below `optionsFolder`, saved and opened through `files`.
    TfrmSetupCells(TSetupFiles* files, std::string optionsFolder, QWidget* parent);

    // The item "Ячейки настроек…" of `window`'s menu, which shows the dialog
    // for the cells beside the options file of `rep`.
    static QAction* NewMenuAction(QWidget* window, TSetupFiles* files,
                                  const TZyAppOptionsRepository& rep);

    // The settings file of a cell.
    QString CellPath(int cell) const;
    TCellState CellState(int cell) const;
    // Reads the cells again into the list.
    void ShowCells();
    // Saves the set-up the panels show into the cell (after asking when it
    // is not empty); false when nothing was saved.
    bool SaveCell(int cell);
    // Opens the cell's set-up and closes the dialog; false, after the
    // message, when it changed nothing.
    bool OpenCell(int cell);
    // The cell chosen in the list, or -1.
    int SelectedCell() const;

    static constexpr int HelpContext = 2050;

    // Components.
    QTreeWidget* lvCells = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnClose = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void UpdateButtons();

    TSetupFiles* files_;
    std::string folder_;
};
