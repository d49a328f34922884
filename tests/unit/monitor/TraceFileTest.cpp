/*
 * Checks the text trace format. ParseTrace reads lines of C, D or R transfers with hex bytes, plus
 * an optional REF line, and TraceText writes them back in one canonical form. A failed parse
 * returns a TTraceFault with the kind, line number and a printable quote, which TraceFaultText
 * turns into a message naming the file. ReadTraceFile and ReadTraceStream add checks on what is
 * opened and a byte limit; the tests use a small limit and a temporary folder per process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "monitor/TraceFile.h"

namespace {

namespace fs = std::filesystem;

TEST(TraceFileTest, ReadsWhatItWrites) {
    // The text has a blank line, lower-case hex, a "!" marking a failed transfer and a CRLF line
    // end. The blank line yields no transfer, so the R line becomes index 2.
    const std::string text = "C F0 00 00 00 00 00\nD 01 ff\n\nR 12 34 56 78 !\r\nC FD\n";
    TTrace trace;
    ASSERT_FALSE(ParseTrace(text, trace));
    ASSERT_EQ(trace.transfers.size(), 4u);
    EXPECT_EQ(trace.transfers[1].bytes, (std::vector<uint8_t>{0x01, 0xFF}));
    EXPECT_FALSE(trace.transfers[2].ok);
    EXPECT_DOUBLE_EQ(trace.referenceMHz, 25.0);  // no REF line: the internal reference
    // At 25 MHz no REF line is written, so older readers take the trace as before.
    EXPECT_EQ(TraceText(trace), "C F0 00 00 00 00 00\nD 01 FF\nR 12 34 56 78 !\nC FD\n");
}

TEST(TraceFileTest, TheReferenceLineComesBeforeTheTransfersAndReadsBackExactly) {
    // Values from a whole number to six decimals, at both ends of the range, must come back
    // exactly; hence EXPECT_EQ below rather than a tolerance.
    for (const double mhz : {10.0, 10.000123, 999.999999, 0.000001}) {
        TTrace trace;
        trace.referenceMHz = mhz;
        trace.transfers.push_back({TTraceDriver::tkCommand, {0xE5, 0x14, 0, 0, 0, 0}, true});
        const std::string text = TraceText(trace);
        EXPECT_EQ(text.rfind("REF ", 0), 0u) << text;
        TTrace read;
        ASSERT_FALSE(ParseTrace(text, read)) << text;
        EXPECT_EQ(read.referenceMHz, mhz) << text;
        EXPECT_EQ(read.transfers.size(), 1u);
    }
    TTrace trace;
    // Leading blank lines, tabs, repeated spaces and a CRLF are accepted around REF, and the line
    // is written back as "REF 10 MHz".
    ASSERT_FALSE(ParseTrace("\n  REF\t10  MHz\r\nC F0\n", trace));
    EXPECT_EQ(TraceText(trace), "REF 10 MHz\nC F0\n");
}

TEST(TraceFileTest, ADamagedLineIsNamedByNumberAndQuotedShortAndPrintable) {
    const std::string longLine(200, 'A');
    // Each case gives the text, the fault kind, the 1-based line number with blank lines counted,
    // and the quote. A trailing CR is dropped from the quote. Bytes outside printable ASCII, valid
    // UTF-8 included, become \xHH, and a line over 80 characters is cut to 80 plus "...".
    const struct {
        std::string text;
        TTraceFault::TKind kind;
        int line;
        std::string quote;
    } cases[] = {
        {"C F0\nhello\n", TTraceFault::tfBadLine, 2, "hello"},
        {"X 00\n", TTraceFault::tfBadLine, 1, "X 00"},
        {"C F0 0\n", TTraceFault::tfBadLine, 1, "C F0 0"},
        {"C F0 ! 00\n", TTraceFault::tfBadLine, 1, "C F0 ! 00"},
        {"C\nCF0\n", TTraceFault::tfBadLine, 2, "CF0"},
        {"C F0\n\nC G0\r\n", TTraceFault::tfBadLine, 3, "C G0"},
        {std::string("C F0\n\xFF\x01z\xD0\xB6\x7F\n", 11), TTraceFault::tfBadLine, 2,
         "\\xFF\\x01z\\xD0\\xB6\\x7F"},
        {std::string("C\0F0\n", 5), TTraceFault::tfBadLine, 1, "C\\x00F0"},
        {longLine, TTraceFault::tfBadLine, 1, std::string(80, 'A') + "..."},
        {"C F0\nREF 10 MHz\n", TTraceFault::tfBadReference, 2, "REF 10 MHz"},
        {"REF 10 MHz\nREF 10 MHz\n", TTraceFault::tfBadReference, 2, "REF 10 MHz"},
        {"REF 0 MHz\n", TTraceFault::tfBadReference, 1, "REF 0 MHz"},
        {"REF -10 MHz\n", TTraceFault::tfBadReference, 1, "REF -10 MHz"},
        {"REF nan MHz\n", TTraceFault::tfBadReference, 1, "REF nan MHz"},
        {"REF inf MHz\n", TTraceFault::tfBadReference, 1, "REF inf MHz"},
        {"REF 10\n", TTraceFault::tfBadReference, 1, "REF 10"},
        {"REF 10 kHz\n", TTraceFault::tfBadReference, 1, "REF 10 kHz"},
        {"REF 10,5 MHz\n", TTraceFault::tfBadReference, 1, "REF 10,5 MHz"},
    };
    // A bare "C" is a valid line, so in that case the fault falls on "CF0". A REF line is refused
    // after a transfer, as a second REF, or unless it holds a positive finite number with a
    // decimal point followed by "MHz".
    for (const auto& c : cases) {
        TTrace trace;
        const TTraceFault fault = ParseTrace(c.text, trace);
        EXPECT_EQ(fault.kind, c.kind) << c.quote;
        EXPECT_EQ(fault.line, c.line) << c.quote;
        EXPECT_EQ(fault.quote, c.quote);
    }

    TTrace trace;
    // The message holds the path, the line number and the escaped quote in «».
    const std::string text = TraceFaultText(ParseTrace("C F0\n\x01hello\n", trace), "/tmp/x.trace");
    EXPECT_EQ(text, "Файл трассы /tmp/x.trace, строка 2 не является записью обмена: «\\x01hello»");
}

class TraceFileReadTest : public ::testing::Test {
  protected:
    // The process id keeps separate test runs from sharing a folder; TearDown removes it with
    // everything in it.
    fs::path dir = fs::temp_directory_path() / ("zy-tracefile-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string File(const char* name, const std::string& text) const {
        const std::string path = (dir / name).string();
        // Binary mode writes the text byte for byte.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(TraceFileReadTest, AFileThatIsNoTraceIsRefusedAtOnceNamingIt) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer ever comes
    // 64 newlines are exactly the 64-byte limit passed below. So full.trace is accepted, and
    // big.trace, one byte more, is refused.
    const std::string limitText(64, '\n');
    const struct {
        std::string path;
        TTraceFault::TKind kind;
        const char* message;
    } cases[] = {
        {(dir / "none.trace").string(), TTraceFault::tfMissing, "не найден"},
        {dir.string(), TTraceFault::tfCannotOpen, "это папка, а не файл"},
        {fifo, TTraceFault::tfCannotOpen, "не обычный файл"},
        {"/dev/zero", TTraceFault::tfCannotOpen, "не обычный файл"},
        {File("big.trace", limitText + "\n"), TTraceFault::tfTooLarge, "больше 64 байт"},
        {File("full.trace", limitText), TTraceFault::tfNone, ""},
    };
    // A FIFO with no writer, a folder and /dev/zero must all be refused without reading them.
    for (const auto& c : cases) {
        TTrace trace;
        const TTraceFault fault = ReadTraceFile(c.path, trace, 64);
        EXPECT_EQ(fault.kind, c.kind) << c.path;
        // A file read without fault has no message to check.
        if (!fault) continue;
        const std::string text = TraceFaultText(fault, c.path);
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }

    // 256 << 20 is 268 435 456 bytes, which the message writes as 256 МБ.
    EXPECT_EQ(kMaxTraceBytes, 256u << 20);
    TTraceFault tooLarge;
    tooLarge.kind = TTraceFault::tfTooLarge;
    tooLarge.limit = kMaxTraceBytes;
    EXPECT_EQ(TraceFaultText(tooLarge, "t"), "Файл t больше 256 МБ: это не трасса");

    TTrace trace;

    std::istringstream endless(std::string(100, 'C'));  // what /dev/zero on stdin would be
    // A stream has no size to check first, so it is read until more than the limit has arrived:
    // 100 bytes exceed 64.
    EXPECT_EQ(ReadTraceStream(endless, trace, 64).kind, TTraceFault::tfTooLarge);
    std::istringstream small("C F0\n");
    // A stream under the limit parses as usual.
    EXPECT_FALSE(ReadTraceStream(small, trace, 64));
    EXPECT_EQ(trace.transfers.size(), 1u);
}

}  // namespace
