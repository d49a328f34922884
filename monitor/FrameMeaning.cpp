/*
 * Turns one command frame sent to the instrument into a short Russian description for the monitor,
 * tagged with the channel it concerns: A, B, both or neither. ExplainFrame looks the command up by
 * its first byte, checks the frame's length against that table entry, and hands the frame to one
 * function per command family. Each family function builds a translatable TText from the frame's
 * bytes and from the instrument state passed in as `after`. Table sizes, the channel's run mode
 * and parameter, and channel A's table in duplex all come from that state rather than from the
 * frame. FrameMeaning renders the result as Russian text.
 */
#include "monitor/FrameMeaning.h"

#include "monitor/MeaningText.h"
#include "platform/HexBytes.h"
#include "sim/CommandTable.h"
#include "sim/FrameWords.h"

namespace {

using TChannel = TInstrumentState::TChannel;

// Context under which every Say text is looked up. It has to stay equal to the "FrameMeaning"
// context given to the QT_TRANSLATE_NOOP marks below, or the texts marked there would not be found
// at run time.
constexpr char kContext[] = "FrameMeaning";

// Texts that differ only in the parameter they name, in the order of the
// parameter selector: none, amplitude, phase, frequency.
using TByParam = const char* const[4];

// Indexes `texts` directly by the enumerator for amplitude, phase and frequency, which relies on
// those enumerators lining up with the array order described above. prNone and any other value
// take entry 0, the "unknown parameter" wording, so a stray parameter value never reads past the
// four entries.
const char* ByParam(TInstrumentState::TParam p, TByParam& texts) {
    switch (p) {
        case TInstrumentState::prAmpl:
        case TInstrumentState::prPhase:
        case TInstrumentState::prFreq:
            return texts[p];
        case TInstrumentState::prNone:
        default:
            return texts[0];
    }
}

// `count` feeds the %n plural form of the QT_TRANSLATE_N_NOOP texts. Texts without %n leave it
// empty.
TText Say(const char* source, std::vector<TTextArg> args = {},
          std::optional<long long> count = std::nullopt) {
    return TText(kContext, source, std::move(args), count);
}

// Any channel number other than 0 is reported as B.
TFrameMeaning Of(int ch, TText text) {
    return {std::move(text), ch == 0 ? TFrameMeaning::chA : TFrameMeaning::chB};
}

TFrameMeaning Both(TText text) {
    return {std::move(text), TFrameMeaning::chBoth};
}

TFrameMeaning Neither(TText text) {
    return {std::move(text), TFrameMeaning::chNone};
}

TTextArg Letter(int ch) {
    return ch == 0 ? "A" : "B";
}

TTextArg Whole(uint64_t n) {
    return std::to_string(n);
}

// One code step is about 0.1 Hz: finer digits would only show rounding.
TTextArg Hz(const TInstrumentState& s, uint32_t code) {
    return MonitorNumber(s.FrequencyHz(code), 1);
}

// The value bytes start at f[1], after the command byte. Amplitude and phase are read as 16-bit
// words and shown with 4 hex digits; frequency and the modulation centre are read as 32-bit words
// and shown with 8. cmOutputOff and any unexpected command of this family both read as "output
// off".
TFrameMeaning CarrierMeaning(const TCommandEntry& e, const uint8_t* f, const TInstrumentState& s) {
    const TTextArg ch = Letter(e.ch);
    switch (e.command) {
        case cmSetAmpl: {
            const auto code = static_cast<uint16_t>(FrameWord16(f + 1));
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: уровень %2 % (код %3)"),
                                {ch, MonitorNumber(TInstrumentState::AmplitudePercent(code)),
                                 HexCode(code, 4)}));
        }
        case cmSetFreq: {
            const uint32_t code = FrameWord32(f + 1);
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: частота %2 Гц (код %3)"),
                                {ch, Hz(s, code), HexCode(code, 8)}));
        }
        case cmSetPhase: {
            const uint32_t code = FrameWord16(f + 1);
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: фаза %2° (код %3)"),
                                {ch, MonitorNumber(TInstrumentState::PhaseDegrees(code)),
                                 HexCode(code, 4)}));
        }
        // The modulation centre is shown only as its raw 32-bit code, with no conversion to a
        // unit.
        case cmSetCarrier:
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: центр модуляции, код %2"),
                                {ch, HexCode(FrameWord32(f + 1), 8)}));
        case cmOutputOn:
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: выход включён"), {ch}));
        case cmOutputOff:
        default:
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: выход выключен"), {ch}));
    }
}

