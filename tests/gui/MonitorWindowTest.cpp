#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <sstream>

#include <sys/stat.h>

#include "cli/CliMain.h"
#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "monitor/LinkTap.h"
#include "monitorui/frmMonitor.h"
#include "platform/Exceptions.h"
#include "qtbind/HtmlHelp.h"
#include "qtbind/WindowGeometry.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/GuiFixture.h"

namespace {

// The program on the virtual instrument with the link tap in between, and
// the monitor window as start-up builds it.
class MonitorWindowTest : public GuiFixture {
  protected:
    void StartSim(const std::string& options = "[Common]\nAutoConnect=0\n") {
        WriteOptions(options);
        dm = std::make_unique<TDMmain>(tap, ticks, timers, OptionsPath().toStdString());
        frm = std::make_unique<TfrmMain>(dm.get(), true);
        mon = std::make_unique<TfrmMonitor>(tap);
        frm->frmMonitor = mon.get();
        ShowActive();
        frm->SetGenActive(true);
        for (TframeCh* f : {A(), B()}) f->actCh_SetMode->trigger();
    }

    void TearDown() override {
        mon.reset();
        GuiFixture::TearDown();
    }

    // The meanings of the rows the log shows (after its filter).
    std::vector<QString> ShownMeanings() const {
        std::vector<QString> shown;
        const QAbstractItemModel* m = mon->grdLog->model();
        for (int row = 0; row < m->rowCount(); ++row)
            shown.push_back(m->index(row, 3).data().toString());
        return shown;
    }

    // The state table's cell in `column` (1: A, 2: B) of the line named `name`.
    QString StateCell(const QString& name, int column) const {
        for (int row = 0; row < mon->grdState->rowCount(); ++row)
            if (mon->grdState->item(row, 0)->text() == name)
                return mon->grdState->item(row, column)->text();
        ADD_FAILURE() << "no line " << name.toStdString();
        return {};
    }

    // Puts a set-up straight into the generator as one update cycle, and
    // lets the monitor read it.
    template <class F>
    void Cycle(F setUp) {
        TZyGen4* gen = Gen();
        gen->SetAutoUpdate(false);
        setUp(*gen->ChA(), *gen->ChB());
        gen->SetAutoUpdate(true);
        gen->UpdateMode();
        mon->Poll();
    }

    TVirtualInstrument sim;
    TLinkTap tap{sim, ticks};
    std::unique_ptr<TfrmMonitor> mon;
};

// The screens the windows see, for one test.
class ScreensFor {
  public:
    explicit ScreensFor(std::vector<QRect> areas)
        : old_(TWindowGeometry::SetScreensHandler([areas] { return areas; })) {}
    ~ScreensFor() { TWindowGeometry::SetScreensHandler(old_); }

