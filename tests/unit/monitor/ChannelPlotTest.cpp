/*
 * Checks the plots ChannelPlot builds from the simulated instrument's state in each channel mode.
 * Each test drives channels A and B inside Cycle on the fixture's generator, then reads the plot
 * for channel 0 or 1. It compares the points with numbers parsed from the simulator's own state
 * lines. The Plot helper rescales every point to seconds and Hz so it can be compared with those
 * reported values, while the unit strings stay as ChannelPlot set them.
 */
#include <cmath>
#include <map>
#include <string>

#include "monitor/ChannelPlot.h"
#include "tests/fixtures/SynchronousSweep.h"
#include "tests/fixtures/TappedSimFixture.h"

namespace {

// The plot with its points back in seconds and Hz (or % and degrees), and the
// instrument's own state report as the independent reference.
class ChannelPlotTest : public TappedSimFixture {
  protected:
    // An optional reading is handed on to ChannelPlot as given. Only the point values are
    // rescaled; xUnit and yUnit keep their display names.
    TChannelPlot Plot(int ch, std::optional<uint32_t> reading = std::nullopt) {
        TChannelPlot plot = ChannelPlot(sim.State(), ch, reading);
        // Any unit not listed keeps a factor of 1: a point at 250 in "мкс" becomes 0.00025 s,
        // while "%" and "°" values pass through unchanged.
        const double xs = plot.xUnit == "мкс" ? 1e-6 : plot.xUnit == "мс" ? 1e-3 : 1;
        const double ys = plot.yUnit == "МГц" ? 1e6 : plot.yUnit == "кГц" ? 1e3 : 1;
        for (auto& s : plot.series) {
            for (auto& p : s.points) {
                p.x *= xs;
                p.y *= ys;
            }
        }
        return plot;
    }
    double Report(const std::string& key) {
        for (const auto& line : sim.StateLines())
            if (line.rfind(key + "=", 0) == 0) return std::stod(line.substr(key.size() + 1));
        // A missing key fails the test without stopping it, and the NaN returned makes every later
        // comparison against it fail too.
        ADD_FAILURE() << "no " << key;
        return NAN;
    }
};

TEST_F(ChannelPlotTest, TheCarrierIsAFlatLineAtItsFrequency) {
    Cycle([&] {
        gen->SetActive(true);
        A().SetMode(ZGMdC_gen);
        A().Set_sinFrequency(12345.5);
    });
    // ChannelPlot is called directly here, so y stays in МГц: the 12345.5 passed to
    // Set_sinFrequency reads back as 12.3455.
    const TChannelPlot plot = ChannelPlot(sim.State(), 0);
    EXPECT_EQ(plot.title.Russian(), "A: несущая");
    EXPECT_EQ(plot.yUnit, "МГц");
    ASSERT_EQ(plot.series.size(), 1u);
    for (const auto& p : plot.series[0].points) EXPECT_NEAR(p.y, 12.3455, 1e-6);
    // Nothing comes out of B: no line, not one at 0 Hz.
    const TChannelPlot off = ChannelPlot(sim.State(), 1);
    EXPECT_EQ(off.title.Russian(), "B: выход выключен");
    EXPECT_TRUE(off.series.empty());
}

TEST_F(ChannelPlotTest, ASynchronousSweepShowsBothChannelsOverOnePeriod) {
    Cycle([&] {
        gen->SetActive(true);
        SetSynchronousSweep(A(), B());
    });
    // Both channels must show the same five-point shape; p picks the "A." or "B." prefix of the
    // report keys.
    for (int ch : {0, 1}) {
        const std::string p = ch == 0 ? "A." : "B.";
        const TChannelPlot plot = Plot(ch);
        EXPECT_EQ(plot.title.Russian(), p.substr(0, 1) + ": синхронная ЛЧМ");
        ASSERT_EQ(plot.series.size(), 2u);
        // The second series is the other channel, drawn as the partner.
        EXPECT_EQ(plot.series[1].name.Russian(), ch == 0 ? "B" : "A");
        EXPECT_EQ(plot.series[1].kind, TPlotSeries::psPartner);
        const auto& own = plot.series[0].points;
        const double bottom = Report(p + "frequency_hz");
        const double top = Report(p + "lfm.top_hz");
        const double rise = Report(p + "lfm.rise_us") * 1e-6;
        const double fall = Report(p + "lfm.fall_us") * 1e-6;
        const double riseHalf = Report(p + "lfm.rise_half_us") * 1e-6;
        const double fallHalf = Report(p + "lfm.fall_half_us") * 1e-6;
        // One period runs in four steps: rise from bottom to top by rise, hold top until riseHalf,
        // fall back over fall, then hold bottom until riseHalf + fallHalf. With rise 1 ms and
        // riseHalf 2 ms, the first three x are 0, 0.001 and 0.002 s.
        const TPlotPoint expected[] = {{0, bottom},
                                       {rise, top},
                                       {riseHalf, top},
                                       {riseHalf + fall, bottom},
                                       {riseHalf + fallHalf, bottom}};
        ASSERT_EQ(own.size(), std::size(expected));
        for (std::size_t i = 0; i < own.size(); ++i) {
            EXPECT_NEAR(own[i].x, expected[i].x, 1e-9) << p << i;
            // Times are checked to a nanosecond, frequencies to a millihertz.
            EXPECT_NEAR(own[i].y, expected[i].y, 1e-3) << p << i;
        }
    }
}

// B following A with no offset runs the very same trapezoid: its line would
// lie on A's, so the legend says they coincide (and differing courses keep
// the plain name, above).
TEST_F(ChannelPlotTest, ASynchronousSweepWithoutOffsetNamesThePartnerAsCoinciding) {
    Cycle([&] {
        gen->SetActive(true);
        // The casts let one loop configure A() and B() through their common channel type.
        for (TZyGen4Channel* c :
             {static_cast<TZyGen4Channel*>(&A()), static_cast<TZyGen4Channel*>(&B())}) {
            c->SetMode(ZGMdC_LFM);
            c->Set_sinFrequency(1000);
            c->LFM()->SetFreqTop(2000);
            c->LFM()->SetTinc0(1000);
            c->LFM()->SetTdec0(4000);
        }
    });
    for (int ch : {0, 1}) {
        const TChannelPlot plot = ChannelPlot(sim.State(), ch);
        ASSERT_EQ(plot.series.size(), 2u);
        EXPECT_EQ(plot.series[0].kind, TPlotSeries::psOwn);
        EXPECT_EQ(plot.series[1].kind, TPlotSeries::psPartner);
        EXPECT_EQ(plot.series[1].name.Russian(),
                  ch == 0 ? "B (совпадает с A)" : "A (совпадает с B)");
    }
}

TEST_F(ChannelPlotTest, TableModulationPlaysTheTableTwiceAtTheModulationRate) {
    // Each case gives the unit ChannelPlot must report and the band every point must keep to. 50 %
    // ± 40 % of itself gives 30 to 70 %, and 5 MHz ± 150 kHz gives the frequency band. 30° ± 60°
    // runs from 330° through 0 to 90°, with 0.01 %, 1 Hz and 0.03° of slack.
    const struct {
        TZyGen4AFPModes type;
        const char* unit;
        double low, high;  // the span the readings must keep to
    } cases[] = {
        {ZGAFPms_ampl, "%", 50 * 0.6 - 0.01, 50 * 1.4 + 0.01},
        {ZGAFPms_freq, "МГц", 5e6 - 150000 - 1, 5e6 + 150000 + 1},
        {ZGAFPms_phase, "°", 30 - 60 - 0.03 + 360, 30 + 60 + 0.03},
    };
    gen->SetActive(true);
    gen->Options()->SetOverModulationNotify(false);
    for (const auto& c : cases) {
        Cycle([&] {
            A().SetMode(ZGMdC_IntModulation);
            A().Set_sinFrequency(5000);
            A().Set_sinAmplitude(50);
            A().SetPhase(30);
            A().IntModulation()->SetType(c.type);
            A().IntModulation()->SetFm(1000);
            A().IntModulation()->SetdF(150000);
            A().IntModulation()->SetdA(40);
            A().IntModulation()->SetdPh(60);
        });
        const TChannelPlot plot = Plot(0);
        EXPECT_EQ(ChannelPlot(sim.State(), 0).yUnit, c.unit);
        ASSERT_EQ(plot.series.size(), 1u);
        const auto& points = plot.series[0].points;
        const double readings = Report("A.intmod.readings");
        // The table plays twice, so each reading gives two points.
        ASSERT_EQ(points.size(), 2 * readings);
        const double period = 1 / Report("A.intmod.fm_hz");
        // Points start at 0 and lie one period over readings apart. With 4 readings at 1000 Hz,
        // the last of 8 points is at 7 × 0.25 ms = 1.75 ms, which is period × (2 − 1/4).
        EXPECT_NEAR(points.back().x, period * (2 - 1 / readings), period * 1e-6);
        for (const auto& p : points) {
            // Phase wraps below zero to the top of the circle.
            const bool inside = c.type == ZGAFPms_phase ? (p.y <= c.high || p.y >= c.low)
                                                        : (p.y >= c.low && p.y <= c.high);
            EXPECT_TRUE(inside) << c.unit << " " << p.y;
        }
    }
}

TEST_F(ChannelPlotTest, KeyingStepsThroughItsSlotsWithTheirHoldTimes) {
    Cycle([&] {
        gen->SetActive(true);
        B().SetMode(ZGMdC_DDSMod);
        B().DDSMod()->SetMode(ZGTMs_QxSK);
        B().DDSMod()->SetType(ZGAFPms_freq);
        B().DDSMod()->SetF1(1500);
        B().DDSMod()->SetF2(2750.5);
        B().DDSMod()->SetF3(199999);
        B().DDSMod()->SetF4(0.001);
        B().DDSMod()->SetT1(20);
        B().DDSMod()->SetT2(1300000);
        B().DDSMod()->SetT3(1234.5);
        B().DDSMod()->SetT4(999);
    });
    const TChannelPlot plot = Plot(1);
    EXPECT_EQ(plot.title.Russian(), "B: манипуляция");
    ASSERT_EQ(plot.series.size(), 1u);
    const auto& points = plot.series[0].points;
    ASSERT_EQ(points.size(), 16u);  // four slots, two points each, twice
    double t = 0;
    // Each pair is one slot: a level from the running time t to t + hold. i / 2 % 4 picks slots 0
    // to 3 again on the second pass, so t keeps growing across both passes.
    for (std::size_t i = 0; i < points.size(); i += 2) {
        const std::string slot = "B.keying.slot" + std::to_string(i / 2 % 4);
        // The hold comes from the report in nanoseconds, so x is checked to a picosecond.
        const double hold = Report(slot + ".hold_ns") * 1e-9;
        EXPECT_NEAR(points[i].x, t, 1e-12) << slot;
        EXPECT_NEAR(points[i + 1].x, t + hold, 1e-12) << slot;
        EXPECT_NEAR(points[i].y, Report(slot + ".value"), 1e-3) << slot;
        EXPECT_EQ(points[i + 1].y, points[i].y);
        t += hold;
    }
}

TEST_F(ChannelPlotTest, TuningAndExternalModulationShowTheRangeAroundTheCarrier) {
    gen->SetActive(true);
    Cycle([&] {
        A().SetMode(ZGMdC_tuning);
        A().Set_sinAmplitude(50);
        A().Tuner()->SetType(ZGAFPms_ampl);
        A().Tuner()->SetScale(18);  // ±12.5 %
    });
    // The reading 0x30000000 goes in as the ADC value. The fourth series is then checked against
    // AmplitudePercent of its upper 16 bits, 0x3000.
    const TChannelPlot tuning = Plot(0, 0x30000000u);
    EXPECT_EQ(tuning.title.Russian(), "A: подстройка");
    // The four series are the centre, the top and bottom of the range, and the reading.
    ASSERT_EQ(tuning.series.size(), 4u);
    // Only the first point of each series is checked.
    const double centre = tuning.series[0].points[0].y;
    EXPECT_NEAR(centre, 50, 0.01);
    EXPECT_NEAR(tuning.series[1].points[0].y - centre, 12.5, 0.01);
    EXPECT_NEAR(centre - tuning.series[2].points[0].y, 12.5, 0.01);
    EXPECT_NEAR(tuning.series[3].points[0].y, TInstrumentState::AmplitudePercent(0x3000), 1e-9);

    Cycle([&] {
        A().SetMode(ZGMdC_off);
        B().SetMode(ZGMdC_ExtModulation);
        B().Set_sinFrequency(10000);
        B().ExtModulation()->SetType(ZGAFPms_freq);
        B().ExtModulation()->SetScale(1);  // about ±92 Hz
    });
    const TChannelPlot ext = Plot(1);
    EXPECT_EQ(ext.title.Russian(), "B: внешняя модуляция");
    // No reading is passed here, and the plot has one series fewer than in tuning. The carrier
    // comes first and the upper edge second.
    ASSERT_EQ(ext.series.size(), 3u);
    const double carrier = ext.series[0].points[0].y;
    // Set_sinFrequency(10000) reads back as 10 MHz once rescaled to Hz.
    EXPECT_NEAR(carrier, 10e6, 0.1);
    EXPECT_NEAR(ext.series[1].points[0].y - carrier, 1024 * 400e6 / 4294967296.0, 1e-6);
}

}  // namespace