// Copies the five bytes after the command byte into a slot word and picks one of three readings in
// order. In a sweep, slots 1 and 0 are the rise and fall ramps. Next, a last byte of 0x60 or 0x80
// marks DDS table playback, running there and back or round in a loop. Any other word is a keying
// slot.
TFrameMeaning SlotWordMeaning(const TCommandEntry& e, const uint8_t* f, const TChannel& c) {
    const TTextArg ch = Letter(e.ch);
    std::array<uint8_t, 5> w{};
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = f[i + 1];
    if (c.run == TInstrumentState::rnSweep && e.slot < 2) {
        const char* source =
            e.slot == 1 ? QT_TRANSLATE_NOOP("FrameMeaning", "%1: ЛЧМ, нарастание: шаг %2, темп %3")
                        : QT_TRANSLATE_NOOP("FrameMeaning", "%1: ЛЧМ, спад: шаг %2, темп %3");
        return Of(e.ch, Say(source,
                            {ch, HexCode(TChannel::RampStep(w), 8), Whole(TChannel::RampRate(w))}));
    }
    // This check comes after the sweep test, so sweep slots 0 and 1 are always read as ramps
    // whatever their last byte.
    if (w[4] == 0x60 || w[4] == 0x80) {
        const char* source =
            w[4] == 0x60
                ? QT_TRANSLATE_NOOP("FrameMeaning",
                                    "%1: таблица DDS: отсчёты %2…%3, такт %4, туда и обратно")
                : QT_TRANSLATE_NOOP("FrameMeaning",
                                    "%1: таблица DDS: отсчёты %2…%3, такт %4, по кругу");
        return Of(e.ch, Say(source, {ch, Whole(TChannel::SlotFirst(w)),
                                     Whole(TChannel::SlotLast(w)), Whole(TChannel::SlotRate(w))}));
    }
    // Keying holds count 20 ns steps, so a rate of 50 reads as a hold of 1000 ns.
    return Of(e.ch,
              Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: слот %2: удержание %3 нс, слово %4"),
                  {ch, Whole(static_cast<uint64_t>(e.slot)),
                   MonitorNumber(TChannel::SlotRate(w) * 20.0), Whole(TChannel::SlotFirst(w))}));
}

// The sizes reported for table loads come from the channel's state, not from the frame. DDS memory
// is counted in 4-byte words, so 64 bytes read as 16 words.
TFrameMeaning TablesMeaning(const TCommandEntry& e, const uint8_t* f, const TInstrumentState& s) {
    const TChannel& c = s.ch[static_cast<std::size_t>(e.ch)];
    const TTextArg ch = Letter(e.ch);
    switch (e.command) {
        case cmSlotWord:
            return SlotWordMeaning(e, f, c);
        case cmLoadModTable:
            return Of(e.ch, Say(QT_TRANSLATE_N_NOOP("FrameMeaning",
                                                    "%1: таблица модуляции, %n байт с адреса %2"),
                                {ch, HexCode(c.tableStart, 4)}, c.tableBytes));
        case cmLoadKeyTable:
            return Of(e.ch, Say(QT_TRANSLATE_N_NOOP("FrameMeaning",
                                                    "%1: память DDS, %n слов со слова %2"),
                                {ch, Whole(c.ddsStart)}, c.ddsBytes / 4));
        case cmSelectKeySlot:
        default:
            // The slot number is built from two frame bytes as f[1] * 2 + f[2]; f[1] = 3 and f[2]
            // = 1 give slot 7.
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: выбран слот %2"),
                                {ch, Whole(static_cast<uint64_t>(f[1] * 2 + f[2]))}));
    }
}

