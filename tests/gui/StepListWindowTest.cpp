// The step-list window ("Генератор → Список шагов…"): the table edited and
// checked cell by cell, CSV files, the fill helper, and a list played with
// the panels following, paused, stopped, its progress shown and the carrier
// edits it drives read-only meanwhile.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <optional>

#include "steps/StepCsv.h"
#include "steps/StepPlayer.h"
#include "tests/fixtures/GuiFixture.h"
#include "tests/fixtures/StepListOf.h"
#include "ui/MaskEdit.h"
#include "ui/SetupUndo.h"
#include "ui/StepListModel.h"
#include "ui/frmStepFill.h"
#include "ui/frmStepList.h"

namespace {

using TCells = TStepCells;

constexpr int kDwell = 0, kFreqA = 1, kLevelA = 2, kPhaseB = 6;

}  // namespace

class StepListWindowTest : public GuiFixture {
  protected:
    // Chooses the menu item; the window it shows.
    TfrmStepList* Open() {
        auto* item = frm->findChild<QAction*>(QStringLiteral("act_StepList"));
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->trigger();
        auto* window = frm->findChild<TfrmStepList*>();
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }

    // Types `text` into a cell through the table's editor and presses Enter.
    static void Type(TfrmStepList* w, int row, int column, const QString& text) {
        const QModelIndex index = w->Model()->index(row, column);
        w->tblSteps->setCurrentIndex(index);
        w->tblSteps->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(w->tblSteps->indexWidget(index));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits from the event loop
    }

    static QString Shown(TfrmStepList* w, int row, int column) {
        return w->Model()->index(row, column).data().toString();
    }
    static bool Marked(TfrmStepList* w, int row, int column) {
        return w->Model()->CellFault(row, column).has_value();
    }
    static bool Highlighted(TfrmStepList* w, int row) {
        return w->Model()->PlayRow() == static_cast<std::size_t>(row);
    }

    // Lets `ms` pass on the ticks and the timers together.
    void Run(uint32_t ms) {
        timers.Advance(0);
        for (uint32_t i = 0; i < ms; ++i) {
            ticks.Advance(1);
            timers.Advance(1);
        }
    }

    QString WriteFile(const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }

    static bool CarrierReadOnly(TframeCh* frame) {
        return frame->edtFreq->isReadOnly() && frame->edtPhase->isReadOnly() &&
               frame->edtAmpl->lineEdit()->isReadOnly();
    }
};