  private:
    TWindowGeometry::TScreensHandler old_;
};

TEST_F(MonitorWindowTest, F4OpensItBesideTheWindowAndEveryModeFamilyIsExplainedAndPlotted) {
    StartSim();
    QTest::keyClick(frm.get(), Qt::Key_F4);
    ASSERT_TRUE(mon->isVisible());
    EXPECT_FALSE(mon->isModal());
    EXPECT_TRUE(frm->act_Monitor->shortcut() == QKeySequence(Qt::Key_F4));

    for (int mode : {TframeCh::miTuning, TframeCh::miIntMod, TframeCh::miExtMod, TframeCh::miXSK,
                     TframeCh::miLFM}) {
        A()->cmbBoxChMode->setCurrentIndex(mode);
        B()->cmbBoxChMode->setCurrentIndex(mode == TframeCh::miLFM ? mode : TframeCh::miNone);
        mon->Poll();
        for (const QString& meaning : ShownMeanings())
            EXPECT_FALSE(meaning.startsWith(QStringLiteral("неизвестная"))) << mode;
        const QChart* chart = mon->chartA->chart();
        EXPECT_FALSE(chart->series().isEmpty()) << mode;
        EXPECT_FALSE(chart->title().endsWith(QStringLiteral("несущая"))) << mode;
    }
    // The last set-up is the synchronous sweep: both channels on each chart.
    EXPECT_EQ(mon->chartA->chart()->title(), QStringLiteral("A: синхронная ЛЧМ"));
    EXPECT_EQ(mon->chartB->chart()->series().size(), 2);
    const auto axes = mon->chartA->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(axes[0]->titleText(), QStringLiteral("Частота, МГц"));
    // What the monitor decoded is what the instrument holds.
    bool errorsShown = false;
    for (int row = 0; row < mon->grdState->rowCount(); ++row) {
        if (mon->grdState->item(row, 0)->text() != QStringLiteral("Ошибки протокола")) continue;
        EXPECT_EQ(mon->grdState->item(row, 1)->text(), QStringLiteral("0"));
        errorsShown = true;
    }
    EXPECT_TRUE(errorsShown);
}

// Start-up makes the monitor on the first "Монитор": one made after the link
// has run shows the same log and state as one made before it, and later uses
// show that same window.
TEST_F(MonitorWindowTest, MadeOnFirstUseShowsWhatOneMadeAtStartShows) {
    WriteOptions("[Common]\nAutoConnect=0\n");
    dm = std::make_unique<TDMmain>(tap, ticks, timers, OptionsPath().toStdString());
    frm = std::make_unique<TfrmMain>(dm.get(), true);
    TfrmMonitor early(tap);
    int made = 0;
    frm->MakeMonitor = [&] {
        ++made;
        mon = std::make_unique<TfrmMonitor>(tap);
        return mon.get();
    };
    frm->SetGenActive(true);
    for (TframeCh* f : {A(), B()}) f->actCh_SetMode->trigger();
    A()->cmbBoxChMode->setCurrentIndex(TframeCh::miXSK);
    EXPECT_EQ(made, 0);

    frm->act_Monitor->trigger();
    frm->act_Monitor->trigger();
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(mon->isVisible());
    early.Poll();
    mon->Poll();
    const std::vector<QString> shown = ShownMeanings();
    EXPECT_GT(shown.size(), 10u);
    const QAbstractItemModel* earlyLog = early.grdLog->model();
    ASSERT_EQ(static_cast<std::size_t>(earlyLog->rowCount()), shown.size());
    for (int row = 0; row < earlyLog->rowCount(); ++row)
        EXPECT_EQ(earlyLog->index(row, 3).data().toString(), shown[row]) << row;
    ASSERT_EQ(early.grdState->rowCount(), mon->grdState->rowCount());
    for (int row = 0; row < early.grdState->rowCount(); ++row)
        for (int col = 1; col < 3; ++col)
            EXPECT_EQ(early.grdState->item(row, col)->text(), mon->grdState->item(row, col)->text())
                << row;
}

TEST_F(MonitorWindowTest, TheLogFiltersByChannelAndTextAndPauses) {
    StartSim();
    mon->show();
    mon->Poll();
    const std::size_t all = ShownMeanings().size();
    ASSERT_GT(all, 10u);

    mon->cmbChannel->setCurrentIndex(2);  // channel B
    const auto onlyB = ShownMeanings();
    EXPECT_LT(onlyB.size(), all);
    for (const QString& meaning : onlyB) EXPECT_FALSE(meaning.startsWith(QStringLiteral("A:")));
    mon->cmbChannel->setCurrentIndex(0);

    mon->edtFilter->setText(QStringLiteral("выход включён"));
    // Each switch-on of a channel, and nothing else.
    std::vector<QString> switchedOn = ShownMeanings();
    switchedOn.erase(std::unique(switchedOn.begin(), switchedOn.end()), switchedOn.end());
    EXPECT_EQ(switchedOn, (std::vector<QString>{QStringLiteral("A: выход включён"),
                                                QStringLiteral("B: выход включён")}));
    mon->edtFilter->clear();

    mon->btnPause->click();
    A()->cmbBoxChMode->setCurrentIndex(TframeCh::miExtMod);
    timers.FireAll();
    QTest::qWait(250);  // the poll timer would have run
    EXPECT_EQ(ShownMeanings().size(), all);
    mon->btnPause->click();  // catches up at once
    EXPECT_GT(ShownMeanings().size(), all);
}

TEST_F(MonitorWindowTest, ASavedTraceReplaysInZygen4AndOpensWithoutTouchingTheInstrument) {
    StartSim();
    A()->cmbBoxChMode->setCurrentIndex(TframeCh::miXSK);
    B()->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
    mon->Poll();
    const QString file = dir.filePath(QStringLiteral("cycle.trace"));
    mon->SaveTrace(file);

    std::ostringstream out, err;
    ASSERT_EQ(RunZygen4({"replay", file.toStdString()}, out, err), 0) << err.str();
    std::string expected;
    for (const auto& line : sim.StateLines()) expected += line + "\n";
    EXPECT_EQ(out.str(), expected);

    const auto writes = sim.WriteCount();
    A()->cmbBoxChMode->setCurrentIndex(TframeCh::miNone);  // the instrument moves on
    mon->OpenTrace(file);
    EXPECT_TRUE(mon->lblSource->text().startsWith(QStringLiteral("Трасса: ")));
    EXPECT_EQ(mon->chartA->chart()->title(), QStringLiteral("A: манипуляция"));
    EXPECT_TRUE(mon->btnLink->isEnabled());
    EXPECT_GT(sim.WriteCount(), writes);  // only from the panel's change
    const auto afterOpen = sim.WriteCount();
    mon->ShowLink();
    EXPECT_EQ(sim.WriteCount(), afterOpen);
    EXPECT_EQ(mon->chartA->chart()->title(), QStringLiteral("A: несущая"));
}

TEST_F(MonitorWindowTest, ATraceThatCannotBeReadIsNamedAtOnceAndChangesNothing) {
    StartSim();
    mon->Poll();
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);  // no writer ever comes
    const QString binary = dir.filePath(QStringLiteral("binary.trace"));
    {
        QFile f(binary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("C F0 00 00 00 00 00\n");
        f.write(QByteArray(5 << 20, '\xFE'));  // a line of 5 MB
    }
    const struct {
        QString file;
        bool damaged;  // EConvertError; otherwise EInOutError
        QString message;
    } cases[] = {
        {dir.filePath(QStringLiteral("none.trace")), false,
         QStringLiteral("Файл трассы %1 не найден")},
        {fifo, false,
         QStringLiteral(
             "Не удалось открыть файл трассы %1\nПричина: это не обычный файл (канал или "
             "устройство)")},
        {QStringLiteral("/dev/zero"), false,
         QStringLiteral(
             "Не удалось открыть файл трассы %1\nПричина: это не обычный файл (канал или "
             "устройство)")},
        {binary, true,
         QStringLiteral("Файл трассы %1, строка 2 не является записью обмена: «") +
             QStringLiteral("\\xFE").repeated(80) + QStringLiteral("...»")},
    };
    const int rows = mon->grdLog->model()->rowCount();
    for (const auto& c : cases) {
        try {
            mon->OpenTrace(c.file);
            ADD_FAILURE() << c.file.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_TRUE(c.damaged);
            EXPECT_EQ(QString::fromStdString(e.what()), c.message.arg(c.file));
        } catch (const EInOutError& e) {
            EXPECT_FALSE(c.damaged);
            EXPECT_EQ(QString::fromStdString(e.what()), c.message.arg(c.file));
        }
        EXPECT_EQ(mon->lblSource->text().left(16), QStringLiteral("Обмен с прибором"));
        EXPECT_EQ(mon->grdLog->model()->rowCount(), rows);
    }
}

// The log holds as many transfers as the tap's ring. An opened trace longer
// than that shows its last ones and is saved whole; the link's log says how
// many it no longer holds, and so does its save.
TEST_F(MonitorWindowTest, ATraceLongerThanTheLogIsSaidSoAndAnOpenedOneIsSavedWhole) {
    TLinkTap small(sim, ticks, 5);
    TfrmMonitor window(small);
    std::string text;
    for (int i = 0; i < 12; ++i) text += i % 2 ? "C F9 00 00 00 00 00\n" : "C FA 00 00 00 00 00\n";
    const QString file = dir.filePath(QStringLiteral("long.trace"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.c_str());
    }
    window.OpenTrace(file);
    EXPECT_EQ(window.grdLog->model()->rowCount(), 5);
    EXPECT_EQ(window.lblSource->text(),
              QStringLiteral("Трасса: ") + file +
                  QStringLiteral("; записей: 12; в журнале последние 5; не показано, но учтено в "
                                 "состоянии и сохраняется: 7"));
    const QString saved = dir.filePath(QStringLiteral("saved.trace"));
    EXPECT_EQ(window.SaveTrace(saved), 0u);
    QFile back(saved);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll().toStdString(), text);
    back.close();

