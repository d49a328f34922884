/*
 * These tests drive the main window through the keyboard between the fixture's Start and Stop. The
 * mnemonic test walks the menu bar and every submenu it reaches, once per interface language. The
 * shortcut test gathers the keys of every action and QShortcut into one map, so that any key used
 * twice fails, and then presses the keys. The tab-stop test visits every panel page and then
 * checks that each focusable control in the main window and in two dialogs carries a name.
 */
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "qtbind/InterfaceText.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/SetupFiles.h"
#include "ui/frmOptions.h"
#include "ui/frmSetupCells.h"

// The main window from the keyboard: mnemonics, shortcuts, the tab stops and
// what a screen reader calls each control.

namespace {

class KeyboardTest : public GuiFixture {
  protected:
    // Every page of both panels, built.
    void VisitEveryPage() {
        // The mode index is stepped through every entry and then set back to the chosen one, so
        // the panels end in the mode they started in.
        for (TframeCh* frame : {A(), B()}) {
            const int chosen = frame->cmbBoxChMode->currentIndex();
            for (int i = 0; i < frame->cmbBoxChMode->count(); ++i)
                frame->cmbBoxChMode->setCurrentIndex(i);
            frame->cmbBoxChMode->setCurrentIndex(chosen);
        }
    }
};

// QString::toStdString yields UTF-8, so Russian captions print readably in gtest messages and
// traces.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

TEST_F(KeyboardTest, EveryMenuItemHasAMnemonicOfItsOwn) {
    // The "ru" pass installs no translation and runs in the default Russian. The "en" pass loads
    // its translation from ZY_QM_DIR. Each pass ends by stopping the window and resetting the
    // language.
    for (const char* language : {"ru", "en"}) {
        SCOPED_TRACE(language);
        if (std::string(language) != "ru") {
            ASSERT_TRUE(
                InstallInterfaceLanguage(QString::fromLatin1(language), QStringLiteral(ZY_QM_DIR)));
        }
        Start();
        // The recent files, so that their submenu has items.
        for (const char* name : {"a.zg4", "b.zg4"})
            ASSERT_TRUE(frm->SetupFiles->SaveSetup(dir.filePath(QString::fromLatin1(name))));
        // A null entry stands for the menu bar. Each submenu is appended as its item is found, so
        // the loop indexes by position: push_back may reallocate the vector, which would
        // invalidate an iterator.
        std::vector<QMenu*> menus = {nullptr};  // the menu bar first
        for (std::size_t m = 0; m < menus.size(); ++m) {
            QWidget* menu = menus[m] ? static_cast<QWidget*>(menus[m]) : frm->menuBar();
            // Showing is announced first, so that items a menu adds when it opens are present
            // before they are read.
            if (menus[m]) emit menus[m]->aboutToShow();
            // The map is rebuilt for each menu, so the same mnemonic in two different menus is
            // allowed.
            std::map<QKeySequence, QString> taken;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator() || !item->isVisible()) continue;
                SCOPED_TRACE(Utf8(item->text()));
                const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
                EXPECT_FALSE(mnemonic.isEmpty());
                // The missing mnemonic is already reported. Skipping it keeps empty keys from
                // colliding with one another as false duplicates.
                if (mnemonic.isEmpty()) continue;
                const auto [at, added] = taken.emplace(mnemonic, item->text());
                EXPECT_TRUE(added) << "same key as " << Utf8(at->second);
                if (item->menu()) menus.push_back(item->menu());
            }
        }
        // The count is 6 because each submenu is pushed exactly once, when its parent menu lists
        // it.
        EXPECT_EQ(menus.size(), 6u);  // the bar, four menus and the recent files
        Stop();
        ResetInterfaceLanguage();
    }
}

