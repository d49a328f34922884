/*
 * Shows a dialog listing kSetupCellCount setup cells, each a file in a folder beside the options
 * file, to save the panels' set-up into a cell or load it back. ShowCells reads every existing
 * cell file in full and stores each row's state (empty, saved, damaged) as an int in Qt::UserRole
 * of the first column. UpdateButtons, the activation handler and SaveCell read that state back
 * through CellState. Saving and opening go through TSetupFiles; the rows are refreshed after a
 * save or a failed open, and a successful open closes the dialog with accept. NewMenuAction makes
 * the menu action that runs this dialog modally.
 */
#include "ui/frmSetupCells.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "gen4/ZyGen4SetupCells.h"
#include "gen4/ZyGen4SetupOpen.h"
#include "options/ZyAppOptionsRepository.h"
#include "platform/Exceptions.h"
#include "qtbind/BusyCursor.h"
#include "qtbind/HtmlHelp.h"
#include "qtbind/InterfaceText.h"
#include "qtbind/MessageBox.h"
#include "qtbind/ZyApplication.h"
#include "ui/MaskEdit.h"
#include "ui/SetupFiles.h"
#include "ui/WidgetBuild.h"

namespace {

// Made when asked for, in the language chosen at start.
QString Caption() {
    return QCoreApplication::translate("TfrmSetupCells", "Ячейки настроек");
}

enum TColumn { colCell, colSaved };

// Gives the file's last-modification time as day.month.year hours:minutes:seconds.
QString SavedTime(const QString& path) {
    return QFileInfo(path).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

}  // namespace

TfrmSetupCells::TfrmSetupCells(TSetupFiles* files, std::string optionsFolder, QWidget* parent)
    : QDialog(parent), files_(files), folder_(std::move(optionsFolder)) {
    setObjectName(QStringLiteral("frmSetupCells"));
    setWindowTitle(Caption());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setProperty("helpContext", HelpContext);

    lvCells = NewNamed<QTreeWidget>("lvCells", this);
    lvCells->setAccessibleName(tr("Ячейки настроек"));
    lvCells->setRootIsDecorated(false);
    lvCells->setAllColumnsShowFocus(true);
    lvCells->setHeaderLabels({tr("Ячейка"), tr("Сохранена")});
    lvCells->header()->setSectionResizeMode(colCell, QHeaderView::ResizeToContents);
    lvCells->header()->setStretchLastSection(true);
    lvCells->setStatusTip(tr("Ячейки 0–9: те же, что у команд *SAV и *RCL"));
    // One row per cell, titled with its number; the states come later from ShowCells.
    for (int cell = 0; cell < kSetupCellCount; ++cell)
        new QTreeWidgetItem(lvCells, {QString::number(cell)});

    btnSave = NewNamed<QPushButton>("btnSave", tr("&Сохранить в ячейку"), this);
    btnSave->setToolTip(tr("Сохранить настройки панелей в выбранную ячейку"));
    btnOpen = NewNamed<QPushButton>("btnOpen", tr("&Загрузить из ячейки"), this);
    btnOpen->setToolTip(tr("Загрузить настройки из выбранной ячейки"));
    btnClose = NewNamed<QPushButton>("btnClose", tr("Закрыть"), this);

    auto* buttons = NewNamed<QVBoxLayout>("layButtons");
    buttons->addWidget(btnSave);
    buttons->addWidget(btnOpen);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* layout = NewNamed<QHBoxLayout>("layMain", this);
    layout->addWidget(lvCells, 1);
    layout->addLayout(buttons);

    Bind(btnSave, &QPushButton::clicked, this, [this] {
        if (SelectedCell() >= 0) SaveCell(SelectedCell());
    });
    Bind(btnOpen, &QPushButton::clicked, this, [this] {
        if (SelectedCell() >= 0) OpenCell(SelectedCell());
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvCells, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    // Activating a row opens it unless it is empty. A damaged cell is still passed to OpenCell.
    connect(lvCells, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int cell = lvCells->indexOfTopLevelItem(item);
        if (CellState(cell) != csEmpty) SafeCall([this, cell] { OpenCell(cell); });
    });

    // The states must be read before the first row is made current. Making it current fires
    // currentItemChanged, and UpdateButtons then sees the real state.
    ShowCells();
    lvCells->setCurrentItem(lvCells->topLevelItem(0));
    resize(420, 320);
}

QAction* TfrmSetupCells::NewMenuAction(QWidget* window, TSetupFiles* files,
                                       const TZyAppOptionsRepository& rep) {
    QAction* action = NewAction(window, "act_SetupCells", tr("&Ячейки настроек…"),
                                tr("Ячейки настроек|Сохранение и загрузка настроек в ячейках 0–9"));
    // `rep` is captured by address, so the repository must outlive the action. The dialog lives on
    // the stack for the length of exec.
    Bind(action, &QAction::triggered, window, [window, files, rep = &rep] {
        // A value being typed goes with the set-up, as with "Сохранить настройки".
        ValidateFocusedEdit();
        // The cells of *SAV and *RCL: beside the options file.
        TfrmSetupCells dialog(files, std::filesystem::path(rep->FileName()).parent_path().string(),
                              window);
        dialog.exec();
    });
    return action;
}

QString TfrmSetupCells::CellPath(int cell) const {
    // Converts the path built from the folder and cell number into a QString using the local
    // file-name encoding.
    return QFile::decodeName(SetupCellPath(folder_, cell).c_str());
}

// A cell outside the list, such as -1 when no row is current, has no item and reads as empty.
TfrmSetupCells::TCellState TfrmSetupCells::CellState(int cell) const {
    const QTreeWidgetItem* item = lvCells->topLevelItem(cell);
    return item ? static_cast<TCellState>(item->data(colCell, Qt::UserRole).toInt()) : csEmpty;
}

// Missing files read as empty ("пусто"). An existing file that opens incomplete or throws is
// damaged, with the reason as its tooltip. Any other file is saved, shown with its modification
// time.
void TfrmSetupCells::ShowCells() {
    TBusyCursor busy;
    for (int cell = 0; cell < kSetupCellCount; ++cell) {
        const QString path = CellPath(cell);
        TCellState state = csEmpty;
        QString text = tr("пусто");
        QString why;
        if (QFileInfo(path).exists()) {
            // Read whole, as an open would: a cell that would be refused is
            // shown so before anyone tries.
            try {
                const TZyGen4SetupOpen setup(QFile::encodeName(path).toStdString());
                if (!setup.Complete()) why = ShowText(setup.ErrorMessage());
            } catch (const Exception& e) {
                why = ShowError(e);
            }
            state = why.isEmpty() ? csSaved : csDamaged;
            text = why.isEmpty() ? SavedTime(path) : tr("повреждена");
        }
        QTreeWidgetItem* item = lvCells->topLevelItem(cell);
        // CellState casts this int back to TCellState.
        item->setData(colCell, Qt::UserRole, state);
        item->setText(colSaved, text);
        item->setToolTip(colSaved, why);
    }
    UpdateButtons();
}

// Asks before replacing a saved or a damaged cell and gives false on No. If the folder cannot be
// made, it reports the path and reason and gives false. After a save attempt the rows are re-read
// whatever the result.
bool TfrmSetupCells::SaveCell(int cell) {
    const QString path = CellPath(cell);
    const TCellState state = CellState(cell);
    if (state != csEmpty) {
        const QString question =
            state == csSaved ? tr("В ячейке %1 уже есть настройки, сохранённые %2.\nЗаменить их?")
                                   .arg(cell)
                                   .arg(SavedTime(path))
                             : tr("Ячейка %1 повреждена.\nЗаменить её?").arg(cell);
        if (TMessageBox::Show(this, question, Caption(), miQuestion, mbYesNo) != mrYes)
            return false;
    }
    try {
        MakeSetupCellFolder(folder_);
    } catch (const Exception& e) {
        TMessageBox::Show(
            this, tr("Не удалось сохранить настройки в файл\n%1\n%2").arg(path, ShowError(e)),
            tr("Настройки генератора"), miError);
        return false;
    }
    const bool saved = files_->SaveSetup(path);
    ShowCells();
    return saved;
}

bool TfrmSetupCells::OpenCell(int cell) {
    // A failed open re-reads the rows, so a file that changed since the last read shows its
    // present state.
    if (!files_->OpenSetup(CellPath(cell))) {
        ShowCells();
        return false;
    }
    accept();
    return true;
}

int TfrmSetupCells::SelectedCell() const {
    // This is -1 when no row is current.
    return lvCells->indexOfTopLevelItem(lvCells->currentItem());
}

// Save needs only a selected row; Open also needs the cell not to be empty.
void TfrmSetupCells::UpdateButtons() {
    const int cell = SelectedCell();
    btnSave->setEnabled(cell >= 0);
    btnOpen->setEnabled(cell >= 0 && CellState(cell) != csEmpty);
}

void TfrmSetupCells::keyPressEvent(QKeyEvent* event) {
    // F1: the help page on set-up files, which covers the cells.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        THtmlHelp::HtmlHelp(this, TZyApplication::HelpFile(), HH_HELP_CONTEXT, HelpContext);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
