#pragma once

#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// Where a top-level window opens and how large, kept in the options file's
// section [Windows] under one key per window as "x,y,w,h": the window's
// normal (not maximised) client rectangle in device-independent pixels, the
// frame the window manager draws around it not included. A window never
// opens larger than the work area of a screen, nor outside every screen: a
// stored place on a screen that has gone, or a text that is no such four
// numbers, is fitted or ignored.
//
// Typical use, with the options repository of the program:
//   TWindowGeometry::Restore(window, rep.IniReadString(TWindowGeometry::kSection,
//                                                      TWindowGeometry::kMainKey, ""));
//   ...
//   rep.IniWriteString(TWindowGeometry::kSection, TWindowGeometry::kMainKey,
//                      TWindowGeometry::Text(window));
class TWindowGeometry {
  public:
    static constexpr char kSection[] = "Windows";
    static constexpr char kMainKey[] = "Main";
    static constexpr char kMonitorKey[] = "Monitor";

    // The text form of the window's normal geometry, "x,y,w,h".
    static std::string Text(const QWidget& window);
    // The rectangle of a text form; none for anything but four whole numbers
    // with a width and height above 0, all within ±100000.
    static std::optional<QRect> Parse(const std::string& text);

    // Places the window as the text says (its size bounded by the window's
    // minimum and maximum size) and fits it into a screen; true when the
    // text was used. Without a usable text the window keeps its size, only
    // bounded by the screen, and the window manager places it.
    static bool Restore(QWidget& window, const std::string& text);
    // Fits the window as it is into a screen: no larger than the screen's
    // work area, and moved into it when it has been placed.
    static void FitToScreen(QWidget& window);

    // A client rectangle moved, and shrunk where it must, so that with its
    // frame it lies within the area it mostly overlaps (the first area when
    // it overlaps none).
    static QRect FitRect(const QRect& client, const QMargins& frame,
                         const std::vector<QRect>& areas);
    // The largest client size whose frame fits the first area (the primary
    // screen's).
    static QSize AvailableClientSize(const QMargins& frame, const std::vector<QRect>& areas);
    // The window's frame as the window manager drew it once the window is
    // shown; before, an estimate from the style's title bar and border.
    static QMargins Frame(const QWidget& window);

    // The work areas of the screens (without panels and docks), the primary
    // screen's first. Tests install screens of their own; an empty handler
    // restores the real ones. Returns the old handler.
    using TScreensHandler = std::function<std::vector<QRect>()>;
    static std::vector<QRect> ScreenAreas();
    static TScreensHandler SetScreensHandler(TScreensHandler handler);
};
