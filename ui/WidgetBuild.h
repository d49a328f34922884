#pragma once

#include <QObject>
#include <QString>
#include <utility>

#include "qtbind/ZyApplication.h"

class QAction;
class QWidget;

// Helpers every window builds itself with.

// Creates a widget, layout or action with its object name, typed once:
// `btnOK = NewNamed<QPushButton>("btnOK", QStringLiteral("OK"), parent);`.
template <class T, class... Args>
T* NewNamed(const char* name, Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Connects a Qt signal to a handler that must not let an exception out.
template <class Sender, class Signal, class F>
void Bind(Sender* sender, Signal signal, QObject* context, F f) {
    QObject::connect(sender, signal, context, [f] { SafeCall(f); });
}

// An action of `window`, named, with its caption and a hint whose part before
// "|" is the tooltip and the part after it the status-bar text. It is added
// to the window, so its shortcut works wherever the window has the focus.
QAction* NewAction(QWidget* window, const char* name, const QString& caption, const QString& hint);

// Makes the label just before a control its buddy, so that a screen reader
// names the control by the label: in a grid the label in the cell to the
// control's left, in a row the label before it. Only controls that take the
// focus by Tab and have no name yet (no accessible name, no label naming
// them, no text of their own) get one; labels that name another control
// stay as they are. A control that hands its focus to another one (a
// compound control) has the label name that one.
void BuddyLabels(QWidget* root);
