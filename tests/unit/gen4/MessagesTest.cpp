// The generator's messages for the window: each is one catalogue text (a
// whole sentence with its values as arguments), a file error's cause a phrase
// of its own, so that the window can show them in its language.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gen4/ZyGen4FileCheck.h"
#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4SetupCells.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "platform/Exceptions.h"
#include "tests/fixtures/FileGenFixture.h"

namespace {

// A text with each catalogue entry in brackets: "[Ошибка…\nПричина: [нет прав доступа]]".
std::string Marked(const TText& t) {
    // Numbers are drawn with a '#' and '.' as the decimal point, so an expected string shows which
    // values came as number arguments: 300 becomes "#300".
    const auto number = [](const TTextArg& a) {
        return "#" + TextNumber(*a.number, a.decimals, '.');
    };
    // Marked is also handed to FillText for nested texts, so a nested entry such as a file error's
    // cause gets its own brackets inside the outer ones.
    return "[" + FillText(t.source, t.args, t.count, number, Marked) + "]";
}

}  // namespace

using Messages = FileGenFixture;

TEST_F(Messages, ErrorsCarryTheirTextForTheWindow) {
    WriteFile(Path("file"), {1, 2, 3});
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string marked;
    };
    // Each case raises exactly one exception. The expected string gives the catalogue entry and
    // its bracketed nesting, not just the final words.
    const Case cases[] = {
        {"open a missing file", [&] { gen->LoadFromFile(Path("missing.zg4")); },
         "[Ошибка при открытии файла\nПричина: [файл или папка не найдены]]"},
        {"open a folder", [&] { gen->LoadFromFile(dir.string()); },
         "[Ошибка при открытии файла\nПричина: [это папка, а не файл]]"},
        {"save into a missing folder", [&] { gen->SaveToFile(Path("none/x.zg4")); },
         "[Ошибка при открытии файла\nПричина: [файл или папка не найдены]]"},
        {"rewrite past the end", [] { TZyGen4FileWriter().RewriteInt(0, 1); },
         "[Ошибка при записи файла настроек]"},
        {"cell folder under a file", [&] { MakeSetupCellFolder(Path("file")); },
         "[Не удалось создать папку " + Path("file") + "/setups]"},
        {"failed command",
         [&] {
             // Connect comes first so that ResetGen's command reaches the driver. FailWrite then
             // fails the very next write.
             Connect();
             driver.FailWrite(driver.WriteCount() + 1);
             gen->ResetGen();
         },
         "[Ошибка при записи команды в FTPort]"},
        {"divider overflow",
         [&] {
             Connect();
             // With auto-update off, the setters run no cycle of their own. The divider fault
             // comes only from WriteReadings.
             gen->SetAutoUpdate(false);
             A().IntModulation()->SetFm(1);
             A().IntModulation()->SetType(ZGAFPms_freq);
             A().IntModulation()->WriteReadings(false);
         },
         "[Переполнение делителя! (> FF80 или > FF00 )]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.raise();
            // This is reached only when raise returned without throwing.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            // Every message must come as a catalogue text, not as a bare string.
            ASSERT_TRUE(e.Text().has_value());
            EXPECT_EQ(Marked(*e.Text()), c.marked);
            // The plain message must match the text's Russian rendering, so older callers of
            // Message() see the same words.
            EXPECT_EQ(e.Text()->Russian(), e.Message());
        }
    }
}

TEST_F(Messages, RefusedFilesAreNamedInOneSentence) {
    const Bytes good = gen->SetupFile().Bytes();
    Bytes version = good;
    // Offset 4 holds the file's version. Setting it to 2 alone makes the version case.
    version[4] = 2;
    struct Case {
        const char* name;
        Bytes bytes;
        std::string marked;
    };
    // The short file keeps 300 of the 517 bytes. The all-zero file of full size fails on its
    // header.
    const Case cases[] = {
        {"short.zg4", Bytes(good.begin(), good.begin() + 300),
         "[Файл настроек повреждён: в нём #300 байт из #517]"},
        {"version.zg4", version, "[Версия файла настроек 2 не поддерживается (нужна 1)]"},
        {"other.zg4", Bytes(good.size(), 0), "[Файл не является файлом настроек генератора]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path(c.name), c.bytes);
        // A refused file makes LoadFromFile return false rather than throw. The reason is kept for
        // LastFileMessage.
        EXPECT_FALSE(gen->LoadFromFile(Path(c.name)));
        EXPECT_EQ(Marked(gen->LastFileMessage()), c.marked);
        EXPECT_EQ(gen->LastFileMessage().Russian(), gen->LastFileError());
    }
}

// The unit belongs to each sentence; the Russian is what the window always said.
TEST(FieldFaultText, EachUnitInItsSentence) {
    using U = TZyGen4FieldFault;
    const struct {
        U::TUnit unit;
        bool list;
        const char* russian;
    } cases[] = {
        {U::uNone, false, "Поле F: 5 вне диапазона 0…1"},
        {U::uHz, false, "Поле F: 5 Гц вне диапазона 0…1"},
        {U::ukHz, false, "Поле F: 5 кГц вне диапазона 0…1"},
        {U::uMHz, false, "Поле F: 5 МГц вне диапазона 0…1"},
        {U::uPercent, false, "Поле F: 5 % вне диапазона 0…1"},
        {U::uDegree, false, "Поле F: 5° вне диапазона 0…1"},
        {U::uMs, false, "Поле F: 5 мс вне диапазона 0…1"},
        {U::uUs, false, "Поле F: 5 мкс вне диапазона 0…1"},
        {U::uNs, false, "Поле F: 5 нс вне диапазона 0…1"},
        {U::uNone, true, "Поле F: 5 вне списка значений 0…1"},
    };
    for (const auto& c : cases) {
        // The list flag switches "вне диапазона" to "вне списка значений". The unit decides only
        // the word after the value, and no word is added for uNone.
        U fault{"F", "5", "0…1", c.list, c.unit};
        EXPECT_EQ(FieldFaultText(fault), c.russian);
        // FieldFaultMessage must render as one catalogue text with no nested entries: a single
        // pair of brackets around the whole Russian sentence.
        EXPECT_EQ(Marked(FieldFaultMessage(fault)), std::string("[") + c.russian + "]");
    }
}
