/*
 * Checks a settings file's bytes field by field against a table of rules built in the file's
 * layout order: the generator's globals, channel A's record, channel B's record, then the options.
 * CheckSetupFields walks the fields after the header, passes any field whose bytes equal those of
 * a file written from start values, and returns the first field whose value its rule refuses.
 * FieldFaultMessage and the two text functions turn that fault into translatable Russian text or
 * English text. ChangedSetupFields uses the same table to name the fields whose bytes differ
 * between two files. The table must keep the writer's order and sizes, or every later offset
 * shifts.
 */
#include "gen4/ZyGen4FileCheck.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4StartValues.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "gen4/engines/ZyGen4Tuner.h"

namespace {

using TUnit = TZyGen4FieldFault::TUnit;

// Sets each field's size in the file and how its bytes are read; kEnum is read like kInt.
enum TKind { kBool, kInt, kEnum, kDouble };
// Which ends of a range belong to it.
enum TEnds { eClosed, eOpenLow, eOpenHigh };

// One field of the file in layout order: its name below its record, its type
// and what it takes. An enumerator takes the values whose bits `values` has.
struct TRule {
    const char* name;
    TKind kind;
    // lo and hi bound the range only when values is 0; when values is set, only the bit test
    // applies.
    double lo = 0;
    double hi = 0;
    TUnit unit = TUnit::uNone;
    TEnds ends = eClosed;
    uint32_t values = 0;
    bool zeroToo = false;  // 0 is taken besides lo … hi
};

// This is 2^31: AnyInt's closed range −2^31 … 2^31 holds every 32-bit signed value, so such a
// field never fails.
constexpr double kAnyInt = 2147483648.0;

constexpr TRule Bool(const char* name) {
    // values 0b11 sends Bool fields through the bit test, so only 0 and 1 pass and their accepted
    // text reads "0, 1".
    return {name, kBool, 0, 1, TUnit::uNone, eClosed, 0b11};
}
constexpr TRule Enum(const char* name, uint32_t values) {
    return {name, kEnum, 0, 0, TUnit::uNone, eClosed, values};
}
template <typename T>
constexpr TRule Int(const char* name, TRange<T> range, TUnit unit) {
    // The bounds come from the engine's own range constant, converted to double; the unit is the
    // one shown in a fault.
    return {name, kInt, static_cast<double>(range.lo), static_cast<double>(range.hi), unit};
}
constexpr TRule AnyInt(const char* name) {
    return {name, kInt, -kAnyInt, kAnyInt};
}
constexpr TRule Double(const char* name, double lo, double hi, TUnit unit, TEnds ends = eClosed) {
    return {name, kDouble, lo, hi, unit, ends};
}

constexpr uint32_t kThreeValues = 0b111;            // TZyGen4AFPModes, TMathFuncsTypes, ...
constexpr uint32_t kModesA = 0x1FF;                 // ZGMdC_off … ZGMdC_DDSMod
// Clearing bit 5 leaves 0…4 and 6…8.
constexpr uint32_t kModesB = kModesA & ~(1u << 5);  // B cannot take ZGMdC_ExtModulationA12
constexpr uint32_t kKeyingTypes = 0b101;            // no amplitude keying

constexpr double kMaxF = TZyGen4Channel::kMaxFrequency;
constexpr double kPhase = TZyGen4Channel::kPhaseLimit;
using TIM = TZyGen4IntModulation;
using TD = TZyGen4DDSMod;
using TL = TZyGen4LFM;

// The channel record; its mode's values differ between the channels.
std::vector<TRule> ChannelRules(uint32_t modes) {
    // Reorders the arguments so each DDSMod TRange<double> becomes a closed double range.
    const auto dd = [](TRange<double> r, const char* name, TUnit unit) {
        return Double(name, r.lo, r.hi, unit);
    };
    // The order mirrors TZyGen4Channel::WriteDataToFile: the four carrier fields, then Tuner,
    // IntModulation, ExtModulation, LFM and DDSMod, whose own writers must match these blocks.
    // Amplitude's (0, 100] and Phase's [0, 360) are the ranges the channel's setters accept.
    return {
        Enum("Mode", modes),
        Double("Frequency", 0, kMaxF, TUnit::ukHz),
        Double("Amplitude", 0, TZyGen4Channel::kMaxAmplitude, TUnit::uPercent, eOpenLow),
        Double("Phase", 0, kPhase, TUnit::uDegree, eOpenHigh),
        Enum("Tuner.Type", kThreeValues),
        AnyInt("Tuner.Scale"),
        Bool("Tuner.ADCTimerEnabled"),
        Int("Tuner.ADCTimerInterval", TZyGen4Tuner::kADCTimerIntervalRange, TUnit::uMs),
        Enum("IntModulation.Type", kThreeValues),
        Int("IntModulation.Fm", TIM::kFmRange, TUnit::uHz),
        Int("IntModulation.dA", TIM::kdARange, TUnit::uPercent),
        Int("IntModulation.dF", TIM::kdFRange, TUnit::uHz),
        Int("IntModulation.dPh", TIM::kdPhRange, TUnit::uDegree),
        Enum("IntModulation.MathFuncType", kThreeValues),
        Double("IntModulation.CC", 0, 1, TUnit::uNone),
        Enum("ExtModulation.Type", kThreeValues),
        AnyInt("ExtModulation.Scale"),
        Int("LFM.FreqTop", TRange<double>{0, kMaxF}, TUnit::ukHz),
        Int("LFM.Tinc0", TL::kTimeRange, TUnit::uUs),
        Int("LFM.Tinc1", TL::kTimeRange, TUnit::uUs),
        Int("LFM.Tdec0", TL::kTimeRange, TUnit::uUs),
        Int("LFM.Tdec1", TL::kTimeRange, TUnit::uUs),
        Double("DDSMod.F1", 0, kMaxF, TUnit::ukHz),
        Double("DDSMod.F2", 0, kMaxF, TUnit::ukHz),
        Double("DDSMod.F3", 0, kMaxF, TUnit::ukHz),
        Double("DDSMod.F4", 0, kMaxF, TUnit::ukHz),
        dd(TD::kdFRange, "DDSMod.dF", TUnit::uHz),
        dd(TD::kFmRange, "DDSMod.Fm", TUnit::uHz),
        Double("DDSMod.Ph1", 0, kPhase, TUnit::uDegree, eOpenHigh),
        Double("DDSMod.Ph2", 0, kPhase, TUnit::uDegree, eOpenHigh),
        Double("DDSMod.Ph3", 0, kPhase, TUnit::uDegree, eOpenHigh),
        Double("DDSMod.Ph4", 0, kPhase, TUnit::uDegree, eOpenHigh),
        dd(TD::kdPhRange, "DDSMod.dPh", TUnit::uDegree),
        dd(TD::kTimeRange, "DDSMod.T1", TUnit::uNs),
        dd(TD::kTimeRange, "DDSMod.T2", TUnit::uNs),
        dd(TD::kTimeRange, "DDSMod.T3", TUnit::uNs),
        dd(TD::kTimeRange, "DDSMod.T4", TUnit::uNs),
        Enum("DDSMod.Mode", kThreeValues),
        Enum("DDSMod.Type", kKeyingTypes),
        Bool("DDSMod.UseExtTimes"),
        Bool("DDSMod.ContBidiRamp"),
        Int("DDSMod.ReadingsCntMin", TD::kReadingsCntMinRange, TUnit::uNone),
        Double("DDSMod.CC", 0, 1, TUnit::uNone),
        Enum("DDSMod.MathFuncType", kThreeValues),
    };
}

// Every field of the file after its header, with its full name.
struct TNamedRule {
    std::string name;
    TRule rule;
};

std::vector<TNamedRule> FileRules() {
    // FreqScale is built in full because no helper sets zeroToo. It accepts 0 besides
    // kMinFreqScale … kMaxFreqScale, and its accepted text starts with "0, ".
    std::vector<TNamedRule> all = {
        {"UseExtRefFreq", Bool("UseExtRefFreq")},
        {"FreqScale",
         {"FreqScale", kInt, TZyGen4::kMinFreqScale, TZyGen4::kMaxFreqScale, TUnit::uNone, eClosed,
          0, true}},
        // A reference the clock can be made from: above 0, at most the
        // highest clock the instrument runs at.
        {"RefFreq", Double("RefFreq", 0, TZyGen4::kMaxGenFreq, TUnit::uMHz, eOpenLow)},
    };
    // Channel A's record comes first, then channel B's, each name prefixed; only the mode's value
    // set differs between them.
    for (const auto& [prefix, modes] : {std::pair{"ChA.", kModesA}, std::pair{"ChB.", kModesB}})
        for (const TRule& r : ChannelRules(modes)) all.push_back({prefix + std::string(r.name), r});
    // The full name lives in TNamedRule, so the rule's own name is left empty.
    all.push_back({"Options.EnableDuplexIntMod", Bool("")});
    all.push_back({"Options.OverModulationNotify", Bool("")});
    return all;
}

}  // namespace

