/*
 * Holds one output channel's mode and carrier, and feeds every accepted change into the
 * generator's update cycle. Setters check a value, store it, and end in UpdateMode, which hands
 * control to the generator's TryUpdateMode. That cycle calls the per-mode SetMode* starts, which
 * open the output, write the carrier frames and start the mode's engine. A mode change can also
 * switch the other channel off, or pull it into the shared two-input mode, by writing that
 * channel's mode directly and reporting it through OnChModeChange. The settings record is written
 * and read field by field in one fixed order, and both methods must keep that order.
 */
#include "gen4/ZyGen4Channel.h"

#include <cmath>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4ChannelA.h"
#include "gen4/ZyGen4ChannelB.h"
#include "gen4/ZyGen4Cmd.h"
#include "gen4/ZyGen4FileReader.h"
#include "gen4/ZyGen4FileWriter.h"
#include "gen4/ZyGen4Options.h"
#include "gen4/engines/ZyGen4DDSMod.h"
#include "gen4/engines/ZyGen4ExtModulation.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "gen4/engines/ZyGen4Tuner.h"

namespace {

// Modes of the other channel that a channel entering `mode` switches off.
bool Conflicts(TZyGen4ModesCommon mode, TZyGen4ModesCommon other) {
    // Each case lists the other channel's modes that cannot run beside `mode`, and
    // CheckModesCompat turns those off. Example: A entering ZGMdC_DDSMod while B runs ZGMdC_LFM
    // returns false, so B keeps LFM, and the reverse pairing is also false. ZGMdC_tuning is listed
    // against itself but ZGMdC_IntModulation is not, so both channels can modulate internally at
    // once while only one can tune.
    switch (mode) {
        case ZGMdC_off:
        case ZGMdC_gen:
            return other == ZGMdC_ExtModulationAB1;
        case ZGMdC_tuning:
            return other == ZGMdC_tuning || other == ZGMdC_IntModulation ||
                   other == ZGMdC_ExtModulation || other == ZGMdC_ExtModulationA12 ||
                   other == ZGMdC_ExtModulationAB1 || other == ZGMdC_LFM;
        case ZGMdC_IntModulation:
            return other == ZGMdC_tuning || other == ZGMdC_ExtModulation ||
                   other == ZGMdC_ExtModulationA12 || other == ZGMdC_ExtModulationAB1 ||
                   other == ZGMdC_LFM || other == ZGMdC_DDSMod;
        case ZGMdC_ExtModulation:
            return other == ZGMdC_tuning || other == ZGMdC_IntModulation ||
                   other == ZGMdC_ExtModulationA12 || other == ZGMdC_ExtModulationAB1 ||
                   other == ZGMdC_LFM;
        case ZGMdC_ExtModulationA12:
            return other == ZGMdC_tuning || other == ZGMdC_IntModulation ||
                   other == ZGMdC_ExtModulation || other == ZGMdC_ExtModulationAB1 ||
                   other == ZGMdC_LFM;
        case ZGMdC_LFM:
            return other == ZGMdC_tuning || other == ZGMdC_IntModulation ||
                   other == ZGMdC_ExtModulation || other == ZGMdC_ExtModulationA12 ||
                   other == ZGMdC_ExtModulationAB1;
        case ZGMdC_DDSMod:
            return other == ZGMdC_IntModulation || other == ZGMdC_ExtModulationAB1;
        default:
            return false;
    }
}

// 100 − 100 × 2^(scale − 21), in floating point so any int scale is safe.
double ScaleLimit(int scale) {
    // Example: scale 20 gives 100 − 50 = 50, scale 21 gives 0, and scale 14 gives 100 − 100/128 ≈
    // 99.22. Scales above 21 give negative limits, so every positive amplitude counts as too high.
    return 100.0 - 100.0 * std::pow(2.0, static_cast<double>(scale) - 21.0);
}

}  // namespace

