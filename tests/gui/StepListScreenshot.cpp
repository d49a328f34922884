// Refreshes docs/step-list.png, the step-list window's picture in the README,
// with the other pictures (see MainWindowScreenshot.cpp for the command).
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTest>

#include "steps/StepCsv.h"
#include "steps/StepPlayer.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/StepListModel.h"
#include "ui/frmStepList.h"

using StepListScreenshot = GuiFixture;

TEST_F(StepListScreenshot, DISABLED_WritesDocsStepListPng) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Start(true);
    Connect();
    frm->findChild<QAction*>(QStringLiteral("act_StepList"))->trigger();
    auto* w = frm->findChild<TfrmStepList*>();
    ASSERT_NE(w, nullptr);
    TStepList list;
    ASSERT_FALSE(
        ParseStepCsv("Время (мс);Частота A (МГц);Уровень A (дБ);Фаза B (°)\n"
                     "0;1;-3;0\n;1,5;;45\n;2;-6;90\n500;2,5;;135\n;3;-10;180\n",
                     list));
    w->Model()->SetList(list);
    w->cmbRepeat->setCurrentIndex(TfrmStepList::rpUntilStopped);
    w->cmbDirection->setCurrentIndex(1);
    ASSERT_TRUE(w->StartList());
    // On to the fourth row: the zero dwells above it show the time their
    // updates took.
    for (int guard = 0; w->Player().StepsDone() < 4 && guard < 1000; ++guard) {
        ticks.Advance(1);
        timers.Advance(1);
    }
    w->PauseList();
    QTest::qWait(100);
    const QString path = QStringLiteral("docs/step-list.png");
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(w->grab().save(path));
}
