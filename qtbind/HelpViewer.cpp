/*
 * Builds the help window: a bar of Contents, Back and Forward buttons above a QTextBrowser that
 * loads the HTML pages of a folder. The browser's backward and forward availability signals switch
 * the Back and Forward buttons on and off. ShowPage remembers the folder so that Contents can
 * reload index.html from it later. When files are missing, ShowPage falls back to the contents
 * page, and then to a short note set as HTML.
 */
#include "qtbind/HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kContents = QStringLiteral("index.html");
}

// Qt::Window keeps it a separate top-level window even when it has a parent.
THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Справка: Модуль управления УДГ Тайра-9"));
    resize(640, 560);

    const auto makeButton = [this](const char* name, const QString& text) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setAutoRaise(true);
        return button;
    };
    btnContents = makeButton("btnContents", tr("Содержание"));
    btnBack = makeButton("btnBack", tr("◀ Назад"));
    btnForward = makeButton("btnForward", tr("Вперёд ▶"));
    // Both stay off until the browser reports history through the signals connected below.
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);

    txtBrowser = new QTextBrowser(this);
    txtBrowser->setObjectName(QStringLiteral("txtBrowser"));
    // The browser follows links itself, so relative links between help pages load here and feed
    // its history.
    txtBrowser->setOpenLinks(true);
    // Pages of the web go to the user's browser; the help's own pages stay here.
    txtBrowser->setOpenExternalLinks(true);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(btnContents);
    bar->addWidget(btnBack);
    bar->addWidget(btnForward);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(txtBrowser, 1);

    connect(btnContents, &QToolButton::clicked, this, [this] { ShowContents(); });
    connect(btnBack, &QToolButton::clicked, txtBrowser, &QTextBrowser::backward);
    connect(btnForward, &QToolButton::clicked, txtBrowser, &QTextBrowser::forward);
    connect(txtBrowser, &QTextBrowser::backwardAvailable, btnBack, &QWidget::setEnabled);
    connect(txtBrowser, &QTextBrowser::forwardAvailable, btnForward, &QWidget::setEnabled);
}

bool THelpViewer::ShowPage(const QString& folder, const QString& page) {
    folder_ = folder;
    const QDir dir(folder);
    // Only the requested page decides the result; finding the contents instead still returns
    // false.
    const bool found = QFileInfo(dir.filePath(page)).isFile();
    const QString shown = found ? page : kContents;
    if (QFileInfo(dir.filePath(shown)).isFile()) {
        // Lets relative images and links in the page resolve against the help folder.
        txtBrowser->setSearchPaths({folder});
        txtBrowser->setSource(QUrl::fromLocalFile(dir.filePath(shown)));
    } else {
        // The path is escaped so that a name holding < or & shows as written.
        txtBrowser->setHtml(tr("<h3>Справка не установлена</h3><p>Нет файла %1</p>")
                                .arg(dir.filePath(page).toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
    return found;
}

bool THelpViewer::ShowContents() {
    return ShowPage(folder_, kContents);
}

QString THelpViewer::CurrentPage() const {
    const QUrl source = txtBrowser->source();
    // After the "not installed" note, or before any page has loaded, the source is empty, so no
    // name is returned.
    if (source.isEmpty()) return {};
    return QFileInfo(source.toLocalFile()).fileName();
}
