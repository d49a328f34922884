/*
 * Reads and writes step lists as delimited text. ParseStepCsv fixes the separator from the first
 * non-blank line and takes that line as an optional header mapping cells to list columns with unit
 * conversion. Each later line is parsed into a row, with every number checked and range-checked.
 * Parsing stops at the first fault and returns a TStepFault carrying the line number and 1-based
 * cell; the caller's list changes only on success. FormatStepCsv writes a fixed header in list
 * order, which HeaderColumn reads back, and ReadStepCsv and WriteStepCsv wrap the file access.
 */
#include "steps/StepCsv.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/ReadFile.h"
#include "platform/ReplaceFile.h"

namespace {

// Trims only spaces and tabs.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The cells of one line; a quoted cell may hold the separator, and "" in it
// stands for one quote.
std::vector<std::string> SplitCells(std::string_view line, char sep) {
    std::vector<std::string> cells;
    std::string cur;
    bool quoted = false;
    // The line a;"x;y";"say ""hi""" gives the cells a, x;y and say "hi". A quote opens only when
    // the cell so far is blank, and an unclosed quote takes in the rest of the line.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            if (ch != '"') {
                cur += ch;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                cur += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (ch == sep) {
            cells.push_back(std::move(cur));
            cur.clear();
        } else if (ch == '"' && Trim(cur).empty()) {
            cur.clear();
            quoted = true;
        } else {
            cur += ch;
        }
    }
    // The last cell is always pushed, so a trailing separator yields a trailing empty cell.
    cells.push_back(std::move(cur));
    return cells;
}