std::vector<std::string> SetupFieldNames() {
    std::vector<std::string> names;
    // Names come out in file order, the same list that CheckSetupFields and ChangedSetupFields
    // walk.
    for (const TNamedRule& r : FileRules()) names.push_back(r.name);
    return names;
}

namespace {

// Enumerators take the int size.
int SizeOf(TKind kind) {
    switch (kind) {
        case kBool:
            return ZyGen4File::kBoolSize;
        case kDouble:
            return ZyGen4File::kDoubleSize;
        default:
            return ZyGen4File::kIntSize;
    }
}

double ValueAt(const uint8_t* p, TKind kind) {
    uint64_t u = 0;
    // Little-endian: byte i lands at bits 8i. Example: int bytes FF FF FF FF read as −1 through
    // the int32_t cast, and a bool byte of 2 reads as 2, which fails the 0/1 test.
    for (int i = 0; i < SizeOf(kind); ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
    switch (kind) {
        case kBool:
            return static_cast<double>(u);
        case kDouble:
            // The raw bits become the double, so NaN or infinity can come out, and Takes refuses
            // both.
            return std::bit_cast<double>(u);
        default:
            return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(u)));
    }
}

bool Takes(const TRule& r, double v) {
    // For bit-test fields, values outside 0 … 31 are refused before the shift; only bool and
    // integer reads have values set.
    if (r.values != 0) return v >= 0 && v < 32 && (r.values >> static_cast<int>(v) & 1u) != 0;
    if (r.zeroToo && v == 0) return true;
    // Open ends use strict comparison, and NaN fails every comparison, so it is refused.
    const bool low = r.ends == eOpenLow ? v > r.lo : v >= r.lo;
    const bool high = r.ends == eOpenHigh ? v < r.hi : v <= r.hi;
    return low && high;
}