TEST_F(KeyboardTest, EveryShortcutIsUniqueAndWorks) {
    Start();
    std::map<QKeySequence, std::string> taken;
    const auto take = [&](const QKeySequence& key, const std::string& owner) {
        const auto [at, added] = taken.emplace(key, owner);
        EXPECT_TRUE(added) << Utf8(key.toString()) << ": " << owner << " and " << at->second;
    };
    // A std::set merges an action that is both a child of the window and added to it. Without the
    // merge, its own shortcut would be reported as a duplicate of itself.
    std::set<QAction*> actions;
    for (QAction* a : frm->findChildren<QAction*>()) actions.insert(a);
    for (QAction* a : frm->actions()) actions.insert(a);
    for (QAction* a : actions)
        for (const QKeySequence& key : a->shortcuts())
            take(key, a->objectName().toStdString() + " " + Utf8(a->text()));
    for (QShortcut* s : frm->findChildren<QShortcut*>())
        take(s->key(), s->objectName().toStdString());
    // What each of them is for.
    const std::map<QKeySequence, QAction*> expected = {
        {QKeySequence(Qt::Key_F1), frm->actOnHelpContext},
        {QKeySequence(Qt::Key_F2), A()->actCh_SetMode},
        {QKeySequence(Qt::Key_F3), B()->actCh_SetMode},
        {QKeySequence(Qt::Key_F4), frm->act_Monitor},
        {QKeySequence(Qt::CTRL | Qt::Key_K), frm->act_GenConnect},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), frm->act_GenDisconnect},
        {QKeySequence(Qt::CTRL | Qt::Key_P), frm->act_OptionsSet},
    };
    // A key that is unique but bound to the wrong action still fails here.
    for (const auto& [key, action] : expected) {
        SCOPED_TRACE(Utf8(key.toString()));
        EXPECT_TRUE(action->shortcuts().contains(key));
    }

    // Connect, disconnect and the options from the keyboard.
    ShowActive();
    // The key goes to the window itself, so it must reach the action through the window's shortcut
    // handling. The generator's active flag then shows whether the connect ran.
    QTest::keyClick(frm.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(Gen()->GetActive());
    QTest::keyClick(frm.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Gen()->GetActive());
    // The spy counts trigger signals. A count of exactly one proves a single key press fired the
    // options action once.
    QSignalSpy options(frm->act_OptionsSet, &QAction::triggered);
    QTest::keyClick(frm.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(options.count(), 1);
}

TEST_F(KeyboardTest, EveryTabStopHasANameForScreenReaders) {
    Start();
    ShowPainted();
    VisitEveryPage();
    TfrmOptions options(dm.get(), frm.get());
    TfrmSetupCells cells(frm->SetupFiles, dir.path().toStdString(), frm.get());
    for (QWidget* window : std::initializer_list<QWidget*>{frm.get(), &options, &cells}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // This set holds the controls that a label with non-empty text names through its buddy.
        std::set<const QWidget*> labelled;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() && !label->text().isEmpty()) labelled.insert(label->buddy());
        int stops = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // A control whose focus goes to another one (a combo box's edit)
            // is named by that one; popups are windows of their own.
            if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != window)
                continue;
            // A focusable child of a combo box or spin box is its inner edit, and it is named
            // through its parent.
            if (qobject_cast<QComboBox*>(w->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;
            ++stops;
            SCOPED_TRACE(w->objectName().toStdString() + " (" + w->metaObject()->className() + ")");
            const auto* button = qobject_cast<QAbstractButton*>(w);
            // A stop counts as named by an accessible name, by a buddy label, or by a button's own
            // text.
            const bool named = !w->accessibleName().isEmpty() || labelled.count(w) ||
                               (button && !button->text().isEmpty());
            EXPECT_TRUE(named);
        }
        // Requiring more than two stops guards against a window whose walk found almost nothing
        // and so passed without checking anything.
        EXPECT_GT(stops, 2);
    }
    // The flat "Обновить" shows no focus: it is no tab stop.
    EXPECT_FALSE(frm->btnGenUpdate->focusPolicy() & Qt::TabFocus);
}
