// Generator settings files from the window: open all or nothing with the
// outputs held off, save of what the panels show, the recent files, a file
// named at start or dropped on the window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <memory>

#include "gen4/ZyGen4FileWriter.h"
#include "options/ZyAppBoolOption.h"
#include "options/ZyAppRecentFiles.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/MaskEdit.h"
#include "ui/SetupFiles.h"
#include "ui/chPageExtMod.h"
#include "ui/chPageIntMod.h"
#include "ui/chPageLFM.h"
#include "ui/chPageLFMSync.h"
#include "ui/chPageTuning.h"
#include "ui/chPageXSK.h"

namespace {

using Lines = std::vector<std::string>;

void SetText(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromUtf8(text));
}

// Ticks the outputs that are off, channel A first (a channel B that channel
// A's input drives is ticked already).
void TickOutputs(TframeCh* a, TframeCh* b) {
    for (TframeCh* frame : {a, b})
        if (!frame->actCh_SetMode->isChecked()) frame->actCh_SetMode->trigger();
}

// What a panel shows: every edit's text, every list's choice, every box's tick.
QStringList PanelView(const TframeCh* frame) {
    QStringList view;
    for (const QLineEdit* e : frame->findChildren<QLineEdit*>()) view << e->text();
    for (const QComboBox* c : frame->findChildren<QComboBox*>())
        view << QString::number(c->currentIndex()) + QLatin1Char('/') + QString::number(c->count());
    for (const QAbstractButton* b : frame->findChildren<QAbstractButton*>())
        view << QString::number(b->isChecked());
    view << QString::number(frame->pgCtrlChModes->currentIndex());
    return view;
}

}  // namespace

class SetupFilesTest : public GuiFixture {
  protected:
    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static QByteArray Bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    std::vector<uint8_t> Model() const { return Gen()->SetupFile().Bytes(); }
    TSetupFiles* Files() const { return frm->SetupFiles; }

    // The program on a fresh virtual instrument, connected at start (once its
    // window has been painted), with the settings file `setup` named on its
    // command line.
    void StartSim(const QString& setup = QString()) {
        Stop();
        sim = std::make_unique<TVirtualInstrument>();
        if (!QFile::exists(OptionsPath())) WriteOptions("[Common]\nAutoConnect=1\n");
        dm = std::make_unique<TDMmain>(*sim, ticks, timers, OptionsPath().toStdString());
        frm = std::make_unique<TfrmMain>(dm.get(), true, setup);
        ShowPainted();
    }
    std::string SimValue(const std::string& key) const {
        for (const std::string& line : sim->StateLines())
            if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        return "<missing " + key + ">";
    }

    // A file holding channel A in internal modulation and channel B on a
    // plain carrier, saved from the window.
    QString SavedSetup() {
        Start();
        Connect();
        A()->edtAmpl->setEditText(QStringLiteral("-10"));
        A()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
        SetText(A()->PageIntMod()->edt_IntModFm, "2.5");
        SetText(B()->edtFreq, "3");
        TickOutputs(A(), B());
        const QString file = File("setup.zg4");
        EXPECT_TRUE(Files()->SaveSetup(file));
        Stop();
        return file;
    }

    std::unique_ptr<TVirtualInstrument> sim;
};

