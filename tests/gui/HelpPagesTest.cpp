// The help pages against the windows: every help context a window carries has
// its page in each language, the pages of the languages match and their links
// resolve, the language chooses the folder, and F1 on each page of the
// options dialog asks for that page's help.
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <set>

#include "monitor/LinkTap.h"
#include "monitorui/frmMonitor.h"
#include "qtbind/HelpViewer.h"
#include "sim/VirtualInstrument.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/frmOptions.h"
#include "ui/frmSetupCells.h"
#include "ui/frmStepList.h"

namespace {

// The help folder of the sources, as the help layer finds it for a help file
// named "help.chm" beside it.
const QString kSourceHelpFile = QString::fromStdString(
    (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "help.chm")
        .string());

QDir HelpFolder(const QString& language) {
    return QDir(THtmlHelp::PagesFolder(kSourceHelpFile, language));
}

QString ReadPage(const QDir& folder, const QString& page) {
    QFile f(folder.filePath(page));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The contexts of a window and of every control in it.
void CollectContexts(const QWidget* window, std::set<int>& contexts) {
    QList<const QObject*> objects{window};
    for (const QObject* child : window->findChildren<QObject*>()) objects << child;
    for (const QObject* o : objects)
        if (const int context = o->property("helpContext").toInt()) contexts.insert(context);
}

class HelpPagesTest : public GuiFixture {
  protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
        MakeOptions();
    }

    void TearDown() override {
        THtmlHelp::SetLanguage(QStringLiteral("ru"));
        GuiFixture::TearDown();
    }
};

TEST_F(HelpPagesTest, EveryContextTheWindowsCarryHasAPageInEachLanguage) {
    // The contexts of the design, the pages only linked to so far, and
    // whatever the windows carry: the panels with each mode page shown, the
    // options dialog's pages, the monitor.
    std::set<int> contexts = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2010,
                              2011, 2012, 2013, 2020, 2030, 2040, 2050, 2060};
    for (TframeCh* frame : {A(), B()})
        for (int mode = 0; mode < frame->cmbBoxChMode->count(); ++mode) {
            frame->cmbBoxChMode->setCurrentIndex(mode);
            CollectContexts(frm.get(), contexts);
        }
    CollectContexts(frmOptions.get(), contexts);
    contexts.insert(TfrmOptions::HelpContext);
    contexts.insert(TfrmStepList::HelpContext);
    TVirtualInstrument sim;
    TLinkTap tap{sim, ticks};
    TfrmMonitor monitor(tap);
    CollectContexts(&monitor, contexts);
    TfrmSetupCells cells(frm->SetupFiles, dir.path().toStdString(), frm.get());
    CollectContexts(&cells, contexts);

    for (const char* language : {"ru", "en"}) {
        const QDir folder = HelpFolder(QString::fromLatin1(language));
        for (int context : contexts)
            EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("%1.html").arg(context))))
                << language << " " << context;
    }
}

TEST_F(HelpPagesTest, TheLanguagesHaveTheSamePagesAndEveryLinkResolves) {
    const QDir ru = HelpFolder(QStringLiteral("ru"));
    const QDir en = HelpFolder(QStringLiteral("en"));
    ASSERT_NE(ru.absolutePath(), en.absolutePath());
    const QStringList pages = ru.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    EXPECT_EQ(en.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), pages);
    EXPECT_TRUE(pages.contains(QStringLiteral("index.html")));

    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
    for (const bool english : {false, true}) {
        const QDir& folder = english ? en : ru;
        for (const QString& page : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            SCOPED_TRACE(folder.filePath(page).toStdString());
            const QString html = ReadPage(folder, page);
            EXPECT_TRUE(html.contains(english ? QStringLiteral("<html lang=\"en\">")
                                              : QStringLiteral("<html lang=\"ru\">")));
            for (const auto& m : link.globalMatch(html)) {
                const QString target = m.captured(1);
                if (target.startsWith(QStringLiteral("https://")) ||
                    target.startsWith(QStringLiteral("http://")))
                    continue;
                const QString file = target.section(QLatin1Char('#'), 0, 0);
                const QString anchor = target.section(QLatin1Char('#'), 1);
                EXPECT_TRUE(QFile::exists(folder.filePath(file))) << target.toStdString();
                if (!anchor.isEmpty()) {
                    EXPECT_TRUE(
                        ReadPage(folder, file).contains(QStringLiteral("id=\"%1\"").arg(anchor)))
                        << target.toStdString();
                }
            }
            // An English page is English throughout; it names only the
            // Russian interface language in its own words.
            if (english) {
                for (const auto& m : cyrillic.globalMatch(html))
                    EXPECT_EQ(m.captured(), QStringLiteral("Русский"));
            }
        }
    }
}

