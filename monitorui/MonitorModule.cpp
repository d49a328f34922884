#include "monitorui/MonitorModule.h"

#include "monitorui/frmMonitor.h"

QWidget* ZyMakeMonitorWindow(TLinkTap& tap, const std::function<QColor(int)>& channelColor) {
    auto* window = new TfrmMonitor(tap);
    window->ChannelColor = channelColor;
    return window;
}