// Only the upper sweep frequency names a channel. The half-time and start frames are tagged
// chNone. The half times are 24-bit words counting 2 us units, so 500 reads as 1000 us.
TFrameMeaning SweepMeaning(const TCommandEntry& e, const uint8_t* f, const TInstrumentState& s) {
    switch (e.command) {
        case cmSetFreq2: {
            const uint32_t code = FrameWord32(f + 1);
            return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning",
                                                  "%1: ЛЧМ, верхняя частота %2 Гц (код %3)"),
                                {Letter(e.ch), Hz(s, code), HexCode(code, 8)}));
        }
        case cmLFMTimeInc:
            return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "ЛЧМ: половина нарастания %1 мкс"),
                               {MonitorNumber(FrameWord24(f + 1) * 2.0)}));
        case cmLFMTimeDec:
            return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "ЛЧМ: половина спада %1 мкс"),
                               {MonitorNumber(FrameWord24(f + 1) * 2.0)}));
        case cmLFMStart:
        default:
            return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "ЛЧМ: пуск")));
    }
}

// A table modulation with its readings and rate as the table timer will play
// them: `texts` with the rate, `bare` for a table without readings.
TText TableRun(const TChannel& c, std::vector<TTextArg> args, TByParam& texts, TByParam& bare) {
    // Frequency tables hold 4-byte readings and the others 2-byte readings. Any odd bytes are
    // dropped, so 7 bytes at width 2 give 3 readings.
    const uint32_t width = c.param == TInstrumentState::prFreq ? 4 : 2;
    const uint32_t readings = c.tableBytes / width;
    // An empty table takes the bare text. This also keeps the rate below from dividing by zero
    // readings.
    if (readings == 0) return Say(ByParam(c.param, bare), std::move(args), readings);
    // The rate is the repetition frequency of the whole table. The timer counts 88473600 Hz from
    // timerLoad up to 65536 once per reading, and that time is multiplied by the number of
    // readings. With timerLoad 56896, each reading takes 8640 counts, or 10240 Hz per reading;
    // 1024 readings then repeat at 10 Hz.
    args.push_back(MonitorNumber(88473600.0 / ((65536.0 - c.timerLoad) * readings)));
    return Say(ByParam(c.param, texts), std::move(args), readings);
}

// The tables are static arrays of pointers to fixed texts, passed by reference to TableRun. The
// reading count always goes to %n, and the rate is appended after any letter argument.
TFrameMeaning IntModMeaning(const TCommandEntry& e, const TInstrumentState& s) {
    static TByParam kStart = {
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция неизвестного параметра из таблицы, %n отсчётов, %2 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция амплитуды из таблицы, %n отсчётов, %2 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning", "%1: модуляция фазы из таблицы, %n отсчётов, %2 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning", "%1: модуляция частоты из таблицы, %n отсчётов, %2 Гц"),
    };
    static TByParam kStartBare = {
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция неизвестного параметра из таблицы, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning", "%1: модуляция амплитуды из таблицы, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning", "%1: модуляция фазы из таблицы, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning", "%1: модуляция частоты из таблицы, %n отсчётов"),
    };
    static TByParam kArm = {
        QT_TRANSLATE_N_NOOP(
            "FrameMeaning",
            "%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов, %2 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов, %2 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция фазы из таблицы подготовлена, %n отсчётов, %2 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция частоты из таблицы подготовлена, %n отсчётов, %2 Гц"),
    };
    static TByParam kArmBare = {
        QT_TRANSLATE_N_NOOP(
            "FrameMeaning",
            "%1: модуляция неизвестного параметра из таблицы подготовлена, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция амплитуды из таблицы подготовлена, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция фазы из таблицы подготовлена, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "%1: модуляция частоты из таблицы подготовлена, %n отсчётов"),
    };
    static TByParam kDuplex = {
        QT_TRANSLATE_N_NOOP(
            "FrameMeaning",
            "A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов, %1 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "A и B: модуляция амплитуды из таблицы канала A, %n отсчётов, %1 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "A и B: модуляция фазы из таблицы канала A, %n отсчётов, %1 Гц"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "A и B: модуляция частоты из таблицы канала A, %n отсчётов, %1 Гц"),
    };
    static TByParam kDuplexBare = {
        QT_TRANSLATE_N_NOOP(
            "FrameMeaning",
            "A и B: модуляция неизвестного параметра из таблицы канала A, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "A и B: модуляция амплитуды из таблицы канала A, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "A и B: модуляция фазы из таблицы канала A, %n отсчётов"),
        QT_TRANSLATE_N_NOOP("FrameMeaning",
                            "A и B: модуляция частоты из таблицы канала A, %n отсчётов"),
    };
    const TChannel& c = s.ch[static_cast<std::size_t>(e.ch)];
    switch (e.command) {
        case cmIntModStart:
            return Of(e.ch, TableRun(c, {Letter(e.ch)}, kStart, kStartBare));
        case cmIntModArm:
            return Of(e.ch, TableRun(c, {Letter(e.ch)}, kArm, kArmBare));
        case cmIntModDuplex:
            // Duplex describes channel A's table for both channels and passes no letter, so its
            // texts carry the rate as %1 rather than %2.
            return Both(TableRun(s.ch[0], {}, kDuplex, kDuplexBare));
        case cmIntModStop:
            return Of(e.ch,
                      Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: модуляция из таблицы остановлена"),
                          {Letter(e.ch)}));
        case cmIntModDoubleStart:
            return Both(Say(QT_TRANSLATE_NOOP("FrameMeaning", "A и B: пуск модуляции из таблиц")));
        case cmIntModDoubleStop:
        default:
            return Both(
                Say(QT_TRANSLATE_NOOP("FrameMeaning", "A и B: модуляция из таблиц остановлена")));
    }
}

