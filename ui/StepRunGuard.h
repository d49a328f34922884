#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/Event.h"

class QComboBox;
class QLineEdit;
class QStatusBar;
class TStepPlayer;
class TframeCh;

// While a step list plays, whoever started it (the step list window or a
// remote client), the carrier edits of the channels it drives are read-only
// and their level lists do not open, so that nothing typed is lost to the
// next row; and the main window's status bar says which row plays (again
// after a hint that took its place has gone). The run's end frees the edits
// and clears the line.
class TStepRunGuard : public QObject {
    Q_OBJECT

  public:
    // The panels and the status bar may go before the guard; the player
    // must outlive it.
    TStepRunGuard(TStepPlayer& player, TframeCh* chA, TframeCh* chB, QStatusBar* bar,
                  QObject* parent);
    ~TStepRunGuard() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LockCarrierEdits(bool lock);
    void ShowInStatusBar();

    TStepPlayer& player_;
    QPointer<TframeCh> panels_[2];
    QPointer<QStatusBar> bar_;
    std::vector<TSubscription> listeners_;
    bool locked_ = false;
    std::vector<QPointer<QLineEdit>> lockedEdits_;
    std::vector<QPointer<QComboBox>> lockedLevels_;
    QString shownText_;  // what the status bar was last told
};
