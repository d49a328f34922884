/*
 * Wires the window's open, save, save-as and recent-files actions, file drops and the kept last
 * set-up to the generator and its two channel panels. An open reads the whole file into a
 * TZyGen4SetupOpen before anything changes; only then does ApplyAndShow put it into the generator
 * and the panels, TakeFile make it the window's file and ApplyOutputsOption perhaps switch the
 * outputs on. A save first pushes the panels into the model through UpdateIfChanged, then writes
 * the file with each channel's starting mode. Each update cycle calls KeepLast, which only buffers
 * the bytes; a single-shot timer later writes them through FlushLast.
 */
#include "ui/SetupFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4SetupHistory.h"
#include "gen4/ZyGen4SetupOpen.h"
#include "gen4/ZyGen4SetupSave.h"
#include "gen4/ZyGen4UpdateIfChanged.h"
#include "options/ZyAppBoolOption.h"
#include "options/ZyAppOptionsRepository.h"
#include "options/ZyAppRecentFiles.h"
#include "platform/Exceptions.h"
#include "platform/ReplaceFile.h"
#include "qtbind/BusyCursor.h"
#include "qtbind/InterfaceText.h"
#include "qtbind/MessageBox.h"
#include "ui/Icons.h"
#include "ui/MaskEdit.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

const QString TSetupFiles::kFilter = tr("Настройки генератора (*.zg4)");
const QString TSetupFiles::kSuffix = QStringLiteral(".zg4");

