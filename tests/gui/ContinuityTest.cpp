// Continuity of the instrument from the window: nothing is sent when nothing
// changed, the last set-up comes back at the next start, and every set-up the
// instrument received can be undone and redone.
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "gen4/ZyGen4SetupHistory.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/MaskEdit.h"
#include "ui/SetupFiles.h"
#include "ui/SetupUndo.h"
#include "ui/chPageIntMod.h"
#include "ui/frmOptions.h"

namespace {

using Lines = std::vector<std::string>;

// What a panel shows of the set-up it drives: the output, the carrier and
// the mode with its page (the pages of other modes show the model's values
// once a set-up is shown whole, whatever was typed there before).
std::vector<std::string> PanelView(const TframeCh* frame) {
    std::vector<std::string> view;
    for (const QLineEdit* e : {frame->edtFreq, frame->edtPhase})
        view.push_back(e->text().toStdString());
    view.push_back(frame->edtAmpl->currentText().toStdString());
    view.push_back(std::to_string(frame->cmbBoxChMode->currentIndex()));
    view.push_back(std::to_string(frame->pgCtrlChModes->currentIndex()));
    view.push_back(std::to_string(frame->chBox_ChOpen->isChecked()));
    return view;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

class ContinuityTest : public GuiFixture {
  protected:
    // The program on a fresh virtual instrument, connected once its window
    // has been painted; `options` is the options file's text, `setup` a
    // settings file named on the command line.
    void StartSim(const std::string& options, const QString& setup = QString()) {
        Stop();
        sim = std::make_unique<TVirtualInstrument>();
        WriteOptions(options);
        dm = std::make_unique<TDMmain>(*sim, ticks, timers, OptionsPath().toStdString());
        frm = std::make_unique<TfrmMain>(dm.get(), true, setup);
        MakeOptions();
        ShowPainted();
    }
    void StartSim() { StartSim("[Common]\nAutoConnect=1\n"); }
    // The window closed as the program ends, its last set-up written.
    void Close() { Stop(); }

    QString LastFile() const { return dir.filePath(QStringLiteral("last.zg4")); }
    QString DamagedFile() const { return dir.filePath(QStringLiteral("last-damaged.zg4")); }
    TSetupFiles* Files() const { return frm->SetupFiles; }
    TSetupUndo* Undo() const { return frm->SetupUndo; }
    static void Type(QLineEdit* edit, const char* text) { edit->setText(QString::fromUtf8(text)); }
    // Enter: "Обновить".
    void Send() { frm->act_UpdateChls->trigger(); }

    // Both outputs on, A with internal modulation, B on a carrier of 3 MHz.
    void SetUpBothChannels() {
        A()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
        Type(A()->PageIntMod()->edt_IntModFm, "2.5");
        Type(B()->edtFreq, "3");
        A()->actCh_SetMode->trigger();
        B()->actCh_SetMode->trigger();
        Send();
    }

    std::unique_ptr<TVirtualInstrument> sim;
};

// Each implicit action of the window that changes nothing sends nothing; the
// operator's "Обновить" still sends the whole set-up.
TEST_F(ContinuityTest, ActionsThatChangeNothingSendNothing) {
    StartSim();
    A()->actCh_SetMode->trigger();
    B()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
    B()->actCh_SetMode->trigger();
    const struct {
        const char* what;
        std::function<void()> action;
        bool sends;
    } cases[] = {
        {"a choice on the page of a mode the channel is not in",
         [&] { A()->PageIntMod()->cmbBox_IntModFunc->setCurrentIndex(TchPageIntMod::fiTriangle); },
         false},
        {"the chosen memory chosen again", [&] { B()->PageIntMod()->rdBtnIntMod_ramMK->click(); },
         false},
        {"the channel's mode chosen again",
         [&] {
             B()->cmbBoxChMode->setCurrentIndex(TframeCh::miNone);
             B()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
         },
         true},  // two choices: the second brings the mode back, both are sent
        {"options OK with nothing changed",
         [&] {
             QTimer::singleShot(0, qApp, [&] { frmOptions->btnOK->click(); });
             frm->act_OptionsSet->trigger();
         },
         false},
        {"\"Обновить\"", [&] { Send(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t before = sim->WriteCount();
        c.action();
        EXPECT_EQ(sim->WriteCount() > before, c.sends);
    }
    EXPECT_TRUE(messages.empty());
}

// A set-up sent, the window closed and started again on another instrument:
// the panels show it with both outputs off and the status bar says so;
// ticking the outputs brings the instrument where the first one was.
TEST_F(ContinuityTest, LastSetupComesBackWithOutputsOff) {
    StartSim();
    SetUpBothChannels();
    const Lines state = sim->StateLines();
    const std::vector<uint8_t> model = Gen()->SetupRecord();
    Close();
    ASSERT_TRUE(QFile::exists(LastFile()));

    StartSim();
    EXPECT_EQ(Files()->lblSetupFile->text(),
              QStringLiteral("Восстановлены последние настройки; выходы выключены"));
    EXPECT_EQ(Gen()->ChA()->Mode(), ZGMdC_off);
    EXPECT_EQ(Gen()->ChB()->Mode(), ZGMdC_off);
    EXPECT_FALSE(A()->actCh_SetMode->isChecked());
    EXPECT_EQ(A()->cmbBoxChMode->currentIndex(), TframeCh::miIntMod);
    EXPECT_EQ(Files()->FileName(), QString());  // not the window's file
    A()->actCh_SetMode->trigger();
    B()->actCh_SetMode->trigger();
    EXPECT_EQ(sim->StateLines(), state);
    EXPECT_EQ(Gen()->SetupRecord(), model);
    EXPECT_EQ(A()->PageIntMod()->edt_IntModFm->text(), QStringLiteral("2.5"));
    EXPECT_EQ(B()->edtFreq->text(), QStringLiteral("3"));
    EXPECT_TRUE(messages.empty());
}

// The last set-up is written from the event loop after the cycle, at most
// once a second, and once more when the program ends.
TEST_F(ContinuityTest, LastSetupIsWrittenAfterTheCycleAtMostOnceASecond) {
    StartSim();
    const auto bytes = [this] {
        QFile f(LastFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    A()->actCh_SetMode->trigger();
    // The start's own set-up and the output's are written, and their second is over.
    QTest::qWait(2100);
    QFile::remove(LastFile());
    Type(A()->edtFreq, "1");
    Send();
    EXPECT_FALSE(QFile::exists(LastFile()));  // not inside the cycle
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(LastFile()); }, 500));
    const QByteArray first = bytes();
    ASSERT_EQ(first.size(), 517);
    Type(A()->edtFreq, "2");
    Send();
    QCoreApplication::processEvents();
    EXPECT_EQ(bytes(), first);  // within the second
    EXPECT_TRUE(QTest::qWaitFor([&] { return bytes() != first; }, 3000));
    const QByteArray second = bytes();
    Type(A()->edtFreq, "3");
    Send();
    Close();
    EXPECT_NE(bytes(), second);  // the pending one goes when the program ends
}

// A last set-up that cannot be used is said once in the status bar, set
// aside and never stops the start; without the option or with a file named
// on the command line the last set-up stays where it is, unused.
TEST_F(ContinuityTest, UnusableOrUnwantedLastSetup) {
    // A real last set-up: channel A at 7 MHz; and a settings file with 5 MHz.
    StartSim();
    Type(A()->edtFreq, "7");
    A()->actCh_SetMode->trigger();
    Close();
    QFile::copy(LastFile(), dir.filePath(QStringLiteral("good.zg4")));
    QFile named(dir.filePath(QStringLiteral("named.zg4")));
    {
        StartSim("[Common]\nAutoConnect=1\nRestoreLastSetup=0\n");
        Type(A()->edtFreq, "5");
        Send();
        ASSERT_TRUE(Files()->SaveSetup(named.fileName()));
        Close();
    }
    const QByteArray good = [&] {
        QFile f(dir.filePath(QStringLiteral("good.zg4")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const auto place = [&](const QByteArray& bytes, bool readable) {
        QFile::remove(LastFile());
        QFile::remove(DamagedFile());
        QFile f(LastFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        if (!readable) f.setPermissions(QFileDevice::WriteOwner);
    };
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::string options;
        QString setup;
        const char* frequency;  // channel A's edit after the start
        bool told;              // the status bar names a failure
        bool setAside;
    } cases[] = {
        {"missing", [&] { QFile::remove(LastFile()); }, "", QString(), "1", false, false},
        {"damaged", [&] { place("not a set-up", true); }, "", QString(), "1", true, true},
        {"cut short", [&] { place(good.left(100), true); }, "", QString(), "1", true, true},
        {"unreadable", [&] { place(good, false); }, "", QString(), "1", true, true},
        {"option off", [&] { place(good, true); }, "RestoreLastSetup=0\n", QString(), "1", false,
         false},
        {"a file named at start", [&] { place(good, true); }, "", named.fileName(), "5", false,
         false},
        {"usable", [&] { place(good, true); }, "", QString(), "7", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "unreadable" && ::geteuid() == 0) continue;  // root reads all
        c.prepare();
        StartSim("[Common]\nAutoConnect=1\n" + c.options, c.setup);
        EXPECT_EQ(A()->edtFreq->text(), QString::fromLatin1(c.frequency));
        const QString status = Files()->lblSetupFile->text();
        EXPECT_EQ(status.startsWith(QStringLiteral("Последние настройки не восстановлены: ")),
                  c.told)
            << status.toStdString();
        EXPECT_EQ(QFile::exists(DamagedFile()), c.setAside);
        EXPECT_TRUE(Gen()->GetActive());  // the start went on
        EXPECT_TRUE(messages.empty());
        if (c.setAside) {
            // Said once: the next start finds nothing to say.
            Close();
            QFile::remove(LastFile());
            StartSim();
            EXPECT_EQ(Files()->lblSetupFile->text(), QString());
        }
        Close();
    }
}

// Changes from the window, a settings file and a remote client, undone to
// the start and redone to the end: at every step the instrument is in the
// state it had when that step was first sent, and the panels show it.
TEST_F(ContinuityTest, UndoAndRedoEveryKindOfChange) {
    QFile file(dir.filePath(QStringLiteral("sweep.zg4")));
    StartSim();
    Type(A()->edtFreq, "4");
    B()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
    ASSERT_TRUE(Files()->SaveSetup(file.fileName()));
    StartSim();
    ASSERT_FALSE(Undo()->act_Undo->isEnabled());
    EXPECT_EQ(Undo()->act_Undo->text(), QStringLiteral("&Отменить"));

    struct TStep {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<TStep> steps = {
        {"выход канала A", [&] { A()->actCh_SetMode->trigger(); }},
        {"частота канала A",
         [&] {
             Type(A()->edtFreq, "12.5");
             Send();
         }},
        {"режим канала A", [&] { A()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod); }},
        {"внутренняя модуляция канала A",
         [&] { A()->PageIntMod()->cmbBox_IntModFunc->setCurrentIndex(TchPageIntMod::fiRect); }},
        {"открыт sweep.zg4", [&] { ASSERT_TRUE(Files()->OpenSetup(file.fileName())); }},
        {"выход канала B", [&] { B()->actCh_SetMode->trigger(); }},
    };
    std::vector<Lines> states = {sim->StateLines()};
    std::vector<std::vector<uint8_t>> records = {Gen()->SetupRecord()};
    std::vector<std::vector<std::string>> views = {PanelView(A()) + PanelView(B())};
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(Undo()->act_Undo->text(),
                  QStringLiteral("&Отменить %1").arg(QString::fromUtf8(step.name)));
        states.push_back(sim->StateLines());
        records.push_back(Gen()->SetupRecord());
        views.push_back(PanelView(A()) + PanelView(B()));
    }
    EXPECT_FALSE(Undo()->act_Redo->isEnabled());

    for (std::size_t i = steps.size(); i-- > 0;) {
        SCOPED_TRACE(std::string("undo ") + steps[i].name);
        const int64_t before = sim->WriteCount();
        QTest::keyClick(frm.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_GT(sim->WriteCount(), before);
        EXPECT_EQ(sim->StateLines(), states[i]);
        EXPECT_EQ(Gen()->SetupRecord(), records[i]);
        EXPECT_EQ(PanelView(A()) + PanelView(B()), views[i]);
        EXPECT_EQ(Undo()->act_Redo->text(),
                  QStringLiteral("&Повторить %1").arg(QString::fromUtf8(steps[i].name)));
    }
    EXPECT_FALSE(Undo()->act_Undo->isEnabled());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(std::string("redo ") + steps[i].name);
        QTest::keyClick(frm.get(), i % 2 ? Qt::Key_Y : Qt::Key_Z,
                        i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(sim->StateLines(), states[i + 1]);
        EXPECT_EQ(Gen()->SetupRecord(), records[i + 1]);
        EXPECT_EQ(PanelView(A()) + PanelView(B()), views[i + 1]);
    }
    EXPECT_FALSE(Undo()->act_Redo->isEnabled());

    // A new change after an undo drops what could have been redone.
    Undo()->act_Undo->trigger();
    ASSERT_TRUE(Undo()->act_Redo->isEnabled());
    A()->actCh_SetMode->trigger();
    EXPECT_FALSE(Undo()->act_Redo->isEnabled());
    EXPECT_EQ(Undo()->act_Undo->text(), QStringLiteral("&Отменить выход канала A"));

    // The menu "Правка" and the toolbar carry both.
    EXPECT_EQ(frm->miEdit->title(), QStringLiteral("&Правка"));
    EXPECT_TRUE(frm->miEdit->actions().contains(Undo()->act_Undo));
    EXPECT_TRUE(frm->ToolBarMain->actions().contains(Undo()->act_Redo));
    EXPECT_TRUE(messages.empty());
}