// The scale byte sits at f[1]. The three tuning commands all pick their wording from the channel's
// parameter in the state, not from which of the three commands arrived. The double mode reads its
// scales from f[1] and f[3]. The summed-input mode reads f[1] and f[2] and always reports channel
// A, with channel A's parameter.
TFrameMeaning ExtModMeaning(const TCommandEntry& e, const uint8_t* f, const TInstrumentState& s) {
    static TByParam kTune = {
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "%1: подстройка неизвестного параметра от входа, масштаб %2"),
        QT_TRANSLATE_NOOP("FrameMeaning", "%1: подстройка амплитуды от входа, масштаб %2"),
        QT_TRANSLATE_NOOP("FrameMeaning", "%1: подстройка фазы от входа, масштаб %2"),
        QT_TRANSLATE_NOOP("FrameMeaning", "%1: подстройка частоты от входа, масштаб %2"),
    };
    static TByParam kExt = {
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "%1: внешняя модуляция неизвестного параметра, масштаб %2"),
        QT_TRANSLATE_NOOP("FrameMeaning", "%1: внешняя модуляция амплитуды, масштаб %2"),
        QT_TRANSLATE_NOOP("FrameMeaning", "%1: внешняя модуляция фазы, масштаб %2"),
        QT_TRANSLATE_NOOP("FrameMeaning", "%1: внешняя модуляция частоты, масштаб %2"),
    };
    static TByParam kSum = {
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "A: внешняя модуляция неизвестного параметра суммой "
                          "входов 1 и 2, масштабы %1 и %2"),
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "A: внешняя модуляция амплитуды суммой входов 1 и 2, масштабы %1 и %2"),
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "A: внешняя модуляция фазы суммой входов 1 и 2, масштабы %1 и %2"),
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "A: внешняя модуляция частоты суммой входов 1 и 2, масштабы %1 и %2"),
    };
    static TByParam kDuplex = {
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "A и B: внешняя модуляция неизвестного параметра от входа 1, масштаб %1"),
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "A и B: внешняя модуляция амплитуды от входа 1, масштаб %1"),
        QT_TRANSLATE_NOOP("FrameMeaning", "A и B: внешняя модуляция фазы от входа 1, масштаб %1"),
        QT_TRANSLATE_NOOP("FrameMeaning",
                          "A и B: внешняя модуляция частоты от входа 1, масштаб %1"),
    };
    const TChannel& c = s.ch[static_cast<std::size_t>(e.ch)];
    const TTextArg ch = Letter(e.ch);
    switch (e.command) {
        case cmTuneFreq:
        case cmTuneAmpl:
        case cmTunePhase:
            return Of(e.ch, Say(ByParam(c.param, kTune), {ch, Whole(f[1])}));
        case cmExtModStart:
            return Of(e.ch, Say(ByParam(c.param, kExt), {ch, Whole(f[1])}));
        case cmExtModDouble:
            return Both(
                Say(QT_TRANSLATE_NOOP("FrameMeaning", "A и B: внешняя модуляция, масштабы %1 и %2"),
                    {Whole(f[1]), Whole(f[3])}));
        case cmExtModA12:
            return Of(0, Say(ByParam(s.ch[0].param, kSum), {Whole(f[1]), Whole(f[2])}));
        case cmExtModDuplex:
        default:
            return Both(Say(ByParam(s.ch[0].param, kDuplex), {Whole(f[1])}));
    }
}