namespace {

// Made when asked for, in the language chosen at start.
QString Caption() {
    return QCoreApplication::translate("TSetupFiles", "Настройки генератора");
}
// The last set-up is written at most this often, in ms.
constexpr qint64 kLastInterval = 1000;

// Gives the name in the local 8-bit file-name encoding, as the std::string the gen4 reader and
// writer, ReplaceFile and the recent files take.
std::string LocalName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// The one local file a drag carries, or empty.
QString DraggedFile(const QMimeData* mime) {
    // A drag of no files or of several yields empty, so one drop never opens more than one file.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// A drag of one local file that the window takes as a copy: its source is
// never told that the file moved, which a file manager would answer by
// deleting it.
bool CopiesFile(QDropEvent* drag) {
    if (DraggedFile(drag->mimeData()).isEmpty()) return false;
    // A source that offers only a move or a link is refused, so nothing is accepted that would not
    // be a copy.
    if (!(drag->possibleActions() & Qt::CopyAction)) return false;
    // Set before the event is accepted, so the source sees a copy whatever it proposed by default.
    drag->setDropAction(Qt::CopyAction);
    return true;
}

}  // namespace

TSetupFiles::TSetupFiles(QMainWindow* window, TZyGen4* gen, TframeCh* frameA, TframeCh* frameB,
                         TZyAppOptionsRepository* rep, TZyAppBoolOption* outputsOn)
    : QObject(window),
      TComponent(nullptr),
      window_(window),
      gen_(gen),
      frameA_(frameA),
      frameB_(frameB),
      outputsOn_(outputsOn),
      title_(window->windowTitle()),
      rep_(rep) {
    setObjectName(QStringLiteral("SetupFiles"));
    RecentFiles = new TZyAppRecentFiles(this, *rep, "RecentFiles");

    act_SetupOpen = NewAction(window, "act_SetupOpen", tr("&Открыть настройки…"),
                              tr("Открыть настройки|Загрузка настроек генератора из файла"));
    act_SetupOpen->setIcon(ZyIcon(zimOpenSetup));
    act_SetupOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Bind(act_SetupOpen, &QAction::triggered, this, [this] { act_SetupOpenExecute(); });

    act_SetupSave = NewAction(window, "act_SetupSave", tr("&Сохранить настройки"),
                              tr("Сохранить настройки|Сохранение настроек генератора в файл"));
    act_SetupSave->setIcon(ZyIcon(zimSaveSetup));
    act_SetupSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Bind(act_SetupSave, &QAction::triggered, this, [this] { act_SetupSaveExecute(); });

    act_SetupSaveAs =
        NewAction(window, "act_SetupSaveAs", tr("Сохранить настройки &как…"),
                  tr("Сохранить настройки как|Сохранение настроек генератора в другой файл"));
    act_SetupSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Bind(act_SetupSaveAs, &QAction::triggered, this, [this] { act_SetupSaveAsExecute(); });

    miRecentFiles = NewNamed<QMenu>("miRecentFiles", tr("&Недавние файлы"), window);
    miRecentFiles->setStatusTip(tr("Последние открытые и сохранённые файлы настроек"));
    Bind(miRecentFiles, &QMenu::aboutToShow, this, [this] { miRecentFilesShow(); });

    lblSetupFile = NewNamed<QLabel>("lblSetupFile", window);

    // Save goes through AskSaveName, so its default suffix applies; open uses the plain static
    // dialog. Tests replace this function to answer without a dialog.
    AskFileName = [this](bool save, const QString& folder) {
        if (save) return AskSaveName(folder);
        return QFileDialog::getOpenFileName(window_, tr("Открыть настройки"), folder, kFilter);
    };

    // "…; выходы выключены" after an open holds only until an output is
    // switched: then the status bar keeps just what was loaded (and before
    // any open, nothing).
    for (TframeCh* frame : {frameA_, frameB_})
        connect(frame->actCh_SetMode, &QAction::toggled, this, [this] {
            // The comparison keeps a later message (a save, a failed restore) from being
            // overwritten: only the text ApplyOutputsOption last set is shortened.
            if (!loadedText_.isEmpty() && lblSetupFile->text() == loadedText_)
                lblSetupFile->setText(
                    tr("Настройки загружены из %1").arg(QFileInfo(fileName_).fileName()));
        });

    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // The recent list is also pruned before each showing of its menu and after a failed open.
    RecentFiles->DropMissing();

    lastTimer_ = new QTimer(this);
    lastTimer_->setSingleShot(true);
    connect(lastTimer_, &QTimer::timeout, this, [this] { FlushLast(); });
    // The cycle only schedules the write; the file itself is written later from the timer, never
    // inside the cycle.
    afterUpdate_ = gen_->AfterUpdate.Add([this](TZyGen4*) { KeepLast(); });
}

TSetupFiles::~TSetupFiles() {
    // The filter goes first, then bytes still waiting are written at once, so a set-up changed
    // less than a second before closing is kept.
    window_->removeEventFilter(this);
    FlushLast();
}

QString TSetupFiles::LastFileName() const {
    // The options file's folder: with options at D/zy.ini the last set-up is D/last.zg4.
    return QFileInfo(QString::fromStdString(rep_->FileName()))
        .absoluteDir()
        .filePath(QStringLiteral("last.zg4"));
}

QString TSetupFiles::DamagedLastFileName() const {
    return QFileInfo(LastFileName()).absoluteDir().filePath(QStringLiteral("last-damaged.zg4"));
}

void TSetupFiles::KeepLast() {
    // Until both panels have their channels there is nothing to keep.
    if (!frameA_->Channel || !frameB_->Channel) return;
    TZyGen4FileWriter out = gen_->SetupFile();
    const int offsets[2] = {ZyGen4File::kChannelAOffset, ZyGen4File::kChannelBOffset};
    int i = 0;
    for (TframeCh* frame : {frameA_, frameB_}) {
        // An off channel's mode in the bytes is replaced by the panel's selected mode, so a
        // restore arms that mode.
        if (frame->Channel->Mode() == ZGMdC_off) out.RewriteEnum(offsets[i], frame->SelectedMode());
        ++i;
    }
    lastPending_ = out.Bytes();
    // With a write already scheduled only the bytes are replaced: the newer set-up wins and no
    // second write is queued.
    if (lastTimer_->isActive()) return;
    // Example: last written 300 ms ago gives a 700 ms wait; never written, or 2000 ms ago, gives
    // max(0, …) = 0, so it is written on the next pass of the event loop.
    const qint64 since = lastWritten_.isValid() ? lastWritten_.elapsed() : kLastInterval;
    lastTimer_->start(static_cast<int>(std::max<qint64>(0, kLastInterval - since)));
}

void TSetupFiles::FlushLast() {
    // Stopped first, so a flush called directly leaves no timer to write again.
    lastTimer_->stop();
    if (lastPending_.empty()) return;
    const std::vector<uint8_t> bytes = std::move(lastPending_);
    // A moved-from vector is left valid but unspecified; clearing it makes sure the next flush
    // with nothing new returns early.
    lastPending_.clear();
    // The interval counts from this attempt, even when the write fails.
    lastWritten_.start();
    // A folder that cannot be written only costs the next start its set-up:
    // nothing to tell the operator every second.
    int err = 0;
    ReplaceFile(LocalName(LastFileName()), bytes.data(), bytes.size(), err);
}

bool TSetupFiles::RestoreLast() {
    const QString path = LastFileName();
    // A missing file is no fault: nothing is shown.
    if (!QFileInfo::exists(path)) return false;
    std::unique_ptr<TZyGen4SetupOpen> setup;
    QString failure;
    try {
        setup = std::make_unique<TZyGen4SetupOpen>(LocalName(path));
        // A file read to its end that is incomplete gives its own message; a read that throws
        // gives the exception's.
        if (!setup->Complete()) failure = ShowText(setup->ErrorMessage());
    } catch (const Exception& e) {
        failure = ShowError(e);
    }
    if (!failure.isEmpty()) {
        // Set aside, so the next start neither trips over it nor says it again.
        QFile::remove(DamagedLastFileName());
        const bool moved = QFile::rename(path, DamagedLastFileName());
        // The status label shows one line, so a multi-line reason is joined with "; ".
        failure.replace(QLatin1Char('\n'), QStringLiteral("; "));
        lblSetupFile->setText(
            moved ? tr("Последние настройки не восстановлены: %1. Файл переименован в %2")
                        .arg(failure, QFileInfo(DamagedLastFileName()).fileName())
                  : tr("Последние настройки не восстановлены: %1").arg(failure));
        return false;
    }
    // Unlike OpenSetup there is no TakeFile, no history scope and no ApplyOutputsOption: the title
    // stays, the outputs stay off. An exception from ApplyAndShow leaves this method uncaught.
    ApplyAndShow(*setup);
    lblSetupFile->setText(tr("Восстановлены последние настройки; выходы выключены"));
    return true;
}

QString TSetupFiles::WithSuffix(const QString& fileName) {
    // Case is ignored: "a.ZG4" stays, "a" becomes "a.zg4", "a.zg4.bak" becomes "a.zg4.bak.zg4".
    return fileName.endsWith(kSuffix, Qt::CaseInsensitive) ? fileName : fileName + kSuffix;
}

QString TSetupFiles::AskSaveName(const QString& folder) {
    // The dialog adds the extension itself, so that its question about
    // replacing a file is asked about the file that will be written.
    QFileDialog dialog(window_, tr("Сохранить настройки"), folder, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // setDefaultSuffix takes the suffix without its dot, so ".zg4" is given as "zg4".
    dialog.setDefaultSuffix(kSuffix.mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

bool TSetupFiles::OpenSetup(const QString& fileName) {
    // Made absolute once, so the title, the recent list and FileName all hold the same path
    // whatever the working folder.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    std::unique_ptr<TZyGen4SetupOpen> setup;
    QString failure;
    {
        // The busy cursor ends with this block, before any message box is shown.
        TBusyCursor busy;
        try {
            setup = std::make_unique<TZyGen4SetupOpen>(LocalName(path));
            if (!setup->Complete()) failure = ShowText(setup->ErrorMessage());
        } catch (const Exception& e) {
            failure = ShowError(e);
            // A file that could not be read may have vanished, so the recent list is pruned.
            RecentFiles->DropMissing();
        }
    }
    // Nothing has reached the generator yet: the file is read whole before ApplyAndShow, which
    // makes the open all or nothing.
    if (!failure.isEmpty()) {
        ShowFailure(tr("Не удалось открыть настройки из файла\n%1\n%2")
                        .arg(QDir::toNativeSeparators(path), failure));
        return false;
    }
    {
        TBusyCursor busy;
        // The history steps made while this scope lives are named by the file's name alone.
        const TZyGen4SetupHistory::TFileScope named(History,
                                                    QFileInfo(path).fileName().toStdString());
        ApplyAndShow(*setup);
        // The step of the open keeps the file's modes for outputs that are off.
        if (History) History->ArmCurrent();
    }
    // TakeFile sets fileName_, which ApplyOutputsOption needs for its status text; an exception
    // from ApplyAndShow skips both.
    TakeFile(path);
    ApplyOutputsOption();
    return true;
}

void TSetupFiles::ApplyAndShow(const TZyGen4SetupOpen& setup) {
    // The panels show the set-up also when the cycle after it fails on the
    // link: the model holds it by then.
    try {
        // A throw here still shows the set-up in the panels, and is rethrown so the caller sees
        // the failure.
        setup.ApplyTo(*gen_);
    } catch (...) {
        ShowLoaded(setup);
        throw;
    }
    ShowLoaded(setup);
}

void TSetupFiles::ShowLoaded(const TZyGen4SetupOpen& setup) {
    // Control states are synced before ShowSetup, so each panel then selects the file's mode for
    // its channel, even with the output off.
    for (TframeCh* frame : {frameA_, frameB_}) frame->SyncControlStates();
    frameA_->ShowSetup(setup.Mode(ZGCN_A));
    frameB_->ShowSetup(setup.Mode(ZGCN_B));
}

void TSetupFiles::ApplyOutputsOption() {
    // A null option counts as off; the outputs also stay off while the generator is not active.
    const bool on = outputsOn_ && outputsOn_->Value() && gen_->GetActive();
    const QString name = QFileInfo(fileName_).fileName();
    loadedText_ = on ? tr("Настройки загружены из %1; выходы включены").arg(name)
                     : tr("Настройки загружены из %1; выходы выключены").arg(name);
    if (!on) {
        lblSetupFile->setText(loadedText_);
        return;
    }
    // Switching both on is no change of the operator's: the text is set after.
    const struct TShowLoaded {
        QLabel* label;
        const QString& text;
        ~TShowLoaded() { label->setText(text); }
    } show{lblSetupFile, loadedText_};
    TBusyCursor busy;
    // Both channels change with the cycle held, so Restore sends them in a single cycle.
    TZyGen4AutoUpdateSuspend batch(*gen_, true);
    for (TframeCh* frame : {frameA_, frameB_}) {
        frame->actCh_SetMode->setChecked(true);
        frame->ShowOutputColor();
        frame->ApplyToChannel();
    }
    batch.Restore();
}

bool TSetupFiles::SaveSetup(const QString& fileName) {
    // The suffix is added before the path is made absolute, so the path shown in a failure is the
    // file that was meant.
    const QString path = QFileInfo(WithSuffix(fileName)).absoluteFilePath();
    QString failure;
    {
        TBusyCursor busy;
        // What the panels show goes into the model first; a channel whose
        // output is off keeps it off and tells the mode it would start with.
        TZyGen4ModesCommon start[2] = {ZGMdC_off, ZGMdC_off};
        // The cycle runs only when the panels changed the set-up. For an off channel ApplyWhileOff
        // gives the mode it would start with, which is saved in place of off.
        UpdateIfChanged(*gen_, [this, &start] {
            int i = 0;
            for (TframeCh* frame : {frameA_, frameB_}) {
                frame->ApplyToChannel();
                start[i++] = frame->Channel->Mode() == ZGMdC_off ? frame->ApplyWhileOff()
                                                                 : frame->Channel->Mode();
            }
        });
        try {
            // On failure the message is shown after the busy block and neither the title nor the
            // recent list changes.
            SaveSetupFile(*gen_, LocalName(path), start[0], start[1]);
        } catch (const Exception& e) {
            failure = ShowError(e);
        }
    }
    if (!failure.isEmpty()) {
        ShowFailure(tr("Не удалось сохранить настройки в файл\n%1\n%2")
                        .arg(QDir::toNativeSeparators(path), failure));
        return false;
    }
    TakeFile(path);
    lblSetupFile->setText(tr("Настройки сохранены в %1").arg(QFileInfo(path).fileName()));
    return true;
}

void TSetupFiles::TakeFile(const QString& fileName) {
    fileName_ = fileName;
    window_->setWindowTitle(QStringLiteral("%1 — %2").arg(QFileInfo(fileName).fileName(), title_));
    RecentFiles->Add(LocalName(fileName));
}

void TSetupFiles::ShowFailure(const QString& text) {
    TMessageBox::Show(window_, text, Caption(), miError, mbOK);
}

void TSetupFiles::act_SetupOpenExecute() {
    const QString file = AskFileName(false, QFileInfo(fileName_).absolutePath());
    if (!file.isEmpty()) OpenSetup(file);
}

void TSetupFiles::act_SetupSaveExecute() {
    // Without a file yet Save behaves as Save As.
    if (fileName_.isEmpty()) {
        act_SetupSaveAsExecute();
        return;
    }
    // Run before the panels are read by SaveSetup.
    ValidateFocusedEdit();
    SaveSetup(fileName_);
}

void TSetupFiles::act_SetupSaveAsExecute() {
    ValidateFocusedEdit();
    const QString file =
        AskFileName(true, fileName_.isEmpty() ? QString() : QFileInfo(fileName_).absolutePath());
    if (!file.isEmpty()) SaveSetup(file);
}

void TSetupFiles::miRecentFilesShow() {
    RecentFiles->DropMissing();
    miRecentFiles->clear();
    int n = 0;
    for (const std::string& file : RecentFiles->Files()) {
        const QString path = QFile::decodeName(file.c_str());
        QString text = QDir::toNativeSeparators(path);
        // A "&" in a path is doubled so it is no mnemonic; the number before it is: "&1", "&2"…
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = miRecentFiles->addAction(QStringLiteral("&%1 %2").arg(++n).arg(text));
        item->setStatusTip(tr("Открыть настройки из этого файла"));
        // The menu is cleared and refilled at every showing, so each item's captured path matches
        // its text.
        Bind(item, &QAction::triggered, this, [this, path] { OpenSetup(path); });
    }
    // An empty list shows one disabled item.
    if (n == 0) miRecentFiles->addAction(tr("(нет)"))->setEnabled(false);
}

bool TSetupFiles::eventFilter(QObject* watched, QEvent* event) {
    // Enter and move must both be accepted for the drop to arrive; returning true keeps the window
    // from handling them itself.
    if (watched == window_ && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (CopiesFile(drag)) {
            drag->accept();
            return true;
        }
    } else if (watched == window_ && event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (CopiesFile(drag)) {
            drag->accept();
            return true;
        }
    } else if (watched == window_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // Read before CopiesFile, which looks at the same mime data.
        const QString file = DraggedFile(drop->mimeData());
        if (CopiesFile(drop)) {
            drop->accept();
            // The drop is accepted as a copy before the open runs, whatever the open then does.
            SafeCall([this, file] { OpenSetup(file); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
