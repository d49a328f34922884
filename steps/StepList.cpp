/*
 * Checks step values against the generator's limits and builds the titles and fault texts of the
 * step list. QuantityOf and Channel map each column to its quantity and its channel letter, and
 * StepValueOk, the titles, the range texts and the fault sentences all share that mapping.
 * TStepList::Check reports the first bad cell. StepFaultMessage builds translatable text with its
 * place taken from Place, while StepFaultTextEnglish assembles its own English from WhereEnglish
 * and RangeOf.
 */
#include "steps/StepList.h"

#include <charconv>
#include <cstdio>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "platform/FileCause.h"

namespace {

enum TQuantity { qDwell, qFreq, qLevel, qPhase };

// Any column that is not dwell, frequency or level counts as a phase.
TQuantity QuantityOf(TStepColumn c) {
    switch (c) {
        case TStepColumn::Dwell:
            return qDwell;
        case TStepColumn::FreqA:
        case TStepColumn::FreqB:
            return qFreq;
        case TStepColumn::LevelA:
        case TStepColumn::LevelB:
            return qLevel;
        default:
            return qPhase;
    }
}

// Columns declared at or before PhaseA are channel A, and every later one is B.
const char* Channel(TStepColumn c) {
    return static_cast<int32_t>(c) <= static_cast<int32_t>(TStepColumn::PhaseA) ? "A" : "B";
}

}  // namespace

double StepLevelToAmplitude(double dB) {
    const double a = TZyGen4::Conv_AdBToAmpl(dB);
    // The converted amplitude is capped at full scale.
    return a > TZyGen4Channel::kMaxAmplitude ? TZyGen4Channel::kMaxAmplitude : a;
}

bool StepValueOk(TStepColumn c, double v) {
    // Each test is written so that NaN fails it.
    switch (QuantityOf(c)) {
        case qDwell:
            // Dwell from 0 to kMaxDwellMs, both ends included.
            return v >= 0.0 && v <= kMaxDwellMs;
        case qFreq:
            return v >= 0.0 && v <= TZyGen4Channel::kMaxFrequency;
        case qLevel: {
            // The level the window takes: its amplitude as Set_sinAmplitude
            // takes it, and never above full scale.
            const double a = TZyGen4::Conv_AdBToAmpl(v);
            // The level must be at most 0 dB, and its converted amplitude must be positive and not
            // above kMaxAmplitude, so a level whose amplitude comes out as 0 is refused.
            return v <= 0.0 && a > 0.0 && a <= TZyGen4Channel::kMaxAmplitude;
        }
        case qPhase:
            // Half-open range: kPhaseLimit itself is refused.
            return v >= 0.0 && v < TZyGen4Channel::kPhaseLimit;
    }
    // Reached only for a quantity outside the switch.
    return false;
}

// Goes row by row, each row from left to right, and returns only the first bad cell, with its row
// and column counted from 1. Empty cells are never faults.
std::optional<TStepFault> TStepList::Check() const {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < kStepColumns; ++c) {
            const auto& cell = rows[r].cells[c];
            const auto column = static_cast<TStepColumn>(c);
            if (!cell || StepValueOk(column, *cell)) continue;
            TStepFault f;
            f.kind = TStepFault::fkRange;
            f.row = r + 1;
            f.column = c + 1;
            f.what = column;
            f.value = StepNumberText(*cell);
            return f;
        }
    return std::nullopt;
}

std::string StepNumberText(double v) {
    // Fixed notation, as a spreadsheet shows it; room for the widest double.
    char buf[512];
    // With a format and no precision, to_chars gives the shortest digits that read back to v; in
    // fixed notation a value like 1e300 needs all of its integer digits.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

double TStepList::DwellAt(std::size_t i) const {
    // Walks back from row i to row 0 and returns the nearest dwell that is given, so an empty
    // dwell inherits the one above it. Rows past the end are skipped, so an index beyond the list
    // takes the last given dwell, and 0 is returned when there is none. Counting down with r-- > 0
    // keeps the unsigned index from wrapping.
    for (std::size_t r = i + 1; r-- > 0;)
        if (r < rows.size() && rows[r][TStepColumn::Dwell]) return *rows[r][TStepColumn::Dwell];
    return 0.0;
}

TText StepColumnTitle(TStepColumn c) {
    switch (QuantityOf(c)) {
        case qDwell:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "Время")};
        case qFreq:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "Частота %1"), {Channel(c)}};
        case qLevel:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "Уровень %1"), {Channel(c)}};
        case qPhase:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "Фаза %1"), {Channel(c)}};
    }
    return {};
}

std::string StepColumnName(TStepColumn c) {
    return StepColumnTitle(c).Russian();
}

