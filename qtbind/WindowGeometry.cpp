/*
 * Keeps a window's normal geometry as the text "x,y,w,h", reads it back strictly, and fits
 * rectangles onto the available screen areas so the window stays reachable. Restore and
 * FitToScreen take the areas from ScreenAreas, which tests can replace through SetScreensHandler;
 * the primary screen comes first. Frame supplies the decoration margins, measured once the window
 * is shown and estimated from the style before, so that the outer frame, not only the client area,
 * is fitted.
 */
#include "qtbind/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

// Empty until SetScreensHandler installs one; while empty, ScreenAreas reads the real screens.
TWindowGeometry::TScreensHandler& ScreensHandler() {
    static TWindowGeometry::TScreensHandler handler;
    return handler;
}

// The primary screen goes first because AvailableClientSize and FitRect's fallback use the front
// area; availableGeometry leaves out panels and taskbars.
std::vector<QRect> RealScreenAreas() {
    std::vector<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(screen->availableGeometry());
    return areas;
}

// A whole number between the separators, white space around it allowed.
std::optional<int> ParseField(std::string_view field) {
    // Spaces and tabs are trimmed; from_chars takes a leading minus but no plus, so " -20 " gives
    // -20 while "+5", "1.5" and "" are refused.
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end || field.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string TWindowGeometry::Text(const QWidget& window) {
    // normalGeometry gives the restored rectangle even while the window is maximized or minimized.
    const QRect r = window.normalGeometry();
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ',' + std::to_string(r.width()) +
           ',' + std::to_string(r.height());
}

std::optional<QRect> TWindowGeometry::Parse(const std::string& text) {
    // Refuses absurd numbers, so the sums in FitRect stay well inside int.
    constexpr int kLimit = 100000;
    int values[4] = {};
    std::string_view rest(text);
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = rest.find(',');
        // The first three fields must be followed by a comma and the fourth by none: "1,2,3" fails
        // at the third field, "1,2,3,4,5" at the fourth.
        if ((comma == std::string_view::npos) != (i == 3)) return std::nullopt;
        const auto value = ParseField(rest.substr(0, comma));
        if (!value || std::abs(*value) > kLimit) return std::nullopt;
        values[i] = *value;
        if (i < 3) rest.remove_prefix(comma + 1);
    }
    // The position may be negative, as on a screen left of the primary one, but the size must be
    // positive.
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

QRect TWindowGeometry::FitRect(const QRect& client, const QMargins& frame,
                               const std::vector<QRect>& areas) {
    if (areas.empty()) return client;
    const QRect outer = client.marginsAdded(frame);
    QRect area = areas.front();
    long long best = 0;
    // Takes the area the outer rectangle overlaps most; ties keep the earlier area, and no overlap
    // at all keeps the front one.
    for (const QRect& candidate : areas) {
        const QRect common = candidate.intersected(outer);
        const long long overlap = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        if (overlap > best) {
            best = overlap;
            area = candidate;
        }
    }
    // Example: area 1920x1080, frame 5,30,5,5 and client 2000x900 give w = min(2000, 1910) = 1910
    // and h = min(900, 1045) = 900.
    const int w =
        std::max(1, std::min(client.width(), area.width() - frame.left() - frame.right()));
    const int h =
        std::max(1, std::min(client.height(), area.height() - frame.top() - frame.bottom()));
    // Within the area where it fits; else its top left corner stays on it,
    // so the title bar can be reached.
    const int minX = area.x() + frame.left();
    const int minY = area.y() + frame.top();
    // The max keeps maxX at least minX when the window is as wide as the area, so clamp gets a
    // valid range; in the example maxX = area.x + 1920 - 5 - 1910 = area.x + 5 = minX.
    const int maxX = std::max(minX, area.x() + area.width() - frame.right() - w);
    const int maxY = std::max(minY, area.y() + area.height() - frame.bottom() - h);
    return {std::clamp(client.x(), minX, maxX), std::clamp(client.y(), minY, maxY), w, h};
}

QSize TWindowGeometry::AvailableClientSize(const QMargins& frame, const std::vector<QRect>& areas) {
    // With no screens known the size is not bounded.
    if (areas.empty()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QRect& area = areas.front();
    return {std::max(1, area.width() - frame.left() - frame.right()),
            std::max(1, area.height() - frame.top() - frame.bottom())};
}

QMargins TWindowGeometry::Frame(const QWidget& window) {
    if (window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        // Equal rectangles mean no decoration is reported yet, so the style's estimate is used
        // instead.
        if (outer != inner)
            return {inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    }
    // Not drawn yet: a title bar and borders as the style draws them.
    const QStyle* style = window.style();
    // The estimate puts the title bar plus a border on top and one border on each other side.
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return {border, title + border, border, border};
}

bool TWindowGeometry::Restore(QWidget& window, const std::string& text) {
    const std::optional<QRect> stored = Parse(text);
    if (!stored) {
        // Unreadable text still gets the current size brought onto the screen; false tells the
        // caller nothing was restored.
        FitToScreen(window);
        return false;
    }
    QRect r = *stored;
    // The stored size is first held within the window's own minimum and maximum, so the fit works
    // on a size the window can take.
    r.setSize(r.size().expandedTo(window.minimumSize()).boundedTo(window.maximumSize()));
    window.setGeometry(FitRect(r, Frame(window), ScreenAreas()));
    return true;
}

void TWindowGeometry::FitToScreen(QWidget& window) {
    const std::vector<QRect> areas = ScreenAreas();
    if (areas.empty()) return;
    const QMargins frame = Frame(window);
    // A shown or explicitly moved window has a position worth keeping and is fitted whole;
    // otherwise only its size is bounded and the window manager places it.
    if (window.isVisible() || window.testAttribute(Qt::WA_Moved)) {
        const QRect fit = FitRect(window.geometry(), frame, areas);
        // setGeometry is called only on a change, so a fitting window gets no move or resize
        // events.
        if (fit != window.geometry()) window.setGeometry(fit);
        return;
    }
    const QSize size = window.size().boundedTo(AvailableClientSize(frame, areas));
    if (size != window.size()) window.resize(size);
}

std::vector<QRect> TWindowGeometry::ScreenAreas() {
    const TScreensHandler& handler = ScreensHandler();
    return handler ? handler() : RealScreenAreas();
}

TWindowGeometry::TScreensHandler TWindowGeometry::SetScreensHandler(TScreensHandler handler) {
    // Moves the old handler out before installing the new one; an empty handler brings back the
    // real screens.
    TScreensHandler old = std::move(ScreensHandler());
    ScreensHandler() = std::move(handler);
    return old;
}