    window.ShowLink();
    FT_HANDLE handle = 0;
    ASSERT_EQ(small.FT_Open(0, handle), FT_OK);
    const auto send = [&](int count) {
        const uint8_t frame[6] = {0xF9, 0, 0, 0, 0, 0};
        for (int i = 0; i < count; ++i) {
            uint32_t written = 0;
            small.FT_Write(handle, frame, sizeof frame, written);
        }
    };
    send(4);
    window.Poll();
    send(8);  // three of them leave the tap's ring before the next poll
    window.Poll();
    EXPECT_EQ(window.grdLog->model()->rowCount(), 5);
    EXPECT_EQ(window.lblSource->text(),
              QStringLiteral("Обмен с прибором; записей: 12; в журнале последние 5; не показано и "
                             "не сохраняется: 7"));
    EXPECT_EQ(window.SaveTrace(saved), 7u);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll().count('\n'), 5);
    back.close();

    window.btnClear->click();  // what the operator clears is not missing
    send(2);
    window.Poll();
    EXPECT_EQ(window.lblSource->text(), QStringLiteral("Обмен с прибором; записей: 2"));
    EXPECT_EQ(window.SaveTrace(saved), 0u);
    small.FT_Close(handle);
}

// With 10 MHz x 20 in the options the window's virtual instrument runs at
// 200 MHz, the monitor reads the codes at that clock, and the saved trace
// replays in zygen4 to the instrument's state.
TEST_F(MonitorWindowTest, TheExternalReferenceOfTheOptionsReachesTheInstrumentMonitorAndTrace) {
    StartSim("[Common]\nAutoConnect=0\n[Gen]\nRefFreq=10\nFreqScale=20\nUseExtFreq=1\n");
    TZyGen4* gen = Gen();
    gen->SetAutoUpdate(false);
    gen->ChA()->Set_sinFrequency(33333.333);
    gen->ChB()->Set_sinFrequency(99999.9999);
    gen->SetAutoUpdate(true);
    gen->UpdateMode();
    EXPECT_DOUBLE_EQ(sim.ClockMHz(), 200.0);
    // Read at 25 MHz it would be "A: частота 83 333 332,6 Гц", and B above
    // half the clock.
    const auto carrierShown = [this] {
        const auto meanings = ShownMeanings();
        return std::any_of(meanings.begin(), meanings.end(), [](const QString& m) {
            return m.startsWith(QStringLiteral("A: частота 33 333 33"));
        });
    };
    const auto plottedB = [this] {
        const auto series = mon->chartB->chart()->series();
        const auto* line = series.isEmpty() ? nullptr : qobject_cast<QXYSeries*>(series[0]);
        return line && line->count() > 0 ? line->at(0).y() : 0.0;
    };
    mon->Poll();
    EXPECT_TRUE(carrierShown());
    EXPECT_NEAR(plottedB(), 99.9999999, 1e-6);  // MHz

    const QString file = dir.filePath(QStringLiteral("ref.trace"));
    EXPECT_EQ(mon->SaveTrace(file), 0u);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readLine(), QByteArray("REF 10 MHz\n"));
    std::ostringstream out, err;
    ASSERT_EQ(RunZygen4({"replay", file.toStdString()}, out, err), 0) << err.str();
    std::string expected;
    for (const auto& line : sim.StateLines()) expected += line + "\n";
    EXPECT_EQ(out.str(), expected);

    mon->OpenTrace(file);  // read with the trace's reference
    EXPECT_TRUE(carrierShown());
    EXPECT_NEAR(plottedB(), 99.9999999, 1e-6);
}

