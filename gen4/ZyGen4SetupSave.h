#pragma once

#include <string>

#include "gen4/ZyGen4Types.h"

class TZyGen4;

// Saves the generator's set-up as a settings file, as SaveToFile does (the
// file is replaced in one step; a failure keeps the old one), except that a
// channel whose output is off is stored with the mode it would start with
// (`startA`, `startB`), so that a set-up opened with its outputs held off and
// saved again keeps its modes.
void SaveSetupFile(const TZyGen4& gen, const std::string& FileName, TZyGen4ModesCommon startA,
                   TZyGen4ModesCommon startB);
