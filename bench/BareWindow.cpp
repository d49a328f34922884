// The start-up benchmark's yardstick: a bare Qt Widgets main window the size
// of zypanel's (860 × 615) with what every such window has — a menu, a tool
// bar, two group boxes of edits and a status bar — and nothing else. It
// carries the same first-paint hook as zypanel (qtbind/StartupProbe.h).
#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "qtbind/StartupProbe.h"

namespace {

QGroupBox* EditsBox(const QString& title) {
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    for (const char* label :
         {"Частота, МГц", "Уровень, дБ", "Фаза, град", "Параметр 1", "Параметр 2", "Параметр 3"})
        form->addRow(QString::fromUtf8(label), new QLineEdit(QStringLiteral("0")));
    return box;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Файл"));
    QAction* open = file->addAction(QStringLiteral("Открыть"));
    QAction* save = file->addAction(QStringLiteral("Сохранить"));
    file->addSeparator();
    QObject::connect(file->addAction(QStringLiteral("Выход")), &QAction::triggered, &window,
                     &QMainWindow::close);
    window.menuBar()->addMenu(QStringLiteral("&Справка"))->addAction(QStringLiteral("О программе"));

    QToolBar* tools = window.addToolBar(QStringLiteral("Панель инструментов"));
    tools->addAction(open);
    tools->addAction(save);

    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->addWidget(EditsBox(QStringLiteral("Канал A")));
    row->addWidget(EditsBox(QStringLiteral("Канал B")));
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Готово"));

    window.setFixedSize(860, 615);
    InstallStartupProbe(&window);
    window.show();
    return app.exec();
}