// Cells are typed as in the panels (either decimal separator) and checked as
// the channels check them: a refused cell keeps its text, is marked with its
// reason, is named under the table, and keeps the list from playing or being
// saved until it is corrected. Rows are added below the current one and
// removed by selection; Delete empties cells.
TEST_F(StepListWindowTest, EditChecksCellsAndMarksTheRefused) {
    Start();
    Connect();
    TfrmStepList* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Model()->rowCount(), 0);
    EXPECT_FALSE(w->btnStart->isEnabled());
    for (int i = 0; i < 3; ++i) w->btnAddRow->click();
    ASSERT_EQ(w->Model()->rowCount(), 3);

    struct TCase {
        int row, column;
        const char* typed;
        std::optional<double> value;  // in the list, when taken
        const char* fault;            // the mark's reason, when refused
    };
    const TCase cases[] = {
        {0, kDwell, "250", 250.0, nullptr},
        {0, kFreqA, "1,5", 1.5, nullptr},
        {0, kLevelA, "-3.5", -3.5, nullptr},
        {1, kFreqA, "abc", std::nullopt, "Строка 2, столбец 2 (частота A): «abc» — не число"},
        {1, kLevelA, "3", std::nullopt, "Строка 2, столбец 3 (уровень A): 3 дБ вне диапазона …0"},
        {2, kPhaseB, "360", std::nullopt,
         "Строка 3, столбец 7 (фаза B): 360° вне диапазона [0…360)"},
        {2, kFreqA, " ", std::nullopt, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(w, c.row, c.column, QString::fromUtf8(c.typed));
        const auto& cell = w->Model()->List().rows[c.row].cells[c.column];
        EXPECT_EQ(cell, c.value);
        ASSERT_EQ(Marked(w, c.row, c.column), c.fault != nullptr);
        if (!c.fault) continue;
        EXPECT_EQ(Shown(w, c.row, c.column), QString::fromUtf8(c.typed));
        EXPECT_EQ(w->Model()->index(c.row, c.column).data(Qt::ToolTipRole).toString(),
                  QString::fromUtf8(c.fault));
        EXPECT_TRUE(w->Model()->index(c.row, c.column).data(Qt::BackgroundRole).isValid());
    }
    EXPECT_EQ(Shown(w, 0, kFreqA), QStringLiteral("1.5"));
    // Shown to 0.1 Hz, kept and edited whole.
    Type(w, 2, kFreqA, QStringLiteral("1234.567891"));
    EXPECT_EQ(Shown(w, 2, kFreqA), QStringLiteral("1234.5679"));
    EXPECT_EQ(w->Model()->index(2, kFreqA).data(Qt::EditRole).toString(),
              QStringLiteral("1234.567891"));
    EXPECT_EQ(w->Model()->List().rows[2][TStepColumn::FreqA], 1234.567891);
    Type(w, 2, kFreqA, QString());
    // The first refused cell is named under the table.
    EXPECT_TRUE(w->lblFault->isVisibleTo(w));
    EXPECT_EQ(w->lblFault->text(),
              QStringLiteral("Строка 2, столбец 2 (частота A): «abc» — не число"));

    // Neither played nor saved while a cell is refused; the cell is shown.
    w->btnStart->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QStringLiteral(
                  "Список шагов не запущен: Строка 2, столбец 2 (частота A): «abc» — не число"));
    EXPECT_EQ(w->tblSteps->currentIndex(), w->Model()->index(1, kFreqA));
    EXPECT_FALSE(w->Player().Playing());
    const QString csv = dir.filePath(QStringLiteral("refused.csv"));
    EXPECT_FALSE(w->SaveFile(csv));
    EXPECT_FALSE(QFile::exists(csv));
    messages.clear();

    // Corrected, the marks go; the mark moves with its row when one above goes.
    Type(w, 1, kFreqA, QStringLiteral("2000"));
    Type(w, 1, kLevelA, QStringLiteral("-1"));
    EXPECT_EQ(w->lblFault->text(),
              QStringLiteral("Строка 3, столбец 7 (фаза B): 360° вне диапазона [0…360)"));
    w->tblSteps->setCurrentIndex(w->Model()->index(0, 0));
    w->btnDeleteRows->click();
    ASSERT_EQ(w->Model()->rowCount(), 2);
    EXPECT_EQ(w->Model()->List().rows[0][TStepColumn::FreqA], 2000.0);
    EXPECT_TRUE(Marked(w, 1, kPhaseB));
    EXPECT_EQ(w->lblFault->text(),
              QStringLiteral("Строка 2, столбец 7 (фаза B): 360° вне диапазона [0…360)"));
    // Delete empties the selected cells, marked ones included.
    w->tblSteps->setCurrentIndex(w->Model()->index(1, kPhaseB));
    QTest::keyClick(w->tblSteps, Qt::Key_Delete);
    EXPECT_FALSE(Marked(w, 1, kPhaseB));
    EXPECT_FALSE(w->lblFault->isVisibleTo(w));
    EXPECT_FALSE(w->Model()->FirstFault());

    // F1 asks for the window's help page.
    help.clear();
    w->findChild<QAction*>(QStringLiteral("actHelp"))->trigger();
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help[0].command, HH_HELP_CONTEXT);
    EXPECT_EQ(help[0].data, static_cast<uintptr_t>(TfrmStepList::HelpContext));

    // A row is added below the current one.
    w->tblSteps->setCurrentIndex(w->Model()->index(0, kFreqA));
    w->btnAddRow->click();
    ASSERT_EQ(w->Model()->rowCount(), 3);
    EXPECT_EQ(w->Model()->List().rows[1], TStepRow{});
    EXPECT_EQ(w->Model()->List().rows[0][TStepColumn::FreqA], 2000.0);
}

