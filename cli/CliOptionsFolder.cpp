/*
 * Takes XDG_CONFIG_HOME, else HOME/.config, each only when it begins with '/'; otherwise returns
 * empty.
 */
#include "cli/CliOptionsFolder.h"

#include <cstdlib>

std::string ZyPanelOptionsFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/ZyPanel";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/ZyPanel";
    return {};
}
