#pragma once

#include <QColor>
#include <functional>
#include <string>

class QWidget;
class TLinkTap;

// What the program gives the monitor window: the channels' name colours for
// the plots (channel 0 is A, 1 is B), the window it opens beside, and where
// its geometry is kept ("x,y,w,h", the options file's [Windows] Monitor).
// Each may be left out.
struct TMonitorHost {
    std::function<QColor(int)> channelColor;
    QWidget* beside = nullptr;
    std::function<std::string()> readGeometry;
    std::function<void(const std::string&)> writeGeometry;
};

// The entry point of the monitor module (zypanel-monitor.so), which zypanel
// loads on the first "Монитор", so that Qt Charts is not loaded before the
// monitor is wanted. Makes the monitor window over `tap` (which must outlive
// it); the caller owns the window. The module must stay loaded while the
// window lives.
extern "C" QWidget* ZyMakeMonitorWindow(TLinkTap& tap, const TMonitorHost& host);
using TMakeMonitorWindow = decltype(&ZyMakeMonitorWindow);

// The name zypanel resolves in the module.
inline constexpr char kMakeMonitorWindowName[] = "ZyMakeMonitorWindow";