TZyGen4Channel::TZyGen4Channel(TZyGen4* gen, TZyGen4ChNames channelType)
    : gen_(gen), channelType_(channelType) {
    intModulation_ = std::make_unique<TZyGen4IntModulation>(this);
    extModulation_ = std::make_unique<TZyGen4ExtModulation>(this);
    tuner_ = std::make_unique<TZyGen4Tuner>(this);
    // The sweep takes its top from the frequency, which is still 0 here.
    lfm_ = std::make_unique<TZyGen4LFM>(this);
    ddsMod_ = std::make_unique<TZyGen4DDSMod>(this);
    // The start carrier is 1000 kHz, 100 % and 0°, set after the engines and overriding the
    // class's 0 defaults.
    frequency_ = 1000.0;
    amplitude_ = 100.0;
    phase_ = 0.0;
}

TZyGen4Channel::~TZyGen4Channel() {
    // Explicit resets free the engines in declaration order, the reverse of implicit member
    // destruction, while the rest of the channel is still alive.
    intModulation_.reset();
    extModulation_.reset();
    tuner_.reset();
    lfm_.reset();
    ddsMod_.reset();
}

TZyGen4Channel* TZyGen4Channel::GetOtherCh() const {
    // Any channel type other than ZGCN_A gets channel A; CheckModesCompat tests for a null result.
    if (channelType_ == ZGCN_A) return gen_->ChB();
    return gen_->ChA();
}

void TZyGen4Channel::UpdateMode() {
    gen_->TryUpdateMode();
}

void TZyGen4Channel::UpdateDependentTimers() {
    tuner_->UpdateADCTimer();
}

// --- Mode and compatibility ---------------------------------------------------------

TSetResult TZyGen4Channel::SetMode(TZyGen4ModesCommon m) {
    // CheckEnableNewMode is the acceptance test, and the second lambda is the follow-up. It
    // reports this channel's own change with false, then applies the rules to the other channel
    // (reported with true), and only then reapplies the modes, so the cycle sees both channels
    // settled.
    return SetEngineValue(
        mode_, m, [this](TZyGen4ModesCommon x) { return CheckEnableNewMode(x); },
        [this] {
            if (gen_->OnChModeChange) gen_->OnChModeChange(this, false);
            CheckModesCompat();
            UpdateMode();
        });
}

bool TZyGen4Channel::CheckEnableNewMode(TZyGen4ModesCommon m) const {
    // Only channel A can take the sum of both external inputs.
    return !(channelType_ == ZGCN_B && m == ZGMdC_ExtModulationA12);
}

void TZyGen4Channel::CheckModesCompat() {
    TZyGen4Channel* other = GetOtherCh();
    if (!other) return;
    // Entering ZGMdC_ExtModulationAB1 pulls the other channel into it too; any other mode only
    // switches the other channel off on a conflict. Both branches write other->mode_ directly, so
    // the other channel's checks, SetMode follow-up and UpdateMode do not run; the caller's
    // UpdateMode covers both. Example: A leaving AB1 for ZGMdC_gen finds B in AB1, Conflicts(gen,
    // AB1) is true, and B goes off.
    if (mode_ == ZGMdC_ExtModulationAB1) {
        other->mode_ = ZGMdC_ExtModulationAB1;
    } else if (Conflicts(mode_, other->mode_)) {
        other->mode_ = ZGMdC_off;
    } else {
        return;
    }
    // Reported whenever the other channel was written, even if it already held that mode (AB1 over
    // AB1).
    if (gen_->OnChModeChange) gen_->OnChModeChange(other, true);
}

// --- Carrier and ranges -------------------------------------------------------------------

TSetResult TZyGen4Channel::Set_sinFrequency(double f) {
    // CheckFreqRange fires OnParamValueError itself on a refusal. The sweep top is truncated to
    // int, so 1500.7 kHz leaves FreqTop_ at 1500.
    return SetEngineValue(frequency_, f, TReported{[this](double x) { return CheckFreqRange(x); }},
                          [this, f] {
                              // The sweep never starts above its top.
                              if (lfm_->FreqTop_ < f) lfm_->FreqTop_ = static_cast<int>(f);
                              UpdateMode();
                          });
}

bool TZyGen4Channel::CheckFreqRange(double f) {
    // NaN fails both comparisons and is refused like any value outside 0 … kMaxFrequency.
    if (f >= 0.0 && f <= kMaxFrequency) return true;
    // &f points at this call's copy, so a handler must not keep the pointer past the call.
    if (gen_->OnParamValueError) gen_->OnParamValueError(this, ZGP_ChFrequency, &f);
    return false;
}