// A number as a cell holds it: a point, or with ";" separators a comma, as the
// decimal separator; a leading "+" is taken. Only finite numbers.
std::optional<double> ParseNumber(std::string_view cell, char sep) {
    std::string s(cell);
    // With ";" separators, "1,5" reads as 1.5. With "," separators a comma can only arrive quoted,
    // and it then fails to parse.
    if (sep == ';')
        for (char& ch : s)
            if (ch == ',') ch = '.';
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars refuses a leading "+", so it is skipped here; "+-3" is refused rather than read
    // with two signs.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return std::nullopt;
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, last, v);
    // Every character must be used, so "12ms" and an empty cell fail. Text such as "inf" parses
    // but is refused as not finite.
    if (ec != std::errc() || end != last || first == last || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string FormatNumber(double v, bool decimalComma) {
    std::string s = StepNumberText(v);
    if (decimalComma)
        for (char& ch : s)
            if (ch == '.') ch = ',';
    return s;
}

// One column of the file: the list column it fills and how its unit converts
// to the list's.
struct TFileColumn {
    bool skip = false;  // an empty header cell: its cells must be empty too
    TStepColumn column = TStepColumn::Dwell;
    // Multiplies into the list's unit unless `divide` is set. Hz has 1000 with divide, so 2500
    // becomes 2.5 kHz; MHz has 1000 without, so 1.5 becomes 1500 kHz.
    double scale = 1.0;
    bool divide = false;  // the value is divided by `scale` (Hz to kHz)
};

enum TQuantity { qNone, qDwell, qFreq, qLevel, qPhase };

struct TUnitWord {
    const char* word;
    TQuantity q;
    double scale;
    bool divide;
};

// Header words, compared after ASCII letters are lowered; the Cyrillic ones
// in both cases.
constexpr TUnitWord kWords[] = {
    {"время", qDwell, 1, false},    {"Время", qDwell, 1, false},  {"dwell", qDwell, 1, false},
    {"time", qDwell, 1, false},     {"частота", qFreq, 1, false}, {"Частота", qFreq, 1, false},
    {"frequency", qFreq, 1, false}, {"freq", qFreq, 1, false},    {"уровень", qLevel, 1, false},
    {"Уровень", qLevel, 1, false},  {"level", qLevel, 1, false},  {"фаза", qPhase, 1, false},
    {"Фаза", qPhase, 1, false},     {"phase", qPhase, 1, false},
};
// A unit word sets both the quantity it implies and its conversion.
constexpr TUnitWord kUnits[] = {
    {"мс", qDwell, 1, false},    {"ms", qDwell, 1, false},    {"гц", qFreq, 1000, true},
    {"Гц", qFreq, 1000, true},   {"hz", qFreq, 1000, true},   {"кгц", qFreq, 1, false},
    {"кГц", qFreq, 1, false},    {"khz", qFreq, 1, false},    {"мгц", qFreq, 1000, false},
    {"МГц", qFreq, 1000, false}, {"mhz", qFreq, 1000, false}, {"дб", qLevel, 1, false},
    {"дБ", qLevel, 1, false},    {"db", qLevel, 1, false},    {"°", qPhase, 1, false},
    {"deg", qPhase, 1, false},   {"град", qPhase, 1, false},
};

// The list column a header cell names, or nothing when it names none.
std::optional<TFileColumn> HeaderColumn(std::string_view cell) {
    // Words are split on spaces, tabs, brackets, commas, slashes, points and underscores. Only
    // ASCII capitals are lowered, which is why both cases of the Cyrillic words are listed.
    std::vector<std::string> words;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(std::move(cur));
        cur.clear();
    };
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char ch = cell[i];
        if (ch == ' ' || ch == '\t' || ch == '(' || ch == ')' || ch == '[' || ch == ']' ||
            ch == ',' || ch == '/' || ch == '.' || ch == '_') {
            flush();
        } else if (cell.substr(i, 2) == "°") {
            // The degree sign is a word of its own, also when written "A°".
            flush();
            // The degree sign is two bytes in UTF-8, hence the extra ++i.
            words.emplace_back("°");
            ++i;
        } else {
            cur += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
        }
    }
    flush();
    TQuantity named = qNone, unit = qNone;
    int channel = -1;  // 0: A, 1: B
    TFileColumn col;
    for (const std::string& w : words) {
        if (w == "a" || w == "а" || w == "А") {  // Latin, then Cyrillic
            // A channel may be named once; a second letter makes the cell name nothing.
            if (channel >= 0) return std::nullopt;
            channel = 0;
            continue;
        }
        if (w == "b" || w == "в" || w == "В") {
            if (channel >= 0) return std::nullopt;
            channel = 1;
            continue;
        }
        bool known = false;
        // The whole table is scanned without stopping, so two quantity words such as "freq
        // frequency" are refused.
        for (const TUnitWord& k : kWords)
            if (w == k.word) {
                if (named != qNone) return std::nullopt;
                named = k.q;
                known = true;
            }
        for (const TUnitWord& k : kUnits)
            if (w == k.word) {
                if (unit != qNone) return std::nullopt;
                unit = k.q;
                col.scale = k.scale;
                col.divide = k.divide;
                known = true;
            }
        if (!known) return std::nullopt;
    }
    // The name word decides the quantity and a unit alone may stand in for it. A unit that
    // disagrees, as in "phase A (ms)", is refused.
    const TQuantity q = named != qNone ? named : unit;
    if (q == qNone || (unit != qNone && unit != q)) return std::nullopt;
    // Dwell must carry no channel letter, and every other quantity needs one.
    if ((q == qDwell) != (channel < 0)) return std::nullopt;
    int index = 0;
    // Dwell is 0, channel A's frequency, level and phase are 1..3, and B's are 4..6; "Уровень B
    // (дБ)" gives 1 + 3 + 1 = 5.
    if (q != qDwell) index = 1 + channel * 3 + (q == qFreq ? 0 : q == qLevel ? 1 : 2);
    col.column = static_cast<TStepColumn>(index);
    return col;
}

TStepFault Fault(TStepFault::TKind kind, std::size_t row, std::size_t column, std::string value,
                 std::optional<TStepColumn> what = std::nullopt) {
    TStepFault f;
    f.kind = kind;
    f.row = row;
    f.column = column;
    f.value = std::move(value);
    f.what = what;
    return f;
}

}  // namespace

