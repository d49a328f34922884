#pragma once

#include <string>

// Numbered set-up cells: whole set-ups kept as settings files `setups/N.zg4`
// in the options folder, N from 0 to kSetupCellCount - 1. The SCPI engine
// keeps and recalls them (*SAV, *RCL), the window lists them.
constexpr int kSetupCellCount = 10;

// The file of `cell` below `optionsFolder`.
std::string SetupCellPath(const std::string& optionsFolder, int cell);

// Creates the cells' folder below `optionsFolder` as needed. Throws
// EInOutError naming the cause when it cannot.
void MakeSetupCellFolder(const std::string& optionsFolder);
