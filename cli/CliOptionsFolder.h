#pragma once

#include <string>

// The folder of the program's options as an installed window keeps them:
// $XDG_CONFIG_HOME/ZyPanel, else ~/.config/ZyPanel; "" when neither variable
// names an absolute folder. zygen4 keeps its set-up cells (*SAV, *RCL) there,
// so that the window and zygen4 share them.
std::string ZyPanelOptionsFolder();
