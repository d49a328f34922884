/*
 * Keeps a newest-first list of file paths in five string options registered with a repository.
 * Each change takes the current list from Files(), edits it as a vector, and Store writes it back
 * slot by slot, blanking the slots past its end.
 */
#include "options/ZyAppRecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "options/ZyAppOptionsRepository.h"

namespace fs = std::filesystem;

namespace {

// Makes the path absolute and lexically normal; when the absolute form cannot be formed, the given
// path is only normalised, so "a/./b/../c" becomes "a/c".
std::string Normal(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return (ec ? fs::path(path) : absolute).lexically_normal().string();
}

}  // namespace

TZyAppRecentFiles::TZyAppRecentFiles(TComponent* owner, TZyAppOptionsRepository& rep,
                                     const std::string& section)
    : TComponent(owner) {
    for (int i = 0; i < kMaxFiles; ++i) {
        // Loaded at once, so Files() reflects the options file right after construction.
        entries_[i] = rep.AddAppStrOption(this, section, "File" + std::to_string(i + 1), "");
        entries_[i]->Load();
    }
}

std::vector<std::string> TZyAppRecentFiles::Files() const {
    std::vector<std::string> files;
    for (const TZyAppStrOption* entry : entries_)
        if (!entry->Value().empty()) files.push_back(entry->Value());
    return files;
}

void TZyAppRecentFiles::Add(const std::string& path) {
    const std::string added = Normal(path);
    std::vector<std::string> files = Files();
    // Erasing before inserting at the front moves a listed file up: A, B, C plus B gives B, A, C.
    std::erase(files, added);
    files.insert(files.begin(), added);
    Store(files);
}

void TZyAppRecentFiles::Remove(const std::string& path) {
    std::vector<std::string> files = Files();
    // Nothing is written when the path was not listed.
    if (std::erase(files, Normal(path)) == 0) return;
    Store(files);
}

bool TZyAppRecentFiles::DropMissing() {
    std::vector<std::string> files = Files();
    const auto gone = std::erase_if(files, [](const std::string& file) {
        // A file that cannot be looked at just now (a folder we may not
        // read) stays listed; only one that is known to be gone drops out.
        std::error_code ec;
        return fs::status(file, ec).type() == fs::file_type::not_found;
    });
    if (gone == 0) return false;
    Store(files);
    return true;
}

void TZyAppRecentFiles::Store(const std::vector<std::string>& files) {
    // A list longer than kMaxFiles loses its tail here, and every slot is saved, even one whose
    // value is unchanged.
    for (int i = 0; i < kMaxFiles; ++i) {
        entries_[i]->SetValue(i < static_cast<int>(files.size()) ? files[i] : std::string());
        entries_[i]->Save();
    }
}
