#include "steps/StepList.h"

#include <charconv>
#include <cstdio>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "platform/FileCause.h"

namespace {

enum TQuantity { qDwell, qFreq, qLevel, qPhase };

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

const char* Channel(TStepColumn c) {
    return static_cast<int32_t>(c) <= static_cast<int32_t>(TStepColumn::PhaseA) ? "A" : "B";
}

}  // namespace

double StepLevelToAmplitude(double dB) {
    const double a = TZyGen4::Conv_AdBToAmpl(dB);
    return a > TZyGen4Channel::kMaxAmplitude ? TZyGen4Channel::kMaxAmplitude : a;
}

bool StepValueOk(TStepColumn c, double v) {
    // Each test is written so that NaN fails it.
    switch (QuantityOf(c)) {
        case qDwell:
            return v >= 0.0 && v <= kMaxDwellMs;
        case qFreq:
            return v >= 0.0 && v <= TZyGen4Channel::kMaxFrequency;
        case qLevel: {
            // The level the window takes: its amplitude as Set_sinAmplitude
            // takes it, and never above full scale.
            const double a = TZyGen4::Conv_AdBToAmpl(v);
            return v <= 0.0 && a > 0.0 && a <= TZyGen4Channel::kMaxAmplitude;
        }
        case qPhase:
            return v >= 0.0 && v < TZyGen4Channel::kPhaseLimit;
    }
    return false;
}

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
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

double TStepList::DwellAt(std::size_t i) const {
    for (std::size_t r = i + 1; r-- > 0;)
        if (r < rows.size() && rows[r][TStepColumn::Dwell]) return *rows[r][TStepColumn::Dwell];
    return 0.0;
}

std::string StepColumnName(TStepColumn c) {
    switch (QuantityOf(c)) {
        case qDwell:
            return "Время";
        case qFreq:
            return std::string("Частота ") + Channel(c);
        case qLevel:
            return std::string("Уровень ") + Channel(c);
        case qPhase:
            return std::string("Фаза ") + Channel(c);
    }
    return {};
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

struct TRangeText {
    const char* unit;
    const char* unitEnglish;
    std::string range;
    std::string rangeEnglish;
};

TRangeText RangeOf(TStepColumn c) {
    char hi[32];
    switch (QuantityOf(c)) {
        case qDwell:
            std::snprintf(hi, sizeof hi, "%.0f", kMaxDwellMs);
            return {" мс", " ms", std::string("0…") + hi, std::string("0..") + hi};
        case qFreq:
            std::snprintf(hi, sizeof hi, "%.0f", TZyGen4Channel::kMaxFrequency);
            return {" кГц", " kHz", std::string("0…") + hi, std::string("0..") + hi};
        case qLevel:
            return {" дБ", " dB", "…0", "..0"};
        case qPhase:
            std::snprintf(hi, sizeof hi, "%.0f", TZyGen4Channel::kPhaseLimit);
            return {"°", " deg", std::string("[0…") + hi + ")", std::string("[0..") + hi + ")"};
    }
    return {};
}

// The column's name inside a sentence: "частота A".
std::string NameInText(TStepColumn c) {
    switch (QuantityOf(c)) {
        case qDwell:
            return "время";
        case qFreq:
            return std::string("частота ") + Channel(c);
        case qLevel:
            return std::string("уровень ") + Channel(c);
        case qPhase:
            return std::string("фаза ") + Channel(c);
    }
    return {};
}

std::string Where(const TStepFault& f, bool english) {
    std::string s;
    if (f.row) s += (english ? "row " : "Строка ") + std::to_string(f.row);
    if (f.column) {
        if (!s.empty()) s += ", ";
        s += (english ? (f.row ? "column " : "Column ") : (f.row ? "столбец " : "Столбец ")) +
             std::to_string(f.column);
    }
    if (f.what) s += " (" + (english ? StepColumnNameEnglish(*f.what) : NameInText(*f.what)) + ")";
    return s;
}

}  // namespace

std::string StepFaultText(const TStepFault& f) {
    const std::string where = Where(f, false);
    const std::string at = where.empty() ? std::string() : where + ": ";
    switch (f.kind) {
        case TStepFault::fkNumber:
            return at + "«" + f.value + "» — не число";
        case TStepFault::fkRange: {
            const TRangeText r = RangeOf(f.what.value_or(TStepColumn::Dwell));
            return at + f.value + r.unit + " вне диапазона " + r.range;
        }
        case TStepFault::fkExtraCell:
            return at + "лишняя ячейка «" + f.value + "»";
        case TStepFault::fkHeader:
            return at + "неизвестный столбец «" + f.value + "»";
        case TStepFault::fkDuplicate:
            return at + "столбец «" + f.value + "» уже был";
        case TStepFault::fkTooLarge:
            if (f.row) return "Строк больше " + std::to_string(kMaxStepRows);
            return "Файл слишком велик";
        case TStepFault::fkRead:
            return "Не удалось прочитать файл: " + FileCauseText(FileCauseOf(f.path, f.err), f.err);
        case TStepFault::fkWrite:
            return "Не удалось записать файл: " + FileCauseText(FileCauseOf(f.path, f.err), f.err);
        case TStepFault::fkEmpty:
            return "В списке нет ни одного шага";
        case TStepFault::fkNotConnected:
            return "Генератор не подключён";
    }
    return {};
}

std::string StepFaultTextEnglish(const TStepFault& f) {
    const std::string where = Where(f, true);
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
