/*
 * Drives TZyGen4 channels and their engines against a recording driver, a fake tick source and
 * manual timers. Each test watches AfterUpdate to count update cycles and OnParamValueError to
 * collect reports, so it can check what each setter stores, refuses or reports. The mode-pair test
 * builds a fresh generator for each combination and records OnChModeChange. The fixture tests
 * share the GenFixture generator and reset their cycle count after Connect, so only the cycles of
 * the calls under test are counted. Several tests rely on the order of their own steps, since each
 * step starts from the state the previous one left.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4ExtModulation.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "gen4/engines/ZyGen4Tuner.h"
#include "platform/Exceptions.h"
#include "tests/fixtures/GenFixture.h"

namespace {

// All nine modes. Each is tried both as the other channel's mode and as the new mode, from either
// channel: 2 × 9 × 9 runs, minus those the other channel cannot enter.
const TZyGen4ModesCommon kModes[] = {ZGMdC_off,
                                     ZGMdC_gen,
                                     ZGMdC_tuning,
                                     ZGMdC_IntModulation,
                                     ZGMdC_ExtModulation,
                                     ZGMdC_ExtModulationA12,
                                     ZGMdC_ExtModulationAB1,
                                     ZGMdC_LFM,
                                     ZGMdC_DDSMod};

// Modes the other channel loses when this channel enters a mode.
std::set<TZyGen4ModesCommon> SwitchedOff(TZyGen4ModesCommon mode) {
    // The expected compatibility table. For example, ZGMdC_DDSMod drops only IntModulation and
    // AB1, so the other channel keeps tuning or LFM. off and gen drop only AB1. Any mode outside
    // the list drops nothing.
    switch (mode) {
        case ZGMdC_off:
        case ZGMdC_gen:
            return {ZGMdC_ExtModulationAB1};
        case ZGMdC_tuning:
            return {ZGMdC_tuning,           ZGMdC_IntModulation,    ZGMdC_ExtModulation,
                    ZGMdC_ExtModulationA12, ZGMdC_ExtModulationAB1, ZGMdC_LFM};
        case ZGMdC_IntModulation:
            return {ZGMdC_tuning,           ZGMdC_ExtModulation, ZGMdC_ExtModulationA12,
                    ZGMdC_ExtModulationAB1, ZGMdC_LFM,           ZGMdC_DDSMod};
        case ZGMdC_ExtModulation:
            return {ZGMdC_tuning, ZGMdC_IntModulation, ZGMdC_ExtModulationA12,
                    ZGMdC_ExtModulationAB1, ZGMdC_LFM};
        case ZGMdC_ExtModulationA12:
            return {ZGMdC_tuning, ZGMdC_IntModulation, ZGMdC_ExtModulation, ZGMdC_ExtModulationAB1,
                    ZGMdC_LFM};
        case ZGMdC_LFM:
            return {ZGMdC_tuning, ZGMdC_IntModulation, ZGMdC_ExtModulation, ZGMdC_ExtModulationA12,
                    ZGMdC_ExtModulationAB1};
        case ZGMdC_DDSMod:
            return {ZGMdC_IntModulation, ZGMdC_ExtModulationAB1};
        default:
            return {};
    }
}

}  // namespace

// Every pair of modes, with either channel as the one being set: the other
// channel's resulting mode and the OnChModeChange sequence.
TEST(ZyGen4ChannelCompat, AllModePairs) {
    for (bool setA : {true, false}) {
        for (TZyGen4ModesCommon other : kModes) {
            for (TZyGen4ModesCommon mode : kModes) {
                TRecordingDriver driver;
                TFakeTickSource ticks;
                TManualTimerHost timers;
                // A new generator for each combination, so no mode or subscription carries over
                // from the run before.
                TZyGen4 gen(nullptr, driver, ticks, timers);
                // ChA() and ChB() return different pointer types. The cast gives both branches of
                // ?: the same type.
                TZyGen4Channel* self = setA ? static_cast<TZyGen4Channel*>(gen.ChA()) : gen.ChB();
                TZyGen4Channel* that = self->GetOtherCh();
                // Only channel A can hold the sum of the external inputs.
                if (!that->CheckEnableNewMode(other)) continue;
                that->SetMode(other);
                ASSERT_EQ(that->Mode(), other);
                const TZyGen4ModesCommon before = self->Mode();  // AB1 joins both

                // Subscribed only after the other channel is set up, so the events hold just what
                // the SetMode under test causes.
                std::vector<std::pair<TZyGen4Channel*, bool>> events;
                const TSubscription listening = gen.OnChModeChange.Add(
                    [&](TZyGen4Channel* ch, bool val) { events.emplace_back(ch, val); });
                self->SetMode(mode);

                SCOPED_TRACE(std::string(setA ? "A" : "B") + " set to " + std::to_string(mode) +
                             ", other in " + std::to_string(other));
                // Channel B cannot take A12: the setter drops it (see SettersAnswerWhatTheyDid).
                // It then behaves like setting the mode already held: nothing changes and no event
                // fires.
                const bool refused = !setA && mode == ZGMdC_ExtModulationA12;
                if (refused || mode == before) {
                    EXPECT_EQ(self->Mode(), before);
                    EXPECT_EQ(that->Mode(), other);
                    EXPECT_TRUE(events.empty());
                    continue;
                }
                EXPECT_EQ(self->Mode(), mode);
                using Events = std::vector<std::pair<TZyGen4Channel*, bool>>;
                // Entering AB1 puts the other channel into AB1 too. The events are the set channel
                // first, then the other.
                if (mode == ZGMdC_ExtModulationAB1) {
                    EXPECT_EQ(that->Mode(), ZGMdC_ExtModulationAB1);
                    EXPECT_EQ(events, (Events{{self, false}, {that, true}}));
                } else if (SwitchedOff(mode).count(other)) {
                    EXPECT_EQ(that->Mode(), ZGMdC_off);
                    EXPECT_EQ(events, (Events{{self, false}, {that, true}}));
                } else {
                    EXPECT_EQ(that->Mode(), other);
                    EXPECT_EQ(events, (Events{{self, false}}));
                }
            }
        }
    }
}

TEST_F(GenFixture, CarrierRangeChecks) {
    std::vector<std::pair<TZyGen4Parameters, double>> errors;
    // Only channel A is set, so every report must name it.
    Listen(gen->OnParamValueError, [&](TZyGen4Channel* ch, TZyGen4Parameters param, double* value) {
        EXPECT_EQ(ch, &A());
        errors.emplace_back(param, *value);
    });
    int cycles = 0;
    Listen(gen->AfterUpdate, [&](TZyGen4*) { ++cycles; });
    Connect();
    // Drops the cycles Connect itself ran.
    cycles = 0;

    // 200000 is the top accepted value, since 200000.001 is refused.
    A().Set_sinFrequency(200000);
    EXPECT_EQ(A().Frequency(), 200000);
    // A value above the top, a negative one and NaN are each refused and reported with the value
    // offered. The stored frequency stays 200000.
    A().Set_sinFrequency(200000.001);
    A().Set_sinFrequency(-1);
    A().Set_sinFrequency(std::nan(""));
    EXPECT_EQ(A().Frequency(), 200000);
    // The bottom end is inclusive.
    A().Set_sinFrequency(0);
    EXPECT_EQ(A().Frequency(), 0);

    // Phase takes [0, 360): 359.999 is stored, while 360 and -0.5 are refused and reported.
    A().SetPhase(359.999);
    EXPECT_EQ(A().Phase(), 359.999);
    A().SetPhase(360);
    A().SetPhase(-0.5);
    EXPECT_EQ(A().Phase(), 359.999);

    // Amplitude is refused without a report.
    A().Set_sinAmplitude(0);
    // 100 is in range and held from the start, while 0, 100.5 and NaN are not. None of these adds
    // an entry to `errors`.
    A().Set_sinAmplitude(100.5);
    A().Set_sinAmplitude(std::nan(""));
    EXPECT_EQ(A().Amplitude(), 100);
    A().Set_sinAmplitude(40);
    EXPECT_EQ(A().Amplitude(), 40);
    A().Set_sinAmplitude(40);  // unchanged: no cycle

    // Three frequency reports and two phase reports, in call order. The amplitude refusals added
    // none.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], std::make_pair(ZGP_ChFrequency, 200000.001));
    EXPECT_EQ(errors[1], std::make_pair(ZGP_ChFrequency, -1.0));
    EXPECT_EQ(errors[2].first, ZGP_ChFrequency);
    EXPECT_TRUE(std::isnan(errors[2].second));
    EXPECT_EQ(errors[3], std::make_pair(ZGP_ChPhase, 360.0));
    EXPECT_EQ(errors[4], std::make_pair(ZGP_ChPhase, -0.5));
    EXPECT_EQ(cycles, 4);  // 200000, 0, 359.999, 40
}

// The sweep top is only lifted to the carrier, never lowered with it. 1500.7 gives a top of 1500.
// A carrier of 2000 below a top of 3000 leaves the top alone.
TEST_F(GenFixture, RaisingTheCarrierLiftsTheSweepTop) {
    EXPECT_EQ(A().LFM()->FreqTop(), 0);  // built before the carrier was set
    A().Set_sinFrequency(1500.7);
    EXPECT_EQ(A().LFM()->FreqTop(), 1500);
    A().LFM()->SetFreqTop(3000);
    A().Set_sinFrequency(2000);
    EXPECT_EQ(A().LFM()->FreqTop(), 3000);
    A().LFM()->SetFreqTop(1000);  // below the carrier: ignored
    EXPECT_EQ(A().LFM()->FreqTop(), 3000);
}

// The limit depends on the mode and on that mode's own depth or scale setting. Tuner scale 20
// gives 50, 21 gives 0, and the most negative int scale still gives 100.
TEST_F(GenFixture, OverModulationLimitPerMode) {
    EXPECT_EQ(A().GetMaxAmplAvoidOverMod(), 100);
    A().SetMode(ZGMdC_IntModulation);
    EXPECT_EQ(A().GetMaxAmplAvoidOverMod(), 67);  // dA 50
    A().SetMode(ZGMdC_tuning);
    A().Tuner()->SetScale(20);
    EXPECT_EQ(A().GetMaxAmplAvoidOverMod(), 50);
    A().Tuner()->SetScale(21);
    EXPECT_EQ(A().GetMaxAmplAvoidOverMod(), 0);
    A().Tuner()->SetScale(INT32_MIN);
    EXPECT_EQ(A().GetMaxAmplAvoidOverMod(), 100);
    A().SetMode(ZGMdC_ExtModulationA12);
    A().ExtModulation()->SetScale(19);
    EXPECT_EQ(A().GetMaxAmplAvoidOverMod(), 75);
}

TEST_F(GenFixture, OverModulationQuestionBeforeAmplitudeTuning) {
    std::vector<double> asked;
    // Records each limit offered in the question. The check inside the listener shows polling is
    // switched off for as long as the question is open.
    Listen(gen->OnOverModulation, [&](TZyGen4Channel* ch, double max) {
        EXPECT_EQ(ch, &A());
        // No polling while the question is open.
        EXPECT_FALSE(A().Tuner()->ADCTimerEnabled());
        asked.push_back(max);
    });
    A().SetMode(ZGMdC_tuning);
    A().Tuner()->SetADCTimerEnabled(true);
    A().Tuner()->SetType(ZGAFPms_ampl);
    // From OverModulationLimitPerMode, scale 20 gives a limit of 50, so an amplitude of 80 is over
    // it.
    A().Tuner()->SetScale(20);
    A().Set_sinAmplitude(80);
    // Inactive: the check runs, nothing is sent.
    auto start = [&] { A().SetModeTuning(); };
    start();
    // Asked once, with the limit 50. Polling is back on afterwards.
    EXPECT_EQ(asked, std::vector<double>{50});
    EXPECT_TRUE(A().Tuner()->ADCTimerEnabled());

    // Each of the next three starts must ask nothing: notify off, a tuner type other than
    // amplitude, and an amplitude equal to the limit. An amplitude that only reaches the limit is
    // not over it.
    gen->Options()->SetOverModulationNotify(false);
    start();
    gen->Options()->SetOverModulationNotify(true);
    A().Tuner()->SetType(ZGAFPms_freq);  // not the amplitude
    start();
    A().Tuner()->SetType(ZGAFPms_ampl);
    A().Set_sinAmplitude(50);  // at the limit
    start();
    EXPECT_EQ(asked.size(), 1u);

    // An answer whose nested cycle fails still gives the polling back.
    A().Set_sinAmplitude(80);
    Listen(gen->OnOverModulation, [&](TZyGen4Channel*, double) { throw Exception("link"); });
    // The exception comes out of SetModeTuning itself.
    EXPECT_THROW(start(), Exception);
    EXPECT_TRUE(A().Tuner()->ADCTimerEnabled());
}

TEST_F(GenFixture, TunerPollsOnlyWhileTuningOnALiveLink) {
    TZyGen4Tuner& tuner = *A().Tuner();
    // With AutoUpdate off, this test starts the timer only through UpdateDependentTimers and the
    // setters below.
    gen->SetAutoUpdate(false);
    tuner.SetADCTimerEnabled(true);
    A().SetMode(ZGMdC_tuning);
    gen->UpdateDependentTimers();
    // The tuner is enabled and in tuning mode, but the generator is not active, so no timer
    // starts.
    EXPECT_FALSE(tuner.ADCTimerRunning());  // inactive
    gen->SetActive(true);
    gen->UpdateDependentTimers();
    ASSERT_TRUE(tuner.ADCTimerRunning());
    // The tuner's timer is the only one running.
    EXPECT_EQ(timers.RunningCount(), 1);
    // A negative interval is not kept as given: it is stored as 500.
    tuner.SetADCTimerInterval(-5);
    EXPECT_EQ(tuner.ADCTimerInterval(), 500);
    // The interval setter stops and restarts the timer itself: 0 stops it and 250 starts it again.
    tuner.SetADCTimerInterval(0);
    EXPECT_FALSE(tuner.ADCTimerRunning());
    tuner.SetADCTimerInterval(250);
    EXPECT_TRUE(tuner.ADCTimerRunning());
    gen->SetActive(false);
    // Deactivating stops every timer the generator runs.
    EXPECT_EQ(timers.RunningCount(), 0);

    gen->SetActive(true);
    // The timer host refuses new timers, so the start fails with EOutOfResources carrying this
    // message.
    timers.SetRefuseNew(true);
    try {
        gen->UpdateDependentTimers();
        ADD_FAILURE() << "no exception";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), "Невозможно создать таймер!");
    }
    // After the failed start, the tuner is not left marked as running.
    EXPECT_FALSE(tuner.ADCTimerRunning());
}

// Engine setters at each end of their ranges: the first value refused starts
// no cycle and keeps the old value (reporting it where the setter reports);
// the last value accepted is stored and starts one cycle; setting it again
// starts none.
TEST_F(GenFixture, EngineSettersTakeTheirRangesAndUpdateOnce) {
    using TIM = TZyGen4IntModulation;
    using TD = TZyGen4DDSMod;
    using TL = TZyGen4LFM;
    using TTu = TZyGen4Tuner;
    // All rows use channel B's engines, so channel A's defaults do not matter here.
    TIM& im = *B().IntModulation();
    TD& dm = *B().DDSMod();
    TL& lfm = *B().LFM();
    TTu& tu = *B().Tuner();
    // The largest double below 360, and so the top phase accepted, since 360 itself is refused.
    const double phaseBelow360 = std::nextafter(360.0, 0.0);
    // One end of one setter's range.
    struct TRow {
        const char* property;
        std::function<void(double)> set;
        std::function<double()> get;
        // `firstRefused` is the nearest value just outside. Integer setters use plus or minus 1,
        // double setters nextafter, which checks the bound exactly with no tolerance.
        double lastAccepted, firstRefused;
        std::optional<TZyGen4Parameters> reported;  // the code OnParamValueError gets
        // Only the ADC timer interval row sets this to false.
        bool cycles = true;                         // false: only the timer restarts
    };
    // Each property's top end first, so that its bottom end is a change too.
    const TRow rows[] = {
        {"IntModulation.Fm",
         [&](double v) { im.SetFm(static_cast<int>(v)); },
         [&] { return im.Fm(); },
         TIM::kFmRange.hi,
         TIM::kFmRange.hi + 1.0,
         {}},
        {"IntModulation.Fm",
         [&](double v) { im.SetFm(static_cast<int>(v)); },
         [&] { return im.Fm(); },
         TIM::kFmRange.lo,
         TIM::kFmRange.lo - 1.0,
         {}},
        {"IntModulation.dA",
         [&](double v) { im.SetdA(static_cast<int>(v)); },
         [&] { return im.dA(); },
         TIM::kdARange.hi,
         TIM::kdARange.hi + 1.0,
         {}},
        {"IntModulation.dA",
         [&](double v) { im.SetdA(static_cast<int>(v)); },
         [&] { return im.dA(); },
         TIM::kdARange.lo,
         TIM::kdARange.lo - 1.0,
         {}},
        {"IntModulation.dF",
         [&](double v) { im.SetdF(static_cast<int>(v)); },
         [&] { return im.dF(); },
         TIM::kdFRange.hi,
         TIM::kdFRange.hi + 1.0,
         {}},
        {"IntModulation.dF",
         [&](double v) { im.SetdF(static_cast<int>(v)); },
         [&] { return im.dF(); },
         TIM::kdFRange.lo,
         TIM::kdFRange.lo - 1.0,
         {}},
        {"IntModulation.dPh",
         [&](double v) { im.SetdPh(static_cast<int>(v)); },
         [&] { return im.dPh(); },
         TIM::kdPhRange.hi,
         TIM::kdPhRange.hi + 1.0,
         {}},
        {"IntModulation.dPh",
         [&](double v) { im.SetdPh(static_cast<int>(v)); },
         [&] { return im.dPh(); },
         TIM::kdPhRange.lo,
         TIM::kdPhRange.lo - 1.0,
         {}},
        {"Tuner.ADCTimerInterval",
         [&](double v) { tu.SetADCTimerInterval(static_cast<int>(v)); },
         [&] { return tu.ADCTimerInterval(); },
         TTu::kADCTimerIntervalRange.lo,
         TTu::kADCTimerIntervalRange.lo - 1.0,
         {},
         false},
        {"LFM.Tinc0", [&](double v) { lfm.SetTinc0(static_cast<int>(v)); },
         [&] { return lfm.Tinc0(); }, TL::kTimeRange.hi, TL::kTimeRange.hi + 1.0, ZGP_LFMTime},
        {"LFM.Tinc0", [&](double v) { lfm.SetTinc0(static_cast<int>(v)); },
         [&] { return lfm.Tinc0(); }, TL::kTimeRange.lo, TL::kTimeRange.lo - 1.0, ZGP_LFMTime},
        {"LFM.Tdec1", [&](double v) { lfm.SetTdec1(static_cast<int>(v)); },
         [&] { return lfm.Tdec1(); }, TL::kTimeRange.hi, TL::kTimeRange.hi + 1.0, ZGP_LFMTime},
        {"LFM.Tdec1", [&](double v) { lfm.SetTdec1(static_cast<int>(v)); },
         [&] { return lfm.Tdec1(); }, TL::kTimeRange.lo, TL::kTimeRange.lo - 1.0, ZGP_LFMTime},
        {"DDSMod.T1", [&](double v) { dm.SetT1(v); }, [&] { return dm.T1(); }, TD::kTimeRange.hi,
         std::nextafter(TD::kTimeRange.hi, 1e9), ZGP_DDSModTime},
        {"DDSMod.T4", [&](double v) { dm.SetT4(v); }, [&] { return dm.T4(); }, TD::kTimeRange.lo,
         std::nextafter(TD::kTimeRange.lo, 0.0), ZGP_DDSModTime},
        {"DDSMod.F1", [&](double v) { dm.SetF1(v); }, [&] { return dm.F1(); },
         TZyGen4Channel::kMaxFrequency, std::nextafter(TZyGen4Channel::kMaxFrequency, 1e9),
         ZGP_ChFrequency},
        {"DDSMod.F1", [&](double v) { dm.SetF1(v); }, [&] { return dm.F1(); }, 0.0, -0.5,
         ZGP_ChFrequency},
        {"DDSMod.Ph2", [&](double v) { dm.SetPh2(v); }, [&] { return dm.Ph2(); }, phaseBelow360,
         360.0, ZGP_ChPhase},
        {"DDSMod.dF",
         [&](double v) { dm.Set_dF(v); },
         [&] { return dm.dF(); },
         TD::kdFRange.hi,
         std::nextafter(TD::kdFRange.hi, 1e9),
         {}},
        {"DDSMod.dF",
         [&](double v) { dm.Set_dF(v); },
         [&] { return dm.dF(); },
         TD::kdFRange.lo,
         -1e-9,
         {}},
        {"DDSMod.dPh",
         [&](double v) { dm.Set_dPh(v); },
         [&] { return dm.dPh(); },
         TD::kdPhRange.hi,
         std::nextafter(TD::kdPhRange.hi, 1e9),
         {}},
        {"DDSMod.dPh",
         [&](double v) { dm.Set_dPh(v); },
         [&] { return dm.dPh(); },
         TD::kdPhRange.lo,
         -1e-9,
         {}},
        {"DDSMod.Fm",
         [&](double v) { dm.SetFm(v); },
         [&] { return dm.Fm(); },
         TD::kFmRange.hi,
         std::nextafter(TD::kFmRange.hi, 1e9),
         {}},
        {"DDSMod.Fm",
         [&](double v) { dm.SetFm(v); },
         [&] { return dm.Fm(); },
         TD::kFmRange.lo,
         std::nextafter(TD::kFmRange.lo, 0.0),
         {}},
        {"DDSMod.ReadingsCntMin",
         [&](double v) { dm.SetReadingsCntMin(static_cast<int>(v)); },
         [&] { return dm.ReadingsCntMin(); },
         TD::kReadingsCntMinRange.hi,
         TD::kReadingsCntMinRange.hi + 1.0,
         {}},
        {"DDSMod.ReadingsCntMin",
         [&](double v) { dm.SetReadingsCntMin(static_cast<int>(v)); },
         [&] { return dm.ReadingsCntMin(); },
         TD::kReadingsCntMinRange.lo,
         TD::kReadingsCntMinRange.lo - 1.0,
         {}},
    };

    // Collects every report, to compare against the row's `reported` code and the value it
    // refused.
    std::vector<std::pair<TZyGen4Parameters, double>> reports;
    Listen(gen->OnParamValueError, [&](TZyGen4Channel*, TZyGen4Parameters param, double* value) {
        reports.emplace_back(param, *value);
    });
    int cycles = 0;
    Listen(gen->AfterUpdate, [&](TZyGen4*) { ++cycles; });
    Connect();
    // Rows run in order on the same engines, so each row starts from the value the row before
    // left.
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.property << ", last accepted " << row.lastAccepted);
        const double before = row.get();
        cycles = 0;
        reports.clear();
        // A refused value keeps the old one and starts no cycle. It is reported once with the
        // offered value, or not at all when `reported` is empty.
        row.set(row.firstRefused);
        EXPECT_EQ(row.get(), before);
        EXPECT_EQ(cycles, 0);
        using TReports = std::vector<std::pair<TZyGen4Parameters, double>>;
        const TReports expected =
            row.reported ? TReports{{*row.reported, row.firstRefused}} : TReports{};
        EXPECT_EQ(reports, expected);

        row.set(row.lastAccepted);
        EXPECT_EQ(row.get(), row.lastAccepted);
        // For example, the top IntModulation.Fm row moves Fm from its default to kFmRange.hi: one
        // cycle. The ADC timer row always expects none.
        EXPECT_EQ(cycles, row.cycles && before != row.lastAccepted ? 1 : 0);
        cycles = 0;
        // Setting the same value again starts no cycle and adds no report.
        row.set(row.lastAccepted);
        EXPECT_EQ(cycles, 0);
        EXPECT_EQ(reports, expected);
    }
}

// What each setter did with a value it also answers: refused (and reported),
// dropped silently, stored as another value, or taken.
TEST_F(GenFixture, SettersAnswerWhatTheyDid) {
    // Counts reports for each case, whatever channel or parameter they name.
    int reported = 0;
    Listen(gen->OnParamValueError,
           [&](TZyGen4Channel*, TZyGen4Parameters, double*) { ++reported; });
    struct Case {
        const char* what;
        std::function<TSetResult()> set;
        TSetResult result;
        int reports;
    };
    // Cases run in order on one generator. "frequency again" relies on the 2000 from the row
    // before. The internal-clock reference is dropped before the external reference is switched
    // on.
    const Case cases[] = {
        {"frequency taken", [&] { return A().Set_sinFrequency(2000); }, srTaken, 0},
        {"frequency again", [&] { return A().Set_sinFrequency(2000); }, srUnchanged, 0},
        {"frequency too high", [&] { return A().Set_sinFrequency(300000); }, srRefused, 1},
        {"amplitude 0", [&] { return A().Set_sinAmplitude(0); }, srDropped, 0},
        {"phase 360", [&] { return B().SetPhase(360); }, srRefused, 1},
        {"mode A12 on B", [&] { return B().SetMode(ZGMdC_ExtModulationA12); }, srDropped, 0},
        {"sweep time 5", [&] { return A().LFM()->SetTinc0(5); }, srRefused, 1},
        {"keying time 10", [&] { return A().DDSMod()->SetT1(10); }, srRefused, 1},
        {"depth 101", [&] { return A().IntModulation()->SetdA(101); }, srDropped, 0},
        {"reference, internal clock", [&] { return gen->SetRefFreq(10); }, srDropped, 0},
        {"external reference", [&] { return gen->SetUseExtRefFreq(true); }, srTaken, 0},
        {"multiplier 3", [&] { return gen->SetFreqScale(3); }, srAdjusted, 0},
        {"multiplier 256", [&] { return gen->SetFreqScale(256); }, srDropped, 0},
        {"duplex", [&] { return gen->Options()->SetEnableDuplexIntMod(true); }, srTaken, 0},
    };
    // srRefused comes with exactly one report in these cases. Dropped, adjusted, taken and
    // unchanged results come with none.
    for (const Case& c : cases) {
        reported = 0;
        EXPECT_EQ(c.set(), c.result) << c.what;
        EXPECT_EQ(reported, c.reports) << c.what;
    }
}

// The setters without a range: a change starts one cycle, the same value
// none, and the few values a setter refuses are dropped silently.
TEST_F(GenFixture, EngineSettersWithoutARangeUpdateOnChange) {
    int cycles = 0;
    Listen(gen->AfterUpdate, [&](TZyGen4*) { ++cycles; });
    Listen(gen->OnParamValueError, [](TZyGen4Channel*, TZyGen4Parameters, double*) {
        ADD_FAILURE() << "no value here is reported";
    });
    Connect();
    // Returns how many cycles the given change started.
    auto updates = [&](auto change) {
        cycles = 0;
        change();
        return cycles;
    };
    TZyGen4IntModulation& im = *B().IntModulation();
    TZyGen4DDSMod& dm = *B().DDSMod();
    TZyGen4ExtModulation& em = *B().ExtModulation();
    TZyGen4LFM& lfm = *B().LFM();

    // Refused by the table: dropped like any other refused value, no update.
    EXPECT_EQ(updates([&] { EXPECT_EQ(im.SetCC(2), srDropped); }), 0);
    // A negative CC on the DDS engine is dropped too, and no report is raised.
    EXPECT_EQ(updates([&] { EXPECT_EQ(dm.SetCC(-1), srDropped); }), 0);
    // The dropped 2 left the CC at its value of 0.5.
    EXPECT_EQ(im.GetCC(), 0.5);
    // Every write here either gives the value already held or is dropped, so no cycle starts.
    EXPECT_EQ(updates([&] {
                  im.SetCC(0.5);
                  im.SetMathFuncType(ZMFT_sin);
                  im.SetType(ZGAFPms_freq);
                  em.SetScale(0);
                  em.SetType(ZGAFPms_freq);
                  dm.SetType(ZGAFPms_ampl);  // amplitude keying does not exist
                  lfm.SetTinc0(0);           // the stored value: not even checked
              }),
              0);
    // The dropped amplitude type left the DDS engine on frequency.
    EXPECT_EQ(dm.Type(), ZGAFPms_freq);
    // Six real changes, one cycle each. SetUseExtTimes counts as one.
    EXPECT_EQ(updates([&] {
                  im.SetCC(0.25);
                  im.SetMathFuncType(ZMFT_rect);
                  dm.SetUseExtTimes(true);
                  dm.SetType(ZGAFPms_phase);
                  em.SetScale(300);
                  em.SetType(ZGAFPms_phase);
              }),
              6);
    EXPECT_EQ(im.GetMathFuncType(), ZMFT_rect);
    // The phase type set above reads back as 2.
    EXPECT_EQ(em.GetTypeAsInt(), 2);
    // The sweep's top follows the carrier: below it is dropped silently.
    EXPECT_EQ(updates([&] { lfm.SetFreqTop(static_cast<int>(B().Frequency()) - 1); }), 0);
    // One hertz above the carrier is taken and starts a single cycle.
    EXPECT_EQ(updates([&] { lfm.SetFreqTop(static_cast<int>(B().Frequency()) + 1); }), 1);
}
