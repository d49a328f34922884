/*
 * Serves the start-up benchmark: an application-wide event filter waits for the first paint of any
 * widget in the given window, then queues a report of resident memory and quits the event loop.
 * The filter is a child of the window, so it is destroyed with it.
 */
#include "qtbind/StartupProbe.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// The second field of /proc/self/statm is resident pages, turned into KiB with the page size; 0
// when the file cannot be read or the two fields are not parsed.
long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Watches the paint events of the window and its controls; the report is
// posted, so it runs once the whole window has been painted and flushed.
class TStartupProbe : public QObject {
  public:
    explicit TStartupProbe(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            // Removed at the first matching paint, so only one report is queued and later paints
            // are never looked at.
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so the report runs only when the event loop returns to its queue, after this
            // paint has been handled.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("first_paint rss_kb=%ld\n", ResidentKiB());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        // False lets every event through unchanged; the probe only watches.
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

void InstallStartupProbe(QWidget* window) {
    // Without the variable no filter is made or installed.
    if (!std::getenv("ZY_STARTUP_PROBE")) return;
    QCoreApplication::instance()->installEventFilter(new TStartupProbe(window));
}
