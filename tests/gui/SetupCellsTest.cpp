// The numbered set-up cells from the window ("Генератор → Ячейки настроек"):
// saved from the panels and listed with their time, opened with the outputs
// held off, a damaged cell listed as such and refused.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4SetupCells.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/MaskEdit.h"
#include "ui/SetupFiles.h"
#include "ui/chPageIntMod.h"
#include "ui/frmSetupCells.h"

class SetupCellsTest : public GuiFixture {
  protected:
    // Chooses "Ячейки настроек…" in the menu and runs `body` on the dialog it
    // shows; the dialog is closed after it, if it is still open.
    void WithDialog(const std::function<void(TfrmSetupCells*)>& body) {
        auto* item = frm->findChild<QAction*>(QStringLiteral("act_SetupCells"));
        ASSERT_NE(item, nullptr);
        bool ran = false;
        QTimer::singleShot(0, frm.get(), [&] {
            auto* dialog = qobject_cast<TfrmSetupCells*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ran = true;
            body(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        item->trigger();
        EXPECT_TRUE(ran);
    }
    TSetupFiles* Files() const { return frm->SetupFiles; }
    static QString Saved(TfrmSetupCells* dialog, int cell) {
        return dialog->lvCells->topLevelItem(cell)->text(1);
    }
    static QByteArray Bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Cell(int cell) const {
        return QFile::decodeName(SetupCellPath(dir.path().toStdString(), cell).c_str());
    }
};

// A cell saved from the panels (a value typed without Enter included) lands
// where *SAV keeps it and is listed with its time; replacing it is asked;
// opened after the panels changed, it brings the set-up back with both
// outputs off.
TEST_F(SetupCellsTest, SaveListAndOpen) {
    Start();
    Connect();
    A()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
    A()->PageIntMod()->edt_IntModFm->setText(QStringLiteral("2.5"));
    A()->actCh_SetMode->trigger();
    B()->edtFreq->setText(QStringLiteral("3"));  // not sent yet

    WithDialog([&](TfrmSetupCells* d) {
        EXPECT_EQ(d->lvCells->topLevelItemCount(), kSetupCellCount);
        for (int cell = 0; cell < kSetupCellCount; ++cell) {
            EXPECT_EQ(d->lvCells->topLevelItem(cell)->text(0), QString::number(cell));
            EXPECT_EQ(Saved(d, cell), QStringLiteral("пусто"));
        }
        d->lvCells->setCurrentItem(d->lvCells->topLevelItem(3));
        EXPECT_FALSE(d->btnOpen->isEnabled());  // nothing to open
        d->btnSave->click();
        EXPECT_TRUE(messages.empty());
        ASSERT_TRUE(QFileInfo::exists(Cell(3)));
        EXPECT_EQ(Saved(d, 3), QFileInfo(Cell(3)).lastModified().toString(
                                   QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        EXPECT_TRUE(d->btnOpen->isEnabled());
        EXPECT_EQ(Saved(d, 4), QStringLiteral("пусто"));
    });
    EXPECT_EQ(Files()->lblSetupFile->text(), QStringLiteral("Настройки сохранены в 3.zg4"));
    EXPECT_EQ(Gen()->ChB()->Frequency(), 3000.0);  // sent before the save

    // Replacing asks; "Нет" keeps the cell as it was, "Да" replaces it.
    const QByteArray kept = Bytes(Cell(3));
    A()->edtFreq->setText(QStringLiteral("7"));
    WithDialog([&](TfrmSetupCells* d) {
        EXPECT_FALSE(d->SaveCell(3));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].icon, miQuestion);
        EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("В ячейке 3 уже есть настройки")))
            << messages[0].text.toStdString();
        EXPECT_EQ(Bytes(Cell(3)), kept);
        answers.push_back(mrYes);
        EXPECT_TRUE(d->SaveCell(3));
        EXPECT_NE(Bytes(Cell(3)), kept);
    });
    messages.clear();

    A()->edtFreq->setText(QStringLiteral("9"));
    B()->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
    frm->UpdateChannels();
    driver.Clear();
    WithDialog([&](TfrmSetupCells* d) {
        d->lvCells->setCurrentItem(d->lvCells->topLevelItem(3));
        d->btnOpen->click();
        EXPECT_FALSE(d->isVisible());  // an open closes the dialog
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Frames().front(), "F0 00 00 00 00 00");  // one reset, outputs off
    for (TframeCh* frame : {A(), B()}) {
        EXPECT_FALSE(frame->actCh_SetMode->isChecked());
        EXPECT_EQ(frame->Channel->Mode(), ZGMdC_off);
    }
    EXPECT_EQ(A()->cmbBoxChMode->currentIndex(), TframeCh::miIntMod);
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("7"));
    EXPECT_EQ(A()->PageIntMod()->edt_IntModFm->text(), QStringLiteral("2.5"));
    EXPECT_EQ(B()->cmbBoxChMode->currentIndex(), TframeCh::miNone);
    EXPECT_EQ(B()->edtFreq->text(), QStringLiteral("3"));
    EXPECT_EQ(Files()->lblSetupFile->text(),
              QStringLiteral("Настройки загружены из 3.zg4; выходы выключены"));
}

// A damaged cell is listed as such and refused with the message a damaged
// file gets; nothing changes: panels, model, wire.
TEST_F(SetupCellsTest, DamagedCellIsListedAndRefused) {
    Start();
    Connect();
    WithDialog([&](TfrmSetupCells* d) { EXPECT_TRUE(d->SaveCell(5)); });
    QFile cell(Cell(5));
    ASSERT_TRUE(cell.resize(400));

    A()->edtFreq->setText(QStringLiteral("12"));
    A()->actCh_SetMode->trigger();
    driver.Clear();
    const std::vector<uint8_t> model = Gen()->SetupFile().Bytes();
    const QString title = frm->windowTitle();
    messages.clear();
    WithDialog([&](TfrmSetupCells* d) {
        EXPECT_EQ(Saved(d, 5), QStringLiteral("повреждена"));
        EXPECT_TRUE(d->lvCells->topLevelItem(5)->toolTip(1).contains(
            QStringLiteral("в нём 400 байт из 517")));
        EXPECT_FALSE(d->OpenCell(5));
        EXPECT_TRUE(d->isVisible());
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, miError);
    EXPECT_TRUE(messages[0].text.startsWith(
        QStringLiteral("Не удалось открыть настройки из файла\n%1\n").arg(Cell(5))))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("в нём 400 байт из 517")));
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Gen()->SetupFile().Bytes(), model);
    EXPECT_TRUE(A()->actCh_SetMode->isChecked());
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("12"));
    EXPECT_EQ(frm->windowTitle(), title);
}
