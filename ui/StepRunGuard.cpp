/*
 * Lets the step player's events drive the guard. The first played row locks the carrier edits,
 * each row, pause change or end rewrites the status-bar line, and the end unlocks. Locking makes
 * the frequency, phase and level line edits read-only and installs this object as an event filter
 * on each level combo box, whose `eventFilter` swallows the inputs that would open or step the
 * list. The locked widgets and the panels are held through `QPointer`, so those destroyed
 * meanwhile are skipped. `shownText_` lets the guard tell its own status message from another's.
 */
#include "ui/StepRunGuard.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>

#include "steps/StepPlayer.h"
#include "ui/MaskEdit.h"
#include "ui/frameCh.h"

TStepRunGuard::TStepRunGuard(TStepPlayer& player, TframeCh* chA, TframeCh* chB, QStatusBar* bar,
                             QObject* parent)
    : QObject(parent), player_(player), panels_{chA, chB}, bar_(bar) {
    // `locked_` makes only the first row of a run lock. Otherwise every row would unlock and
    // relock the same widgets.
    listeners_.push_back(player_.RowPlayed.Add([this](std::size_t) {
        if (!locked_) LockCarrierEdits(true);
        ShowInStatusBar();
    }));
    listeners_.push_back(player_.PauseChanged.Add([this] { ShowInStatusBar(); }));
    listeners_.push_back(player_.Ended.Add([this] {
        LockCarrierEdits(false);
        ShowInStatusBar();
    }));
    if (bar_)
        connect(bar_, &QStatusBar::messageChanged, this, [this](const QString& text) {
            if (text.isEmpty() && player_.Playing()) ShowInStatusBar();
        });
}

// The subscriptions go first, so no player event reaches a half-destroyed guard, and then the
// edits are freed.
TStepRunGuard::~TStepRunGuard() {
    listeners_.clear();
    LockCarrierEdits(false);
}

// Always undoes the previous lock first, so locking twice never installs the filter twice, and
// unlocking only leaves the edits writable.
void TStepRunGuard::LockCarrierEdits(bool lock) {
    for (const QPointer<QLineEdit>& edit : lockedEdits_)
        if (edit) edit->setReadOnly(false);
    for (const QPointer<QComboBox>& level : lockedLevels_)
        if (level) level->removeEventFilter(this);
    lockedEdits_.clear();
    lockedLevels_.clear();
    locked_ = lock;
    if (!lock) return;
    for (int ch = 0; ch < 2; ++ch) {
        TframeCh* frame = panels_[ch];
        // Channels the player does not drive stay editable.
        if (!frame || !player_.Drives(ch)) continue;
        for (QLineEdit* edit :
             {static_cast<QLineEdit*>(frame->edtFreq), static_cast<QLineEdit*>(frame->edtPhase),
              frame->edtAmpl->lineEdit()}) {
            edit->setReadOnly(true);
            lockedEdits_.emplace_back(edit);
        }
        // The level's list would still set the level: it does not open.
        frame->edtAmpl->installEventFilter(this);
        lockedLevels_.emplace_back(frame->edtAmpl);
    }
}

// Mouse presses, double clicks, wheel turns and the keys that step or open a combo box are
// consumed; other events pass on.
bool TStepRunGuard::eventFilter(QObject* watched, QEvent* event) {
    // Only the level lists of the locked panels are watched.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End ||
                key == Qt::Key_F4 || key == Qt::Key_Space)
                return true;
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void TStepRunGuard::ShowInStatusBar() {
    if (!bar_) return;
    if (!player_.Playing()) {
        // Clears the line only while it still shows the guard's own text, so another message
        // stays.
        if (!shownText_.isEmpty() && bar_->currentMessage() == shownText_) bar_->clearMessage();
        shownText_.clear();
        return;
    }
    const QString row = QString::number(player_.Row() + 1);
    const QString rows = QString::number(player_.List().rows.size());
    const QString text = player_.Paused()
                             ? tr("Список шагов на паузе: строка %1 из %2").arg(row, rows)
                             : tr("Воспроизводится список шагов: строка %1 из %2").arg(row, rows);
    // A hint shown meanwhile (a control under the mouse) stays until the
    // row changes.
    if (text == shownText_ && !bar_->currentMessage().isEmpty()) return;
    shownText_ = text;
    bar_->showMessage(text);
}