// Every mode family, set up in the window and saved, opened in a fresh window
// on a fresh instrument: once the outputs are ticked the instrument is where
// the original one was.
TEST_F(SetupFilesTest, EveryModeFamilyComesBackOnTheInstrument) {
    const struct {
        const char* name;
        std::function<void(TframeCh* a, TframeCh* b)> drive;
    } setups[] = {
        {"tuning and frequency keying",
         [](TframeCh* a, TframeCh* b) {
             a->cmbBoxChMode->setCurrentIndex(TframeCh::miTuning);
             a->PageTuner()->cmbBox_TunerBy->setCurrentIndex(TchPageTuning::piPhase);
             a->PageTuner()->cmbBox_TunerScale->setCurrentIndex(2);
             b->cmbBoxChMode->setCurrentIndex(TframeCh::miXSK);
             b->PageXSK()->xSKmodeItems[TchPageXSK::miQFSK]->click();
             SetText(b->PageXSK()->edt_xSK_p[2], "4.25");
             SetText(b->PageXSK()->edt_xSK_T[3], "2.5");
         }},
        {"internal modulation and a plain carrier",
         [](TframeCh* a, TframeCh* b) {
             a->edtAmpl->setEditText(QStringLiteral("-10"));
             a->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
             a->PageIntMod()->cmbBox_IntModBy->setCurrentIndex(TchPageIntMod::piAmpl);
             a->PageIntMod()->cmbBox_IntModFunc->setCurrentIndex(TchPageIntMod::fiTriangle);
             SetText(a->PageIntMod()->edt_IntModFm, "2.5");
             SetText(a->PageIntMod()->edtIntMod_DeepParam, "30");
             SetText(a->PageIntMod()->edtIntMod_OffDuty, "0.25");
             a->PageIntMod()->chBox_IntModDuplexAB->setChecked(false);
             SetText(b->edtFreq, "3.5");
             SetText(b->edtPhase, "45");
         }},
        {"DDS memory and an ordinary sweep",
         [](TframeCh* a, TframeCh* b) {
             a->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod);
             a->PageIntMod()->rdBtnIntMod_ramDDS->click();
             a->PageIntMod()->cmbBox_IntModBy->setCurrentIndex(TchPageIntMod::piPhase);
             SetText(a->PageIntMod()->edtIntMod_DeepParam, "45");
             b->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
             SetText(b->PageLFM()->edtLFM_freqTop, "5");
             SetText(b->PageLFM()->edtLFM_freqBot, "2");
             SetText(b->PageLFM()->edtLFM_incT0, "1.5");
         }},
        {"external inputs summed and phase keying",
         [](TframeCh* a, TframeCh* b) {
             a->cmbBoxChMode->setCurrentIndex(TframeCh::miExtMod);
             a->PageExtMod()->cmbBox_ExtModBy->setCurrentIndex(TchPageExtMod::piPhase);
             a->PageExtMod()->cmbBox_ExtModScale->setCurrentIndex(3);
             a->PageExtMod()->chBox_ExtModA12->click();
             b->cmbBoxChMode->setCurrentIndex(TframeCh::miXSK);
             b->PageXSK()->xSKmodeItems[TchPageXSK::miBPSK]->click();
             SetText(b->PageXSK()->edt_xSK_p[1], "120");
             b->PageXSK()->ChBox_xSKUseExtTimes->click();
         }},
        {"input 1 on both channels",
         [](TframeCh* a, TframeCh*) {
             a->cmbBoxChMode->setCurrentIndex(TframeCh::miExtMod);
             a->PageExtMod()->cmbBox_ExtModBy->setCurrentIndex(TchPageExtMod::piFreq);
             a->PageExtMod()->chBox_ExtModAB1->click();
         }},
        {"synchronous sweep",
         [](TframeCh* a, TframeCh* b) {
             a->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
             SetText(a->PageLFM()->edtLFM_freqTop, "4");
             SetText(a->PageLFM()->edtLFM_decT1, "0.25");
             b->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
             SetText(b->PageLFMSync()->edtLFM_freqDelta, "0.75");
         }},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.name);
        const QString file = File("family.zg4");
        StartSim();
        setup.drive(A(), B());
        TickOutputs(A(), B());
        frm->act_UpdateChls->trigger();
        const Lines original = sim->StateLines();
        ASSERT_TRUE(Files()->SaveSetup(file));

        StartSim();
        ASSERT_TRUE(Files()->OpenSetup(file));
        EXPECT_EQ(SimValue("A.output"), "0");
        EXPECT_EQ(SimValue("B.output"), "0");
        TickOutputs(A(), B());
        EXPECT_EQ(sim->StateLines(), original);
        EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
        EXPECT_EQ(sim->ProtocolErrorCount(), 0u);
    }
}

// A file that cannot be read whole changes nothing: not the panels, not the
// model, not the wire, not the title; the message names the file and why.
TEST_F(SetupFilesTest, BadFileChangesNothing) {
    const QByteArray good = Bytes(SavedSetup());
    QByteArray magic = good;
    magic[0] = 'X';
    QByteArray version = good;
    version[4] = 2;
    QByteArray mode = good;
    mode[21] = 99;  // channel A's mode
    QDir(dir.path()).mkdir(QStringLiteral("folder.zg4"));
    const struct {
        const char* name;
        QByteArray contents;  // empty: not written
        const char* reason;
    } bad[] = {
        {"missing.zg4", {}, "Ошибка при открытии файла\nПричина: файл или папка не найдены"},
        {"folder.zg4", {}, "Ошибка при открытии файла\nПричина: это папка, а не файл"},
        {"short.zg4", good.left(400), "в нём 400 байт из 517"},
        {"mode.zg4", mode, "Поле ChA.Mode: 99 вне списка значений 0…8"},
        {"other.zg4", magic, "Файл не является файлом настроек генератора"},
        {"version.zg4", version, "Версия файла настроек 2 не поддерживается"},
    };
    Start();
    Connect();
    A()->actCh_SetMode->trigger();
    SetText(A()->edtFreq, "12");
    frm->UpdateChannels();
    driver.Clear();
    const QStringList viewA = PanelView(A());
    const QStringList viewB = PanelView(B());
    const std::vector<uint8_t> model = Model();
    const QString title = frm->windowTitle();
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        if (!b.contents.isEmpty()) Write(File(b.name), b.contents);
        messages.clear();
        EXPECT_FALSE(Files()->OpenSetup(File(b.name)));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(File(b.name))) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(b.reason)))
            << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].icon, miError);
        EXPECT_TRUE(Frames().empty());
        EXPECT_EQ(Model(), model);
        EXPECT_EQ(PanelView(A()), viewA);
        EXPECT_EQ(PanelView(B()), viewB);
        EXPECT_EQ(frm->windowTitle(), title);
        EXPECT_EQ(Files()->FileName(), QString());
    }
}