// A CSV file opens whole into the table or not at all (its bad cell named);
// the table saves to a file that reads back as the same list.
TEST_F(StepListWindowTest, OpensAndSavesCsv) {
    Start();
    TfrmStepList* w = Open();
    ASSERT_NE(w, nullptr);
    const QString good = WriteFile("good.csv",
                                   "Время (мс);Частота A (МГц);Уровень B (дБ)\n"
                                   "100;1,5;-3\n"
                                   ";2,25;\n");
    QString asked;
    w->AskFileName = [&](bool save) { return save ? asked : good; };
    w->btnOpen->click();
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(w->Model()->rowCount(), 2);
    EXPECT_EQ(Shown(w, 0, kDwell), QStringLiteral("100"));
    EXPECT_EQ(Shown(w, 0, kFreqA), QStringLiteral("1500"));  // kHz in the table
    EXPECT_EQ(Shown(w, 1, kFreqA), QStringLiteral("2250"));
    EXPECT_EQ(Shown(w, 1, kDwell), QString());
    EXPECT_EQ(w->Model()->List().rows[0][TStepColumn::LevelB], -3.0);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("good.csv")));

    // A file with a bad cell changes nothing.
    const QString bad = WriteFile("bad.csv", "10,1000\n10,900000\n");
    EXPECT_FALSE(w->OpenFile(bad));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, miError);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Строка 2, столбец 2 (частота A)")))
        << messages[0].text.toStdString();
    EXPECT_EQ(w->Model()->rowCount(), 2);
    messages.clear();

    // Saved and read back: the same list, a value typed included.
    Type(w, 1, kPhaseB, QStringLiteral("12.5"));
    asked = dir.filePath(QStringLiteral("saved.csv"));
    w->btnSave->click();
    EXPECT_TRUE(messages.empty());
    TStepList back;
    ASSERT_FALSE(ReadStepCsv(asked.toStdString(), back));
    EXPECT_EQ(back, w->Model()->List());
    EXPECT_EQ(back.rows[1][TStepColumn::PhaseB], 12.5);
}

// The fill helper writes a column, linearly or logarithmically, from the
// current row down, adding rows; a value the column cannot take, or a fill
// that makes none, is said and changes nothing.
TEST_F(StepListWindowTest, FillHelperFillsAColumn) {
    Start();
    TfrmStepList* w = Open();
    ASSERT_NE(w, nullptr);
    w->btnAddRow->click();
    w->tblSteps->setCurrentIndex(w->Model()->index(0, kFreqA));

    // Run with the dialog the button shows.
    auto withFill = [&](const std::function<void(TfrmStepFill*)>& body) {
        bool ran = false;
        QTimer::singleShot(0, w, [&] {
            auto* d = qobject_cast<TfrmStepFill*>(QApplication::activeModalWidget());
            if (!d) return;
            ran = true;
            body(d);
            if (d->isVisible()) d->reject();
        });
        w->btnFill->click();
        EXPECT_TRUE(ran);
    };

    withFill([&](TfrmStepFill* d) {
        EXPECT_EQ(d->cmbColumn->currentIndex(), kFreqA);
        EXPECT_EQ(d->spnFirstRow->value(), 1);
        EXPECT_EQ(d->lblUnitFrom->text(), QStringLiteral("кГц"));
        d->cmbSpacing->setCurrentIndex(1);  // logarithmic
        d->edtFrom->setText(QStringLiteral("1"));
        d->edtTo->setText(QStringLiteral("1000"));
        d->spnPoints->setValue(4);
        d->btnBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_EQ(w->Model()->rowCount(), 4);
    const std::vector<double> expected = {1.0, 10.0, 100.0, 1000.0};
    for (int r = 0; r < 4; ++r)
        EXPECT_DOUBLE_EQ(*w->Model()->List().rows[r][TStepColumn::FreqA], expected[r]);
    EXPECT_EQ(w->Model()->List().rows[3][TStepColumn::FreqA], 1000.0);  // the end exactly

    // Linear by a step, into the dwell from row 3: 0, 40, 80, 100.
    w->tblSteps->setCurrentIndex(w->Model()->index(2, kDwell));
    withFill([&](TfrmStepFill* d) {
        d->edtFrom->setText(QStringLiteral("0"));
        d->edtTo->setText(QStringLiteral("100"));
        d->rdBtnStep->setChecked(true);
        d->edtStep->setText(QStringLiteral("40"));
        EXPECT_TRUE(d->Apply());
    });
    ASSERT_EQ(w->Model()->rowCount(), 6);
    EXPECT_FALSE(w->Model()->List().rows[1][TStepColumn::Dwell]);
    const std::vector<double> dwell = {0.0, 40.0, 80.0, 100.0};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(w->Model()->List().rows[2 + r][TStepColumn::Dwell], dwell[r]);

    // Refused: a level above full scale, a logarithmic fill through zero.
    const TStepList before = w->Model()->List();
    withFill([&](TfrmStepFill* d) {
        d->cmbColumn->setCurrentIndex(kLevelA);
        d->edtFrom->setText(QStringLiteral("-10"));
        d->edtTo->setText(QStringLiteral("5"));
        EXPECT_FALSE(d->Apply());
        d->cmbSpacing->setCurrentIndex(1);
        d->edtTo->setText(QStringLiteral("0"));
        EXPECT_FALSE(d->Apply());
    });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("(уровень A)")))
        << messages[0].text.toStdString();
    EXPECT_EQ(
        messages[1].text,
        QStringLiteral("В логарифмическом масштабе начало и конец должны быть одного знака, не 0"));
    EXPECT_EQ(w->Model()->List(), before);
}