bool TZyGen4Channel::CheckPhaseRange(double p) {
    // The upper end is open, so 360 is refused; NaN fails both tests.
    if (p >= 0.0 && p < kPhaseLimit) return true;
    if (gen_->OnParamValueError) gen_->OnParamValueError(this, ZGP_ChPhase, &p);
    return false;
}

// Zero is refused, so the range is (0, kMaxAmplitude].
TSetResult TZyGen4Channel::Set_sinAmplitude(double a) {
    // Written so that a value that is not a number is refused too.
    return SetAndUpdate(this, amplitude_, a,
                        [](double x) { return x > 0.0 && x <= kMaxAmplitude; });
}

TSetResult TZyGen4Channel::SetPhase(double p) {
    // Same path as the amplitude, with CheckPhaseRange reporting a refusal itself.
    return SetAndUpdate(this, phase_, p,
                        TReported{[this](double x) { return CheckPhaseRange(x); }});
}

double TZyGen4Channel::GetMaxAmplAvoidOverMod() const {
    switch (mode_) {
        case ZGMdC_tuning:
            return ScaleLimit(tuner_->Scale());
        case ZGMdC_IntModulation:
            // This is the headroom left by the internal depth dA in %. dA 50 gives 100/1.5 ≈
            // 66.67, rounded to 67; dA 100 gives 50. Rounding follows the current rounding mode,
            // which is to nearest by default.
            return std::nearbyint(100.0 / (1.0 + intModulation_->dA() * 0.01));
        case ZGMdC_ExtModulation:
        case ZGMdC_ExtModulationA12:
        case ZGMdC_ExtModulationAB1:
            return ScaleLimit(extModulation_->Scale());
        default:
            // Modes not listed, such as off, gen, LFM and DDSMod, take the full 100 %.
            return 100.0;
    }
}

void TZyGen4Channel::CheckOverModulation(TZyGen4AFPModes engineType) {
    const double max = GetMaxAmplAvoidOverMod();
    // Nothing happens unless the amplitude is above the limit and the mode's engine acts on the
    // amplitude; engines of type frequency or phase never trigger it.
    if (!(amplitude_ > max) || engineType != ZGAFPms_ampl) return;
    if (!gen_->Options()->OverModulationNotify() || !gen_->OnOverModulation) return;
    if (mode_ == ZGMdC_tuning) {
        // No ADC polling while the question is open.
        // The handler may lower the amplitude, which runs a nested cycle whose
        // link error leaves through here: polling is restored on that path too.
        const bool enabled = tuner_->ADCTimerEnabled();
        tuner_->SetADCTimerEnabled(false);
        try {
            gen_->OnOverModulation(this, max);
        } catch (...) {
            // Polling stays allowed, but the timer waits for the next cycle to
            // arm it, so a link that just failed is not polled at once.
            tuner_->ADCTimerEnabled_ = enabled;
            throw;
        }
        // On a normal return, the timer's earlier state goes back through the setter.
        tuner_->SetADCTimerEnabled(enabled);
    } else {
        gen_->OnOverModulation(this, max);
    }
}

// --- Frames -----------------------------------------------------------------------------

void TZyGen4Channel::SetOpened(bool v) {
    gen_->WriteCmdFTPort(TZyGen4Cmd(v ? GC_OutputOn : GC_OutputOff, channelType_));
}

void TZyGen4Channel::WriteAFPtoGen(bool freq, bool ampl, bool phase) {
    // Each flag sends one frame on its own, in the order frequency, amplitude, phase; all three
    // are sent by default.
    if (freq) {
        TZyGen4Cmd cmd(GC_SetFreq, channelType_);
        cmd.Put32(1, static_cast<uint32_t>(
                         gen_->Conv_FreqToCode(TZyGen4::Conv_Value(frequency_, 1000, 1))));
        gen_->WriteCmdFTPort(cmd);
    }
    if (ampl) {
        TZyGen4Cmd cmd(GC_SetAmpl, channelType_);
        cmd.Put16(1, static_cast<uint16_t>(TZyGen4::Conv_AmplToCode(amplitude_)));
        gen_->WriteCmdFTPort(cmd);
    }
    if (phase) {
        TZyGen4Cmd cmd(GC_SetPhase, channelType_);
        cmd.Put16(1, static_cast<uint16_t>(TZyGen4::Conv_PhaseToCode(phase_)));
        gen_->WriteCmdFTPort(cmd);
    }
}

