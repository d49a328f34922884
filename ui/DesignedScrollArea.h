#pragma once

#include <QScrollArea>

// A scroll area that asks for the whole size of what it shows, so the window
// around it opens at its designed size wherever that fits, and scrolls only
// where the screen is too small for it.
class TDesignedScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const int f = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
    }
};
