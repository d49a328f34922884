/*
 * Creates the monitor window over the link tap and hands it the host's colour source, neighbour
 * window and geometry callbacks.
 */
#include "monitorui/MonitorModule.h"

#include "monitorui/frmMonitor.h"

QWidget* ZyMakeMonitorWindow(TLinkTap& tap, const TMonitorHost& host) {
    auto* window = new TfrmMonitor(tap);
    window->ChannelColor = host.channelColor;
    window->Beside = host.beside;
    window->ReadGeometry = host.readGeometry;
    window->WriteGeometry = host.writeGeometry;
    return window;
}
