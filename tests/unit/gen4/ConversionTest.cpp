/*
 * Checks how values become instrument codes: frequency codes that scale with the generator clock,
 * static amplitude, phase and decibel conversions, and the rounding helper Conv_Value. Infinite,
 * NaN or oversized inputs all give code 0. The last test follows a tiny amplitude through a whole
 * update to the frame that goes out.
 */
#include <cmath>
#include <limits>

#include "tests/fixtures/GenFixture.h"

TEST_F(GenFixture, FrequencyCodesFollowTheClock) {
    // At the default clock 1 MHz gives 1e6 × 2^32 / 400e6 = 10737418.24, which rounds to 10737418.
    EXPECT_EQ(gen->Conv_FreqToCode(1000000), 10737418);
    EXPECT_EQ(gen->Conv_FreqToCode(0), 0);
    // 200 MHz is 2^31: the low 32 bits as a signed int.
    EXPECT_EQ(static_cast<uint32_t>(gen->Conv_FreqToCode(200000000.0)), 2147483648u);
    // The reverse adds one code step (0.093 Hz at 400 MHz).
    EXPECT_NEAR(gen->Conv_CodeToFreq(10737418), 1000000.0708, 1e-3);

    gen->SetUseExtRefFreq(true);
    // With the external reference in use, the clock becomes 200 and the same 1 MHz needs twice the
    // code: 2^32 / 200 = 21474836.48, which rounds to 21474836.
    gen->SetRefFreq(12.5);
    EXPECT_DOUBLE_EQ(gen->GenFreq(), 200.0);
    EXPECT_EQ(gen->Conv_FreqToCode(1000000), 21474836);
}

TEST_F(GenFixture, FrequencyCodeIsZeroWithoutAClockOrForNonFiniteValues) {
    gen->SetUseExtRefFreq(true);
    gen->SetFreqScale(3);  // below 4: stored as 0
    EXPECT_EQ(gen->FreqScale(), 0);
    // Without a clock every frequency maps to code 0.
    EXPECT_EQ(gen->GenFreq(), 0.0);
    EXPECT_EQ(gen->Conv_FreqToCode(1000000), 0);
    gen->SetFreqScale(16);
    gen->SetFreqScale(256);  // more than the instrument's byte: dropped
    EXPECT_EQ(gen->FreqScale(), 16);
    gen->SetFreqScale(255);
    EXPECT_EQ(gen->FreqScale(), 255);
    gen->SetFreqScale(16);
    const double inf = std::numeric_limits<double>::infinity();
    // Infinite and NaN frequencies give code 0, like a missing clock.
    EXPECT_EQ(gen->Conv_FreqToCode(inf), 0);
    EXPECT_EQ(gen->Conv_FreqToCode(-inf), 0);
    EXPECT_EQ(gen->Conv_FreqToCode(std::nan("")), 0);
    // Huge but finite: low 32 bits of the exact integer, no overflowing cast.
    EXPECT_EQ(gen->Conv_FreqToCode(1e300), 0);
    // An infinite reference leaves no finite clock, so an ordinary frequency also gives 0.
    gen->SetRefFreq(inf);
    EXPECT_EQ(gen->Conv_FreqToCode(1000000), 0);
}

TEST(ZyGen4Conversions, StaticConversions) {
    // Amplitude in percent becomes round(A × 163.84) − 1, floored at 0. So 100 % gives 16384 − 1 =
    // 16383 and 50 % gives 8192 − 1 = 8191.
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(100), 16383);
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(50), 8191);
    EXPECT_NEAR(TZyGen4::Conv_CodeToAmpl(16383), 100.0, 1e-6);
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(0), 0);
    // Phase uses 16384 codes per 360°, so 90° is 4096. 359.995° is 16383.8 codes, which rounds up
    // to 16384 and is not wrapped to 0.
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(90), 4096);
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(180), 8192);
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(359.995), 16384);
    EXPECT_NEAR(TZyGen4::Conv_CodeToPhase(16383), 359.978, 1e-3);
    EXPECT_NEAR(TZyGen4::Conv_CodeToPhase(16384), 360.0000001 - 1080.0, 1e-6);
    EXPECT_DOUBLE_EQ(TZyGen4::Conv_AmplTodB(100), 0.0);
    // 20·log10(50 / 100) = −6.0206 dB.
    EXPECT_NEAR(TZyGen4::Conv_AmplTodB(50), -6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(TZyGen4::Conv_AdBToAmpl(0), 100.0);
    EXPECT_NEAR(TZyGen4::Conv_AdBToAmpl(-20), 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(TZyGen4::Conv_Value(2.5, 1000, 1), 2500.0);
    // 1234.5678 × 1 / 1000 = 1.2345678, rounded to a step of 10^−3, gives 1.235.
    EXPECT_EQ(TZyGen4::Conv_Value(1234.5678, 1, 1000, -3), 1.235);
    EXPECT_EQ(TZyGen4::Conv_Value(-19.9931, 1, 1, -3), -19.993);
    EXPECT_EQ(TZyGen4::Conv_Value(1e305, 1, 1, -20), 1e305);   // no overflow to inf
    // With exponent 0, 2.5 rounds to 2 (ties to even). With exponent 2, 1250 is 12.5 hundreds,
    // which rounds to 12, giving 1200.
    EXPECT_DOUBLE_EQ(TZyGen4::Conv_Value(2.5, 1, 1, 0), 2.0);  // ties to even
    EXPECT_DOUBLE_EQ(TZyGen4::Conv_Value(1250, 1, 1, 2), 1200.0);
}

TEST(ZyGen4Conversions, CodesRoundTiesToEvenAndNeverOverflow) {
    // Phase: 0.5 and 1.5 codes.
    const double half = 0.5 / (16384.0 / 360.0);
    // half is the angle worth exactly half a code. Ties to even send 0.5 codes to 0 and 1.5 codes
    // to 2.
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(half), 0);
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(3 * half), 2);
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(std::nan("")), 0);
    // 1e30° is finite but far beyond any code and gives 0.
    EXPECT_EQ(TZyGen4::Conv_PhaseToCode(1e30), 0);
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(std::numeric_limits<double>::infinity()), 0);
}

TEST(ZyGen4Conversions, AmplitudeBelowOneCodeStepGivesZero) {
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(0.5 / 163.84 * 0.99), 0);  // formula: −1
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(0), 0);
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(-5), 0);
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(1.0 / 163.84), 0);
    EXPECT_EQ(TZyGen4::Conv_AmplToCode(2.0 / 163.84), 1);
}

TEST_F(GenFixture, TinyAmplitudeGoesOutAsCodeZero) {
    Connect();
    const auto frames = Cycle([&] {
        A().SetMode(ZGMdC_gen);
        A().Set_sinAmplitude(0.001);
    });
    ASSERT_EQ(frames.size(), 6u);
    // The fourth frame is the amplitude command 02. 0.001 % gives round(0.164) − 1 = −1, which is
    // floored to code 0.
    EXPECT_EQ(frames[3], "02 00 00 00 00 00");
}