std::optional<TStepFault> ParseStepCsv(std::string_view text, TStepList& list) {
    // A spreadsheet may start the file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The size limit is checked after the byte-order mark is removed.
    if (text.size() > kMaxStepCsvBytes) return Fault(TStepFault::fkTooLarge, 0, 0, {});

    TStepList read;
    std::vector<TFileColumn> columns;
    // 0 means no non-blank line has been seen yet, so the next such line decides the separator and
    // the columns.
    char sep = 0;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines are skipped but still counted, so fault line numbers match the file.
        if (Trim(line).empty()) continue;

        if (!sep) {
            // Any semicolon on the first line makes ";" the separator for the whole file.
            sep = line.find(';') != std::string_view::npos ? ';' : ',';
            const std::vector<std::string> cells = SplitCells(line, sep);
            // A header holds no number: a line that mixes them is data with
            // a cell to refuse.
            bool header = false, number = false;
            for (const std::string& c : cells) {
                if (Trim(c).empty()) continue;
                (ParseNumber(Trim(c), sep) ? number : header) = true;
            }
            // A line of only separators is neither header nor number. It falls through to the
            // default columns and becomes an empty row.
            header = header && !number;
            if (header) {
                // Two header cells naming the same list column are refused.
                bool seen[kStepColumns] = {};
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    const std::string_view name = Trim(cells[i]);
                    TFileColumn col;
                    if (name.empty()) {
                        // An empty header cell keeps its position so later cells still line up.
                        col.skip = true;
                    } else {
                        const auto named = HeaderColumn(name);
                        if (!named)
                            return Fault(TStepFault::fkHeader, lineNo, i + 1, std::string(name));
                        col = *named;
                        auto& was = seen[static_cast<std::size_t>(col.column)];
                        if (was)
                            return Fault(TStepFault::fkDuplicate, lineNo, i + 1, std::string(name),
                                         col.column);
                        was = true;
                    }
                    columns.push_back(col);
                }
                continue;
            }
            // Without a header, cells map to the list columns in order, in list units.
            for (std::size_t i = 0; i < kStepColumns; ++i) {
                TFileColumn col;
                col.column = static_cast<TStepColumn>(i);
                columns.push_back(col);
            }
        }

        // The row limit is checked before parsing, so the fault names the first line past the
        // limit.
        if (read.rows.size() >= kMaxStepRows) return Fault(TStepFault::fkTooLarge, lineNo, 0, {});
        const std::vector<std::string> cells = SplitCells(line, sep);
        TStepRow row;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string_view cell = Trim(cells[i]);
            // An empty cell leaves that value of the row unset.
            if (cell.empty()) continue;
            if (i >= columns.size() || columns[i].skip)
                return Fault(TStepFault::fkExtraCell, lineNo, i + 1, std::string(cell));
            const TFileColumn& col = columns[i];
            const auto v = ParseNumber(cell, sep);
            if (!v)
                return Fault(TStepFault::fkNumber, lineNo, i + 1, std::string(cell), col.column);
            // The conversion comes first, so the range check and the fault's value use list units
            // and a decimal point.
            const double value = col.divide ? *v / col.scale : *v * col.scale;
            if (!StepValueOk(col.column, value))
                return Fault(TStepFault::fkRange, lineNo, i + 1, FormatNumber(value, false),
                             col.column);
            row[col.column] = value;
        }
        read.rows.push_back(row);
    }
    // The caller's list is replaced only once every line has parsed.
    list = std::move(read);
    return std::nullopt;
}

// Only SemicolonDecimalComma writes decimal commas. Comma style needs points because the comma
// already separates cells. Unset values are written as empty cells.
std::string FormatStepCsv(const TStepList& list, TStepCsvStyle style) {
    const char sep = style == TStepCsvStyle::Comma ? ',' : ';';
    const bool decimalComma = style == TStepCsvStyle::SemicolonDecimalComma;
    static const char* const kHeader[kStepColumns] = {
        "Время (мс)",      "Частота A (кГц)", "Уровень A (дБ)", "Фаза A (°)",
        "Частота B (кГц)", "Уровень B (дБ)",  "Фаза B (°)"};
    std::string out;
    for (std::size_t c = 0; c < kStepColumns; ++c) {
        if (c) out += sep;
        out += kHeader[c];
    }
    out += '\n';
    for (const TStepRow& row : list.rows) {
        for (std::size_t c = 0; c < kStepColumns; ++c) {
            if (c) out += sep;
            if (row.cells[c]) out += FormatNumber(*row.cells[c], decimalComma);
        }
        out += '\n';
    }
    return out;
}

std::optional<TStepFault> ReadStepCsv(const std::string& path, TStepList& list) {
    std::string data;
    int err = 0;
    // One byte more than the limit tells a file that is too large.
    if (ReadRegularFile(path, kMaxStepCsvBytes + 1, data, err) != rdOk) {
        TStepFault f = Fault(TStepFault::fkRead, 0, 0, {});
        f.path = path;
        f.err = err;
        return f;
    }
    // Refused before parsing, with row 0.
    if (data.size() > kMaxStepCsvBytes) return Fault(TStepFault::fkTooLarge, 0, 0, {});
    return ParseStepCsv(data, list);
}

std::optional<TStepFault> WriteStepCsv(const std::string& path, const TStepList& list,
                                       TStepCsvStyle style) {
    const std::string text = FormatStepCsv(list, style);
    int err = 0;
    // Any ReplaceFile failure turns into a write fault carrying the path and the error code it
    // reported.
    if (ReplaceFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), err) == rfOk)
        return std::nullopt;
    TStepFault f = Fault(TStepFault::fkWrite, 0, 0, {});
    f.path = path;
    f.err = err;
    return f;
}
