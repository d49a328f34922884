/*
 * Turns trace text into a TTrace and back, and a failed read into the operator's message.
 * ReadTraceFile and ReadTraceStream reset the trace, stop gathering once the text passes maxBytes,
 * refuse a longer text with tfTooLarge, and otherwise hand the text to ParseTrace. ParseTrace
 * splits the text into lines and words, taking an optional REF line ahead of the transfer lines,
 * so on a fault the trace holds only what came before. TraceFaultMessage turns the returned fault
 * into translatable text. TraceText writes a trace back in the same line format that ParseTrace
 * reads.
 */
#include "monitor/TraceFile.h"

#include <charconv>
#include <cmath>

#include "monitor/MeaningText.h"
#include "platform/FileCause.h"
#include "platform/ReadFile.h"

namespace {

// The value of one hexadecimal digit in either case, or -1 for any other character, which the
// caller treats as a malformed byte.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The line's words, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) return words;
        // On the last word find_first_of gives npos; min keeps end a real position within the
        // line, so the next search starts at the line's end and finds nothing.
        const std::size_t end = std::min(line.find_first_of(" \t", pos), line.size());
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
}

// Reads a transfer line: a one-letter kind C, D or R, then bytes of exactly two hex digits each,
// then an optional "!" that marks the transfer failed and must come last. For example, "R 12 34 !"
// gives tkRead, bytes 0x12 0x34, ok false, while "R 12 ! 34" and "X 12" are refused. A kind with
// no bytes is accepted. words must not be empty, which ParseTrace ensures.
bool ParseTransfer(const std::vector<std::string_view>& words, TTraceDriver::TTransfer& out) {
    if (words[0].size() != 1) return false;
    switch (words[0][0]) {
        case 'C':
            out.kind = TTraceDriver::tkCommand;
            break;
        case 'D':
            out.kind = TTraceDriver::tkData;
            break;
        case 'R':
            out.kind = TTraceDriver::tkRead;
            break;
        default:
            return false;
    }
    out.bytes.clear();
    out.ok = true;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!out.ok) return false;  // nothing may follow the failure mark
        if (word == "!") {
            out.ok = false;
            continue;
        }
        // A word of any other length, or one with a non-hex character, leaves a half at -1, so
        // "1", "123" and "0G" are all refused.
        const int high = word.size() == 2 ? HexDigit(word[0]) : -1;
        const int low = word.size() == 2 ? HexDigit(word[1]) : -1;
        if (high < 0 || low < 0) return false;
        // "A5" gives 10 << 4 | 5 = 165.
        out.bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return true;
}

// "REF 10 MHz": a finite frequency above zero.
bool ParseReference(const std::vector<std::string_view>& words, double& mhz) {
    if (words.size() != 3 || words[2] != "MHz") return false;
    const std::string_view number = words[1];
    // from_chars must consume the whole word, so "10" passes and "10x" is refused; "inf", "nan",
    // zero and negatives fail the checks that follow.
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), mhz);
    return ec == std::errc() && end == number.data() + number.size() && std::isfinite(mhz) &&
           mhz > 0;
}

// Keeps the first kQuotedChars characters of a line for a fault message. Each byte outside
// printable ASCII becomes \x and two upper-case hex digits, so a tab shows as \x09 and a Cyrillic
// letter as two such pairs. A longer line ends in "...".
std::string Quote(std::string_view line) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string quote;
    const std::size_t shown = std::min(line.size(), TTraceFault::kQuotedChars);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c < 0x7F) {
            quote += static_cast<char>(c);
        } else {
            quote += "\\x";
            quote += kHex[c >> 4];
            quote += kHex[c & 0x0F];
        }
    }
    if (shown < line.size()) quote += "...";
    return quote;
}

// Each fault helper fills only the fields its kind uses; the rest keep their zero defaults.
TTraceFault Fault(TTraceFault::TKind kind) {
    TTraceFault fault;
    fault.kind = kind;
    return fault;
}

TTraceFault LineFault(TTraceFault::TKind kind, int number, std::string_view line) {
    TTraceFault fault = Fault(kind);
    fault.line = number;
    fault.quote = Quote(line);
    return fault;
}

TTraceFault TooLarge(std::size_t limit) {
    TTraceFault fault = Fault(TTraceFault::tfTooLarge);
    fault.limit = limit;
    return fault;
}

// "256 МБ", or the bytes when the limit is not whole megabytes.
}  // namespace

// Lines are numbered from 1, blank ones included. A line ends at "\n" with one trailing "\r"
// removed, so CRLF text reads the same. A REF line is taken once and only before any transfer;
// every other non-blank line must be a transfer. Text that ends in a newline adds no empty last
// line, because the loop stops when pos reaches the end.
TTraceFault ParseTrace(std::string_view text, TTrace& trace) {
    // Starting from defaults means a trace without REF keeps the internal reference.
    trace = TTrace();
    bool referenceSeen = false;
    int number = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        ++number;
        const std::size_t newline = text.find('\n', pos);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(pos, end - pos);
        // end + 1 skips the newline; after a last line without one it lands past the end and stops
        // the loop.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "REF") {
            // referenceSeen refuses a second REF, and the transfers check refuses one after a
            // transfer.
            if (referenceSeen || !trace.transfers.empty() ||
                !ParseReference(words, trace.referenceMHz))
                return LineFault(TTraceFault::tfBadReference, number, line);
            referenceSeen = true;
            continue;
        }
        TTraceDriver::TTransfer t{TTraceDriver::tkCommand, {}, true};
        if (!ParseTransfer(words, t)) return LineFault(TTraceFault::tfBadLine, number, line);
        trace.transfers.push_back(std::move(t));
    }
    // An empty fault is tfNone, which tests false.
    return {};
}

