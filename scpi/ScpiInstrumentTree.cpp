/*
 * Builds the instrument's SCPI command tree. Each helper registers a header pattern on a TScpiTree
 * with a setter lambda, a query lambda (either may be null) and the property paths the command
 * touches. Setters check their parameters through the argument helpers, convert SCPI units into
 * the model's units and write through the engine. Queries read the live generator, and a range's
 * default comes from the start values. Mode commands work through the engine's armed mode and its
 * remembered source per channel, and LIST commands edit the engine's step lists.
 */
#include "scpi/ScpiInstrumentTree.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4StartValues.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4ExtModulation.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "gen4/engines/ZyGen4Tuner.h"
#include "props/PropertyTable.h"
#include "scpi/ScpiArgs.h"
#include "scpi/ScpiCall.h"
#include "scpi/ScpiEngine.h"
#include "scpi/ScpiError.h"
#include "scpi/ScpiStepList.h"
#include "scpi/ScpiText.h"
#include "steps/StepList.h"

namespace {

// A property path for a call: '@' stands for the channel ("ChA"), '&' for the
// keying step ("DDSMod.F&" → "DDSMod.F2").
std::string PathFor(const std::string& pattern, const TScpiCall& call) {
    // Every marker is replaced, so a pattern without markers such as "RefFreq" comes back
    // unchanged.
    std::string path;
    for (char c : pattern) {
        if (c == '@')
            path += call.ChannelName();
        else if (c == '&')
            path += std::to_string(call.step);
        else
            path += c;
    }
    return path;
}

// Throws std::logic_error rather than a TScpiError, because these paths come from the fixed
// patterns in this file and not from the command's parameters.
const TPropertyDef& Def(const std::string& path) {
    const TPropertyDef* def = TPropertyTable::Instance().Find(path);
    if (!def) throw std::logic_error("no property " + path);
    return *def;
}

// Reads a value by the property's kind: the double member for doubles, 0 or 1 for bools, and the
// integer member for every other kind.
double AsDouble(const TPropertyDef& def, const TPropertyValue& v) {
    if (def.kind == vkDouble) return v.d;
    if (def.kind == vkBool) return v.b ? 1.0 : 0.0;
    return static_cast<double>(v.i);
}

// The model's value for a number already limited to the setting's range.
TPropertyValue FromDouble(const TPropertyDef& def, double x) {
    // Non-double kinds get the nearest integer under the current rounding mode, so in the default
    // mode 2.5 becomes 2 and 3.5 becomes 4.
    TPropertyValue v;
    if (def.kind == vkDouble)
        v.d = x;
    else
        v.i = static_cast<int64_t>(std::nearbyint(x));
    return v;
}

// A numeric setting over a property. The model holds the SCPI value times
// 10^exponent (kHz for Hz: -3).
void Number(TScpiTree& tree, const char* pattern, std::string prop, TScpiUnitKind kind,
            int exponent, double min, double max) {
    // Rebuilt for each call because the default depends on the call's channel and step. The inner
    // lambda captures call by reference, so the range must not outlive the call.
    auto range = [=](const TScpiCall& call) {
        return TScpiRange{min, max, [prop, exponent, &call] {
                              const TPropertyDef& def = Def(PathFor(prop, call));
                              const double model = AsDouble(def, def.get(ZyGen4StartValues()));
                              // Takes a start value back into the SCPI unit. For @.Frequency with
                              // exponent -3, a model value of 1.5 kHz gives 1.5 × 10^3 = 1500 Hz.
                              return ScaleByPow10(model, -exponent);
                          }};
    };
    tree.Add(
        pattern,
        [=](TScpiCall& call) {
            // NumberArg gets the exponent, so x comes back in model units, already limited to the
            // range: "1500 Hz" with exponent -3 gives 1.5.
            const TPropertyDef& def = Def(PathFor(prop, call));
            ExpectParams(call, 1);
            const double x = NumberArg(call, 0, kind, range(call), def.path, exponent);
            call.engine.SetProperty(def, FromDouble(def, x));
        },
        [=](TScpiCall& call) {
            const TPropertyDef& def = Def(PathFor(prop, call));
            double limit;
            // When NumberQueryLimit finds a limit request, it answers from the range. Otherwise
            // the live generator's value is scaled back into the SCPI unit.
            if (NumberQueryLimit(call, range(call), limit)) return FormatScpiNumber(limit);
            return FormatScpiNumber(ScaleByPow10(AsDouble(def, def.get(call.gen)), -exponent));
        },
        {prop});
}

// Takes exactly one boolean parameter, and the query answers "1" or "0" from the live generator.
void Bool(TScpiTree& tree, const char* pattern, std::string prop) {
    tree.Add(
        pattern,
        [=](TScpiCall& call) {
            const TPropertyDef& def = Def(PathFor(prop, call));
            ExpectParams(call, 1);
            TPropertyValue v;
            v.b = BoolArg(call, 0, def.path);
            call.engine.SetProperty(def, v);
        },
        [=](TScpiCall& call) {
            ExpectParams(call, 0);
            return std::string(Def(PathFor(prop, call)).get(call.gen).b ? "1" : "0");
        },
        {prop});
}

// A setting with named choices (long forms as written in manuals), each
// standing for one enumerator of the property.
struct TChoice {
    const char* name;
    int32_t value;
};

void Choice(TScpiTree& tree, const char* pattern, std::string prop, std::vector<TChoice> choices) {
    // The names are collected once at registration, in the same order as choices, so the index
    // ChoiceArg returns selects the matching enumerator directly.
    std::vector<const char*> names;
    for (const auto& c : choices) names.push_back(c.name);
    tree.Add(
        pattern,
        [=](TScpiCall& call) {
            const TPropertyDef& def = Def(PathFor(prop, call));
            ExpectParams(call, 1);
            TPropertyValue v;
            v.i = choices[ChoiceArg(call, 0, names, def.path)].value;
            call.engine.SetProperty(def, v);
        },
        [=](TScpiCall& call) {
            ExpectParams(call, 0);
            const int64_t value = Def(PathFor(prop, call)).get(call.gen).i;
            // Answers the short form of the first matching name. A value with no listed choice is
            // answered as its plain integer.
            for (const auto& c : choices)
                if (c.value == value) return ChoiceShortForm(c.name);
            return std::to_string(value);
        },
        {prop});
}

// A mode switched on and off by its own STATe: `isOn` tells whether a mode
// (the channel's, or the armed one while the output is off) is this one;
// `select` switches to it. Switching it off leaves the plain carrier.
using TModeTest = std::function<bool(const TScpiCall&, TZyGen4ModesCommon)>;
using TModeSelect = std::function<void(TScpiCall&)>;

// The setter compares the request with the armed mode, so asking for the state already in effect
// changes nothing. Switching off selects ZGMdC_gen and does not touch the output, which OUTPut
// controls.
void ModeState(TScpiTree& tree, const char* pattern, TModeTest isOn, TModeSelect select,
               std::vector<std::string> properties = {"@.Mode"}) {
    tree.Add(
        pattern,
        [=](TScpiCall& call) {
            ExpectParams(call, 1);
            const bool on = BoolArg(call, 0, call.ChannelName() + ".Mode");
            const bool was = isOn(call, call.engine.ArmedMode(call.channel));
            if (on && !was) select(call);
            if (!on && was) call.engine.SelectMode(call.channel, ZGMdC_gen);
        },
        [=](TScpiCall& call) {
            ExpectParams(call, 0);
            return std::string(isOn(call, call.engine.ArmedMode(call.channel)) ? "1" : "0");
        },
        std::move(properties));
}

bool IsExternal(TZyGen4ModesCommon mode) {
    return mode == ZGMdC_ExtModulation || mode == ZGMdC_ExtModulationA12 ||
           mode == ZGMdC_ExtModulationAB1;
}

TPropertyValue Enum(int32_t value) {
    TPropertyValue v;
    v.i = value;
    return v;
}

// The level in dB of full scale the level commands take: from one amplitude
// code step to full scale.
double MinLevelDb() {
    // Amplitude code 0, converted to an amplitude and then to dB, is the floor that POWer and
    // LIST:POWer accept; their ceiling is 0 dB.
    return TZyGen4::Conv_AmplTodB(TZyGen4::Conv_CodeToAmpl(0));
}

// The internal modulation engine, whose limits the AM, FM and PM settings take.
using TIM = TZyGen4IntModulation;

// AM, FM or PM: internal modulation or the external input acting on one
// carrier parameter.
void Modulation(TScpiTree& tree, const std::string& name, TZyGen4AFPModes type) {
    // Internal modulation counts as on only when the internal engine's type is this one. Each of
    // the three external modes counts when the external engine's type matches, so AM on an A12
    // input still reads as AM on.
    auto isOn = [type](const TScpiCall& call, TZyGen4ModesCommon mode) {
        TZyGen4Channel* ch = call.Channel();
        if (mode == ZGMdC_IntModulation) return ch->IntModulation()->Type() == type;
        return IsExternal(mode) && ch->ExtModulation()->Type() == type;
    };
    // Starts the modulation from the source chosen for it.
    auto start = [type](TScpiCall& call) {
        // The remembered source is kept per channel and per type. The engine's type is written
        // before SelectMode, so the selected mode already carries this parameter.
        const bool external = call.engine.ExternalSource(call.channel, type);
        const std::string engine = external ? "@.ExtModulation.Type" : "@.IntModulation.Type";
        call.engine.SetProperty(PathFor(engine, call), Enum(type));
        // Selects the plain external mode, never its A12 or AB1 variants.
        call.engine.SelectMode(call.channel, external ? ZGMdC_ExtModulation : ZGMdC_IntModulation);
    };
    const std::string base = "[SOURce#:]" + name;
    ModeState(tree, (base + "[:STATe]").c_str(), isOn, start,
              {"@.Mode", "@.IntModulation.Type", "@.ExtModulation.Type"});
    tree.Add((base + ":SOURce").c_str(),
             [=](TScpiCall& call) {
                 ExpectParams(call, 1);
                 // Index 1 of the two choices is EXTernal.
                 const bool external = ChoiceArg(call, 0, {"INTernal", "EXTernal"},
                                                 call.ChannelName() + ".Mode") == 1;
                 // This is a reference into the engine, so the assignment below keeps the choice
                 // for the next STATe ON.
                 bool& remembered = call.engine.ExternalSource(call.channel, type);
                 const TZyGen4ModesCommon mode = call.engine.ArmedMode(call.channel);
                 const bool on = isOn(call, mode);
                 // While the modulation runs, the actual mode gives the current source; while it
                 // is off, the remembered choice does. For example, AM running internally with EXT
                 // received gives wasExternal false and external true, so start switches it to the
                 // external input.
                 const bool wasExternal = on ? IsExternal(mode) : remembered;
                 remembered = external;
                 // While the modulation is off, only the remembered choice changes, and start
                 // applies it at the next STATe ON.
                 if (on && external != wasExternal) start(call);
             },
             [=](TScpiCall& call) {
                 ExpectParams(call, 0);
                 const TZyGen4ModesCommon mode = call.engine.ArmedMode(call.channel);
                 // This follows the same rule as the setter: the running mode gives the answer if
                 // this modulation is on, and the remembered source gives it otherwise.
                 const bool external = isOn(call, mode)
                                           ? IsExternal(mode)
                                           : call.engine.ExternalSource(call.channel, type);
                 return std::string(external ? "EXT" : "INT");
             },
             {"@.Mode"});
    // AM, FM and PM all write the same @.IntModulation properties, so they share the internal
    // function and rate.
    Choice(tree, (base + ":INTernal:FUNCtion").c_str(), "@.IntModulation.MathFuncType",
           {{"SINusoid", ZMFT_sin}, {"TRIangle", ZMFT_triangle}, {"SQUare", ZMFT_rect}});
    Number(tree, (base + ":INTernal:FREQuency").c_str(), "@.IntModulation.Fm", ukHertz, 0,
           TIM::kFmRange.lo, TIM::kFmRange.hi);
}

void Keying(TScpiTree& tree, const std::string& name, TZyGen4AFPModes type) {
    // FSK or PSK, which is on when the DDSMod mode runs with this type. In the TIME& pattern, '&'
    // carries the keying step, so one registration serves every step's hold time, converted from
    // seconds to ns with exponent 9.
    const std::string base = "[SOURce#:]" + name;
    ModeState(
        tree, (base + "[:STATe]").c_str(),
        [type](const TScpiCall& call, TZyGen4ModesCommon mode) {
            return mode == ZGMdC_DDSMod && call.Channel()->DDSMod()->Type() == type;
        },
        [type](TScpiCall& call) {
            call.engine.SetProperty(PathFor("@.DDSMod.Type", call), Enum(type));
            call.engine.SelectMode(call.channel, ZGMdC_DDSMod);
        },
        {"@.Mode", "@.DDSMod.Type"});
    Choice(tree, (base + ":MODE").c_str(), "@.DDSMod.Mode",
           {{"BINary", ZGTMs_BxSK}, {"QUATernary", ZGTMs_QxSK}, {"USER", ZGTMs_User}});
    // Hold times in ns.
    Number(tree, (base + ":TIME&").c_str(), "@.DDSMod.T&", ukSecond, 9,
           ScaleByPow10(TZyGen4DDSMod::kTimeRange.lo, -9),
           ScaleByPow10(TZyGen4DDSMod::kTimeRange.hi, -9));
}

// A mode with nothing to choose but on or off.
void PlainMode(TScpiTree& tree, const char* pattern, TZyGen4ModesCommon mode) {
    // The STATe command alone turns the mode on or off; it uses the default "@.Mode" property
    // list.
    ModeState(
        tree, pattern, [mode](const TScpiCall&, TZyGen4ModesCommon m) { return m == mode; },
        [mode](TScpiCall& call) { call.engine.SelectMode(call.channel, mode); });
}

void AddOutputAndCarrier(TScpiTree& tree) {
    tree.Add(
        "OUTPut#[:STATe]",
        [](TScpiCall& call) {
            ExpectParams(call, 1);
            // The output switch goes through SetOutput, separate from mode selection.
            call.engine.SetOutput(call.channel, BoolArg(call, 0, call.ChannelName() + ".Mode"));
        },
        [](TScpiCall& call) {
            ExpectParams(call, 0);
            // Reads the channel's actual mode, so a mode that is armed while the output is off
            // answers 0.
            return std::string(call.Channel()->Mode() != ZGMdC_off ? "1" : "0");
        },
        {"@.Mode"});
    // Model frequencies are in kHz, so the Hz ceiling is kMaxFrequency × 1000. STARt shares
    // @.Frequency with CW, and STOP sets the sweep's top frequency.
    const double maxHz = TZyGen4Channel::kMaxFrequency * 1000.0;
    Number(tree, "[SOURce#:]FREQuency[:CW]", "@.Frequency", ukHertz, -3, 0, maxHz);
    Number(tree, "[SOURce#:]FREQuency:STARt", "@.Frequency", ukHertz, -3, 0, maxHz);
    Number(tree, "[SOURce#:]FREQuency:STOP", "@.LFM.FreqTop", ukHertz, -3, 0, maxHz);
    // nextafter toward 0 gives the largest double below kPhaseLimit, so the limit itself is
    // refused and the range is half-open.
    Number(tree, "[SOURce#:]PHASe[:ADJust]", "@.Phase", ukDegree, 0, 0,
           std::nextafter(TZyGen4Channel::kPhaseLimit, 0.0));

    const double minDb = MinLevelDb();
    // The range is in dB of full scale, and its default is the start amplitude converted to dB.
    // The inner lambda captures call by reference, like the range in Number.
    auto power = [minDb](const TScpiCall& call) {
        return TScpiRange{minDb, 0.0, [&call] {
                              return TZyGen4::Conv_AmplTodB(
                                  Def(PathFor("@.Amplitude", call)).get(ZyGen4StartValues()).d);
                          }};
    };
    tree.Add(
        "[SOURce#:]POWer[:LEVel][:IMMediate][:AMPLitude]",
        [power](TScpiCall& call) {
            const TPropertyDef& def = Def(PathFor("@.Amplitude", call));
            ExpectParams(call, 1);
            TPropertyValue v;
            // The parameter is taken in dB with exponent 0 and then converted to a linear
            // amplitude, which is the form @.Amplitude holds.
            v.d = TZyGen4::Conv_AdBToAmpl(NumberArg(call, 0, ukDecibel, power(call), def.path));
            // 0 dB is full scale, not a hair above it.
            if (v.d > TZyGen4Channel::kMaxAmplitude) v.d = TZyGen4Channel::kMaxAmplitude;
            call.engine.SetProperty(def, v);
        },
        [power](TScpiCall& call) {
            double limit;
            if (NumberQueryLimit(call, power(call), limit)) return FormatScpiNumber(limit);
            // Answers from the channel's amplitude, converted back to dB.
            return FormatScpiNumber(TZyGen4::Conv_AmplTodB(call.Channel()->Amplitude()));
        },
        {"@.Amplitude"});
}

void AddModes(TScpiTree& tree) {
    Modulation(tree, "AM", ZGAFPms_ampl);
    // Depth and deviations use exponent 0, so their SCPI values go unchanged into the internal
    // modulation engine that the three modulations share.
    Number(tree, "[SOURce#:]AM:DEPTh", "@.IntModulation.dA", ukPercent, 0, TIM::kdARange.lo,
           TIM::kdARange.hi);
    Modulation(tree, "FM", ZGAFPms_freq);
    Number(tree, "[SOURce#:]FM:DEViation", "@.IntModulation.dF", ukHertz, 0, TIM::kdFRange.lo,
           TIM::kdFRange.hi);
    Modulation(tree, "PM", ZGAFPms_phase);
    Number(tree, "[SOURce#:]PM:DEViation", "@.IntModulation.dPh", ukDegree, 0, TIM::kdPhRange.lo,
           TIM::kdPhRange.hi);

    PlainMode(tree, "[SOURce#:]SWEep[:STATe]", ZGMdC_LFM);
    // Sweep times in µs.
    const double minSweep = ScaleByPow10(TZyGen4LFM::kTimeRange.lo, -6);
    const double maxSweep = ScaleByPow10(TZyGen4LFM::kTimeRange.hi, -6);
    // With exponent 6 the model holds µs, so 0.002 s becomes 2000. The rise, high, fall and low
    // times share one range.
    Number(tree, "[SOURce#:]SWEep:TIME:RISE", "@.LFM.Tinc0", ukSecond, 6, minSweep, maxSweep);
    Number(tree, "[SOURce#:]SWEep:TIME:HIGH", "@.LFM.Tinc1", ukSecond, 6, minSweep, maxSweep);
    Number(tree, "[SOURce#:]SWEep:TIME:FALL", "@.LFM.Tdec0", ukSecond, 6, minSweep, maxSweep);
    Number(tree, "[SOURce#:]SWEep:TIME:LOW", "@.LFM.Tdec1", ukSecond, 6, minSweep, maxSweep);

    Keying(tree, "FSKey", ZGAFPms_freq);
    // '&' selects the keying step, so FSKey:FREQuency2 writes ChA.DDSMod.F2 on channel A, with Hz
    // converted to kHz.
    Number(tree, "[SOURce#:]FSKey:FREQuency&", "@.DDSMod.F&", ukHertz, -3, 0,
           TZyGen4Channel::kMaxFrequency * 1000.0);
    Keying(tree, "PSKey", ZGAFPms_phase);
    Number(tree, "[SOURce#:]PSKey:PHASe&", "@.DDSMod.Ph&", ukDegree, 0, 0,
           std::nextafter(TZyGen4Channel::kPhaseLimit, 0.0));

    PlainMode(tree, "[SOURce#:]TUNing[:STATe]", ZGMdC_tuning);
    Choice(tree, "[SOURce#:]TUNing:TYPE", "@.Tuner.Type",
           {{"FREQuency", ZGAFPms_freq}, {"POWer", ZGAFPms_ampl}, {"PHASe", ZGAFPms_phase}});
    // The tuner scale is a plain number from 0 to 255, stored as the nearest integer.
    Number(tree, "[SOURce#:]TUNing:SCALe", "@.Tuner.Scale", ukNone, 0, 0, 255);
    // The setter is null, so this command is query-only. It refuses with an execution error when
    // the generator is not active. GetADCValue must run before ADCValue reads the result.
    tree.Add("[SOURce#:]TUNing:ADC", nullptr, [](TScpiCall& call) {
        ExpectParams(call, 0);
        if (!call.gen.GetActive()) throw TScpiError{seExecutionError, "not connected"};
        TZyGen4Tuner* tuner = call.Channel()->Tuner();
        tuner->GetADCValue();
        return std::to_string(tuner->ADCValue());
    });
}

// A column of the LIST subsystem: one value per row in the SCPI unit of
// `kind`, kept in the list's unit (the SCPI value times 10^exponent), as
// the channel's own command for `prop` takes it. The whole column is refused
// when one value is not taken, naming its point.
void ListColumn(TScpiTree& tree, const char* pattern, TScpiStepList::TQuantity q, std::string prop,
                TScpiUnitKind kind, int exponent, double min, double max) {
    tree.Add(
        pattern,
        [=](TScpiCall& call) {
            // The number of values is open, so only an empty list is refused.
            if (call.params.empty()) throw TScpiError{seMissingParameter, {}};
            const TStepColumn column = ScpiStepColumn(call.channel, q);
            // DEFault: the channel's value as constructed, in the SCPI unit.
            const double start = Def(PathFor(prop, call)).get(ZyGen4StartValues()).d;
            // DEFault answers in the SCPI unit: the power column converts the start amplitude to
            // dB, and the other columns scale by 10^-exponent.
            const TScpiRange range{min, max, [=] {
                                       return q == TScpiStepList::sqPower
                                                  ? TZyGen4::Conv_AmplTodB(start)
                                                  : ScaleByPow10(start, -exponent);
                                   }};
            std::vector<double> values;
            for (std::size_t i = 0; i < call.params.size(); ++i) {
                const std::string point =
                    PathFor(prop, call) + " list point " + std::to_string(i + 1);
                // Each value passes the range and then StepValueOk. Values are only collected here
                // and written after every point has passed, so a refusal leaves the stored column
                // unchanged.
                const double x = NumberArg(call, i, kind, range, point, exponent);
                if (!StepValueOk(column, x))
                    throw TScpiError{seDataOutOfRange,
                                     point + " " + FormatScpiNumber(ScaleByPow10(x, -exponent))};
                values.push_back(x);
            }
            call.engine.Lists().SetColumn(call.channel, q, std::move(values));
        },
        [=](TScpiCall& call) {
            ExpectParams(call, 0);
            std::string out;
            for (double x : call.engine.Lists().Column(call.channel, q))
                out += (out.empty() ? "" : ",") + FormatScpiNumber(ScaleByPow10(x, -exponent));
            return out;
        },
        {prop});
}

void AddLists(TScpiTree& tree) {
    const double maxHz = TZyGen4Channel::kMaxFrequency * 1000.0;
    ListColumn(tree, "[SOURce#:]LIST:FREQuency", TScpiStepList::sqFrequency, "@.Frequency", ukHertz,
               -3, 0, maxHz);
    ListColumn(tree, "[SOURce#:]LIST:POWer", TScpiStepList::sqPower, "@.Amplitude", ukDecibel, 0,
               MinLevelDb(), 0.0);
    ListColumn(tree, "[SOURce#:]LIST:PHASe", TScpiStepList::sqPhase, "@.Phase", ukDegree, 0, 0,
               std::nextafter(TZyGen4Channel::kPhaseLimit, 0.0));
    // The dwell in s, one for every row or one per row; kept in ms.
    tree.Add(
        "[SOURce#:]LIST:DWELl",
        [](TScpiCall& call) {
            // The range is 0 to kMaxDwellMs / 1000 seconds, with a default of 0. Exponent 3 stores
            // ms, so 0.25 s is kept as 250.
            if (call.params.empty()) throw TScpiError{seMissingParameter, {}};
            std::vector<double> ms;
            for (std::size_t i = 0; i < call.params.size(); ++i)
                ms.push_back(NumberArg(call, i, ukSecond,
                                       {0, ScaleByPow10(kMaxDwellMs, -3), [] { return 0.0; }},
                                       "list dwell point " + std::to_string(i + 1), 3));
            call.engine.Lists().SetDwell(std::move(ms));
        },
        [](TScpiCall& call) {
            ExpectParams(call, 0);
            const std::vector<double>& ms = call.engine.Lists().Dwell();
            // An empty dwell list answers "0" rather than an empty string.
            if (ms.empty()) return std::string("0");
            std::string out;
            for (double x : ms)
                out += (out.empty() ? "" : ",") + FormatScpiNumber(ScaleByPow10(x, -3));
            return out;
        });
    // Passes over the list, or INFinite: until FREQuency:MODE CW.
    constexpr double kMaxCount = 1e9;
    // The range runs from 1 to 1e9 passes with a default of 1. Infinite is handled before this
    // range is applied.
    const TScpiRange countRange{1, kMaxCount, [] { return 1.0; }};
    tree.Add(
        "[SOURce#:]LIST:COUNt",
        [countRange](TScpiCall& call) {
            ExpectParams(call, 1);
            const TScpiParam& p = call.params[0];
            const std::string word = ScpiUpper(p.text);
            // 9.9E37 stands for infinity in SCPI, as in the query's answer.
            if ((p.kind == TScpiParam::pkCharacter && (word == "INF" || word == "INFINITE")) ||
                (p.kind == TScpiParam::pkNumber && p.unit.empty() && p.number >= 9.9e37)) {
                // A count of 0 marks an infinite number of passes.
                call.engine.Lists().count = 0;
                return;
            }
            const double n = NumberArg(call, 0, ukNone, countRange, "list count");
            // Fractional counts such as 2.5 pass the range check but are refused here.
            if (n != std::floor(n))
                throw TScpiError{seIllegalParameterValue, "list count " + FormatScpiNumber(n)};
            call.engine.Lists().count = static_cast<std::size_t>(n);
        },
        [countRange](TScpiCall& call) {
            double limit;
            if (NumberQueryLimit(call, countRange, limit)) return FormatScpiNumber(limit);
            const std::size_t n = call.engine.Lists().count;
            // A count of 0, the infinite marker, is formatted from HUGE_VAL.
            return FormatScpiNumber(n == 0 ? HUGE_VAL : static_cast<double>(n));
        });
    tree.Add(
        "[SOURce#:]LIST:DIRection",
        [](TScpiCall& call) {
            ExpectParams(call, 1);
            // Index 1 of the choices is UPDown, and anything else means UP.
            call.engine.Lists().upDown =
                ChoiceArg(call, 0, {"UP", "UPDown"}, "list direction") == 1;
        },
        [](TScpiCall& call) {
            ExpectParams(call, 0);
            return std::string(call.engine.Lists().upDown ? "UPD" : "UP");
        });
    tree.Add("[SOURce#:]LIST:POINts", nullptr, [](TScpiCall& call) {
        ExpectParams(call, 0);
        // The list has no setter, so it is query-only.
        return std::to_string(call.engine.Lists().Points());
    });
    // LIST plays the list (both channels' columns), CW stops it.
    tree.Add(
        "[SOURce#:]FREQuency:MODE",
        [](TScpiCall& call) {
            ExpectParams(call, 1);
            // Index 1 is LIST. Starting or stopping takes no channel argument, while the query
            // reports on the call's channel.
            if (ChoiceArg(call, 0, {"CW", "LIST"}, "frequency mode") == 1)
                call.engine.StartList();
            else
                call.engine.StopList();
        },
        [](TScpiCall& call) {
            ExpectParams(call, 0);
            return std::string(call.engine.ListPlays(call.channel) ? "LIST" : "CW");
        },
        {"@.Frequency", "@.Amplitude", "@.Phase"});
}

void AddSystem(TScpiTree& tree) {
    tree.Add("SYSTem:ERRor[:NEXT]", nullptr, [](TScpiCall& call) {
        ExpectParams(call, 0);
        // Each query takes the next entry from the engine's error queue.
        return call.engine.Errors().Next();
    });
    tree.Add("SYSTem:ERRor:COUNt", nullptr, [](TScpiCall& call) {
        ExpectParams(call, 0);
        return std::to_string(call.engine.Errors().Count());
    });
    tree.Add("SYSTem:VERSion", nullptr, [](TScpiCall& call) {
        ExpectParams(call, 0);
        // Always answers the same fixed SCPI version string.
        return std::string("1999.0");
    });
    // These paths have no '@', so they name properties that are not tied to a channel and are used
    // as written.
    Bool(tree, "SYSTem:CONNect[:STATe]", "Active");
    Bool(tree, "SYSTem:UPDate:CARRier", "CarrierWithoutReset");
    tree.Add(
        "SYSTem:UPDate[:IMMediate]",
        [](TScpiCall& call) {
            ExpectParams(call, 0);
            // Takes no parameters and has no query.
            call.engine.ForceUpdate();
        },
        nullptr);
    tree.Add(
        "SYSTem:UNDO",
        [](TScpiCall& call) {
            ExpectParams(call, 0);
            // true steps back through the engine's history (UNDO), and false, below, steps forward
            // (REDO).
            call.engine.StepHistory(true);
        },
        nullptr);
    tree.Add(
        "SYSTem:REDO",
        [](TScpiCall& call) {
            ExpectParams(call, 0);
            call.engine.StepHistory(false);
        },
        nullptr);
    Bool(tree, "SYSTem:REFerence:EXTernal[:STATe]", "UseExtRefFreq");
    // Exponent -6 stores MHz, so 10e6 Hz becomes 10. The range is 1 Hz to 1e9 Hz.
    Number(tree, "SYSTem:REFerence:FREQuency", "RefFreq", ukHertz, -6, 1, 1e9);
    Number(tree, "SYSTem:REFerence:MULTiplier", "FreqScale", ukNone, 0, 0, 255);

    // Every published property by its path, values as zygen4 writes them.
    tree.Add(
        "SYSTem:PROPerty",
        [](TScpiCall& call) {
            // Takes a path and a value as text. An unknown path here comes from the command, so it
            // is reported as an illegal parameter value rather than thrown as logic_error.
            ExpectParams(call, 2);
            const std::string path = TextArg(call, 0);
            const TPropertyDef* def = TPropertyTable::Instance().Find(path);
            if (!def) throw TScpiError{seIllegalParameterValue, "no property " + path};
            std::string text = TextArg(call, 1);
            if (def->kind == vkBool) {
                // Bool properties also accept ON and OFF, in any case, which are rewritten to 1
                // and 0 before parsing.
                const std::string upper = ScpiUpper(text);
                if (upper == "ON") text = "1";
                if (upper == "OFF") text = "0";
            }
            auto value = ParsePropertyValue(def->kind, def->enumInfo, text);
            if (!value) throw TScpiError{seIllegalParameterValue, path + "=" + text};
            call.engine.SetProperty(*def, *value);
        },
        [](TScpiCall& call) {
            ExpectParams(call, 1);
            const std::string path = TextArg(call, 0);
            const TPropertyDef* def = TPropertyTable::Instance().Find(path);
            if (!def) throw TScpiError{seIllegalParameterValue, "no property " + path};
            TPropertyValue value = def->get(call.gen);
            // AutoUpdate is answered from the engine's own setting instead of the generator's
            // value.
            if (def->path == "AutoUpdate") value.b = call.engine.AutoUpdateSetting();
            return FormatPropertyValue(def->kind, def->enumInfo, value);
        });
}

}  // namespace

// The single entry point, registering the output and carrier, modes, lists and system commands in
// that order.
void AddInstrumentCommands(TScpiTree& tree) {
    AddOutputAndCarrier(tree);
    AddModes(tree);
    AddLists(tree);
    AddSystem(tree);
}
