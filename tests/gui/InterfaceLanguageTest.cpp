// The interface's language: the choice at start and in the options, texts made
// below the Qt layers, and the whole program in English.
#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTreeWidget>
#include <functional>

#include "monitor/LinkTap.h"
#include "monitorui/frmMonitor.h"
#include "options/ZyAppStrOption.h"
#include "qtbind/HelpViewer.h"
#include "qtbind/InterfaceText.h"
#include "qtbind/ScpiServerPort.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/LinkStatus.h"
#include "ui/MaskEdit.h"
#include "ui/RemoteControl.h"
#include "ui/SetupFiles.h"
#include "ui/frmAbout.h"
#include "ui/frmOptions.h"
#include "ui/frmSetupCells.h"
#include "ui/frmStepList.h"

namespace {

TEST(InterfaceLanguage, ChosenFromTheSettingAndTheSystem) {
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct {
        const char* setting;
        QLocale system;
        const char* language;
    } rows[] = {
        {"system", ru, "ru"}, {"system", us, "en"}, {"system", de, "en"},
        {"", ru, "ru"},       {"ru", us, "ru"},     {"en", ru, "en"},
        {" EN ", ru, "en"},   {"fr", ru, "ru"},     {"fr", de, "en"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        EXPECT_EQ(InterfaceLanguageFor(QString::fromLatin1(row.setting), row.system),
                  QString::fromLatin1(row.language));
    }
}

// A Cyrillic letter anywhere in a text.
bool Russian(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Collects every text in Russian that windows, their controls, actions,
// lists and message boxes show or tell, with where it was found.
class TRussianTexts {
  public:
    void Check(const QString& where, const QString& text) {
        if (Russian(text) && !allowed_.contains(text))
            found_ << QStringLiteral("%1: %2").arg(where, text);
    }

    // The window or widget and everything inside it.
    void Walk(QWidget* root) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) Widget(w);
        QList<QAction*> actions = root->findChildren<QAction*>();
        for (QWidget* w : widgets) actions += w->actions();
        for (QAction* a : actions) {
            const QString where = Name(a);
            Check(where, a->text());
            Check(where, a->toolTip());
            Check(where, a->statusTip());
            Check(where, a->whatsThis());
        }
    }

    void Message(const TMessageRequest& r) {
        Check(QStringLiteral("message"), r.text);
        Check(QStringLiteral("message caption"), r.caption);
    }

    const QStringList& Found() const { return found_; }

  private:
    static QString Name(const QObject* o) {
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(o->metaObject()->className()),
                                           o->objectName());
    }

    void Widget(QWidget* w) {
        const QString where = Name(w);
        Check(where, w->windowTitle());
        Check(where, w->toolTip());
        Check(where, w->statusTip());
        Check(where, w->whatsThis());
        Check(where, w->accessibleName());
        Check(where, w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) Check(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) Check(where, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) Check(where, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            Check(where, edit->text());
            Check(where, edit->placeholderText());
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) Check(where, menu->title());
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) Check(where, box->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                Check(where, tabs->tabText(i));
                Check(where, tabs->tabToolTip(i));
            }
        if (auto* chart = qobject_cast<QChartView*>(w); chart && chart->chart()) {
            Check(where, chart->chart()->title());
            for (const QAbstractAxis* axis : chart->chart()->axes())
                Check(where, axis->titleText());
            for (const QAbstractSeries* series : chart->chart()->series())
                Check(where, series->name());
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int c = 0; c < m->columnCount(); ++c)
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole})
                    Check(where, m->headerData(c, Qt::Horizontal, role).toString());
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    for (int role : {Qt::DisplayRole, Qt::ToolTipRole})
                        Check(where, m->index(r, c).data(role).toString());
        }
    }

    // The language list names each language in its own words.
    const QStringList allowed_{QStringLiteral("Русский")};
    QStringList found_;
};

// The program with the English catalogue installed, as at a start with
// [Common] Language=en; every message box is checked as it is shown.
class EnglishInterfaceTest : public GuiFixture {
  protected:
    void SetUp() override {
        GuiFixture::SetUp();
        ASSERT_TRUE(InstallInterfaceLanguage(QStringLiteral("en"), QStringLiteral(ZY_QM_DIR)));
        TZyApplication::SetTitle(QCoreApplication::translate(
            "ZyPanel", "Универсальный двухканальный генератор Тайра-9"));
        TMessageBox::SetHandler([this](const TMessageRequest& r) {
            texts.Message(r);
            messages.push_back(r);
            return r.buttons == mbYesNo ? mrNo : mrOk;
        });
    }