TTraceFault ReadTraceFile(const std::string& path, TTrace& trace, std::size_t maxBytes) {
    trace = TTrace();
    std::string text;
    // One byte past the limit tells a file at the limit from a longer one.
    int err = 0;
    TTraceFault fault;
    // err receives the system's error number for the open and read faults; a missing file needs
    // none.
    switch (ReadRegularFile(path, maxBytes + 1, text, err)) {
        case rdOk:
            break;
        case rdMissing:
            return Fault(TTraceFault::tfMissing);
        case rdCannotOpen:
            fault = Fault(TTraceFault::tfCannotOpen);
            // The cause (a folder, a FIFO or a device, no permission) from
            // the name when the system's answer does not tell.
            fault.err = err;
            return fault;
        case rdReadFailed:
        default:
            fault = Fault(TTraceFault::tfReadFailed);
            fault.err = err;
            return fault;
    }
    // Only a text longer than the limit gets here with maxBytes + 1 bytes. With a 10-byte limit, a
    // 10-byte file is parsed and an 11-byte one is refused.
    if (text.size() > maxBytes) return TooLarge(maxBytes);
    return ParseTrace(text, trace);
}

TTraceFault ReadTraceStream(std::istream& in, TTrace& trace, std::size_t maxBytes) {
    trace = TTrace();
    std::string text;
    char buf[8192];
    // A short last block sets failbit, but gcount still counts its bytes, so they are kept and the
    // next read ends the loop. The text can pass the limit by up to one block before the size
    // check below.
    while (text.size() <= maxBytes && in.read(buf, sizeof buf).gcount() > 0)
        text.append(buf, static_cast<std::size_t>(in.gcount()));
    // Only bad() is a read failure, since eof and fail are how the end of input shows; no errno is
    // recorded here.
    if (in.bad()) return Fault(TTraceFault::tfReadFailed);
    if (text.size() > maxBytes) return TooLarge(maxBytes);
    return ParseTrace(text, trace);
}

// Builds a TText in the "TraceFile" context whose %n arguments are filled later. cause is a lambda
// so that FileCauseOf runs only for the kinds that show a cause.
TText TraceFaultMessage(const TTraceFault& fault, const std::string& fileName) {
    const auto say = [](const char* source, std::vector<TTextArg> args) {
        return TText("TraceFile", source, std::move(args));
    };
    const auto cause = [&] {
        return TTextArg(FileCauseMessage(FileCauseOf(fileName, fault.err), fault.err));
    };
    constexpr std::size_t kMB = std::size_t{1} << 20;
    switch (fault.kind) {
        case TTraceFault::tfNone:
            return {};
        case TTraceFault::tfMissing:
            return say(QT_TRANSLATE_NOOP("TraceFile", "Файл трассы %1 не найден"), {fileName});
        case TTraceFault::tfCannotOpen:
            return say(
                QT_TRANSLATE_NOOP("TraceFile", "Не удалось открыть файл трассы %1\nПричина: %2"),
                {fileName, cause()});
        case TTraceFault::tfTooLarge:
            // A limit that divides by 2^20 is shown in megabytes, so kMaxTraceBytes reads as 256
            // МБ; a limit such as 1000 is shown in bytes.
            if (fault.limit % kMB == 0)
                return say(QT_TRANSLATE_NOOP("TraceFile", "Файл %1 больше %2 МБ: это не трасса"),
                           {fileName, MonitorNumber(static_cast<double>(fault.limit / kMB), 0)});
            return say(QT_TRANSLATE_NOOP("TraceFile", "Файл %1 больше %2 байт: это не трасса"),
                       {fileName, MonitorNumber(static_cast<double>(fault.limit), 0)});
        case TTraceFault::tfBadLine:
            return say(
                QT_TRANSLATE_NOOP("TraceFile",
                                  "Файл трассы %1, строка %2 не является записью обмена: «%3»"),
                {fileName, std::to_string(fault.line), fault.quote});
        case TTraceFault::tfBadReference:
            return say(
                QT_TRANSLATE_NOOP("TraceFile",
                                  "Файл трассы %1, строка %2: опорная частота задаётся одной "
                                  "строкой «REF <МГц> MHz» до первой записи обмена: «%3»"),
                {fileName, std::to_string(fault.line), fault.quote});
        case TTraceFault::tfReadFailed:
        default:
            // A stream's read failure carries err 0, so its message has no cause line.
            if (!fault.err)
                return say(QT_TRANSLATE_NOOP("TraceFile", "Не удалось прочитать файл трассы %1"),
                           {fileName});
            return say(
                QT_TRANSLATE_NOOP("TraceFile", "Не удалось прочитать файл трассы %1\nПричина: %2"),
                {fileName, cause()});
    }
}

std::string TraceFaultText(const TTraceFault& fault, const std::string& fileName) {
    // With no fault, the result is an empty string and no message is built.
    return fault ? MonitorRussian(TraceFaultMessage(fault, fileName)) : std::string();
}

std::string TraceText(const TTrace& trace) {
    std::string text;
    // std::to_chars without a precision writes the shortest text that reads back to the same
    // double, so a REF line written here parses back to an equal value.
    if (trace.referenceMHz != TInstrumentState::kInternalRefMHz) {
        char number[32];
        const auto result = std::to_chars(number, number + sizeof number, trace.referenceMHz);
        text += "REF " + std::string(number, result.ptr) + " MHz\n";
    }
    return text + TraceText(trace.transfers);
}

std::string TraceText(const std::vector<TTraceDriver::TTransfer>& transfers) {
    std::string text;
    // Each transfer goes through FormatLine, one per line, in the form ParseTransfer reads.
    for (const auto& t : transfers) text += TTraceDriver::FormatLine(t) + "\n";
    return text;
}