// The state tab reads as words of the interface: no report keys
// ("frequency_code", "lfm.rise_rate"), no model names ("ZGMdC_LFM").
TEST_F(MonitorWindowTest, TheStateTabShowsTheStateInWords) {
    StartSim();
    using TA = TZyGen4ChannelA;
    using TB = TZyGen4ChannelB;
    const struct {
        const char* what;
        std::function<void(TA&, TB&)> setUp;
        QString line, a, b;
    } cases[] = {
        {"carrier on A, B off",
         [](TA& a, TB& b) {
             a.SetMode(ZGMdC_gen);
             a.Set_sinFrequency(1000);
             b.SetMode(ZGMdC_off);
         },
         QStringLiteral("Выход"), QStringLiteral("включён"), QStringLiteral("выключен")},
        {"carrier's frequency", [](TA&, TB&) {}, QStringLiteral("Частота, Гц"),
         QStringLiteral("1 000 000"), QStringLiteral("0")},
        {"carrier's code", [](TA&, TB&) {}, QStringLiteral("Код частоты"),
         QStringLiteral("00A3D70A"), QStringLiteral("00000000")},
        {"mode", [](TA&, TB&) {}, QStringLiteral("Режим"), QStringLiteral("Несущая"),
         QStringLiteral("не задан")},
        {"sweep on A, phase keying on B",
         [](TA& a, TB& b) {
             a.SetMode(ZGMdC_LFM);
             b.SetMode(ZGMdC_DDSMod);
             b.DDSMod()->SetType(ZGAFPms_phase);
             b.DDSMod()->SetMode(ZGTMs_QxSK);
         },
         QStringLiteral("Режим"), QStringLiteral("ЛЧМ"), QStringLiteral("xSK")},
        {"keying's words", [](TA&, TB&) {}, QStringLiteral("Манипуляция"), QString(),
         QStringLiteral("четверичная")},
        {"keyed parameter", [](TA&, TB&) {}, QStringLiteral("Параметр"), QString(),
         QStringLiteral("Фаза")},
        {"sweep's start", [](TA&, TB&) {}, QStringLiteral("Пуск"), QStringLiteral("да"), QString()},
    };
    const QRegularExpression key(QStringLiteral("[a-z]+[._][a-z]|ZGMdC"));
    for (const auto& c : cases) {
        Cycle(c.setUp);
        EXPECT_EQ(StateCell(c.line, 1), c.a) << c.what;
        EXPECT_EQ(StateCell(c.line, 2), c.b) << c.what;
        for (int row = 0; row < mon->grdState->rowCount(); ++row)
            for (int col = 0; col < 3; ++col)
                EXPECT_FALSE(key.match(mon->grdState->item(row, col)->text()).hasMatch())
                    << c.what << ": " << mon->grdState->item(row, col)->text().toStdString();
    }
    EXPECT_EQ(StateCell(QStringLiteral("Тактовая частота, МГц"), 1), QStringLiteral("400"));
}