    void TearDown() override {
        mon.reset();
        GuiFixture::TearDown();
        ResetInterfaceLanguage();
        TZyApplication::SetTitle(QStringLiteral("Универсальный двухканальный генератор Тайра-9"));
    }

    void ExpectEnglish() {
        for (const QString& t : texts.Found()) ADD_FAILURE() << t.toStdString();
    }

    // Every mode of both panels, so that each mode page is built and shown.
    void WalkModes() {
        for (TframeCh* f : {A(), B()})
            for (int mode = 0; mode < f->cmbBoxChMode->count(); ++mode) {
                f->cmbBoxChMode->setCurrentIndex(mode);
                texts.Walk(frm.get());
                texts.Check(QStringLiteral("status bar"), frm->StatBarMain->currentMessage());
            }
    }

    // The program on the virtual instrument with the monitor, channel A
    // sweeping and channel B keying.
    void StartMonitored() {
        tap = std::make_unique<TLinkTap>(sim, ticks);
        WriteOptions("[Common]\nAutoConnect=0\nRestoreLastSetup=0\n");
        dm = std::make_unique<TDMmain>(*tap, ticks, timers, OptionsPath().toStdString());
        frm = std::make_unique<TfrmMain>(dm.get(), true);
        mon = std::make_unique<TfrmMonitor>(*tap);
        frm->frmMonitor = mon.get();
        frm->SetGenActive(true);
        A()->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
        B()->cmbBoxChMode->setCurrentIndex(TframeCh::miXSK);
        for (TframeCh* f : {A(), B()}) f->actCh_SetMode->trigger();
        mon->Poll();
        mon->show();
    }

    TRussianTexts texts;
    TVirtualInstrument sim;
    std::unique_ptr<TLinkTap> tap;
    std::unique_ptr<TfrmMonitor> mon;
};

// A text made below the Qt layers comes out in the language, its numbers
// written as the language writes them.
TEST_F(EnglishInterfaceTest, TextsMadeBelowTheQtLayersAndTheirNumbers) {
    const TText text("NumberText", "\"%1\" не является числом.", {TTextArg::Number(1234.5)});
    EXPECT_EQ(ShowText(text), QStringLiteral("\"1234.5\" is not a number."));
    EXPECT_EQ(InterfaceLocale().toString(2.5), QStringLiteral("2.5"));
    ResetInterfaceLanguage();
    EXPECT_EQ(ShowText(text), QStringLiteral("\"1234,5\" не является числом."));
    EXPECT_EQ(InterfaceLocale().toString(2.5), QStringLiteral("2,5"));
}

// The main window with every menu, mode page, status text and link state.
TEST_F(EnglishInterfaceTest, TheMainWindowWithEveryModePage) {
    Start(true);
    ShowActive();
    WalkModes();
    A()->edtFreq->setFocus();
    QTest::keyClick(A()->edtFreq, Qt::Key_Return);  // not connected: said in the status bar
    texts.Check(QStringLiteral("status bar"), frm->StatBarMain->currentMessage());
    QTest::keyClick(frm.get(), Qt::Key_F2);
    texts.Check(QStringLiteral("status bar"), frm->StatBarMain->currentMessage());

    Connect();
    for (TframeCh* f : {A(), B()}) f->actCh_SetMode->trigger();
    WalkModes();
    A()->edtFreq->setText(QStringLiteral("999"));  // out of range: said in the status bar
    QTest::keyClick(A()->edtFreq, Qt::Key_Return);
    texts.Check(QStringLiteral("status bar"), frm->StatBarMain->currentMessage());
    texts.Walk(frm.get());
    ExpectEnglish();
}

// In English too the pages built with the window set its size: those built
// later, on either panel, are no larger.
TEST_F(EnglishInterfaceTest, PagesBuiltLaterLeaveTheWindowItsSize) {
    Start();
    const QSize size = frm->sizeHint();
    for (TframeCh* frame : {A(), B()}) frame->BuildAllPages();
    EXPECT_EQ(frm->sizeHint(), size);
}

