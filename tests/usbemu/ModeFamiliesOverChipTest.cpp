// zygen4 on the libftdi1 driver over the emulated chip against zygen4 on the
// virtual instrument directly: for one set-up of every mode family the same
// transfers go over the link, the same ADC readings come back, and the
// instrument ends in the same state.
#include <gtest/gtest.h>

#include "tests/usbemu/EmulatedBridge.h"
#include "tests/usbemu/Zygen4Run.h"

using Steps = std::vector<std::string>;

TEST_F(OverChip, EveryFamilyGivesTheTraceAndStateOfTheVirtualInstrument) {
    struct Family {
        Steps setUp;  // run with the automatic update held
        Steps after;  // run after the update cycle
    };
    const Family families[] = {
        {{"ChA.Mode=ZGMdC_gen", "ChB.Mode=ZGMdC_gen", "ChA.Frequency=10000", "ChA.Amplitude=50",
          "ChB.Frequency=12500", "ChB.Phase=90"},
         {}},
        {{"ChA.Mode=ZGMdC_tuning", "ChA.Tuner.Type=ZGAFPms_phase", "ChA.Tuner.Scale=3",
          "ChA.Tuner.ADCTimerEnabled=1", "ChB.Mode=ZGMdC_ExtModulation"},
         {"adc", "A", "wait", "1200"}},
        {{"ChB.Mode=ZGMdC_tuning", "ChB.Tuner.Type=ZGAFPms_ampl"}, {"adc", "B"}},
        {{"ChA.Mode=ZGMdC_IntModulation", "ChA.IntModulation.Type=ZGAFPms_ampl",
          "ChA.IntModulation.dA=40", "ChB.Mode=ZGMdC_IntModulation",
          "ChB.IntModulation.Type=ZGAFPms_freq", "ChB.IntModulation.MathFuncType=ZMFT_triangle",
          "ChB.IntModulation.dF=5000"},
         {}},
        {{"ChA.Mode=ZGMdC_ExtModulationA12", "ChA.ExtModulation.Type=ZGAFPms_freq"}, {}},
        {{"ChA.Mode=ZGMdC_ExtModulationAB1"}, {}},
        {{"ChA.Mode=ZGMdC_LFM", "ChB.Mode=ZGMdC_LFM", "ChA.LFM.Tinc0=1000", "ChA.LFM.Tdec0=3000"},
         {}},
        {{"ChA.Mode=ZGMdC_DDSMod", "ChA.DDSMod.Mode=ZGTMs_QxSK", "ChA.DDSMod.F2=2000",
          "ChB.Mode=ZGMdC_DDSMod", "ChB.DDSMod.Mode=ZGTMs_User"},
         {}},
    };
    const Steps sim{"--device", "sim", "--fast", "--sim-adc", "0x12345678"};
    bridge.instrument.SetADCValue(0x12345678);
    for (const Family& f : families) {
        Steps steps{"--trace", "-", "AutoUpdate=0", "Active=1"};
        steps.insert(steps.end(), f.setUp.begin(), f.setUp.end());
        steps.push_back("AutoUpdate=1");
        steps.insert(steps.end(), f.after.begin(), f.after.end());

        const Zygen4Run overChip(steps);
        ASSERT_EQ(overChip.status, 0) << f.setUp[0] << "\n" << overChip.err;
        steps.insert(steps.begin(), sim.begin(), sim.end());
        steps.push_back("state");
        const Zygen4Run onSim(steps);
        ASSERT_EQ(onSim.status, 0) << f.setUp[0] << "\n" << onSim.err;

        EXPECT_EQ(overChip.out + bridge.State(), onSim.out) << f.setUp[0];
        EXPECT_EQ(overChip.err, onSim.err);
    }
    EXPECT_EQ(bridge.instrument.ProtocolErrorCount(), 0u);
}
