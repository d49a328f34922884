#pragma once

class QWidget;

// The start-up benchmark's hook (bench/BenchStartup.cpp). Only when the
// environment variable ZY_STARTUP_PROBE is set: once `window` has been painted
// for the first time, the program prints one line on stdout,
// "first_paint rss_kb=N" (N: its resident memory then, from /proc/self/statm),
// and quits. Without the variable it does nothing at all.
void InstallStartupProbe(QWidget* window);