// The dialogs: options (every page, with bridges in each state), About, the
// set-up cells and the help window.
TEST_F(EnglishInterfaceTest, TheDialogs) {
    Start();
    dm->ListFtdiDevices = [] {
        return std::vector<TFtdiDeviceInfo>{
            {"1-2", 0x0403, 0x6001, "FTDI", "FT232R USB UART", "A1", true},
            {"1-3", 0x0403, 0x6001, "FTDI", "FT232R USB UART", "", false},
        };
    };
    TfrmOptions options(dm.get(), frm.get());
    options.LoadFromOptions(false);
    texts.Walk(&options);
    dm->ListFtdiDevices = [] { return std::vector<TFtdiDeviceInfo>{}; };
    options.btnDevicesRefresh->click();
    texts.Walk(&options);

    TfrmAbout about(frm.get());
    texts.Walk(&about);

    TfrmSetupCells cells(frm->SetupFiles, dir.path().toStdString(), frm.get());
    texts.Walk(&cells);

    TfrmStepList steps(frm.get());
    texts.Walk(&steps);

    THelpViewer viewer;
    viewer.ShowPage(dir.path(), QStringLiteral("missing.html"));
    texts.Walk(&viewer);
    ExpectEnglish();
}

// The monitor, with both channels sweeping on the virtual instrument.
TEST_F(EnglishInterfaceTest, TheMonitor) {
    StartMonitored();
    const auto walkTabs = [this] {
        for (int tab = 0; tab < mon->pgMonitor->count(); ++tab) {
            mon->pgMonitor->setCurrentIndex(tab);
            texts.Walk(mon.get());
        }
    };
    walkTabs();
    // A trace that cannot be read, then one that is shown.
    int refused = 0;
    for (const char* content : {"C F0 00 00 00 00 00\nnot a transfer\n", "C F0 00 00 00 00 00\n"}) {
        const QString file = dir.filePath(QStringLiteral("link.trace"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        try {
            mon->OpenTrace(file);
        } catch (const std::exception& e) {
            texts.Check(QStringLiteral("trace"), ShowError(e));
            ++refused;
        }
    }
    EXPECT_EQ(refused, 1);
    walkTabs();
    ExpectEnglish();
}

// The README's pictures of the English windows. Run by hand from the
// repository's root, with the other pictures:
//   QT_QPA_PLATFORM=offscreen build/asan/tests/test_gui
//       --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
TEST_F(EnglishInterfaceTest, DISABLED_ScreenshotsInEnglish) {
    StartMonitored();
    frm->show();
    QTest::qWait(100);  // the status bar lays out its new texts
    QDir().mkpath(QStringLiteral("docs"));
    ASSERT_TRUE(frm->grab().save(QStringLiteral("docs/en-main-window.png")));
    mon->resize(1000, 600);
    mon->pgMonitor->setCurrentIndex(1);
    QTest::qWait(100);
    ASSERT_TRUE(mon->grab().save(QStringLiteral("docs/en-monitor.png")));
    TfrmOptions options(dm.get(), frm.get());
    options.LoadFromOptions(false);
    options.show();
    QTest::qWait(100);
    ASSERT_TRUE(options.grab().save(QStringLiteral("docs/en-options.png")));
}

// The messages: each is triggered through the program's seams.
TEST_F(EnglishInterfaceTest, TheMessages) {
    // The clock of the options file refused at start.
    WriteOptions("[Common]\nAutoConnect=0\nRestoreLastSetup=0\n[Gen]\nUseExtFreq=1\nRefFreq=x\n");
    Start();
    Stop();
    WriteOptions(
        "[Common]\nAutoConnect=0\nRestoreLastSetup=0\n[Gen]\nUseExtFreq=1\nRefFreq=100\n"
        "FreqScale=100\n");
    Start();

    // Connecting fails, for each cause.
    for (TOpenFailure cause :
         {ofNoDevice, ofPermission, ofBusy, ofKernelDriver, ofUsbStack, ofSetup, ofUnknown}) {
        driver.FailOpen(FT_DEVICE_NOT_OPENED, cause);
        frm->act_GenConnect->trigger();
    }
    driver.SetWantedSerial("C3");
    driver.FailOpen(FT_DEVICE_NOT_FOUND, ofNoDevice);
    frm->act_GenConnect->trigger();
    dm->ListFtdiDevices = [] {
        return std::vector<TFtdiDeviceInfo>{{"1-2", 0x0403, 0x6001, "FTDI", "FT232R", "", true}};
    };
    frm->act_GenConnect->trigger();
    texts.Check(QStringLiteral("link field"), frm->LinkStatus->lblLink->text());
    texts.Check(QStringLiteral("link field"), frm->LinkStatus->lblLink->toolTip());
    driver.FailOpen(FT_OK);
    frm->act_GenDisconnect->trigger();
    frm->act_GenConnect->trigger();

    // A field that holds no number; overmodulation in each mode.
    A()->actCh_SetMode->trigger();
    A()->edtPhase->setText(QString());
    frm->act_UpdateChls->trigger();
    A()->edtPhase->setText(QStringLiteral("0"));
    for (TZyGen4ModesCommon mode :
         {ZGMdC_ExtModulation, ZGMdC_IntModulation, ZGMdC_tuning, ZGMdC_gen}) {
        Gen()->ChB()->SetMode(mode);
        Gen()->OnOverModulation(Gen()->ChB(), 50.0);
        Gen()->ChB()->SetMode(ZGMdC_off);
    }

    // Set-up files that cannot be opened.
    frm->SetupFiles->OpenSetup(dir.filePath(QStringLiteral("missing.zg4")));
    QFile damaged(dir.filePath(QStringLiteral("damaged.zg4")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a set-up");
    damaged.close();
    frm->SetupFiles->OpenSetup(damaged.fileName());
    frm->SetupFiles->OpenSetup(dir.path());
    texts.Check(QStringLiteral("status bar"), frm->StatBarMain->currentMessage());

    // The options: a reference that is no number, a clock too high, a file
    // that cannot be written.
    TfrmOptions options(dm.get(), frm.get());
    options.LoadFromOptions(false);
    options.edt_RefFreq->setText(QStringLiteral("x"));
    options.edt_RefFreq->setModified(true);
    options.edt_RefFreqPropertiesEditValueChanged();
    options.ChBox_gen_UseExtRefFreq->setChecked(true);
    options.edt_RefFreq->setText(QStringLiteral("100"));
    options.edtFreqScale->setValue(100);
    options.accept();
    options.edt_RefFreq->setText(QStringLiteral("0"));
    options.accept();

    // The link lost while connected.
    driver.FailWrite(1);
    frm->act_UpdateChls->trigger();
    texts.Check(QStringLiteral("link field"), frm->LinkStatus->lblLink->text());
    texts.Check(QStringLiteral("link field"), frm->LinkStatus->lblLink->toolTip());
    texts.Check(QStringLiteral("status bar"), frm->StatBarMain->currentMessage());

    // The web page without a browser.
    frm->OpenUrl = [](const QUrl&) { return false; };
    frm->act_HvwebPage->trigger();

    EXPECT_GE(messages.size(), 15u);
    ExpectEnglish();
}

// The remote control's status: an address refused, then the server waiting.
TEST_F(EnglishInterfaceTest, TheRemoteControlStatus) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    WriteOptions("[Common]\nAutoConnect=0\nRestoreLastSetup=0\n[Remote]\nEnabled=1\nPort=" +
                 std::to_string(port) + "\n");
    Start();
    const auto* status = frm->findChild<QLabel*>(QStringLiteral("lblRemote"));
    ASSERT_NE(status, nullptr);
    for (const char* address : {"localhost", "127.0.0.1"}) {
        frm->RemoteControl->AddressOption->SetValue(address);
        frm->RemoteControl->Apply();
        EXPECT_TRUE(status->text().startsWith(QStringLiteral("SCPI: "))) << address;
        texts.Check(QStringLiteral("remote control"), status->text());
    }
    EXPECT_TRUE(frm->RemoteControl->Server()->IsListening());
    ExpectEnglish();
}

// The options dialog keeps the choice for the next start.
TEST_F(EnglishInterfaceTest, TheLanguageChoiceIsStoredForTheNextStart) {
    WriteOptions("[Common]\nAutoConnect=0\nRestoreLastSetup=0\nLanguage=de\n");
    Start();
    TfrmOptions options(dm.get(), frm.get());
    options.LoadFromOptions(false);
    EXPECT_EQ(options.cmbBox_comn_Language->currentData().toString(), QStringLiteral("system"));
    EXPECT_EQ(options.cmbBox_comn_Language->count(), 3);
    options.cmbBox_comn_Language->setCurrentIndex(
        options.cmbBox_comn_Language->findData(QStringLiteral("en")));
    options.StoreToOptions(true);
    EXPECT_EQ(dm->LanguageOption->Value(), "en");
    EXPECT_NE(ReadOptions().find("Language=en"), std::string::npos);
    // The window stays in the language it started with.
    EXPECT_EQ(InterfaceLanguage(), QStringLiteral("en"));
}

}  // namespace
