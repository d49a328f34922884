#pragma once

#include <QObject>
#include <QString>

#include "gen4/ZyGen4Types.h"
#include "platform/Component.h"
#include "platform/Event.h"

class QAction;
class QWidget;
class TZyGen4;
class TZyGen4SetupHistory;
struct TZyGen4SetupStep;
class TframeCh;

// The window's undo and redo over the history of set-ups the instrument
// received: "Отменить <what>" (Ctrl+Z) and "Повторить <what>" (Ctrl+Shift+Z,
// Ctrl+Y), each naming the step it takes back or brings again. A step goes
// back into the model and the panels, outputs as they were then, and reaches
// the instrument in one update cycle.
class TSetupUndo : public QObject, public TComponent {
    Q_OBJECT

  public:
    // Adds the actions to `window`; the panels must have their channels.
    TSetupUndo(QWidget* window, TZyGen4* gen, TZyGen4SetupHistory* history, TframeCh* frameA,
               TframeCh* frameB);
    ~TSetupUndo() override;

    void act_UndoExecute();
    void act_RedoExecute();
    // The actions' texts and enabling from the history.
    void UpdateActions();
    // What a step changed, for the actions' texts: "частота канала A",
    // "открыт sweep.zg4", "удалённый клиент". `before` is the step before it.
    static QString StepText(const TZyGen4SetupStep& step, const TZyGen4SetupStep& before);

    QAction* act_Undo = nullptr;
    QAction* act_Redo = nullptr;

  private:
    // Undo (back) or redo; the panels then show the model.
    void Move(bool back);
    void ShowInPanel(TframeCh* frame, TZyGen4ModesCommon armed);

    TZyGen4* gen_;
    TZyGen4SetupHistory* history_;
    TframeCh* frameA_;
    TframeCh* frameB_;
    TSubscription changed_;
};
