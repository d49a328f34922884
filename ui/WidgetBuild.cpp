/*
 * Provides two window-building helpers. `NewAction` creates a named action, splits its hint into
 * tooltip and status text, and adds it to the window. `BuddyLabels` collects the controls that
 * labels already name, then walks every grid and left-to-right box layout under `root`, pairing
 * each control with the label just before it when that label is free and the control has no name.
 */
#include "ui/WidgetBuild.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <map>
#include <set>
#include <utility>

QAction* NewAction(QWidget* window, const char* name, const QString& caption, const QString& hint) {
    auto* action = NewNamed<QAction>(name, caption, window);
    // For example, "Open|Opens a file" gives the tooltip "Open" and the status text "Opens a
    // file". A hint without "|" is used whole for both.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    window->addAction(action);
    return action;
}

namespace {

// A control a screen reader would have no name for.
bool Unnamed(const QWidget* w, const std::set<const QWidget*>& labelled) {
    // Controls outside the Tab order are never named. A button with its own text already has a
    // name.
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->accessibleName().isEmpty() || labelled.count(w))
        return false;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return !button || button->text().isEmpty();
}

// The label an item holds, when it is free to name a control; else null.
QLabel* FreeLabel(QLayoutItem* item) {
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label && !label->buddy() && !label->text().isEmpty() ? label : nullptr;
}

}  // namespace

void BuddyLabels(QWidget* root) {
    // Gathered first, so a control a label already names is never given a second label.
    std::set<const QWidget*> labelled;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->buddy()) labelled.insert(label->buddy());
    const auto name = [&](QLabel* label, QWidget* control) {
        // A compound control (a list with a button) is named where its focus goes.
        while (control && control->focusProxy()) control = control->focusProxy();
        if (!label || !control || !Unnamed(control, labelled)) return;
        label->setBuddy(control);
        labelled.insert(control);
    };
    for (QLayout* layout : root->findChildren<QLayout*>()) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            // Keyed by each item's top-left cell; an item spanning several cells is found only
            // from its first one.
            std::map<std::pair<int, int>, QLayoutItem*> cells;
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                cells[{row, column}] = grid->itemAt(i);
            }
            for (const auto& [cell, item] : cells) {
                const auto left = cells.find({cell.first, cell.second - 1});
                if (left != cells.end()) name(FreeLabel(left->second), item->widget());
            }
        } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            // Vertical and right-to-left boxes are skipped, because "before" would not mean the
            // label on the left.
            if (box->direction() != QBoxLayout::LeftToRight) continue;
            for (int i = 1; i < box->count(); ++i)
                name(FreeLabel(box->itemAt(i - 1)), box->itemAt(i)->widget());
        }
    }
}