// After an open both outputs are off and only the reset reaches the wire; the
// panels show the loaded modes, and ticking an output starts its mode. Saved
// again at once, the file comes out as it went in.
TEST_F(SetupFilesTest, OpenHoldsTheOutputsOffUntilTicked) {
    const QString file = SavedSetup();
    Start();
    Connect();
    B()->actCh_SetMode->trigger();
    driver.Clear();
    EXPECT_EQ(Files()->lblSetupFile->text(), QString());  // no file opened yet

    ASSERT_TRUE(Files()->OpenSetup(file));
    EXPECT_EQ(Frames(), Lines{"F0 00 00 00 00 00"});
    for (TframeCh* frame : {A(), B()}) {
        EXPECT_FALSE(frame->actCh_SetMode->isChecked());
        EXPECT_FALSE(frame->chBox_ChOpen->isChecked());
        EXPECT_EQ(frame->Channel->Mode(), ZGMdC_off);
    }
    EXPECT_EQ(A()->cmbBoxChMode->currentIndex(), TframeCh::miIntMod);
    EXPECT_EQ(A()->pgCtrlChModes->currentIndex(), TframeCh::pgIntMod);
    EXPECT_EQ(A()->PageIntMod()->edt_IntModFm->text(), QStringLiteral("2.5"));
    EXPECT_EQ(A()->edtAmpl->currentText(), QStringLiteral("-10"));
    EXPECT_EQ(B()->cmbBoxChMode->currentIndex(), TframeCh::miNone);
    EXPECT_EQ(B()->edtFreq->text(), QStringLiteral("3"));
    EXPECT_EQ(Files()->lblSetupFile->text(),
              QStringLiteral("Настройки загружены из setup.zg4; выходы выключены"));
    EXPECT_TRUE(frm->windowTitle().startsWith(QStringLiteral("setup.zg4 — ")));

    const QString again = File("again.zg4");
    ASSERT_TRUE(Files()->SaveSetup(again));
    EXPECT_EQ(Bytes(again), Bytes(file));
    EXPECT_EQ(Frames(), Lines{"F0 00 00 00 00 00"});  // nothing changed: no cycle

    A()->actCh_SetMode->trigger();
    EXPECT_EQ(Gen()->ChA()->Mode(), ZGMdC_IntModulation);
    EXPECT_EQ(Gen()->ChB()->Mode(), ZGMdC_off);
    EXPECT_TRUE(messages.empty());

    // "выходы выключены" goes with the next switch of an output.
    ASSERT_TRUE(Files()->OpenSetup(file));
    A()->actCh_SetMode->trigger();
    EXPECT_EQ(Files()->lblSetupFile->text(), QStringLiteral("Настройки загружены из setup.zg4"));
}

// With the option on, the loaded modes start at once (connected only).
TEST_F(SetupFilesTest, OptionSwitchesTheLoadedModesOn) {
    const QString file = SavedSetup();
    Start();
    dm->OutputsOnAfterOpenOption->SetValue(true);
    ASSERT_TRUE(Files()->OpenSetup(file));
    EXPECT_EQ(Gen()->ChA()->Mode(), ZGMdC_off);  // not connected: nothing to start
    EXPECT_TRUE(Files()->lblSetupFile->text().endsWith(QStringLiteral("выходы выключены")));

    Connect();
    ASSERT_TRUE(Files()->OpenSetup(file));
    EXPECT_EQ(Gen()->ChA()->Mode(), ZGMdC_IntModulation);
    EXPECT_EQ(Gen()->ChB()->Mode(), ZGMdC_gen);
    EXPECT_TRUE(A()->chBox_ChOpen->isChecked());
    EXPECT_TRUE(B()->chBox_ChOpen->isChecked());
    EXPECT_TRUE(Files()->lblSetupFile->text().endsWith(QStringLiteral("выходы включены")));
    // The instrument already runs the opened set-up with its outputs off (the
    // first open's, sent at the connect): one cycle starts both modes.
    const Lines frames = Frames();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "F0 00 00 00 00 00"), 1);
    EXPECT_GT(frames.size(), 2u);
    B()->actCh_SetMode->trigger();  // and "включены" with the next switch
    EXPECT_EQ(Files()->lblSetupFile->text(), QStringLiteral("Настройки загружены из setup.zg4"));
}

