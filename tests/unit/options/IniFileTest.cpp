/*
 * Checks TIniFile, which reads and edits a settings file in place. Reads go to the file each time
 * unless a TReadBatch is open, and they match section and key names without case and around
 * spaces. Writes change only the lines concerned and keep comments, unknown keys, the BOM, line
 * ends, permissions and symbolic links. On failure a write raises EIniFileException and leaves the
 * old file as it was, with no temporary file. TextToInt and IntToText fix the integer forms. Each
 * test works in its own TOptionsTestDir folder.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "options/IniFile.h"
#include "platform/Exceptions.h"
#include "tests/unit/options/OptionsTestDir.h"

namespace {

using Dir = TOptionsTestDir;

// Turns each LF into the given line end, so one expected text serves both the LF and CRLF runs.
std::string WithEol(std::string text, const std::string& eol) {
    std::string out;
    for (char c : text) out += c == '\n' ? eol : std::string(1, c);
    return out;
}

// A file written by hand: comments, blank lines, keys the program does not
// know, odd spacing and letter case.
const char* const kHandWritten =
    "; ZyPanel options\n"
    "\n"
    "[Common]\n"
    "AutoConnect=1\n"
    "Unknown Key = keep me\n"
    "\n"
    "# the reference clock\n"
    "[gen]\n"
    "  refFreq = 25\n"
    "FreqScale=16\n"
    "\n"
    "; colours of channel A\n"
    "[ChA]\n"
    "OnColor=12632319\n"
    "no equals sign here\n";

TEST(IniFile, WritesKeepEveryOtherLineWithItsLineEnds) {
    // Four runs: LF and CRLF, each with and without a UTF-8 byte order mark.
    for (const std::string eol : {"\n", "\r\n"}) {
        for (const std::string bom : {"", "\xEF\xBB\xBF"}) {
            SCOPED_TRACE(eol == "\n" ? "LF" : "CRLF");
            SCOPED_TRACE(bom.empty() ? "no BOM" : "BOM");
            Dir dir;
            ASSERT_TRUE(dir.Ok());
            const std::string path = dir.Path("ZyPanel.ini");
            Dir::Write(path, bom + WithEol(kHandWritten, eol));

            TIniFile ini(path);
            ini.WriteString("GEN", "RefFreq", "12.5");      // existing key, other spelling
            ini.WriteString("Gen", "UseExtFreq", "1");      // new key, existing section
            ini.WriteString("Common", "AutoConnect", "0");  // existing key
            ini.WriteString("ChB", "OnColor", "16761024");  // new section
            // An existing key keeps its spelling and spacing, with only the value replaced. A new
            // key goes after the section's last key, before the blank line. A new section is
            // appended after a blank line. The BOM, the line ends, comments and the line without
            // "=" all survive.
            EXPECT_EQ(Dir::Read(path), bom + WithEol("; ZyPanel options\n"
                                                     "\n"
                                                     "[Common]\n"
                                                     "AutoConnect=0\n"
                                                     "Unknown Key = keep me\n"
                                                     "\n"
                                                     "# the reference clock\n"
                                                     "[gen]\n"
                                                     "  refFreq = 12.5\n"
                                                     "FreqScale=16\n"
                                                     "UseExtFreq=1\n"
                                                     "\n"
                                                     "; colours of channel A\n"
                                                     "[ChA]\n"
                                                     "OnColor=12632319\n"
                                                     "no equals sign here\n"
                                                     "\n"
                                                     "[ChB]\n"
                                                     "OnColor=16761024\n",
                                                     eol));
            // Names match without case and the value comes back trimmed.
            EXPECT_EQ(ini.ReadString("common", "unknown key", "?"), "keep me");
            EXPECT_EQ(ini.ReadString("Gen", "RefFreq", "?"), "12.5");
        }
    }
}

TEST(IniFile, NewFileAndFileWithoutFinalLineEnd) {
    Dir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.Path("new.ini");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Gen", "RefFreq", "dflt"), "dflt");  // missing file reads empty
    EXPECT_FALSE(std::filesystem::exists(path));                  // and is not created
    ini.WriteInteger("Gen", "FreqScale", 16);
    // A file created from nothing uses LF line ends.
    EXPECT_EQ(Dir::Read(path), "[Gen]\nFreqScale=16\n");

    // The last line has no end: the CRLF the file already uses is added to it before the new key,
    // which also ends in CRLF.
    Dir::Write(path, "[Gen]\r\nFreqScale=16");
    ini.WriteInteger("Gen", "RefFreq", 25);
    EXPECT_EQ(Dir::Read(path), "[Gen]\r\nFreqScale=16\r\nRefFreq=25\r\n");
}

TEST(IniFile, EveryReadSeesTheFileAsItIsNow) {
    Dir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.Path("a.ini");
    // Two objects share one path. Without a batch each read rereads the file, so a write by the
    // other object, a hand edit or a deletion is seen at once.
    TIniFile reader(path), writer(path);
    writer.WriteString("S", "K", "one");
    EXPECT_EQ(reader.ReadString("S", "K", ""), "one");
    Dir::Write(path, "[S]\nK=two\n");
    EXPECT_EQ(reader.ReadString("S", "K", ""), "two");
    std::filesystem::remove(path);
    EXPECT_EQ(reader.ReadString("S", "K", "gone"), "gone");
}

// A batch reads the file once: later changes by others are not seen until it
// ends, its own writes are, and they reach the file at once.
TEST(IniFile, ReadBatchReadsTheFileOnce) {
    Dir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.Path("a.ini");
    Dir::Write(path, "[S]\nK=one\n");
    TIniFile ini(path);
    {
        TIniFile::TReadBatch batch(ini);
        Dir::Write(path, "[S]\nK=two\n");
        // With the batch open, the outside change to K=two is not seen.
        EXPECT_EQ(ini.ReadString("S", "K", ""), "one");
        {
            TIniFile::TReadBatch nested(ini);
            ini.WriteString("S", "L", "own");
        }
        EXPECT_EQ(ini.ReadString("S", "L", ""), "own");
        // The write started from the batch's copy, so it put K=one back over the outside K=two.
        EXPECT_EQ(Dir::Read(path), "[S]\nK=one\nL=own\n");
    }
    Dir::Write(path, "[S]\nK=three\n");
    // Once the batch ends, reads go to the file again.
    EXPECT_EQ(ini.ReadString("S", "K", ""), "three");
}

TEST(IniFile, ReadsMatchNamesWithoutCaseAndTrimSpace) {
    Dir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.Path("a.ini");
    // The file has a key before any section, spaces inside and around brackets, tabs around a key,
    // an empty value and a second block of the same section.
    Dir::Write(path,
               "Orphan=before any section\n"
               " [ Канал ] \n"
               "\tИмя\t=  Значение с пробелами  \n"
               "Empty=\n"
               "[Канал]\n"
               "Later=second block\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Канал", "Имя", "?"), "Значение с пробелами");
    // An empty value exists, so it reads as "" and not as the default.
    EXPECT_EQ(ini.ReadString("Канал", "EMPTY", "?"), "");
    EXPECT_EQ(ini.ReadString("Канал", "Later", "?"), "second block");
    // A key before the first section is found under no section name, not even the empty one.
    EXPECT_EQ(ini.ReadString("", "Orphan", "?"), "?");
    EXPECT_TRUE(ini.ValueExists("Канал", "empty"));
    // Keys from both blocks come back in file order, with their own spelling.
    EXPECT_EQ(ini.ReadSection("Канал"), (std::vector<std::string>{"Имя", "Empty", "Later"}));
}

TEST(IniFile, IntegerTextForms) {
    struct TCase {
        const char* text;
        bool ok;
        int value;
    };
    // A decimal value may have a sign; a hexadecimal one follows $ or 0x/0X and may take a minus.
    // Hexadecimal up to 32 bits wraps to a signed value: $FF000008 is 4 278 190 088, which reads
    // as 4 278 190 088 − 2^32 = −16 777 208. Decimal text outside the int range, fractions, spaces
    // and empty digits are refused.
    const TCase cases[] = {
        {"16", true, 16},
        {"-3", true, -3},
        {"+5", true, 5},
        {"$10", true, 16},
        {"0x10", true, 16},
        {"0X1f", true, 31},
        {"-0x10", true, -16},
        {"$FF000008", true, -16777208},  // a system colour written in hexadecimal
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"$100000000", false, 0},
        {"-$80000001", false, 0},
        {"16.0", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"true", false, 0},
        {"0x", false, 0},
        {"$", false, 0},
        {"-", false, 0},
        {"1 6", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused text must leave the value untouched, which the sentinel 12345 shows.
        int value = 12345;
        EXPECT_EQ(TIniFile::TextToInt(c.text, value), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 12345);
    }
    // IntToText writes decimal, so a value read from hexadecimal is written back in decimal.
    EXPECT_EQ(TIniFile::IntToText(-16777208), "-16777208");
}

TEST(IniFile, EraseSectionKeepsTheCommentOfTheNextSection) {
    Dir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.Path("a.ini");
    Dir::Write(path, kHandWritten);
    TIniFile ini(path);
    EXPECT_TRUE(ini.SectionExists("GEN"));
    // The section is found without case. Erasing it removes the header, both keys and the blank
    // line after them, while the comment above [gen] and the one above [ChA] stay.
    ini.EraseSection("Gen");
    EXPECT_EQ(Dir::Read(path),
              "; ZyPanel options\n"
              "\n"
              "[Common]\n"
              "AutoConnect=1\n"
              "Unknown Key = keep me\n"
              "\n"
              "# the reference clock\n"
              "; colours of channel A\n"
              "[ChA]\n"
              "OnColor=12632319\n"
              "no equals sign here\n");
    EXPECT_FALSE(ini.SectionExists("Gen"));
}

TEST(IniFile, WriteKeepsPermissionsAndSymbolicLinks) {
    Dir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string real = dir.Path("real.ini"), link = dir.Path("link.ini");
    Dir::Write(real, "[S]\nK=1\n");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    std::filesystem::create_symlink(real, link);
    // Writing through the link changes the file it points to and keeps both the link and the
    // file's 0640 mode.
    TIniFile(link).WriteString("S", "K", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Dir::Read(real), "[S]\nK=2\n");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A dangling link: the file it names is created, the link stays.
    const std::string dangling = dir.Path("dangling.ini");
    // The link names a file relative to its own folder, so created.ini appears beside it.
    std::filesystem::create_symlink("created.ini", dangling);
    TIniFile(dangling).WriteString("S", "K", "3");
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(Dir::Read(dir.Path("created.ini")), "[S]\nK=3\n");
}

// Holds the file size limit low, as a full disk would, and restores it.
class TFileSizeLimit {
  public:
    // Only the soft limit is lowered. The old limits are read first so the destructor can put them
    // back, and SIGXFSZ is ignored so a write past the limit fails with an error instead of ending
    // the process.
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of a signal
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    // Restores the limit and then the signal handler, undoing the constructor.
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST(IniFile, FailedWriteLeavesTheOldFileAndRaises) {
    Dir dir;
    ASSERT_TRUE(dir.Ok());
    const std::string old = "; keep\n[Gen]\nRefFreq=25\n";

    struct TCase {
        const char* what;
        std::string file;
        std::function<void()> write;
    };
    const std::string path = dir.Path("ZyPanel.ini");
    Dir::Write(dir.Path("plain"), "x");
    std::filesystem::create_directory(dir.Path("folder.ini"));
    // Builds the default write for cases that give none: set RefFreq in [Gen] of the given file.
    const auto writeTo = [](const std::string& file) {
        return [file] { TIniFile(file).WriteString("Gen", "RefFreq", "12.5"); };
    };
    // A FIFO would block opening it for reading until a writer came; a link
    // loop names no file at all.
    std::filesystem::create_directory(dir.Path("special"));
    ASSERT_EQ(::mkfifo(dir.Path("special/fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop2.ini", dir.Path("special/loop1.ini"));
    std::filesystem::create_symlink("loop1.ini", dir.Path("special/loop2.ini"));
    // Reading either special name must fall back to the defaults without blocking or raising.
    for (const char* special : {"special/fifo.ini", "special/loop1.ini"}) {
        const TIniFile ini(dir.Path(special));
        EXPECT_EQ(ini.ReadString("Gen", "RefFreq", "none"), "none") << special;
        EXPECT_FALSE(ini.SectionExists("Gen")) << special;
    }
    // Each case names a file the write must fail on. The first five are special files, a parent
    // path that is missing or not a folder, and a folder as target. The last three are a full disk
    // and a value or key containing a line break, which would add lines of its own.
    std::vector<TCase> cases = {
        {"FIFO", dir.Path("special/fifo.ini"), {}},
        {"symbolic link loop", dir.Path("special/loop1.ini"), {}},
        {"missing folder", dir.Path("none/ZyPanel.ini"), {}},
        {"folder is a file", dir.Path("plain/ZyPanel.ini"), {}},
        {"target is a folder", dir.Path("folder.ini"), {}},
        {"disk full", path,
         [&] {
             // A four-byte limit is less than the old file, so rewriting it runs into the limit.
             TFileSizeLimit limit(4);
             TIniFile(path).WriteString("Gen", "RefFreq", "12.5");
         }},
        {"line break in a value", path,
         [&] { TIniFile(path).WriteString("Gen", "RefFreq", "1\n[Evil]"); }},
        {"line break in a key", path, [&] { TIniFile(path).WriteString("Gen", "A\nB", "1"); }},
    };
    // Root ignores permissions, so a read-only folder or file only stops others.
    if (::geteuid() != 0) {
        // The mode is restored on both the throwing and the normal path, so later cases can write
        // the file again.
        cases.push_back({"read-only file", path, [&] {
                             ::chmod(path.c_str(), 0444);
                             try {
                                 TIniFile(path).WriteString("Gen", "RefFreq", "12.5");
                             } catch (...) {
                                 ::chmod(path.c_str(), 0644);
                                 throw;
                             }
                             ::chmod(path.c_str(), 0644);
                         }});
        // The folder's mode is restored on both paths as well, for the later cases and the
        // folder's removal.
        cases.push_back({"read-only folder", path, [&] {
                             ::chmod(dir.Folder().c_str(), 0555);
                             try {
                                 TIniFile(path).WriteString("Gen", "RefFreq", "12.5");
                             } catch (...) {
                                 ::chmod(dir.Folder().c_str(), 0755);
                                 throw;
                             }
                             ::chmod(dir.Folder().c_str(), 0755);
                         }});
    }
    for (TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same old text, which must still be there afterwards.
        Dir::Write(path, old);
        if (!c.write) c.write = writeTo(c.file);
        try {
            c.write();
            // Reached only when the write did not throw; the file and folder checks below still
            // run.
            ADD_FAILURE() << "no error raised";
        } catch (const EIniFileException& e) {
            // The message must begin with the fixed sentence and the path of the file named in the
            // case.
            EXPECT_EQ(e.Message().rfind("Не удалось записать файл параметров " + c.file, 0), 0u)
                << e.Message();
            // The window's text: one sentence, the cause (when known) a phrase of its own.
            ASSERT_TRUE(e.Text().has_value());
            EXPECT_EQ(e.Text()->Russian(), e.Message());
            const bool cause = e.Message().find("\nПричина: ") != std::string::npos;
            // The text has two arguments, the second a phrase, exactly when the message carries
            // the "Причина" part.
            EXPECT_EQ(e.Text()->args.size() == 2 && e.Text()->args[1].phrase, cause);
        }
        EXPECT_EQ(Dir::Read(path), old);
        // No temporary file is left behind.
        int entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Folder())) {
            (void)entry;
            ++entries;
        }
        EXPECT_EQ(entries, 4);  // ZyPanel.ini, plain, folder.ini, special
    }
    // The failed writes left the folder, the FIFO and the link loop as they were.
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("folder.ini")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.Path("special/fifo.ini")));
    EXPECT_EQ(std::filesystem::read_symlink(dir.Path("special/loop1.ini")), "loop2.ini");
}

}  // namespace
