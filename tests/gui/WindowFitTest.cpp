/*
 * Checks how a window's client rectangle is read from and written to the "x,y,width,height"
 * options text, fitted with its frame into a screen work area, and restored onto a widget, then
 * drives the main window and the options dialog on small and large screens. The first two tests
 * call TWindowGeometry::Parse and FitRect directly. The others replace the screen list through
 * SetScreensHandler, start the program through GuiFixture, and check the painted window against
 * that area. Start, ShowPainted and Stop bracket each program run, so a loop over areas must Stop
 * before its next Start.
 */
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

#include "qtbind/WindowGeometry.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/frmOptions.h"

// A window's place and size: fitted into a screen's work area, kept in the
// options file, and the main window's scrolling where its screen is too small.

TEST(WindowGeometryText, ReadsOnlyFourWholeNumbersWithASize) {
    // Each case pairs a text with the rectangle Parse must give, or nullopt where it must refuse.
    // Spaces around fields and negative positions pass; a zero or negative size, a wrong field
    // count, an empty field, trailing or hex characters and the oversized numbers are refused.
    const struct {
        const char* text;
        std::optional<QRect> rect;
    } cases[] = {
        {"10,20,300,400", QRect(10, 20, 300, 400)},
        {" -1366 , 0,860, 615 ", QRect(-1366, 0, 860, 615)},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,2,3,4,5", std::nullopt},
        {"1,2,0,4", std::nullopt},
        {"1,2,3,-4", std::nullopt},
        {"1,2,3,4x", std::nullopt},
        {"1,,3,4", std::nullopt},
        {"0x10,2,3,4", std::nullopt},
        {"99999999,2,3,4", std::nullopt},
        {"1,2,3,99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TWindowGeometry::Parse(c.text), c.rect);
    }
}

TEST(WindowGeometryFit, StaysWithinTheWorkAreaOfItsScreen) {
    // The frame adds 4 at the left, right and bottom and 24 on top, so a fitted client rectangle
    // keeps those margins inside its area and its top is never above 24.
    const QMargins frame(4, 24, 4, 4);
    const QRect left(-1366, 0, 1366, 738);  // a screen left of the primary one
    const QRect primary(0, 0, 1920, 1050);  // without a panel of 30 at the bottom
    const std::vector<QRect> areas = {primary, left};
    // Off the right edge, 1500+860+4 exceeds 1920, so x becomes 1920−4−860 = 1056. Too tall, the
    // height shrinks to 1050−24−4 = 1022 at y 24, and on the left screen to 738−28 = 710. A place
    // on no screen lands in the primary area against its right and bottom edges: 1056 and
    // 1050−4−615 = 431.
    const struct {
        const char* name;
        QRect client;
        QRect fitted;
    } cases[] = {
        {"fits as it is", QRect(100, 100, 860, 615), QRect(100, 100, 860, 615)},
        {"off the right edge", QRect(1500, 100, 860, 615), QRect(1056, 100, 860, 615)},
        {"title bar above the screen", QRect(100, 5, 860, 615), QRect(100, 24, 860, 615)},
        {"taller than the screen", QRect(100, 300, 860, 2000), QRect(100, 24, 860, 1022)},
        {"on the left screen", QRect(-1000, 50, 860, 615), QRect(-1000, 50, 860, 615)},
        {"taller than the left screen", QRect(-1000, 50, 860, 922), QRect(-1000, 24, 860, 710)},
        {"on a screen that has gone", QRect(2500, 1200, 860, 615), QRect(1056, 431, 860, 615)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TWindowGeometry::FitRect(c.client, frame, areas), c.fitted);
    }
}

using WindowGeometryRestore = GuiFixture;

// Restore returns whether the text was used. A place on a screen that has gone is still used but
// moved into the only area, a size above the window's maximum is cut to 1000×700, and unparsable
// text leaves the window at its own size.
TEST_F(WindowGeometryRestore, FitsAnyWindowIntoItsScreen) {
    const QRect area(0, 0, 1366, 738);
    TWindowGeometry::SetScreensHandler([area] { return std::vector<QRect>{area}; });
    const struct {
        const char* text;
        bool used;
        QSize size;
    } cases[] = {
        {"100,80,400,300", true, QSize(400, 300)},
        {"3000,2000,400,300", true, QSize(400, 300)},   // its screen has gone
        {"-50,-50,5000,5000", true, QSize(1000, 700)},  // no larger than its maximum
        {"garbage", false, QSize(1000, 700)},           // its own size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QWidget window;
        window.setMaximumSize(1000, 700);
        window.resize(1000, 700);
        EXPECT_EQ(TWindowGeometry::Restore(window, c.text), c.used);
        EXPECT_EQ(window.size(), c.size);
        if (c.used) {
            EXPECT_TRUE(
                area.contains(window.geometry().marginsAdded(TWindowGeometry::Frame(window))));
            // Text writes the geometry back in the form Parse reads, so a restored window survives
            // a round trip through the options text.
            EXPECT_EQ(TWindowGeometry::Parse(TWindowGeometry::Text(window)), window.geometry());
        }
    }
}

namespace {

// 1366 × 768 with a panel of 30 at 100 % and at 150 % (910 × 512 device-
// independent pixels).
const QRect kSmall100(0, 0, 1366, 738);
// The height comes from 768/1.5 − 30/1.5 = 512 − 20 = 492.
const QRect kSmall150(0, 0, 910, 492);
const QRect kLarge(0, 0, 1920, 1050);

class WindowFitTest : public GuiFixture {
  protected:
    // Makes the given rectangle the only work area TWindowGeometry sees, until the next call
    // replaces it.
    void UseScreen(const QRect& area) {
        TWindowGeometry::SetScreensHandler([area] { return std::vector<QRect>{area}; });
    }

    // The window with its frame lies within the area.
    static void ExpectWithin(const QWidget& window, const QRect& area) {
        // Adding the frame margins checks the title bar and borders too, not just the client area.
        const QRect outer = window.geometry().marginsAdded(TWindowGeometry::Frame(window));
        EXPECT_TRUE(area.contains(outer))
            << outer.x() << ',' << outer.y() << ' ' << outer.width() << 'x' << outer.height();
    }

    void WriteWindows(const std::string& main) {
        // The options file holds auto-connect and restoring of the last set-up turned off, plus
        // only the given Main window text.
        WriteOptions("[Common]\nAutoConnect=0\nRestoreLastSetup=0\n[Windows]\nMain=" + main + "\n");
    }
};

}  // namespace

TEST_F(WindowFitTest, KeepsItsDesignedSizeWhereItFits) {
    for (const QRect& area : {kLarge, kSmall100}) {
        SCOPED_TRACE(area.height());
        UseScreen(area);
        Start();
        ShowPainted();
        // Fixed at the size its contents ask for; the panels are not scrolled.
        EXPECT_EQ(frm->size(), frm->sizeHint());
        // Equal minimum and maximum sizes mean the window cannot be resized while its design fits.
        EXPECT_EQ(frm->minimumSize(), frm->maximumSize());
        EXPECT_EQ(frm->pnlChannels->size(), frm->pnlChannels->sizeHint());
        EXPECT_FALSE(frm->scbChannels->verticalScrollBar()->isVisible());
        EXPECT_FALSE(frm->scbChannels->horizontalScrollBar()->isVisible());
        ExpectWithin(*frm, area);
        Stop();
    }
}

TEST_F(WindowFitTest, ScrollsWhereTheScreenIsTooSmall) {
    UseScreen(kSmall150);
    Start();
    ShowPainted();
    ExpectWithin(*frm, kSmall150);
    // On 910×492 the window is shorter than its size hint and becomes resizable, and the channel
    // panels scroll vertically.
    EXPECT_LT(frm->height(), frm->sizeHint().height());
    EXPECT_LT(frm->minimumHeight(), frm->maximumHeight());  // it can be resized
    EXPECT_TRUE(frm->scbChannels->verticalScrollBar()->isVisible());
    // The status bar stays in the window, below the scrolled panels.
    EXPECT_TRUE(frm->StatBarMain->isVisible());
    EXPECT_EQ(frm->StatBarMain->geometry().bottom(), frm->rect().bottom());
    // The whole width fits, scroll bar included: nothing to scroll sideways.
    EXPECT_FALSE(frm->scbChannels->horizontalScrollBar()->isVisible());

    // Tab to a control below the visible part scrolls it into view.
    ShowActive();
    // With the window active, switching channel A to the LFM page shows that page's controls.
    // processEvents lets the layout settle before any position is read.
    A()->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
    QCoreApplication::processEvents();
    QWidget* last = nullptr;
    // Picks the visible, tab-focusable control on the current mode page that lies furthest down,
    // measured in window coordinates.
    for (QWidget* w : A()->pgCtrlChModes->currentWidget()->findChildren<QWidget*>())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
            (!last || w->mapTo(frm.get(), QPoint()).y() > last->mapTo(frm.get(), QPoint()).y()))
            last = w;
    ASSERT_NE(last, nullptr);
    last->setFocus();
    // setFocus alone does not scroll. Shift+Tab and then Tab move focus away and back through the
    // keyboard, and on that path QScrollArea scrolls the focused child into view.
    QTest::keyClick(last, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), last);
    // Both rectangles are in viewport coordinates, so containment means the control is wholly
    // visible.
    const QRect shown = frm->scbChannels->viewport()->rect();
    const QRect where(last->mapTo(frm->scbChannels->viewport(), QPoint()), last->size());
    EXPECT_TRUE(shown.contains(where));
}