// Saving runs the transfer "Обновить" runs, with a cycle only when it changed
// something; the name gets its extension; a failed save keeps the old file.
TEST_F(SetupFilesTest, SaveTransfersFirstAndCyclesOnlyWhenNeeded) {
    Start();
    Connect();
    A()->actCh_SetMode->trigger();
    frm->UpdateChannels();
    driver.Clear();

    ASSERT_TRUE(Files()->SaveSetup(File("plain")));
    EXPECT_TRUE(QFile::exists(File("plain.zg4")));
    EXPECT_EQ(Files()->FileName(), File("plain.zg4"));
    EXPECT_TRUE(Frames().empty());

    SetText(A()->edtFreq, "7");  // typed, not yet sent
    ASSERT_TRUE(Files()->SaveSetup(File("typed.ZG4")));
    EXPECT_TRUE(QFile::exists(File("typed.ZG4")));
    ASSERT_FALSE(Frames().empty());
    EXPECT_EQ(Frames().front(), "F0 00 00 00 00 00");
    EXPECT_EQ(Gen()->ChA()->Frequency(), 7000.0);
    EXPECT_EQ(Files()->lblSetupFile->text(), QStringLiteral("Настройки сохранены в typed.ZG4"));

    // A folder where the file should go: the message, and the file before stays.
    const QByteArray before = Bytes(File("plain.zg4"));
    QDir(dir.path()).mkdir(QStringLiteral("taken.zg4"));
    EXPECT_FALSE(Files()->SaveSetup(File("taken.zg4")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(File("taken.zg4")));
    EXPECT_EQ(Bytes(File("plain.zg4")), before);
    EXPECT_EQ(Files()->FileName(), File("typed.ZG4"));
}

// The menu, the shortcuts and the toolbar; the recent files in their order,
// five at most, without the ones that are gone; an entry opens its file.
TEST_F(SetupFilesTest, MenuToolbarAndRecentFiles) {
    const QString file = SavedSetup();
    Start();
    const QList<QAction*> items = frm->miGenerator->actions();
    const struct {
        QAction* action;
        QKeySequence keys;
    } actions[] = {
        {Files()->act_SetupOpen, QKeySequence(QStringLiteral("Ctrl+O"))},
        {Files()->act_SetupSave, QKeySequence(QStringLiteral("Ctrl+S"))},
        {Files()->act_SetupSaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
    };
    for (const auto& a : actions) {
        EXPECT_TRUE(items.contains(a.action)) << a.action->text().toStdString();
        EXPECT_EQ(a.action->shortcut(), a.keys);
        EXPECT_FALSE(a.action->statusTip().isEmpty());
    }
    EXPECT_TRUE(items.contains(Files()->miRecentFiles->menuAction()));
    EXPECT_TRUE(frm->ToolBarMain->actions().contains(Files()->act_SetupOpen));
    EXPECT_TRUE(frm->ToolBarMain->actions().contains(Files()->act_SetupSave));

    // "Save" without a file asks for a name, as "save as" does.
    QStringList asked;
    Files()->AskFileName = [&](bool save, const QString&) {
        asked << (save ? QStringLiteral("save") : QStringLiteral("open"));
        return save ? File("s1") : file;
    };
    Files()->act_SetupSave->trigger();
    Files()->act_SetupOpen->trigger();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("save"), QStringLiteral("open")}));
    for (const char* name : {"s2.zg4", "s3.zg4", "s4.zg4", "s5.zg4"})
        ASSERT_TRUE(Files()->SaveSetup(File(name)));
    QFile::remove(File("s3.zg4"));

    Files()->miRecentFiles->aboutToShow();
    QStringList shown;
    for (QAction* a : Files()->miRecentFiles->actions()) shown << a->text();
    // s1 went out when s5 came in; s3 is gone.
    EXPECT_EQ(
        shown,
        (QStringList{QStringLiteral("&1 ") + File("s5.zg4"), QStringLiteral("&2 ") + File("s4.zg4"),
                     QStringLiteral("&3 ") + File("s2.zg4"), QStringLiteral("&4 ") + file}));
    Files()->miRecentFiles->actions().at(3)->trigger();
    EXPECT_EQ(Files()->FileName(), file);
    EXPECT_EQ(Files()->RecentFiles->Files().front(), file.toStdString());
    EXPECT_TRUE(messages.empty());
}