std::string StepColumnNameEnglish(TStepColumn c) {
    switch (QuantityOf(c)) {
        case qDwell:
            return "dwell";
        case qFreq:
            return std::string(Channel(c)) + " frequency";
        case qLevel:
            return std::string(Channel(c)) + " level";
        case qPhase:
            return std::string(Channel(c)) + " phase";
    }
    return {};
}

namespace {

// The unit carries its leading space; `range` uses the ellipsis sign, `rangeEnglish` uses "..".
struct TRangeText {
    const char* unitEnglish;
    std::string range;
    std::string rangeEnglish;
};

TRangeText RangeOf(TStepColumn c) {
    // "%.0f" rounds the bound to a whole number for display only.
    char hi[32];
    switch (QuantityOf(c)) {
        case qDwell:
            std::snprintf(hi, sizeof hi, "%.0f", kMaxDwellMs);
            return {" ms", std::string("0…") + hi, std::string("0..") + hi};
        case qFreq:
            std::snprintf(hi, sizeof hi, "%.0f", TZyGen4Channel::kMaxFrequency);
            return {" kHz", std::string("0…") + hi, std::string("0..") + hi};
        case qLevel:
            // A level has only an upper bound.
            return {" dB", "…0", "..0"};
        case qPhase:
            std::snprintf(hi, sizeof hi, "%.0f", TZyGen4Channel::kPhaseLimit);
            return {" deg", std::string("[0…") + hi + ")", std::string("[0..") + hi + ")"};
    }
    return {};
}

// The column's name inside a sentence: "частота A".
TText NameInText(TStepColumn c) {
    switch (QuantityOf(c)) {
        case qDwell:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "время")};
        case qFreq:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "частота %1"), {Channel(c)}};
        case qLevel:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "уровень %1"), {Channel(c)}};
        case qPhase:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "фаза %1"), {Channel(c)}};
    }
    return {};
}

// Where the fault is, for the window: "Строка 3, столбец 2 (частота A)";
// nothing when the fault names no place.
std::optional<TText> Place(const TStepFault& f) {
    // A row or column of 0 means the fault names no such place.
    const TTextArg row = TTextArg::Number(static_cast<double>(f.row));
    const TTextArg column = TTextArg::Number(static_cast<double>(f.column));
    const auto text = [](const char* source, std::vector<TTextArg> args) {
        return TText("StepList", source, std::move(args));
    };
    if (f.what) {
        const TText name = NameInText(*f.what);
        if (f.row && f.column)
            return text(QT_TRANSLATE_NOOP("StepList", "Строка %1, столбец %2 (%3)"),
                        {row, column, name});
        if (f.row) return text(QT_TRANSLATE_NOOP("StepList", "Строка %1 (%2)"), {row, name});
        if (f.column) return text(QT_TRANSLATE_NOOP("StepList", "Столбец %1 (%2)"), {column, name});
        // With a name but neither row nor column, the text starts with a space.
        return text(QT_TRANSLATE_NOOP("StepList", " (%1)"), {name});
    }
    if (f.row && f.column)
        return text(QT_TRANSLATE_NOOP("StepList", "Строка %1, столбец %2"), {row, column});
    if (f.row) return text(QT_TRANSLATE_NOOP("StepList", "Строка %1"), {row});
    if (f.column) return text(QT_TRANSLATE_NOOP("StepList", "Столбец %1"), {column});
    return std::nullopt;
}

// Where the fault is, in zygen4's English: "row 3, column 2 (A frequency)".
std::string WhereEnglish(const TStepFault& f) {
    std::string s;
    if (f.row) s += "row " + std::to_string(f.row);
    if (f.column) {
        if (!s.empty()) s += ", ";
        // With no row in front, "Column" starts the text and is capitalised.
        s += (f.row ? "column " : "Column ") + std::to_string(f.column);
    }
    // A name alone gives " (A frequency)" with a leading space.
    if (f.what) s += " (" + StepColumnNameEnglish(*f.what) + ")";
    return s;
}

}  // namespace