// A channel whose output is off outputs nothing: its chart has no line (not
// one at 0 Hz on a ±0.001 Hz axis) and no scale; switched on, it has both.
TEST_F(MonitorWindowTest, AChannelThatIsOffIsNotPlotted) {
    StartSim();
    Cycle([](auto& a, auto& b) {
        a.SetMode(ZGMdC_gen);
        b.SetMode(ZGMdC_off);
    });
    const QChart* chart = mon->chartB->chart();
    EXPECT_EQ(chart->title(), QStringLiteral("B: выход выключен"));
    EXPECT_TRUE(chart->series().isEmpty());
    for (const QAbstractAxis* axis : chart->axes()) EXPECT_FALSE(axis->isVisible());

    Cycle([](auto&, auto& b) {
        b.SetMode(ZGMdC_gen);
        b.Set_sinFrequency(2000);
    });
    EXPECT_EQ(chart->title(), QStringLiteral("B: несущая"));
    ASSERT_EQ(chart->series().size(), 1);
    for (const QAbstractAxis* axis : chart->axes()) EXPECT_TRUE(axis->isVisible());
}

// Both channels sweeping with ΔF = 0 run the same course: the partner's line
// lies beneath the channel's own (drawn first, wider), and the legend says
// they coincide, so neither hides the other.
TEST_F(MonitorWindowTest, ASynchronousSweepWithoutOffsetShowsBothLines) {
    StartSim();
    Cycle([](auto& a, auto& b) {
        for (TZyGen4Channel* c :
             {static_cast<TZyGen4Channel*>(&a), static_cast<TZyGen4Channel*>(&b)}) {
            c->SetMode(ZGMdC_LFM);
            c->Set_sinFrequency(1000);
            c->LFM()->SetFreqTop(2000);
            c->LFM()->SetTinc0(1000);
            c->LFM()->SetTdec0(2000);
        }
    });
    for (const QChartView* view : {mon->chartA, mon->chartB}) {
        const auto series = view->chart()->series();
        ASSERT_EQ(series.size(), 2);
        const auto* beneath = qobject_cast<const QXYSeries*>(series[0]);
        const auto* own = qobject_cast<const QXYSeries*>(series[1]);
        ASSERT_TRUE(beneath && own);
        const bool a = view == mon->chartA;
        EXPECT_EQ(own->name(), a ? QStringLiteral("A") : QStringLiteral("B"));
        EXPECT_EQ(beneath->name(),
                  a ? QStringLiteral("B (совпадает с A)") : QStringLiteral("A (совпадает с B)"));
        EXPECT_GT(beneath->pen().widthF(), own->pen().widthF());
        EXPECT_EQ(beneath->points(), own->points());
    }
}