// `zypanel FILE`: the set-up is in the panels before the auto-connect, which
// then resets the instrument with both outputs off, or, with the option on,
// starts the loaded modes.
TEST_F(SetupFilesTest, FileNamedAtStart) {
    const QString file = SavedSetup();
    for (bool outputsOn : {false, true}) {
        SCOPED_TRACE(outputsOn);
        Stop();  // a running program would save its options over these
        WriteOptions(outputsOn ? "[Common]\nAutoConnect=1\nOutputsOnAfterOpen=1\n"
                               : "[Common]\nAutoConnect=1\n");
        StartSim(file);
        ASSERT_TRUE(Gen()->GetActive());
        EXPECT_EQ(Files()->FileName(), file);
        EXPECT_EQ(A()->cmbBoxChMode->currentIndex(), TframeCh::miIntMod);
        EXPECT_EQ(SimValue("A.output"), outputsOn ? "1" : "0");
        EXPECT_EQ(SimValue("A.mode"), outputsOn ? "ZGMdC_IntModulation" : "ZGMdC_off");
        EXPECT_EQ(A()->chBox_ChOpen->isChecked(), outputsOn);
        EXPECT_TRUE(messages.empty());
    }
}

// A file dropped on the window opens as a copy, whatever the drag proposes
// (Shift proposes a move): a source told "moved" may delete the file. A drag
// that cannot copy, or of anything else, is refused.
TEST_F(SetupFilesTest, DroppedFileOpensAsACopy) {
    const QString file = SavedSetup();
    Start();
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frm.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    const struct {
        Qt::DropActions possible;
        Qt::KeyboardModifiers modifiers;
        bool taken;
    } drags[] = {
        {Qt::CopyAction, Qt::NoModifier, true},
        {Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, true},
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::AltModifier, true},
        {Qt::MoveAction, Qt::NoModifier, false},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(static_cast<int>(d.possible));
        QDragEnterEvent enter(QPoint(5, 5), d.possible, &mime, Qt::LeftButton, d.modifiers);
        QCoreApplication::sendEvent(frm.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), d.taken);
        QDragMoveEvent move(QPoint(6, 6), d.possible, &mime, Qt::LeftButton, d.modifiers);
        QCoreApplication::sendEvent(frm.get(), &move);
        QDropEvent drop(QPointF(6, 6), d.possible, &mime, Qt::LeftButton, d.modifiers);
        QCoreApplication::sendEvent(frm.get(), &drop);
        EXPECT_EQ(drop.isAccepted(), d.taken);
        if (d.taken) {
            EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
            EXPECT_EQ(move.dropAction(), Qt::CopyAction);
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        }
        EXPECT_EQ(Files()->FileName(), d.taken ? file : QString());
        EXPECT_EQ(A()->cmbBoxChMode->currentIndex(),
                  d.taken ? TframeCh::miIntMod : TframeCh::miNone);
        Stop();
        Start();
    }
    EXPECT_TRUE(messages.empty());
}

// "Сохранить настройки как…" with a name typed without ".zg4": the dialog
// adds it, so its question about replacing a file is about the file that is
// written, and "Нет" leaves that file as it was.
TEST_F(SetupFilesTest, SaveAsAsksAboutTheFileItWrites) {
    Start();
    const QByteArray old("old bytes");
    Write(File("name.zg4"), old);
    QString asked;
    bool declined = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        dialog->selectFile(QStringLiteral("name"));
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(QMessageBox::No)->click();
            declined = true;
        });
        static_cast<QDialog*>(dialog)->accept();
        // Still open after "Нет".
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    Files()->act_SetupSaveAs->trigger();
    EXPECT_TRUE(declined);
    EXPECT_TRUE(asked.contains(QStringLiteral("name.zg4"))) << asked.toStdString();
    EXPECT_EQ(Bytes(File("name.zg4")), old);
    EXPECT_TRUE(Files()->FileName().isEmpty());

    // A new name comes back with the extension.
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        dialog->selectFile(QStringLiteral("fresh"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(Files()->AskSaveName(dir.path()), File("fresh.zg4"));
}
