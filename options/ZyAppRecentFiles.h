#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"

class TZyAppOptionsRepository;
class TZyAppStrOption;

// The files opened or saved last, newest first, at most kMaxFiles, kept as
// string options "File1" … "File5" in a section of their own. A file that is
// gone drops out of the list. Every change is written to the options file at
// once (so a write failure raises EIniFileException, as any option's Save).
// Paths are kept absolute and in normal form, so one file is listed once.
class TZyAppRecentFiles : public TComponent {
  public:
    static constexpr int kMaxFiles = 5;

    // Registers the options with `rep` (owned by this) and loads them.
    TZyAppRecentFiles(TComponent* owner, TZyAppOptionsRepository& rep, const std::string& section);

    // Newest first, without empty entries.
    std::vector<std::string> Files() const;
    // Puts the file first (moving it up when listed already) and keeps the
    // newest kMaxFiles.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    // Takes out the files that no longer exist; true when one went.
    bool DropMissing();

  private:
    void Store(const std::vector<std::string>& files);

    std::array<TZyAppStrOption*, kMaxFiles> entries_{};
};
