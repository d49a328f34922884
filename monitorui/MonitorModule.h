#pragma once

#include <QColor>
#include <functional>

class QWidget;
class TLinkTap;

// The entry point of the monitor module (zypanel-monitor.so), which zypanel
// loads on the first "Монитор", so that Qt Charts is not loaded before the
// monitor is wanted. Makes the monitor window over `tap` (which must outlive
// it), its plots in the colours `channelColor` gives for channel 0 (A) and 1
// (B); the caller owns the window. The module must stay loaded while the
// window lives.
extern "C" QWidget* ZyMakeMonitorWindow(TLinkTap& tap,
                                        const std::function<QColor(int)>& channelColor);
using TMakeMonitorWindow = decltype(&ZyMakeMonitorWindow);

// The name zypanel resolves in the module.
inline constexpr char kMakeMonitorWindowName[] = "ZyMakeMonitorWindow";