// A list played from the window: the panels show each row's values, the row
// in effect is highlighted, the progress and the status bar follow; the
// carrier edits of the channel the list drives are read-only (the level's
// list does not move) while the other channel's stay free. Pause holds the
// row, "Пуск" resumes; a finite run ends by itself; "Стоп" leaves the last
// row's values, frees the edits, and the set-up before the run is one undo
// away.
TEST_F(StepListWindowTest, PlaysWithThePanelsFollowing) {
    Start();
    Connect();
    const double freqBefore = Gen()->ChA()->Frequency();
    TfrmStepList* w = Open();
    ASSERT_NE(w, nullptr);
    w->Model()->SetList(ListOf({
        {500.0, 1000.0, -3.0},
        {std::nullopt, 2000.0},
        {std::nullopt, 3000.0, -6.0},
    }));
    w->cmbRepeat->setCurrentIndex(TfrmStepList::rpCount);
    w->spnCount->setValue(2);
    w->cmbDirection->setCurrentIndex(1);  // up and down: 0 1 2 1 0 1 2 1 0

    w->btnStart->click();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    ASSERT_TRUE(w->Player().Playing());
    EXPECT_EQ(Gen()->ChA()->Frequency(), 1000.0);
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("1"));  // MHz in the panel
    EXPECT_EQ(A()->edtAmpl->currentText(), QStringLiteral("-3"));
    EXPECT_TRUE(Highlighted(w, 0));
    EXPECT_TRUE(CarrierReadOnly(A()));
    EXPECT_FALSE(CarrierReadOnly(B()));  // no row sets channel B
    EXPECT_EQ(w->prgSteps->maximum(), 9);
    EXPECT_EQ(w->prgSteps->value(), 1);
    EXPECT_TRUE(w->lblTime->text().startsWith(QStringLiteral("Прошло 0:00, осталось 0:0")))
        << w->lblTime->text().toStdString();
    EXPECT_EQ(frm->StatBarMain->currentMessage(),
              QStringLiteral("Воспроизводится список шагов: строка 1 из 3"));
    // A hint that takes the status bar gives it back when it goes.
    frm->StatBarMain->showMessage(QStringLiteral("Подсказка"));
    frm->StatBarMain->clearMessage();
    EXPECT_EQ(frm->StatBarMain->currentMessage(),
              QStringLiteral("Воспроизводится список шагов: строка 1 из 3"));
    EXPECT_FALSE(w->btnStart->isEnabled());
    EXPECT_FALSE(w->btnAddRow->isEnabled());
    EXPECT_FALSE(w->Model()->flags(w->Model()->index(0, 0)) & Qt::ItemIsEditable);

    // Locked edits: typing and the level's list change nothing.
    QTest::keyClicks(A()->edtFreq, QStringLiteral("9"));
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("1"));
    const int level = A()->edtAmpl->currentIndex();
    QTest::keyClick(A()->edtAmpl->lineEdit(), Qt::Key_Down);
    QTest::keyClick(A()->edtAmpl, Qt::Key_Down);
    EXPECT_EQ(A()->edtAmpl->currentIndex(), level);
    EXPECT_EQ(A()->edtAmpl->currentText(), QStringLiteral("-3"));

    Run(500);
    EXPECT_TRUE(Highlighted(w, 1));
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("2"));
    EXPECT_EQ(A()->edtAmpl->currentText(), QStringLiteral("-3"));  // kept
    EXPECT_EQ(w->prgSteps->value(), 2);
    EXPECT_EQ(frm->StatBarMain->currentMessage(),
              QStringLiteral("Воспроизводится список шагов: строка 2 из 3"));

    // Paused: the row holds however long; "Пуск" goes on where it stopped.
    w->btnPause->click();
    EXPECT_TRUE(w->Player().Paused());
    EXPECT_TRUE(w->btnStart->isEnabled());
    EXPECT_FALSE(w->btnPause->isEnabled());
    EXPECT_EQ(frm->StatBarMain->currentMessage(),
              QStringLiteral("Список шагов на паузе: строка 2 из 3"));
    Run(5000);
    EXPECT_TRUE(Highlighted(w, 1));
    EXPECT_EQ(w->prgSteps->value(), 2);
    w->btnStart->click();
    EXPECT_FALSE(w->Player().Paused());
    Run(500);
    EXPECT_TRUE(Highlighted(w, 2));
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("3"));
    EXPECT_EQ(A()->edtAmpl->currentText(), QStringLiteral("-6"));

    // Stopped: the last row's values stay, the edits and the table are free.
    w->btnStop->click();
    EXPECT_FALSE(w->Player().Playing());
    EXPECT_EQ(Gen()->ChA()->Frequency(), 3000.0);
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("3"));
    EXPECT_FALSE(CarrierReadOnly(A()));
    EXPECT_EQ(frm->StatBarMain->currentMessage(), QString());
    EXPECT_FALSE(w->Model()->PlayRow());
    EXPECT_TRUE(w->Model()->flags(w->Model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(w->btnStart->isEnabled());
    EXPECT_FALSE(w->btnStop->isEnabled());

    // The set-up before the run is one undo away.
    frm->SetupUndo->act_Undo->trigger();
    EXPECT_EQ(Gen()->ChA()->Frequency(), freqBefore);

    // Once forwards: it ends by itself after the last row's dwell.
    w->cmbRepeat->setCurrentIndex(TfrmStepList::rpOnce);
    w->cmbDirection->setCurrentIndex(0);
    ASSERT_TRUE(w->StartList());
    Run(2000);
    EXPECT_FALSE(w->Player().Playing());
    EXPECT_EQ(w->prgSteps->value(), w->prgSteps->maximum());
    EXPECT_EQ(w->prgSteps->maximum(), 3);
    EXPECT_EQ(w->lblTime->text(), QStringLiteral("Прошло 0:01"));
    EXPECT_FALSE(CarrierReadOnly(A()));
}

// A dwell shorter than its row's update is raised to the update's time, and
// the table shows it so; a list is refused while the instrument is not
// connected, and a run ends, the edits freed, when the link goes down.
TEST_F(StepListWindowTest, RaisedDwellRefusalAndLinkLoss) {
    Start();
    TfrmStepList* w = Open();
    ASSERT_NE(w, nullptr);
    w->Model()->SetList(ListOf({{0.0, 1500.0}, {100000.0, {}, {}, {}, 2000.0}}));
    w->cmbRepeat->setCurrentIndex(TfrmStepList::rpUntilStopped);
    EXPECT_FALSE(w->StartList());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Список шагов не запущен: ")))
        << messages[0].text.toStdString();
    EXPECT_TRUE(w->Model()->flags(w->Model()->index(0, 0)) & Qt::ItemIsEditable);
    messages.clear();

    Connect();
    ASSERT_TRUE(w->StartList());
    const auto took = w->Player().EffectiveDwellMs(0);
    ASSERT_TRUE(took && *took > 0.0);
    EXPECT_EQ(w->Model()->EffectiveDwell(0), took);
    EXPECT_EQ(Shown(w, 0, kDwell), QStringLiteral("0 → %1").arg(*took));
    EXPECT_EQ(w->Model()->index(0, kDwell).data(Qt::EditRole).toString(), QStringLiteral("0"));
    EXPECT_EQ(w->prgSteps->maximum(), 0);  // until stopped: no end
    EXPECT_TRUE(CarrierReadOnly(A()));
    EXPECT_TRUE(CarrierReadOnly(B()));
    Run(static_cast<uint32_t>(*took) + 1);
    EXPECT_TRUE(Highlighted(w, 1));
    EXPECT_FALSE(w->Model()->EffectiveDwell(1));  // a long dwell is not raised
    EXPECT_EQ(Shown(w, 1, kDwell), QStringLiteral("100000"));

    // Paused, and after the end, the bar counts the steps played.
    w->PauseList();
    EXPECT_EQ(w->prgSteps->text(), QStringLiteral("Выполнено шагов: 2"));
    ASSERT_TRUE(w->StartList());
    frm->SetGenActive(false);
    EXPECT_FALSE(w->Player().Playing());
    EXPECT_EQ(w->prgSteps->text(), QStringLiteral("Выполнено шагов: 2"));
    EXPECT_FALSE(CarrierReadOnly(A()));
    EXPECT_FALSE(CarrierReadOnly(B()));
    EXPECT_FALSE(frm->StatBarMain->currentMessage().startsWith(QStringLiteral("Воспроизводится")));
}

// The program plays one list at a time: a client's list that starts ends the
// window's run, and the window does not take the client's rows for its own.
// A client's list locks the carrier edits and names its row in the status
// bar as the window's does, and the window's "Стоп" ends it.
TEST_F(StepListWindowTest, AClientsListEndsTheWindowsRun) {
    Start();
    Connect();
    TfrmStepList* w = Open();
    ASSERT_NE(w, nullptr);
    w->Model()->SetList(ListOf({{500.0, 1000.0}, {500.0, 2000.0}}));
    w->btnStart->click();
    ASSERT_TRUE(w->Player().Playing());
    ASSERT_TRUE(CarrierReadOnly(A()));

    TStepPlayer& shared = *frm->DM->StepPlayer;
    EXPECT_EQ(&shared, &w->Player());
    ASSERT_FALSE(shared.Start(ListOf({{500.0, 7000.0}, {500.0, 8000.0, {}, {}, 1000.0}}), {}));
    EXPECT_EQ(Gen()->ChA()->Frequency(), 7000.0);
    EXPECT_TRUE(w->Model()->flags(w->Model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(Highlighted(w, 0));
    // The window's bar and time showed its own run; the client's shows in
    // the status bar only.
    EXPECT_FALSE(w->prgSteps->isTextVisible());
    EXPECT_EQ(w->lblTime->text(), QString());
    EXPECT_TRUE(CarrierReadOnly(A()));
    EXPECT_TRUE(CarrierReadOnly(B()));  // its second row sets channel B
    EXPECT_EQ(frm->StatBarMain->currentMessage(),
              QStringLiteral("Воспроизводится список шагов: строка 1 из 2"));
    Run(500);
    EXPECT_EQ(frm->StatBarMain->currentMessage(),
              QStringLiteral("Воспроизводится список шагов: строка 2 из 2"));
    EXPECT_TRUE(w->btnStop->isEnabled());
    EXPECT_FALSE(w->btnPause->isEnabled());  // the client's to hold, not the window's
    EXPECT_FALSE(w->btnAddRow->isEnabled());
    w->btnStop->click();
    EXPECT_FALSE(shared.Playing());
    EXPECT_FALSE(CarrierReadOnly(A()));
    EXPECT_FALSE(CarrierReadOnly(B()));
    EXPECT_EQ(frm->StatBarMain->currentMessage(), QString());
    EXPECT_TRUE(w->btnStart->isEnabled());
}

// Without the step list window ever opened, a client's list locks the
// carrier edits while it plays and frees them when it ends.
TEST_F(StepListWindowTest, AClientsListLocksTheCarrierEditsWithoutTheWindow) {
    Start();
    Connect();
    TStepPlayer& shared = *frm->DM->StepPlayer;
    ASSERT_FALSE(shared.Start(ListOf({{500.0, 7000.0}, {500.0, 8000.0}}), {}));
    EXPECT_TRUE(CarrierReadOnly(A()));
    EXPECT_EQ(frm->StatBarMain->currentMessage(),
              QStringLiteral("Воспроизводится список шагов: строка 1 из 2"));
    Run(1000);
    EXPECT_FALSE(shared.Playing());
    EXPECT_FALSE(CarrierReadOnly(A()));
    EXPECT_EQ(frm->StatBarMain->currentMessage(), QString());
}
