/*
 * Sends every exception that escapes Qt's event delivery to one handler, which rethrows it to
 * learn its type and shows it in an error box captioned with the process-wide title. The title and
 * help file live in function-local statics that the static accessors read and write, so they are
 * shared by all callers and exist before any setter runs.
 */
#include "qtbind/ZyApplication.h"

#include <exception>

#include "platform/Exceptions.h"
#include "qtbind/InterfaceText.h"
#include "qtbind/MessageBox.h"

namespace {
QString& TitleRef() {
    static QString title;
    return title;
}
QString& HelpFileRef() {
    static QString helpFile;
    return helpFile;
}
}  // namespace

TZyApplication::TZyApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TZyApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
        return true;
    }
}

QString TZyApplication::Title() {
    return TitleRef();
}
void TZyApplication::SetTitle(const QString& title) {
    TitleRef() = title;
}
QString TZyApplication::HelpFile() {
    return HelpFileRef();
}
void TZyApplication::SetHelpFile(const QString& fileName) {
    HelpFileRef() = fileName;
}

void TZyApplication::HandleException() noexcept {
    try {
        QString text;
        try {
            // Rethrowing the exception being handled lets the catch clauses below sort it; with no
            // exception active this would call std::terminate, which is why callers must be inside
            // a catch block.
            throw;
        } catch (const ELinkLost&) {
            // The window has told the operator already, from the generator's
            // active-state change.
            return;
        } catch (const std::exception& e) {
            text = ShowError(e);
        } catch (...) {
        }
        TMessageBox::Show(QApplication::activeWindow(), text, Title(), miError, mbOK);
    } catch (...) {
        // Nothing sensible is left to do when showing the error itself fails.
    }
}
