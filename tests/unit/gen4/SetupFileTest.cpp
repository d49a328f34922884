/*
 * Checks how a saved generator set-up file is read, applied and written. A source generator with
 * its own driver is saved to disk and opened into TZyGen4SetupOpen, which reads it without
 * touching the fixture's generator. Only ApplyTo then changes that generator. The fixture's state
 * is snapshotted by saving it and reading the bytes back, so byte comparisons show exactly what an
 * apply changed. Faulty files must leave the generator untouched and give a reason.
 */
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "gen4/ZyGen4SetupOpen.h"
#include "gen4/ZyGen4SetupSave.h"
#include "gen4/engines/ZyGen4IntModulation.h"
#include "gen4/engines/ZyGen4LFM.h"
#include "platform/Exceptions.h"
#include "tests/fixtures/FileGenFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Byte offsets of channel A's and channel B's blocks in a saved file; each block starts with its
// four-byte mode field, and later fields are reached by adding to these.
constexpr int kChA = 21;
constexpr int kChB = 268;

class SetupOpen : public FileGenFixture {
  protected:
    // Writes the file with the generator's own saver and returns its bytes, so the file format
    // serves as a full state snapshot.
    static Bytes SavedBytes(const TZyGen4& g, const std::string& path) {
        g.SaveToFile(path);
        return ReadFile(path);
    }
    // Comparing two of these snapshots shows whether anything in the fixture's set-up changed.
    Bytes State() { return SavedBytes(*gen, Path("state.zg4")); }

    // A set-up unlike the fixture's generator in every part: another clock,
    // channel A modulated, channel B plain with its own sweep values, the
    // duplex option on.
    Bytes WriteSource(const std::string& path) {
        // A separate recording driver keeps the source's frames out of the fixture's Frames(), and
        // AutoUpdate off lets the setters collect without running cycles.
        TRecordingDriver srcDriver;
        TZyGen4 src(nullptr, srcDriver, ticks, timers);
        src.SetAutoUpdate(false);
        src.SetUseExtRefFreq(true);
        src.SetRefFreq(10.0);
        // External reference 10 with scale 40; the applied file must not carry this clock over to
        // the target.
        src.SetFreqScale(40);
        src.ChA()->SetMode(ZGMdC_IntModulation);
        src.ChA()->Set_sinFrequency(2345.5);
        src.ChA()->Set_sinAmplitude(50.0);
        src.ChA()->IntModulation()->SetFm(2000);
        src.ChB()->SetMode(ZGMdC_gen);
        src.ChB()->SetPhase(90.0);
        src.ChB()->LFM()->SetFreqTop(3000);
        src.ChB()->LFM()->SetTinc0(1500);
        src.Options()->SetEnableDuplexIntMod(true);
        return SavedBytes(src, path);
    }
};

TEST_F(SetupOpen, WholeFileReachesTheGeneratorWithOutputsOffAndItsOwnClock) {
    const std::string file = Path("setup.zg4");
    const Bytes source = WriteSource(file);
    gen->SetAutoUpdate(false);
    gen->SetUseExtRefFreq(true);
    gen->SetRefFreq(12.5);
    gen->SetFreqScale(32);
    gen->ChA()->SetMode(ZGMdC_gen);
    Connect();
    const Bytes before = State();

    // Construction reads and checks the whole file before the target is involved.
    const TZyGen4SetupOpen setup(file);
    ASSERT_TRUE(setup.Complete());
    EXPECT_EQ(setup.Error(), "");
    EXPECT_EQ(setup.Mode(ZGCN_A), ZGMdC_IntModulation);
    EXPECT_EQ(setup.Mode(ZGCN_B), ZGMdC_gen);
    EXPECT_TRUE(Frames().empty());  // reading touches only the scratch generator
    EXPECT_EQ(State(), before);

    setup.ApplyTo(*gen);
    // One cycle: the reset switches the instrument's outputs off; the clock
    // multiplier goes with it as always with the external reference.
    EXPECT_EQ(Frames(), (std::vector<std::string>{"F0 00 00 00 00 00", "E5 20 00 00 00 00"}));
    EXPECT_TRUE(gen->AutoUpdate());
    // The clock stays the target's: reference 12.5 times scale 32 gives 400, and 32 is the 0x20 in
    // the clock frame above; AutoUpdate, switched off earlier, is on again after the apply.
    EXPECT_EQ(gen->GenFreq(), 400.0);

    Bytes expected = source;
    // Offsets 8 up to channel A's block hold the generator-wide clock settings, which stay as the
    // target had them; everything else should match the source file except the mode fields.
    std::copy(before.begin() + 8, before.begin() + kChA, expected.begin() + 8);
    // Both channels' four-byte mode fields come back zeroed, because the apply leaves the outputs
    // off.
    for (int mode : {kChA, kChB}) std::fill_n(expected.begin() + mode, 4, uint8_t{0});
    EXPECT_EQ(State(), expected);
}

