#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Exceptions.h"
#include "qtbind/BusyCursor.h"
#include "qtbind/OptionsLocation.h"
#include "qtbind/QtTimerHost.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/EditMasks.h"
#include "ui/FixDecimalSeparator.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"

namespace {

class TThrowingObject : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw EConvertError("kaputt");
        if (e->type() == QEvent::User + 1) throw 42;
        return QObject::event(e);
    }
};

}  // namespace

using PlatformBindingsTest = GuiFixture;

TEST_F(PlatformBindingsTest, ExceptionsEscapingHandlersAreShownNotPropagated) {
    TThrowingObject object;
    QEvent known(QEvent::User);
    QCoreApplication::sendEvent(&object, &known);
    QEvent unknown(static_cast<QEvent::Type>(QEvent::User + 1));
    QCoreApplication::sendEvent(&object, &unknown);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "kaputt");
    EXPECT_EQ(messages[0].icon, miError);
    EXPECT_EQ(messages[0].caption, TZyApplication::Title());
    EXPECT_EQ(messages[1].text, "");  // not one of ours: an empty message
}

// A question asked during an update (the overmodulation question) shows the
// ordinary pointer over the box, and the busy cursor returns after it.
TEST_F(PlatformBindingsTest, MessageBoxShowsThePointerUnderTheBusyCursor) {
    const TMessageBox::THandler recorder = TMessageBox::SetHandler({});  // the real box
    Qt::CursorShape shape = Qt::WaitCursor;
    QString text;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        if (const QCursor* cursor = QApplication::overrideCursor()) shape = cursor->shape();
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    answer.start(5);
    TMsgResult result = mrYes;
    {
        const TBusyCursor busy;
        result = TMessageBox::Show(nullptr, QStringLiteral("Исправить?"), QStringLiteral("Тест"),
                                   miNone, mbYesNo);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    TMessageBox::SetHandler(recorder);
    EXPECT_EQ(result, mrNo);
    EXPECT_EQ(text, QStringLiteral("Исправить?"));
    EXPECT_EQ(shape, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PlatformBindingsTest, QtTimerHostTicksKillsAndReportsErrors) {
    TQtTimerHost host;
    int ticks = 0;
    TTimerHost::TTimerId id = 0;
    id = host.SetTimer(1, [&] {
        if (++ticks == 2) {
            host.KillTimer(id);  // a tick may stop its own timer
            throw Exception("tick failed");
        }
    });
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(host.RunningCount(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "tick failed");
    host.KillTimer(12345);  // unknown ids are ignored
}

TEST_F(PlatformBindingsTest, FixDecimalSeparator) {
    struct {
        const char* text;
        char sep;
        const char* fixed;
    } cases[] = {
        {"2.5", ',', "2,5"}, {"2,5", '.', "2.5"}, {"1.2,3", ',', "1,2,3"},
        {"7", ',', "7"},     {"", '.', ""},       {".,", '.', ".."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixDecimalSeparator(std::string(c.text), c.sep), c.fixed) << c.text;
        EXPECT_EQ(FixDecimalSeparator(QString::fromLatin1(c.text), QLatin1Char(c.sep)),
                  QString::fromLatin1(c.fixed))
            << c.text;
    }
}

TEST_F(PlatformBindingsTest, NumbersFollowTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_EQ(FloatToStr(1234.5), "1234,5");  // no group separator
    EXPECT_EQ(FloatToStr(-0.0), "0");
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");  // 15 significant digits
    for (const char* bad : {"", ",", "2.5", "1.000", "nan", "inf"})
        EXPECT_THROW(StrToFloat(QString::fromLatin1(bad)), EConvertError) << bad;
}

TEST_F(PlatformBindingsTest, FrequencyMaskRefusesWhatItCannotHold) {
    TMaskEdit edit;
    edit.SetMask(kMaskCh_FreqInMHz);
    QTest::keyClicks(&edit, "-1234.12345678x");
    EXPECT_EQ(edit.text(), "123.1234567");
}

// The options file stays beside the program only where it runs as built
// (its help folder beside it) from a folder the user may write; an installed
// program, even one whose folder root may write, keeps it in the
// configuration folder.
TEST_F(PlatformBindingsTest, OptionsFileBesideTheBuiltProgramElseInTheConfigFolder) {
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    const QString config = dir.filePath("config/ZyPanel/ZyPanel.ini");
    const auto made = [this](const char* path) {
        EXPECT_TRUE(QDir().mkpath(dir.filePath(QString::fromLatin1(path))));
        return dir.filePath(QString::fromLatin1(path));
    };
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions writable = readOnly | QFileDevice::WriteOwner;

    // The build tree, and a copy of it unpacked elsewhere.
    made("build/app/ZyPanel");
    EXPECT_EQ(OptionsFileName(dir.filePath("build/app")), dir.filePath("build/app/ZyPanel.ini"));
    // Installed under a prefix the user (or root) may write: bin/ holds no help.
    made("usr/share/zypanel/help");
    const QString bin = made("usr/bin");
    EXPECT_EQ(OptionsFileName(bin), config);
    EXPECT_FALSE(QFile::exists(dir.filePath("usr/bin/ZyPanel.ini")));
    EXPECT_TRUE(QFileInfo(dir.filePath("config/ZyPanel")).isDir());
    // A folder with no program in it at all.
    EXPECT_EQ(OptionsFileName(dir.filePath("nowhere")), config);

    // A build tree the user may not write, or whose options file is read-only
    // (root may write both anyway).
    made("locked/ZyPanel");
    QFile::setPermissions(dir.filePath("locked"), readOnly);
    if (!QFileInfo(dir.filePath("locked")).isWritable()) {
        EXPECT_EQ(OptionsFileName(dir.filePath("locked")), config);
    }
    QFile::setPermissions(dir.filePath("locked"), writable);
    made("kept/ZyPanel");
    QFile ini(dir.filePath("kept/ZyPanel.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    QFile::setPermissions(ini.fileName(), QFileDevice::ReadOwner);
    if (!QFileInfo(ini.fileName()).isWritable()) {
        EXPECT_EQ(OptionsFileName(dir.filePath("kept")), config);
    }
    QFile::setPermissions(ini.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}
