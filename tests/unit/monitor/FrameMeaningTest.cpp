/*
 * Checks how recorded link transfers become one-line Russian descriptions. A TLinkReplay fed
 * frames in order keeps an instrument state, so Apply returns the text for each frame in light of
 * the frames before it. Explain returns the structured meaning instead: a catalogue source text,
 * its arguments and the channels concerned. GroupedNumber and Counted fix how numbers and plural
 * counts are written, and FrameMeaning covers frames too short or empty to be a command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitor/FrameMeaning.h"
#include "monitor/LinkReplay.h"
#include "monitor/MeaningText.h"
#include "monitor/TraceFile.h"

namespace {

// Frames in the order an instrument would get them: the meaning of a start
// frame depends on what came before it.
struct TCase {
    // One trace line in the text form ParseTrace reads, paired with the exact text Apply must
    // return for it.
    const char* line;
    const char* meaning;
};

const TCase kSession[] = {
    {"C F0 00 00 00 00 00", "сброс"},
    {"C F1 00 00 00 00 00", "A: выход включён"},
    {"C 04 00 A3 D7 0A 00", "A: частота 1 000 000 Гц (код 00A3D70A)"},
    {"C 12 1F FF 00 00 00", "B: уровень 50 % (код 1FFF)"},
    {"C 15 10 00 00 00 00", "B: фаза 90° (код 1000)"},
    // Internal modulation: a table of four amplitude readings.
    {"C 20 00 08 00 00 00", "A: таблица модуляции, 8 байт с адреса 0000"},
    {"D 00 10 00 20 00 30 00 40", "данные, 8 байт"},
    {"C 87 FF 00 08 01 00", "A: модуляция амплитуды из таблицы, 4 отсчёта, 86 400 Гц"},
    {"C 88 00 00 00 00 00", "A: модуляция из таблицы остановлена"},
    // Sweep.
    {"C 00 06 A0 02 40 00", "A: управляющее слово 06A00240, ЛЧМ"},
    {"C 06 01 47 AE 14 00", "A: ЛЧМ, верхняя частота 2 000 000 Гц (код 0147AE14)"},
    {"C 08 01 00 00 10 00", "A: ЛЧМ, нарастание: шаг 00001000, темп 1"},
    {"C 85 00 01 F4 00 00", "ЛЧМ: половина нарастания 1 000 мкс"},
    {"C 83 00 00 00 00 00", "ЛЧМ: пуск"},
    // External modulation and tuning.
    {"C 2A 20 00 00 00 00", "B: центр модуляции, код 20000000"},
    {"C 8D 12 01 00 00 00", "B: внешняя модуляция амплитуды, масштаб 18"},
    {"C E2 12 00 00 00 00", "B: подстройка амплитуды от входа, масштаб 18"},
    {"C FD", "чтение АЦП"},
    {"R 00 00 12 34", "ответ АЦП 00001234"},
    // Keying.
    {"C 10 C6 80 02 42 00", "B: управляющее слово C6800242, манипуляция фазы"},
    {"C 17 32 00 01 00 00", "B: слот 0: удержание 1 000 нс, слово 0"},
    {"C 50 00 01 00 00 00", "B: выбран слот 1"},
    {"C 31 00 08 00 00 00", "B: память DDS, 2 слова со слова 2"},
    {"D 00 00 00 01 00 00 00 02", "данные, 8 байт"},
    {"C E6 00 00 00 00 00", "манипуляция: времена от внешнего входа"},
    {"C 80 00 00 00 00 00", "обновление DDS"},
    {"C E5 14 00 00 00 00", "внешняя опорная частота, множитель 20"},
    {"C FA 00 00 00 00 00", "B: выход выключен"},
    {"C 03 00 00 00 00 00", "неизвестная команда: 03 00 00 00 00 00"},
};

TEST(FrameMeaningTest, EveryCommandFamilyReadsAsOneLineOfText) {
    // One replay serves the whole session, so each frame is read in the state the frames before it
    // left.
    TLinkReplay replay;
    for (const auto& c : kSession) {
        TTrace trace;
        // ParseTrace returns a fault that tests false when the line parsed.
        ASSERT_FALSE(ParseTrace(c.line, trace)) << c.line;
        ASSERT_EQ(trace.transfers.size(), 1u) << c.line;
        EXPECT_EQ(replay.Apply(trace.transfers[0]), c.meaning) << c.line;
    }
    // Only the unknown code counts as a protocol error.
    EXPECT_EQ(replay.Instrument().ProtocolErrorCount(), 1u);
}

TEST(FrameMeaningTest, NumbersAndCountsReadTheRussianWay) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } numbers[] = {{0, 3, "0"},
                   {999.5, 3, "999,5"},
                   {1234567.125, 3, "1 234 567,125"},
                   {-2500, 0, "−2 500"},
                   {-0.0001, 3, "0"}};
    // GroupedNumber groups thousands with spaces and uses a comma for decimals. It drops trailing
    // zeros, so 999.5 at three decimals is "999,5". Negatives get the "−" sign, and −0.0001 at
    // three decimals shows as "0" with no sign.
    for (const auto& n : numbers) EXPECT_EQ(GroupedNumber(n.value, n.decimals), n.text);
    const struct {
        uint64_t count;
        const char* text;
    } counts[] = {{1, "1 отсчёт"},     {3, "3 отсчёта"},  {5, "5 отсчётов"},
                  {11, "11 отсчётов"}, {21, "21 отсчёт"}, {1000, "1 000 отсчётов"}};
    // Counted picks the Russian plural: 1 and 21 take "отсчёт", 3 takes "отсчёта", and 5, 11 and
    // 1000 take "отсчётов". The count itself is grouped like any number.
    for (const auto& c : counts)
        EXPECT_EQ(Counted(c.count, "отсчёт", "отсчёта", "отсчётов"), c.text);
}

// A meaning is a catalogue text with its arguments, not a glued string: the
// channel letter, numbers and codes go in as arguments (numbers as numbers,
// so another language writes them its way), and the channels the frame
// concerns come with it rather than from its wording.
TEST(FrameMeaningTest, AMeaningIsACatalogueTextWithItsArgumentsAndChannels) {
    const struct {
        const char* line;
        const char* source;
        int channels;
    } cases[] = {
        {"C F9 00 00 00 00 00", "%1: выход включён", TFrameMeaning::chB},
        {"C 04 00 A3 D7 0A 00", "%1: частота %2 Гц (код %3)", TFrameMeaning::chA},
        {"C 83 00 00 00 00 00", "ЛЧМ: пуск", TFrameMeaning::chNone},
        {"C 9A 00 00 00 00 00", "A и B: пуск модуляции из таблиц", TFrameMeaning::chBoth},
    };
    // A fresh replay, so the channels here come from each frame alone.
    TLinkReplay replay;
    for (const auto& c : cases) {
        TTrace trace;
        ASSERT_FALSE(ParseTrace(c.line, trace)) << c.line;
        // Explain gives the meaning before it is joined into text, so the source still holds its
        // %1, %2 and %3 placeholders.
        const TFrameMeaning m = replay.Explain(trace.transfers[0]);
        EXPECT_STREQ(m.text.context, "FrameMeaning") << c.line;
        EXPECT_STREQ(m.text.source, c.source) << c.line;
        EXPECT_EQ(m.channels, c.channels) << c.line;
    }
    TTrace trace;
    ASSERT_FALSE(ParseTrace("C 04 00 A3 D7 0A 00", trace));
    const TFrameMeaning frequency = replay.Explain(trace.transfers[0]);
    ASSERT_EQ(frequency.text.args.size(), 3u);
    EXPECT_EQ(frequency.text.args[0].text, "A");
    ASSERT_TRUE(frequency.text.args[1].number.has_value());
    // The frequency goes in as a number, within 0.05 Hz of 1 MHz, not as formatted text.
    EXPECT_NEAR(*frequency.text.args[1].number, 1e6, 0.05);
    EXPECT_EQ(frequency.text.args[2].text, "00A3D70A");
    // Counted texts carry the count for the plural form.
    ASSERT_FALSE(ParseTrace("D 00 10 00 20", trace));
    const TFrameMeaning data = replay.Explain(trace.transfers[0]);
    EXPECT_EQ(data.text.count, 4);
    // Four data bytes take the "few" form "байта", where the eight bytes in the session gave
    // "байт".
    EXPECT_EQ(MonitorRussian(data.text), "данные, 4 байта");
}

TEST(FrameMeaningTest, AShortOrEmptyFrameIsNoCommand) {
    const uint8_t shortFrame[] = {0x04, 0x00};
    // A two-byte frame is reported as an unknown command quoting its bytes. A null pointer with
    // length 0 is named an empty frame.
    EXPECT_EQ(FrameMeaning(shortFrame, 2, TInstrumentState()), "неизвестная команда: 04 00");
    EXPECT_EQ(FrameMeaning(nullptr, 0, TInstrumentState()), "пустой кадр");
}

}  // namespace