// Where the monitor goes: beside the main window where the screen has room,
// else against the edge of the roomier side and no larger than the screen.
TEST_F(MonitorWindowTest, ItOpensBesideTheMainWindowWithinTheScreen) {
    const QMargins frame(2, 30, 2, 2);
    const QSize size(900, 640);
    const QSize minimum(700, 300);
    const struct {
        const char* what;
        QRect main;  // frame of the main window
        QRect area;
        QRect placed;
    } cases[] = {
        {"room on the right", {0, 0, 864, 647}, {0, 0, 1920, 1080}, {866, 30, 900, 640}},
        {"room on the left", {1000, 100, 864, 647}, {0, 0, 1920, 1080}, {98, 130, 900, 640}},
        {"no room: narrowed, against the right edge",
         {0, 0, 864, 647},
         {0, 0, 1366, 768},
         {664, 30, 700, 640}},
        {"a low screen: no taller than it",
         {0, 0, 864, 400},
         {0, 0, 1920, 500},
         {866, 30, 900, 468}},
    };
    for (const auto& c : cases) {
        const QRect placed = TfrmMonitor::PlaceBeside(c.main, size, minimum, frame, {c.area});
        EXPECT_EQ(placed, c.placed) << c.what;
        EXPECT_TRUE(c.area.contains(placed.marginsAdded(frame))) << c.what;
    }

    // The window itself on a small screen: beside the main window as far as
    // the screen allows, never larger than it.
    const ScreensFor screens({QRect(0, 0, 1366, 768)});
    StartSim();
    frm->move(0, 0);
    QTest::keyClick(frm.get(), Qt::Key_F4);
    ASSERT_TRUE(mon->isVisible());
    const QRect area(0, 0, 1366, 768);
    EXPECT_TRUE(area.contains(mon->geometry())) << mon->geometry().x() << "," << mon->width();
    EXPECT_GT(mon->geometry().right(), frm->frameGeometry().right());

    // A screen smaller than the controls (1366 × 768 at twice the scale):
    // the window still fits it, and what does not fit scrolls.
    const ScreensFor tiny({QRect(0, 0, 683, 384)});
    TfrmMonitor small(tap);
    small.Beside = frm.get();
    small.show();
    const QRect smallArea(0, 0, 683, 384);
    EXPECT_TRUE(smallArea.contains(small.geometry()));
    EXPECT_TRUE(small.scbMonitor->horizontalScrollBar()->isVisible() ||
                small.scbMonitor->verticalScrollBar()->isVisible());
}