// Whole numbers in full ("300000", not "3e+05"), others in their shortest form.
std::string NumberText(double v) {
    char buf[32];
    // Below 1e15 a whole double fits int64_t exactly, so it prints with all digits, and −0.0
    // prints as 0. Other values use the shortest text that reads back to the same double, such as
    // 0.5 or 1e+300, and 32 bytes hold any such text.
    const auto end = std::trunc(v) == v && std::fabs(v) < 1e15
                         ? std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v)).ptr
                         : std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// "0…4, 6…8" for the bits of `values`.
std::string ListText(uint32_t values, const char* dots) {
    std::string text;
    for (int i = 0; i < 32;) {
        if ((values >> i & 1u) == 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < 32 && (values >> (j + 1) & 1u) != 0) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(i);
        if (j > i) text += (j == i + 1 ? std::string(", ") : std::string(dots)) + std::to_string(j);
        i = j + 1;
    }
    return text;
}

std::string AcceptedText(const TRule& r, const char* dots) {
    if (r.values != 0) return ListText(r.values, dots);
    std::string range = NumberText(r.lo) + dots + NumberText(r.hi);
    // Open ends get interval brackets, so Amplitude gives "(0…100]" and Phase "[0…360)"; closed
    // ranges get none.
    if (r.ends == eOpenLow) range = "(" + range + "]";
    if (r.ends == eOpenHigh) range = "[" + range + ")";
    return r.zeroToo ? "0, " + range : range;
}

// The file of a generator with its start values.
const std::vector<uint8_t>& StartFile() {
    // Built on the first call and kept for later calls.
    static const std::vector<uint8_t> bytes = ZyGen4StartValues().SetupFile().Bytes();
    return bytes;
}

// A unit in zygen4's English, after the number.
const char* UnitEnglish(TUnit unit) {
    switch (unit) {
        case TUnit::uHz:
            return " Hz";
        case TUnit::ukHz:
            return " kHz";
        case TUnit::uMHz:
            return " MHz";
        case TUnit::uPercent:
            return " %";
        case TUnit::uDegree:
            return " deg";
        case TUnit::uMs:
            return " ms";
        case TUnit::uUs:
            return " us";
        case TUnit::uNs:
            return " ns";
        default:
            return "";
    }
}

}  // namespace

