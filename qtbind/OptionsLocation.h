#pragma once

#include <QString>

// Where ZyPanel.ini lives. Beside the executable only where the program runs
// as built: its help folder "ZyPanel/" lies beside it (the build tree, or a
// copy of it unpacked into a folder of the user's) and the user may write
// there (and the file, if present, too). An installed program never writes
// into its installation folders, not even as root: its options go to
// $XDG_CONFIG_HOME/ZyPanel/ (default ~/.config/ZyPanel/), created as needed.
QString OptionsFileName(const QString& exeDir);