TEST_F(WindowFitTest, RemembersItsPlaceInTheOptionsFile) {
    UseScreen(kLarge);
    Start();
    ShowPainted();
    // Moving by 150,70 gives a place that differs from the default, so the later match shows the
    // place came from the file.
    frm->move(frm->pos() + QPoint(150, 70));
    const QRect placed = frm->geometry();
    frm->close();
    Stop();
    // The stored text is the client geometry without the frame: four integers joined by commas.
    const std::string text = std::to_string(placed.x()) + ',' + std::to_string(placed.y()) + ',' +
                             std::to_string(placed.width()) + ',' + std::to_string(placed.height());
    EXPECT_NE(ReadOptions().find("[Windows]\nMain=" + text + '\n'), std::string::npos);
    Start();
    ShowPainted();
    EXPECT_EQ(frm->geometry(), placed);
}

TEST_F(WindowFitTest, RestoredPlaceIsFittedIntoTheScreen) {
    // Each stored place must end inside the area. 1800,1000 is pulled back onto the 1920×1050
    // screen, 3000×2000 ends at the design size, 860×615 from a larger screen must shrink to fit
    // 910×492, and unparsable text is ignored.
    const struct {
        const char* name;
        QRect area;
        std::string stored;
    } cases[] = {
        {"off the screen's corner", kLarge, "1800,1000,860,615"},
        {"on a screen that has gone", kLarge, "3000,200,860,615"},
        {"larger than the design", kLarge, "10,30,3000,2000"},
        {"from a larger screen", kSmall150, "100,100,860,615"},
        {"garbage", kSmall150, "860x615"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(c.area);
        WriteWindows(c.stored);
        Start();
        ShowPainted();
        ExpectWithin(*frm, c.area);
        EXPECT_LE(frm->width(), frm->maximumWidth());
        EXPECT_LE(frm->height(), frm->maximumHeight());
        // On the large screen the fixed design size wins over any stored size.
        if (c.area == kLarge) {
            EXPECT_EQ(frm->size(), frm->sizeHint());
        }
        Stop();
    }
}

TEST_F(WindowFitTest, SizeChosenOnASmallScreenIsKept) {
    UseScreen(kSmall150);
    // 500×300 fits inside 910×492, and on a screen too small for the design the stored size is
    // used as it is.
    WriteWindows("20,40,500,300");
    Start();
    ShowPainted();
    EXPECT_EQ(frm->geometry(), QRect(20, 40, 500, 300));
    Stop();
    // On a screen with room for it, the window has its designed size again.
    UseScreen(kLarge);
    // The second run reads the options file the first run left. The stored position stays, but the
    // size returns to the hint.
    Start();
    ShowPainted();
    EXPECT_EQ(frm->geometry().topLeft(), QPoint(20, 40));
    EXPECT_EQ(frm->size(), frm->sizeHint());
}

// The options dialog keeps its designed, fixed size where that fits; on a
// 1366 × 768 screen at 200 % it fits the screen, can be resized, and its
// categories and pages scroll with OK and Cancel in view.
TEST_F(WindowFitTest, OptionsDialogFitsASmallScreen) {
    // 1366×768 at 200 % less 15 for the panel of 30: 683×(384−15).
    const QRect small200(0, 0, 683, 369);
    for (const QRect& area : {kLarge, small200}) {
        SCOPED_TRACE(area.height());
        UseScreen(area);
        Start();
        MakeOptions();
        TfrmOptions& dialog = *frmOptions;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QSize outer = dialog.geometry().marginsAdded(TWindowGeometry::Frame(dialog)).size();
        EXPECT_LE(outer.width(), area.width());
        EXPECT_LE(outer.height(), area.height());
        for (QPushButton* button : {dialog.btnOK, dialog.btnCancel}) {
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(
                dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())));
        }
        if (area == kLarge) {
            // On the large screen the dialog is fixed at its hint, but never smaller than 600×417.
            EXPECT_EQ(dialog.size(), dialog.sizeHint().expandedTo(QSize(600, 417)));
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            EXPECT_FALSE(dialog.scbMiddle->verticalScrollBar()->isVisible());
        } else {
            // On the small screen the dialog must be resizable, with the middle area scrolling so
            // the buttons stay inside it.
            EXPECT_LT(dialog.minimumHeight(), dialog.maximumHeight());
            EXPECT_TRUE(dialog.scbMiddle->verticalScrollBar()->isVisible());
        }
        Stop();
    }
}