TText StepFaultMessage(const TStepFault& f) {
    // Each sentence comes with the fault's place in front and without it.
    const std::optional<TText> place = Place(f);
    // The place becomes argument %1, so the placed sentences number their own arguments from %2.
    const auto text = [&place](const char* placed, const char* alone, std::vector<TTextArg> args) {
        if (!place) return TText("StepList", alone, std::move(args));
        args.insert(args.begin(), *place);
        return TText("StepList", placed, std::move(args));
    };
    switch (f.kind) {
        case TStepFault::fkNumber:
            return text(QT_TRANSLATE_NOOP("StepList", "%1: «%2» — не число"),
                        QT_TRANSLATE_NOOP("StepList", "«%1» — не число"), {f.value});
        case TStepFault::fkRange: {
            // A range fault without a column falls back to the dwell's range and unit.
            const std::vector<TTextArg> args = {f.value,
                                                RangeOf(f.what.value_or(TStepColumn::Dwell)).range};
            switch (QuantityOf(f.what.value_or(TStepColumn::Dwell))) {
                case qDwell:
                    return text(QT_TRANSLATE_NOOP("StepList", "%1: %2 мс вне диапазона %3"),
                                QT_TRANSLATE_NOOP("StepList", "%1 мс вне диапазона %2"), args);
                case qFreq:
                    return text(QT_TRANSLATE_NOOP("StepList", "%1: %2 кГц вне диапазона %3"),
                                QT_TRANSLATE_NOOP("StepList", "%1 кГц вне диапазона %2"), args);
                case qLevel:
                    return text(QT_TRANSLATE_NOOP("StepList", "%1: %2 дБ вне диапазона %3"),
                                QT_TRANSLATE_NOOP("StepList", "%1 дБ вне диапазона %2"), args);
                case qPhase:
                    return text(QT_TRANSLATE_NOOP("StepList", "%1: %2° вне диапазона %3"),
                                QT_TRANSLATE_NOOP("StepList", "%1° вне диапазона %2"), args);
            }
            return {};
        }
        case TStepFault::fkExtraCell:
            return text(QT_TRANSLATE_NOOP("StepList", "%1: лишняя ячейка «%2»"),
                        QT_TRANSLATE_NOOP("StepList", "лишняя ячейка «%1»"), {f.value});
        case TStepFault::fkHeader:
            return text(QT_TRANSLATE_NOOP("StepList", "%1: неизвестный столбец «%2»"),
                        QT_TRANSLATE_NOOP("StepList", "неизвестный столбец «%1»"), {f.value});
        case TStepFault::fkDuplicate:
            return text(QT_TRANSLATE_NOOP("StepList", "%1: столбец «%2» уже был"),
                        QT_TRANSLATE_NOOP("StepList", "столбец «%1» уже был"), {f.value});
        case TStepFault::fkTooLarge:
            // A nonzero row means the row limit was passed, as FillStepColumn reports it; a zero
            // row means the file itself is too large. Neither sentence shows a place.
            if (f.row)
                return {"StepList",
                        QT_TRANSLATE_NOOP("StepList", "Строк больше %1"),
                        {TTextArg::Number(static_cast<double>(kMaxStepRows))}};
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "Файл слишком велик")};
        case TStepFault::fkRead:
            // The cause is worked out from the fault's path and error code.
            return {"StepList",
                    QT_TRANSLATE_NOOP("StepList", "Не удалось прочитать файл: %1"),
                    {FileCauseMessage(FileCauseOf(f.path, f.err), f.err)}};
        case TStepFault::fkWrite:
            return {"StepList",
                    QT_TRANSLATE_NOOP("StepList", "Не удалось записать файл: %1"),
                    {FileCauseMessage(FileCauseOf(f.path, f.err), f.err)}};
        case TStepFault::fkEmpty:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "В списке нет ни одного шага")};
        case TStepFault::fkNotConnected:
            return {"StepList", QT_TRANSLATE_NOOP("StepList", "Генератор не подключён")};
    }
    // Reached only for a kind outside the switch.
    return {};
}

std::string StepFaultText(const TStepFault& f) {
    return StepFaultMessage(f).Russian();
}

std::string StepFaultTextEnglish(const TStepFault& f) {
    const std::string where = WhereEnglish(f);
    // A fault with no place gives the sentence alone, without ": " in front.
    const std::string at = where.empty() ? std::string() : where + ": ";
    switch (f.kind) {
        case TStepFault::fkNumber:
            return at + "'" + f.value + "' is not a number";
        case TStepFault::fkRange: {
            const TRangeText r = RangeOf(f.what.value_or(TStepColumn::Dwell));
            return at + f.value + r.unitEnglish + " out of range " + r.rangeEnglish;
        }
        case TStepFault::fkExtraCell:
            return at + "extra cell '" + f.value + "'";
        case TStepFault::fkHeader:
            return at + "unknown column '" + f.value + "'";
        case TStepFault::fkDuplicate:
            return at + "column '" + f.value + "' given twice";
        case TStepFault::fkTooLarge:
            // Uses the same rule as the window's text: a nonzero row means the row limit.
            if (f.row) return "more than " + std::to_string(kMaxStepRows) + " rows";
            return "the file is too large";
        case TStepFault::fkRead:
            return "cannot read the file: " + FileCauseEnglish(FileCauseOf(f.path, f.err), f.err);
        case TStepFault::fkWrite:
            return "cannot write the file: " + FileCauseEnglish(FileCauseOf(f.path, f.err), f.err);
        case TStepFault::fkEmpty:
            return "the list has no rows";
        case TStepFault::fkNotConnected:
            return "not connected (set Active=1 first)";
    }
    return {};
}