TEST_F(SetupOpen, FaultyFileChangesNothingAndSaysWhy) {
    const Bytes good = WriteSource(Path("good.zg4"));
    // Copies the good file with one byte replaced, so that only a single field is broken.
    auto edited = [&good](int offset, uint8_t value) {
        Bytes b = good;
        b[offset] = value;
        return b;
    };
    Bytes withNaN = good;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Writes a NaN into the double that follows channel B's mode field.
    std::memcpy(withNaN.data() + kChB + 4, &nan, sizeof nan);
    // A directory with a set-up file's name fails to open, just as a missing file does.
    fs::create_directory(Path("folder.zg4"));
    struct Case {
        const char* name;
        Bytes contents;     // empty: the file is not written
        const char* error;  // the reason given, or the exception's message
    } cases[] = {
        {"missing.zg4", {}, "Ошибка при открытии файла"},
        {"folder.zg4", {}, "Ошибка при открытии файла"},
        {"short.zg4", Bytes(good.begin(), good.begin() + 300), "в нём 300 байт из 517"},
        {"magic.zg4", edited(1, 'Y'), "Файл не является файлом настроек генератора"},
        {"version.zg4", edited(4, 2), "Версия файла настроек 2 не поддерживается"},
        {"cut-header.zg4", Bytes(good.begin(), good.begin() + 6), "обрывается в заголовке"},
        {"nan.zg4", withNaN, "нечисловое или бесконечное значение"},
        {"field.zg4", edited(kChB + 36, 7),
         "Поле ChB.Tuner.ADCTimerEnabled: 7 вне списка значений"},
    };
    gen->ChA()->SetMode(ZGMdC_gen);
    Connect();
    // Taken after Connect, so each case can check that the generator's state stays exactly this.
    const Bytes before = State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.contents.empty()) WriteFile(Path(c.name), c.contents);
        std::string error;
        // Some faults leave the constructor as EInOutError, others give an incomplete set-up with
        // a reason; both paths feed the same check.
        try {
            const TZyGen4SetupOpen setup(Path(c.name));
            EXPECT_FALSE(setup.Complete());
            error = setup.Error();
            setup.ApplyTo(*gen);  // an incomplete set-up is never applied
        } catch (const EInOutError& e) {
            error = e.what();
        }
        // Only part of the message is matched, so the reason may carry more text around it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(Frames().empty());
        EXPECT_EQ(State(), before);
        EXPECT_TRUE(gen->AutoUpdate());
    }
}

TEST_F(SetupOpen, SavedSetupKeepsTheModeAChannelThatIsOffWouldStartWith) {
    gen->SetAutoUpdate(false);
    B().SetMode(ZGMdC_gen);
    Bytes expected = State();
    expected[kChA] = ZGMdC_LFM;  // A is off: the mode its output would start with

    const std::string file = Path("saved.zg4");
    SaveSetupFile(*gen, file, ZGMdC_LFM, ZGMdC_tuning);  // B is on: its own mode stays
    EXPECT_EQ(ReadFile(file), expected);
    const TZyGen4SetupOpen setup(file);
    // Opening the saved file reports the substituted start mode for A and the running mode for B.
    EXPECT_EQ(setup.Mode(ZGCN_A), ZGMdC_LFM);
    EXPECT_EQ(setup.Mode(ZGCN_B), ZGMdC_gen);
}

}  // namespace
