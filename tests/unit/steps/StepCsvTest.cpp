/*
 * Tests for the step list's CSV handling. ParseStepCsv reads text into a TStepList, or returns a
 * fault holding a kind and the 1-based row and column of the file. ReadStepCsv and WriteStepCsv go
 * through real files in a scratch folder, and FormatStepCsv renders a list in one of three styles.
 * StepValueOk and TStepList::Check apply each column's range. Good inputs are compared whole with
 * lists built by Row and List; a refused input must leave the target list as it was. Fault texts
 * are checked in both Russian and English.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "steps/StepCsv.h"
#include "steps/StepList.h"

namespace {

// No case needs a real NaN cell, so NaN can mark "no value". Row tests it with isnan and leaves
// that optional cell unset.
constexpr double E = std::numeric_limits<double>::quiet_NaN();  // an empty cell

// A row from up to seven values in the list's column order, E for empty.
TStepRow Row(std::vector<double> v) {
    // Position i of v is column i of the list, so Row({E, 2.5}) sets only the second cell and
    // leaves the rest empty.
    TStepRow r;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!std::isnan(v[i])) r.cells[i] = v[i];
    return r;
}

// An empty outer vector gives a list with no rows, equal to TStepList{}.
TStepList List(std::vector<std::vector<double>> rows) {
    TStepList l;
    for (auto& r : rows) l.rows.push_back(Row(r));
    return l;
}

struct TGood {
    const char* name;
    std::string text;
    TStepList want;
};

TEST(StepCsv, GoodFilesGiveTheirRows) {
    // The reordered header maps by name and converts to the list's units: "1,5" under Частота B
    // (МГц) becomes 1500 in column 5, 20 goes to the time column, and 250 Hz under Частота A
    // becomes 0.25. The English header puts B phase before the level, so 0 lands in column 7 and
    // -120 in column 6. Blank lines make no row.
    const TGood cases[] = {
        {"no header, commas", "100,1000,-3,90,2000,-6,180\n",
         List({{100, 1000, -3, 90, 2000, -6, 180}})},
        {"semicolons with decimal commas", "100;1000,5;-3,5;90;;;\n",
         List({{100, 1000.5, -3.5, 90}})},
        {"semicolons with points, short line", "100;1000.5\n", List({{100, 1000.5}})},
        {"Russian header with units, reordered, CRLF, byte-order mark",
         "\xEF\xBB\xBF"
         "Частота B (МГц);Время (мс);Частота A (Гц)\r\n1,5;20;250\r\n",
         List({{20, 0.25, E, E, 1500}})},
        {"English header, units alone, degree sign attached",
         "dwell ms,A kHz,A dB,A°,B phase [deg],b.level\n5,10,0,359.5,0,-120\n",
         List({{5, 10, 0, 359.5, E, -120, 0}})},
        {"empty cells, blank lines, quotes", "\n1,,,\n\n ,\"2.5\" ,, +3e-1\n",
         List({{1}, {E, 2.5, E, 0.3}})},
        {"quoted decimal comma beside semicolons", "\"1,5\";\"2\"\n", List({{1.5, 2}})},
        {"header only", "Время (мс),Фаза B (°)\n", TStepList{}},
        {"empty file", "", TStepList{}},
    };
    for (const TGood& c : cases) {
        SCOPED_TRACE(c.name);
        TStepList got;
        const auto fault = ParseStepCsv(c.text, got);
        // The streamed text is built only when the assertion fails, that is only when fault is
        // set, so *fault is never read from an empty fault.
        ASSERT_FALSE(fault) << StepFaultTextEnglish(*fault);
        EXPECT_EQ(got, c.want);
    }
}

struct TBad {
    const char* name;
    std::string text;
    TStepFault::TKind kind;
    // Rows are counted over every line of the file, header and blank lines included, so the MHz
    // case below reports row 3.
    std::size_t row, column;
};

TEST(StepCsv, BadFilesAreRefusedWithRowAndColumn) {
    // 201 MHz is 201000 kHz, over the 200000 top. "0,1" is 0.1 dB, over the 0 dB full scale. When
    // the file has a header, a column with an empty header cell takes no values, so a 2 under it
    // is an extra cell.
    const TBad cases[] = {
        {"frequency above the top", "100,300000\n", TStepFault::fkRange, 1, 2},
        {"MHz above the top, after a blank line", "Частота A (МГц)\n\n201\n", TStepFault::fkRange,
         3, 1},
        {"phase of a full turn", "1;2;-3;360\n", TStepFault::fkRange, 1, 4},
        {"level above full scale", "1;2;0,1\n", TStepFault::fkRange, 1, 3},
        {"negative dwell", "1\n-1\n", TStepFault::fkRange, 2, 1},
        {"not a number", "1\n1,abc\n", TStepFault::fkNumber, 2, 2},
        {"not a number on the first line", "1;2;x\n", TStepFault::fkNumber, 1, 3},
        {"two points", "1\n1,2.3.4\n", TStepFault::fkNumber, 2, 2},
        {"decimal comma beside commas in quotes", "1\n\"1,5\"\n", TStepFault::fkNumber, 2, 1},
        {"nan", "1\n1,nan\n", TStepFault::fkNumber, 2, 2},
        {"infinity", "1\n1,inf\n", TStepFault::fkNumber, 2, 2},
        {"eight cells", "1,2,-3,4,5,-6,7,8\n", TStepFault::fkExtraCell, 1, 8},
        {"no channel C", "Время,Частота C\n", TStepFault::fkHeader, 1, 2},
        {"frequency in dB", "Время;Частота A (дБ)\n", TStepFault::fkHeader, 1, 2},
        {"dwell with a channel", "A ms\n", TStepFault::fkHeader, 1, 1},
        {"column twice", "Время,Dwell\n", TStepFault::fkDuplicate, 1, 2},
        {"cell under an empty header cell", "A frequency,,B level\n1,2,3\n",
         TStepFault::fkExtraCell, 2, 2},
    };
    for (const TBad& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is seeded with one row so that a partial write before the fault would show in
        // the final comparison.
        TStepList got = List({{7}});
        const auto fault = ParseStepCsv(c.text, got);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind, c.kind);
        EXPECT_EQ(fault->row, c.row);
        EXPECT_EQ(fault->column, c.column);
        EXPECT_EQ(got, List({{7}})) << "a refused file leaves the list as it was";
    }
}

TEST(StepCsv, FaultTextsNameRowColumnAndRange) {
    TStepList got;
    auto fault = ParseStepCsv("100,300000\n", got);
    ASSERT_TRUE(fault);
    EXPECT_EQ(StepFaultText(*fault),
              "Строка 1, столбец 2 (частота A): 300000 кГц вне диапазона 0…200000");
    EXPECT_EQ(StepFaultTextEnglish(*fault),
              "row 1, column 2 (A frequency): 300000 kHz out of range 0..200000");
    // A value in another unit is named in the list's.
    fault = ParseStepCsv("Фаза B (°);Частота B (МГц)\n1;201\n", got);
    ASSERT_TRUE(fault);
    EXPECT_EQ(StepFaultText(*fault),
              "Строка 2, столбец 2 (частота B): 201000 кГц вне диапазона 0…200000");
    fault = ParseStepCsv("1\n1,abc\n", got);
    ASSERT_TRUE(fault);
    EXPECT_EQ(StepFaultText(*fault), "Строка 2, столбец 2 (частота A): «abc» — не число");
}

// The table sets these ranges: frequency 0 to 200000 inclusive, level at most 0 dB (-80 passes,
// -1e6 is refused), phase in [0, 360), and dwell 0 to kMaxDwellMs. NaN is refused in every column
// tried. Level 0 dB maps to amplitude 100.
TEST(StepCsv, ValuesAreCheckedAsTheChannelChecksThem) {
    struct {
        TStepColumn c;
        double v;
        bool ok;
    } cases[] = {
        {TStepColumn::FreqA, 0, true},           {TStepColumn::FreqB, 200000, true},
        {TStepColumn::FreqA, 200000.001, false}, {TStepColumn::FreqA, -0.001, false},
        {TStepColumn::LevelA, 0, true},          {TStepColumn::LevelB, -80, true},
        {TStepColumn::LevelA, 0.001, false},     {TStepColumn::LevelA, -1e6, false},
        {TStepColumn::PhaseB, 0, true},          {TStepColumn::PhaseA, 359.999, true},
        {TStepColumn::PhaseA, 360, false},       {TStepColumn::Dwell, 0, true},
        {TStepColumn::Dwell, kMaxDwellMs, true}, {TStepColumn::Dwell, kMaxDwellMs + 1, false},
        {TStepColumn::FreqA, E, false},          {TStepColumn::LevelA, E, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepValueOk(c.c, c.v), c.ok) << static_cast<int>(c.c) << " " << c.v;
    EXPECT_EQ(StepLevelToAmplitude(0), 100.0);

    // Check reports 1-based places: the 360 in the seventh cell of the second row gives row 2,
    // column 7. DwellAt carries an empty dwell down from the row above, and an empty first dwell
    // reads as 0.
    TStepList l = List({{10, 1000}, {E, E, E, E, E, E, 360}});
    const auto fault = l.Check();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->row, 2u);
    EXPECT_EQ(fault->column, 7u);
    EXPECT_EQ(StepFaultText(*fault), "Строка 2, столбец 7 (фаза B): 360° вне диапазона [0…360)");
    EXPECT_EQ(l.DwellAt(0), 10.0);
    EXPECT_EQ(l.DwellAt(1), 10.0) << "an empty dwell keeps the one above";
    EXPECT_EQ(List({{E, 5}}).DwellAt(0), 0.0);
}

// A scratch folder removed with its files.
struct TScratch {
    std::string dir;
    TScratch() {
        // mkdtemp fills in the XXXXXX of the buffer in place. On failure dir stays empty, which
        // each test asserts against before using it.
        std::string t = (std::filesystem::temp_directory_path() / "zysteps.XXXXXX").string();
        if (::mkdtemp(t.data())) dir = t;
    }
    ~TScratch() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

TEST(StepCsv, HundredThousandRowsWriteAndReadBackInEveryStyle) {
    TStepList l;
    // Only every seventh row has a dwell (0.5*i), so empty cells must survive the round trip. The
    // fractional frequencies and levels test each decimal separator, and fmod keeps the phases
    // below 360.
    for (int i = 0; i < 100000; ++i) {
        TStepRow r;
        r[TStepColumn::Dwell] = i % 7 ? std::optional<double>() : 0.5 * i;
        r[TStepColumn::FreqA] = 0.001 * i + 0.1;
        r[TStepColumn::LevelB] = -i / 3000.0;
        r[TStepColumn::PhaseB] = std::fmod(i * 0.7, 360.0);
        l.rows.push_back(r);
    }
    TScratch scratch;
    ASSERT_FALSE(scratch.dir.empty());
    for (TStepCsvStyle style :
         {TStepCsvStyle::Comma, TStepCsvStyle::Semicolon, TStepCsvStyle::SemicolonDecimalComma}) {
        const std::string path = scratch.dir + "/list.csv";
        ASSERT_FALSE(WriteStepCsv(path, l, style));
        TStepList back;
        const auto fault = ReadStepCsv(path, back);
        ASSERT_FALSE(fault) << StepFaultTextEnglish(*fault);
        // The comparison is exact, so each style must write digits that read back to the same
        // double.
        EXPECT_TRUE(back == l) << static_cast<int>(style);
    }
    // The header is always the full seven Russian titles with units. In this style 1.5 is written
    // "1,5" and empty cells stay empty between semicolons.
    EXPECT_EQ(FormatStepCsv(List({{1.5, E, -3}}), TStepCsvStyle::SemicolonDecimalComma),
              "Время (мс);Частота A (кГц);Уровень A (дБ);Фаза A (°);Частота B (кГц);"
              "Уровень B (дБ);Фаза B (°)\n1,5;;-3;;;;\n");
}

TEST(StepCsv, FilesTheSystemRefusesAreNamed) {
    TScratch scratch;
    ASSERT_FALSE(scratch.dir.empty());
    TStepList l;
    // A missing file and a folder given as a file both give fkRead. Writing into an absent folder
    // gives fkWrite. The message starts with a fixed prefix followed by the cause.
    auto fault = ReadStepCsv(scratch.dir + "/missing.csv", l);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, TStepFault::fkRead);
    EXPECT_EQ(StepFaultTextEnglish(*fault).rfind("cannot read the file: ", 0), 0u);
    fault = ReadStepCsv(scratch.dir, l);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, TStepFault::fkRead);
    fault = WriteStepCsv(scratch.dir + "/no/such/folder.csv", l);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, TStepFault::fkWrite);
    EXPECT_EQ(StepFaultText(*fault).rfind("Не удалось записать файл: ", 0), 0u);
}

}  // namespace