// Kept geometry is used the next time, and the monitor hands its place on
// when hidden or when the program ends with it open; F1 opens its own help
// page.
TEST_F(MonitorWindowTest, ItKeepsItsGeometryAndOpensItsHelp) {
    const ScreensFor screens({QRect(0, 0, 1920, 1080)});
    StartSim();
    std::string stored = "300,200,1000,500";
    mon->ReadGeometry = [&stored] { return stored; };
    mon->WriteGeometry = [&stored](const std::string& text) { stored = text; };
    mon->show();
    EXPECT_EQ(mon->geometry(), QRect(300, 200, 1000, 500));
    mon->setGeometry(320, 240, 1010, 520);
    QCoreApplication::processEvents();
    mon->hide();
    EXPECT_EQ(stored, "320,240,1010,520");
    mon->show();
    mon->setGeometry(330, 250, 1020, 530);
    QCoreApplication::processEvents();
    mon.reset();  // still open when the program ends
    EXPECT_EQ(stored, "330,250,1020,530");

    mon = std::make_unique<TfrmMonitor>(tap);
    mon->show();
    mon->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mon.get()));
    QTest::keyClick(mon.get(), Qt::Key_F1);
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help.back().command, uint32_t{HH_HELP_CONTEXT});
    EXPECT_EQ(help.back().data, uintptr_t{TfrmMonitor::HelpContext});
}

// Every control is reached by Tab, and those without a visible label have a
// name for screen readers.
TEST_F(MonitorWindowTest, EveryControlIsReachedByTabAndNamed) {
    StartSim();
    mon->show();
    mon->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mon.get()));
    mon->ShowLink();
    std::vector<QWidget*> reached;
    mon->btnPause->setFocus();
    for (int i = 0; i < 40; ++i) {
        reached.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const auto inReach = [&](QWidget* w) {
        return std::find(reached.begin(), reached.end(), w) != reached.end();
    };
    for (QWidget* w : std::initializer_list<QWidget*>{mon->btnPause, mon->btnClear, mon->btnCopy,
                                                      mon->cmbChannel, mon->edtFilter, mon->btnSave,
                                                      mon->btnOpen, mon->grdLog})
        EXPECT_TRUE(inReach(w)) << w->objectName().toStdString();
    mon->pgMonitor->setCurrentIndex(2);  // the plots
    mon->chartA->setFocus();
    QTest::keyClick(mon->chartA, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), mon->chartB);
    for (QWidget* w : std::initializer_list<QWidget*>{mon->cmbChannel, mon->edtFilter, mon->grdLog,
                                                      mon->grdState, mon->chartA, mon->chartB})
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
}

}  // namespace