std::optional<TZyGen4FieldFault> CheckSetupFields(const std::vector<uint8_t>& file) {
    static const std::vector<TNamedRule> rules = FileRules();
    const std::vector<uint8_t>& start = StartFile();
    // A file of any other size gets no field fault here.
    if (file.size() != start.size()) return std::nullopt;
    // The rules start after the header, and each field's size is added in turn, so the offsets
    // depend on the table's order.
    std::size_t offset = ZyGen4File::kHeaderSize;
    for (const TNamedRule& field : rules) {
        const std::size_t size = static_cast<std::size_t>(SizeOf(field.rule.kind));
        const uint8_t* p = file.data() + offset;
        const double v = ValueAt(p, field.rule.kind);
        // The start-value test comes before the rule, so a start value the rule would refuse still
        // passes.
        const bool asStarted = std::memcmp(p, start.data() + offset, size) == 0;
        offset += size;
        // Only the first refused field is returned, and later fields are not checked.
        if (asStarted || Takes(field.rule, v)) continue;
        TZyGen4FieldFault fault;
        fault.field = field.name;
        fault.value = NumberText(v);
        fault.accepted = AcceptedText(field.rule, "…");
        fault.list = field.rule.values != 0;
        // Lists carry no unit, so their messages and English text show none.
        fault.unit = fault.list ? TUnit::uNone : field.rule.unit;
        return fault;
    }
    return std::nullopt;
}

std::vector<std::string> ChangedSetupFields(const std::vector<uint8_t>& before,
                                            const std::vector<uint8_t>& after) {
    static const std::vector<TNamedRule> rules = FileRules();
    // Files of different size count as changed in every field.
    if (before.size() != after.size()) return SetupFieldNames();
    std::vector<std::string> changed;
    std::size_t offset = 0;
    for (const TNamedRule& field : rules) {
        const std::size_t size = static_cast<std::size_t>(SizeOf(field.rule.kind));
        // Stops at the first field that would run past the end of the buffers.
        if (offset + size > before.size()) break;
        if (std::memcmp(before.data() + offset, after.data() + offset, size) != 0)
            changed.push_back(field.name);
        offset += size;
    }
    return changed;
}

TText FieldFaultMessage(const TZyGen4FieldFault& fault) {
    // The value as the file holds it, in the notation it is written in; the
    // unit is part of each sentence.
    const std::vector<TTextArg> args = {fault.field, fault.value, fault.accepted};
    // %1 is the field name, %2 the value as written and %3 the accepted text. QT_TRANSLATE_NOOP
    // only marks each sentence for translation under the "SettingsFile" context.
    const auto text = [&args](const char* source) { return TText("SettingsFile", source, args); };
    if (fault.list)
        return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 вне списка значений %3"));
    // The unit follows %2 in the sentence, and the degree sign joins the number with no space.
    switch (fault.unit) {
        case TUnit::uHz:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 Гц вне диапазона %3"));
        case TUnit::ukHz:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 кГц вне диапазона %3"));
        case TUnit::uMHz:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 МГц вне диапазона %3"));
        case TUnit::uPercent:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 % вне диапазона %3"));
        case TUnit::uDegree:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2° вне диапазона %3"));
        case TUnit::uMs:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 мс вне диапазона %3"));
        case TUnit::uUs:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 мкс вне диапазона %3"));
        case TUnit::uNs:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 нс вне диапазона %3"));
        default:
            return text(QT_TRANSLATE_NOOP("SettingsFile", "Поле %1: %2 вне диапазона %3"));
    }
}

std::string FieldFaultText(const TZyGen4FieldFault& fault) {
    return FieldFaultMessage(fault).Russian();
}

std::string FieldFaultTextEnglish(const TZyGen4FieldFault& fault) {
    std::string accepted = fault.accepted;
    // Replaces every "…" with "..", so "(0…100]" becomes "(0..100]"; std::string("…").size()
    // counts its UTF-8 bytes.
    for (std::size_t at; (at = accepted.find("…")) != std::string::npos;)
        accepted.replace(at, std::string("…").size(), "..");
    // Example: "field ChA.Amplitude: 150 % out of range (0..100]". A list fault has no unit and
    // reads like "is not one of 0, 1".
    return "field " + fault.field + ": " + fault.value + UnitEnglish(fault.unit) +
           (fault.list ? " is not one of " : " out of range ") + accepted;
}
