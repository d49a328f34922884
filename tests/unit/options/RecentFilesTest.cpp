/*
 * Tests the recent-files list that TZyAppRecentFiles keeps in its own section of the options file.
 * It is kept newest first, holds five entries at most, lists each file once however its path is
 * spelled, and drops files that are gone when asked. Each test reopens the repository and list
 * over the same file to check what was stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "options/ZyAppOptionsRepository.h"
#include "options/ZyAppRecentFiles.h"
#include "tests/unit/options/OptionsTestDir.h"

namespace {

using Files = std::vector<std::string>;

class RecentFilesTest : public ::testing::Test {
  protected:
    TOptionsTestDir dir;
    std::unique_ptr<TZyAppOptionsRepository> rep;
    std::unique_ptr<TZyAppRecentFiles> recent;

    void SetUp() override {
        ASSERT_TRUE(dir.Ok());
        Reopen();
    }
    // A fresh repository and list over the same options file, as at the
    // program's next start.
    void Reopen() {
        // The old list goes first, before the repository it was built over is replaced.
        recent.reset();
        rep = std::make_unique<TZyAppOptionsRepository>(nullptr);
        rep->SetFileName(dir.Path("ZyPanel.ini"));
        recent = std::make_unique<TZyAppRecentFiles>(nullptr, *rep, "RecentFiles");
    }
    // Returns the path of s<n>.zg4 in the test folder, creating the file on first use so that it
    // exists for DropMissing; repeated calls give the same path.
    std::string File(int n) {
        const std::string path = dir.Path("s" + std::to_string(n) + ".zg4");
        if (!std::filesystem::exists(path)) TOptionsTestDir::Write(path, "x");
        return path;
    }
};

TEST_F(RecentFilesTest, NewestFirstFiveAtMostEachFileOnceKeptInItsOwnSection) {
    for (int n = 1; n <= 7; ++n) recent->Add(File(n));
    // Seven adds leave five entries: File(1) and File(2), the oldest, fall off the end.
    EXPECT_EQ(recent->Files(), (Files{File(7), File(6), File(5), File(4), File(3)}));

    // Listed already, under another spelling of its path: it moves up.
    recent->Add(dir.Folder() + "/./sub/../s5.zg4");
    EXPECT_EQ(recent->Files(), (Files{File(5), File(7), File(6), File(4), File(3)}));
    recent->Remove(File(6));
    EXPECT_EQ(recent->Files(), (Files{File(5), File(7), File(4), File(3)}));

    Reopen();
    EXPECT_EQ(recent->Files(), (Files{File(5), File(7), File(4), File(3)}));
    EXPECT_EQ(rep->IniReadString("RecentFiles", "File1", "?"), File(5));
    // With four entries left, File5 reads back as an empty value rather than the "?" fallback, so
    // the key is still written, only empty.
    EXPECT_EQ(rep->IniReadString("RecentFiles", "File5", "?"), "");
}

TEST_F(RecentFilesTest, FilesThatAreGoneDropOutForGood) {
    for (int n = 1; n <= 4; ++n) recent->Add(File(n));
    std::filesystem::remove(File(1));
    std::filesystem::remove(File(3));
    // True because two entries went; the second call finds nothing to drop and returns false.
    EXPECT_TRUE(recent->DropMissing());
    EXPECT_EQ(recent->Files(), (Files{File(4), File(2)}));
    EXPECT_FALSE(recent->DropMissing());

    Reopen();
    EXPECT_EQ(recent->Files(), (Files{File(4), File(2)}));
}

}  // namespace