void TZyGen4Channel::SetModeSinGeneration() {
    SetOpened(true);
    WriteAFPtoGen();
}

void TZyGen4Channel::SetModeTuning() {
    // The over-modulation check comes first, so the carrier frames below carry the amplitude as
    // its handler left it. The tuner then starts in the branch of its type, and any other type
    // starts nothing.
    CheckOverModulation(tuner_->Type());
    SetOpened(true);
    WriteAFPtoGen();
    switch (tuner_->Type()) {
        case ZGAFPms_freq:
            tuner_->SetModeFreqTune();
            break;
        case ZGAFPms_ampl:
            tuner_->SetModeAmplTune();
            break;
        case ZGAFPms_phase:
            tuner_->SetModePhaseTune();
            break;
        default:
            break;
    }
}

void TZyGen4Channel::SetModeIntModulation(bool SingleCh) {
    // Same order as tuning; SingleCh is passed through to WriteReadings.
    CheckOverModulation(intModulation_->Type());
    SetOpened(true);
    WriteAFPtoGen();
    intModulation_->WriteReadings(SingleCh);
}

void TZyGen4Channel::SetModeExtModulation(bool Start) {
    CheckOverModulation(extModulation_->Type());
    SetOpened(true);
    WriteAFPtoGen();
    // Only ZGMdC_ExtModulationA12 sets the flag; ZGMdC_ExtModulation and ZGMdC_ExtModulationAB1
    // both pass false.
    const bool modeA12 = mode_ == ZGMdC_ExtModulationA12;
    switch (extModulation_->Type()) {
        case ZGAFPms_freq:
            extModulation_->SetModeFreqMod(Start, modeA12);
            break;
        case ZGAFPms_ampl:
            extModulation_->SetModeAmplMod(Start, modeA12);
            break;
        case ZGAFPms_phase:
            extModulation_->SetModePhaseMod(Start, modeA12);
            break;
        default:
            break;
    }
}

void TZyGen4Channel::SetModeLFM(bool Start) {
    // The sweep has no over-modulation check, unlike tuning and the modulation modes.
    SetOpened(true);
    WriteAFPtoGen();
    lfm_->StartLFM(Start);
}

void TZyGen4Channel::SetModeDDSMod() {
    // The keying engine writes the carrier itself.
    SetOpened(true);
    ddsMod_->StartDDSMod();
}

// --- Settings file -------------------------------------------------------------------
// The record layout is described in gen4/ZyGen4FileLayout.h.

TZyGen4FileWriter& TZyGen4Channel::WriteDataToFile(TZyGen4FileWriter& out) const {
    // ReadDataFromFile must take the fields in exactly this order, and FileRules in
    // ZyGen4FileCheck.cpp lists the same order to check the bytes.
    out.WriteEnum(mode_);
    out.WriteDouble(frequency_);
    out.WriteDouble(amplitude_);
    out.WriteDouble(phase_);
    tuner_->WriteDataToFile(out);
    intModulation_->WriteDataToFile(out);
    extModulation_->WriteDataToFile(out);
    lfm_->WriteDataToFile(out);
    ddsMod_->WriteDataToFile(out);
    return out;
}

TZyGen4FileReader& TZyGen4Channel::ReadDataFromFile(TZyGen4FileReader& in) {
    // The carrier values are not range-checked either, and no OnChModeChange or UpdateMode follows
    // the read.
    in.ReadEnum(mode_);
    in.ReadDouble(frequency_);
    in.ReadDouble(amplitude_);
    in.ReadDouble(phase_);
    tuner_->ReadDataFromFile(in);
    intModulation_->ReadDataFromFile(in);
    extModulation_->ReadDataFromFile(in);
    lfm_->ReadDataFromFile(in);
    ddsMod_->ReadDataFromFile(in);
    return in;
}
