/*
 * Routes every message request either to the test handler installed with SetHandler or to a modal
 * QMessageBox, and turns the chosen button into a TMsgResult. The five-argument Show only packs
 * its arguments into a request, so both overloads take the same path. ShowQt swaps an active busy
 * cursor for the arrow while the box waits, and puts it back on every way out.
 */
#include "qtbind/MessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace {
// A function-local static, built on the first call and empty until SetHandler fills it; an empty
// std::function tests false, so Show falls through to ShowQt.
TMessageBox::THandler& Handler() {
    static TMessageBox::THandler handler;
    return handler;
}
}  // namespace

TMsgResult TMessageBox::Show(const TMessageRequest& request) {
    if (Handler()) return Handler()(request);
    return ShowQt(request);
}

TMsgResult TMessageBox::Show(QWidget* owner, const QString& text, const QString& caption,
                             TMsgIcon icon, TMsgButtons buttons) {
    TMessageRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.icon = icon;
    request.buttons = buttons;
    return Show(request);
}

TMessageBox::THandler TMessageBox::SetHandler(THandler handler) {
    // std::exchange hands back the previous handler so a test can put it back afterwards; passing
    // an empty handler brings back the real box.
    return std::exchange(Handler(), std::move(handler));
}

TMsgResult TMessageBox::ShowQt(const TMessageRequest& request) {
    // A question asked in the middle of an update, under the busy cursor,
    // gets the ordinary pointer while it waits for the operator.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // Pushes the arrow only when an override cursor is already active, so the override stack ends
    // at the depth it had before.
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The destructor pops that arrow on every exit from ShowQt, including an exception thrown out
    // of exec.
    struct TRestore {
        bool busy;
        ~TRestore() {
            if (busy) QApplication::restoreOverrideCursor();
        }
    } const restore{busy};
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (request.icon) {
        case miError:
            icon = QMessageBox::Critical;
            break;
        case miWarning:
            icon = QMessageBox::Warning;
            break;
        case miInformation:
            icon = QMessageBox::Information;
            break;
        case miQuestion:
            icon = QMessageBox::Question;
            break;
        // miNone, or any value outside the enum, leaves the box without an icon.
        default:
            break;
    }
    // With a null owner the box has no parent window.
    QMessageBox box(icon, request.caption, request.text, QMessageBox::NoButton, request.owner);
    if (request.buttons == mbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The button texts are looked up in the "TMessageBox" translation context, so the
        // installed catalogue gives them in the interface's language.
        box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("TMessageBox", "Да"));
        box.button(QMessageBox::No)->setText(QCoreApplication::translate("TMessageBox", "Нет"));
        // Enter therefore answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    // Any result other than Yes counts as mrNo; a box with only OK always gives mrOk.
    if (request.buttons == mbYesNo) return result == QMessageBox::Yes ? mrYes : mrNo;
    return mrOk;
}