TEST_F(HelpPagesTest, TheLanguageChoosesThePages) {
    const QString root = HelpFolder(QStringLiteral("ru")).absolutePath();
    const QString english = QDir(root).filePath(QStringLiteral("en"));
    EXPECT_EQ(THtmlHelp::Language(), QStringLiteral("ru"));  // until chosen
    const struct {
        const char* language;
        const char* code;
        QString folder;
    } cases[] = {
        {"en", "en", english},    {"en_US.UTF-8", "en", english},
        {"en-GB", "en", english}, {"ru_RU.UTF-8", "ru", root},
        {"", "ru", root},         {"de_DE", "de", root},  // no German pages: Russian
    };
    const THtmlHelp::THandler recorder = THtmlHelp::SetHandler({});  // the real viewer
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        THtmlHelp::SetLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(THtmlHelp::Language(), QString::fromLatin1(c.code));
        THtmlHelp::HtmlHelp(nullptr, kSourceHelpFile, HH_HELP_CONTEXT, 2040);
        THelpViewer* viewer = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<THelpViewer*>(w); v && v->isVisible()) viewer = v;
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(QDir(viewer->Folder()).absolutePath(), c.folder);
        EXPECT_EQ(viewer->CurrentPage(), QStringLiteral("2040.html"));
    }
    THtmlHelp::HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
    THtmlHelp::SetHandler(recorder);
}

TEST_F(HelpPagesTest, F1OnEachOptionsPageAsksForThatPage) {
    // Rows of the fully expanded category tree; "Цвета" shows channel A's page.
    const struct {
        int row;
        uintptr_t context;
    } cases[] = {{0, 2010}, {1, 2011}, {2, 2011}, {3, 2011}, {4, 2012}, {5, 2013}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QTreeWidgetItemIterator it(frmOptions->treeViewCategrs);
        for (int i = 0; i < c.row && *it; ++i) ++it;
        ASSERT_TRUE(*it);
        frmOptions->treeViewCategrs->setCurrentItem(*it);
        help.clear();
        QTest::keyClick(frmOptions.get(), Qt::Key_F1);
        // The title bar's help button asks for the same page.
        QEvent whatsThis(QEvent::EnterWhatsThisMode);
        QApplication::sendEvent(frmOptions.get(), &whatsThis);
        ASSERT_EQ(help.size(), 2u);
        for (const THelpRequest& request : help) {
            EXPECT_EQ(request.command, HH_HELP_CONTEXT);
            EXPECT_EQ(request.data, c.context);
        }
    }
}

TEST_F(HelpPagesTest, F1InTheSetupCellsAsksForSetupFiles) {
    TfrmSetupCells cells(frm->SetupFiles, dir.path().toStdString(), frm.get());
    for (QWidget* target : {static_cast<QWidget*>(&cells), static_cast<QWidget*>(cells.lvCells)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        help.clear();
        QTest::keyClick(target, Qt::Key_F1);
        ASSERT_EQ(help.size(), 1u);
        EXPECT_EQ(help[0].command, HH_HELP_CONTEXT);
        EXPECT_EQ(help[0].data, 2050u);
        EXPECT_EQ(help[0].file, QStringLiteral("ZyPanel.chm"));
    }
}

}  // namespace
