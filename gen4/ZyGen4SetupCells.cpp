/*
 * Maps a cell number to its file path below the options folder and creates that folder on demand,
 * reporting a failure with the cause taken from the error code.
 */
#include "gen4/ZyGen4SetupCells.h"

#include <filesystem>
#include <system_error>

#include "platform/Exceptions.h"
#include "platform/FileCause.h"

namespace {

std::filesystem::path CellFolder(const std::string& optionsFolder) {
    return std::filesystem::path(optionsFolder) / "setups";
}

}  // namespace

std::string SetupCellPath(const std::string& optionsFolder, int cell) {
    // Cell 3 below folder opt gives opt/setups/3.zg4. The number is not checked against
    // kSetupCellCount.
    return (CellFolder(optionsFolder) / (std::to_string(cell) + ".zg4")).string();
}

void MakeSetupCellFolder(const std::string& optionsFolder) {
    std::error_code ec;
    // The error_code overload reports a failure in ec instead of throwing, and a folder that
    // already exists is not an error.
    std::filesystem::create_directories(CellFolder(optionsFolder), ec);
    if (ec) {
        const std::string folder = CellFolder(optionsFolder).string();
        throw EInOutError(
            TText("SettingsFile", QT_TRANSLATE_NOOP("SettingsFile", "Не удалось создать папку %1"),
                  {folder}),
            EInOutError::faWrite, folder, FileCauseOf(folder, ec.value()), ec.value());
    }
}