// An external-times frame names no channel. Any other frame carries a 32-bit control word at f[1],
// and its wording follows the channel's run mode, tested in order: sweep, phase keying, any other
// keying (worded as frequency keying), and otherwise a bare control word.
TFrameMeaning KeyingMeaning(const TCommandEntry& e, const uint8_t* f, const TInstrumentState& s) {
    if (e.command == cmKeyExtTimes)
        return Neither(
            Say(QT_TRANSLATE_NOOP("FrameMeaning", "манипуляция: времена от внешнего входа")));
    const TChannel& c = s.ch[static_cast<std::size_t>(e.ch)];
    const std::vector<TTextArg> args = {Letter(e.ch), HexCode(FrameWord32(f + 1), 8)};
    if (c.run == TInstrumentState::rnSweep)
        return Of(e.ch,
                  Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: управляющее слово %2, ЛЧМ"), args));
    if (c.run == TInstrumentState::rnKeying && c.param == TInstrumentState::prPhase)
        return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning",
                                              "%1: управляющее слово %2, манипуляция фазы"),
                            args));
    if (c.run == TInstrumentState::rnKeying)
        return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning",
                                              "%1: управляющее слово %2, манипуляция частоты"),
                            args));
    return Of(e.ch, Say(QT_TRANSLATE_NOOP("FrameMeaning", "%1: управляющее слово %2"), args));
}

// Of these frames only the reference scale frame reads a byte past the command, its multiplier at
// f[1]. cmUpdateDDSs1, cmUpdateDDSs0 and any unlisted command of this family all read as "DDS
// update".
TFrameMeaning InstrumentMeaning(const TCommandEntry& e, const uint8_t* f) {
    switch (e.command) {
        case cmReset:
            return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "сброс")));
        case cmExtFreqScale:
            return Neither(
                Say(QT_TRANSLATE_NOOP("FrameMeaning", "внешняя опорная частота, множитель %1"),
                    {Whole(f[1])}));
        case cmReadADC:
            return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "чтение АЦП")));
        case cmUpdateDDSs1:
        case cmUpdateDDSs0:
        default:
            return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "обновление DDS")));
    }
}

}  // namespace

// A null pointer or zero length gives "empty frame" before any lookup. A length that differs from
// the entry's frameBytes, whether shorter or longer, is treated like an unknown command. Such
// frames are shown as a hex dump of all `length` bytes; for example, a command whose entry expects
// 5 bytes but which arrived with 3 is dumped as those 3 bytes.
TFrameMeaning ExplainFrame(const uint8_t* f, std::size_t length, const TInstrumentState& after) {
    if (!f || length == 0) return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "пустой кадр")));
    const TCommandEntry& e = LookupCommand(f[0]);
    // A frame cut short by a failed write means nothing.
    switch (length == static_cast<std::size_t>(e.frameBytes) ? e.family : cfUnknown) {
        case cfInstrument:
            return InstrumentMeaning(e, f);
        case cfCarrier:
            return CarrierMeaning(e, f, after);
        case cfTables:
            return TablesMeaning(e, f, after);
        case cfSweep:
            return SweepMeaning(e, f, after);
        case cfIntMod:
            return IntModMeaning(e, after);
        case cfExtMod:
            return ExtModMeaning(e, f, after);
        case cfKeying:
            return KeyingMeaning(e, f, after);
        case cfUnknown:
        default:
            return Neither(Say(QT_TRANSLATE_NOOP("FrameMeaning", "неизвестная команда: %1"),
                               {ToHex(f, length)}));
    }
}

// Produces the same explanation as ExplainFrame, rendered as Russian text through MonitorRussian.
std::string FrameMeaning(const uint8_t* f, std::size_t length, const TInstrumentState& after) {
    return MonitorRussian(ExplainFrame(f, length, after).text);
}
