/*
 * Builds the rows of the instrument state table from a TInstrumentState. Four wide rows come
 * first: clock, reference, multiplier and protocol errors. Each channel is then described as a
 * list of keyed lines, common lines first, followed by those of its run mode from Carrier, IntMod,
 * Sweep or Keying. StateRows merges the two lists so that lines with the same key share a row.
 * Every label and value is a TText with the StateWords context, so translation happens when it is
 * shown; numbers stay arguments for MonitorNumber, while codes become hex strings here.
 */
#include "monitor/StateWords.h"

#include <string>

#include "monitor/MeaningText.h"

namespace {

using TChannel = TInstrumentState::TChannel;

// Labels are marked with QT_TRANSLATE_NOOP where they are used; Say only attaches the context and
// any %1 arguments.
TText Say(const char* source, std::vector<TTextArg> args = {}) {
    return TText("StateWords", source, std::move(args));
}

// The value is a bare %1 argument, so grouping and the decimal point follow the interface language
// when the text is rendered.
TText Number(double v, int maxDecimals = 3) {
    return TText("StateWords", "%1", {MonitorNumber(v, maxDecimals)});
}

// Hex codes are formatted now and passed as a string argument, so they are never grouped like
// numbers.
TText Code(uint32_t code, int digits) {
    return TText("StateWords", "%1", {HexCode(code, digits)});
}

TText YesNo(bool yes) {
    return yes ? Say(QT_TRANSLATE_NOOP("StateWords", "да"))
               : Say(QT_TRANSLATE_NOOP("StateWords", "нет"));
}

// With no run mode, or an unknown one, the output flag decides between a plain carrier and an
// unset mode.
TText ModeWords(const TChannel& c) {
    switch (c.run) {
        case TInstrumentState::rnTuning:
            return Say(QT_TRANSLATE_NOOP("StateWords", "Ручная подстройка"));
        case TInstrumentState::rnIntMod:
            return Say(QT_TRANSLATE_NOOP("StateWords", "Внутренняя модуляция"));
        case TInstrumentState::rnExtMod:
            return Say(QT_TRANSLATE_NOOP("StateWords", "Внешняя модуляция"));
        case TInstrumentState::rnExtModA12:
            return Say(QT_TRANSLATE_NOOP("StateWords", "Внешняя модуляция суммой входов 1 и 2"));
        case TInstrumentState::rnExtModAB1:
            return Say(
                QT_TRANSLATE_NOOP("StateWords", "Внешняя модуляция обоих каналов от входа 1"));
        case TInstrumentState::rnSweep:
            return Say(QT_TRANSLATE_NOOP("StateWords", "ЛЧМ"));
        case TInstrumentState::rnKeying:
            return Say(QT_TRANSLATE_NOOP("StateWords", "xSK"));
        case TInstrumentState::rnNone:
        default:
            return c.output ? Say(QT_TRANSLATE_NOOP("StateWords", "Несущая"))
                            : Say(QT_TRANSLATE_NOOP("StateWords", "не задан"));
    }
}

TText ParamWords(TInstrumentState::TParam p) {
    switch (p) {
        case TInstrumentState::prAmpl:
            return Say(QT_TRANSLATE_NOOP("StateWords", "Амплитуда"));
        case TInstrumentState::prPhase:
            return Say(QT_TRANSLATE_NOOP("StateWords", "Фаза"));
        case TInstrumentState::prFreq:
            return Say(QT_TRANSLATE_NOOP("StateWords", "Частота"));
        case TInstrumentState::prNone:
        default:
            return Say(QT_TRANSLATE_NOOP("StateWords", "не задан"));
    }
}

TText IntModWords(TInstrumentState::TIntModVariant v) {
    switch (v) {
        case TInstrumentState::imSingle:
            return Say(QT_TRANSLATE_NOOP("StateWords", "идёт"));
        case TInstrumentState::imArmed:
            return Say(QT_TRANSLATE_NOOP("StateWords", "подготовлена"));
        case TInstrumentState::imDouble:
            return Say(QT_TRANSLATE_NOOP("StateWords", "идёт в обоих каналах"));
        case TInstrumentState::imDuplex:
            return Say(QT_TRANSLATE_NOOP("StateWords", "оба канала по таблице канала A"));
        case TInstrumentState::imStopped:
        default:
            return Say(QT_TRANSLATE_NOOP("StateWords", "остановлена"));
    }
}

// The lines of one channel in their order, each with a key that pairs it with
// the other channel's line of the same meaning.
struct TLine {
    std::string key;
    TText name;
    TText value;
};

// A later line with a key already used in the same channel overwrites the earlier value in that
// row, since StateRows matches rows by key.
class TLines {
  public:
    void Add(std::string key, TText name, TText value) {
        lines.push_back({std::move(key), std::move(name), std::move(value)});
    }
    std::vector<TLine> lines;
};

void Carrier(TLines& out, const TChannel& c) {
    // A frequency carrier code is shown with 8 hex digits, and amplitude or phase codes with 4.
    const uint32_t digits = c.param == TInstrumentState::prFreq ? 8 : 4;
    out.Add("centre", Say(QT_TRANSLATE_NOOP("StateWords", "Код центра")),
            Code(c.CarrierCode(), static_cast<int>(digits)));
}

void IntMod(TLines& out, const TChannel& c, const TChannel& a) {
    out.Add("intmod", Say(QT_TRANSLATE_NOOP("StateWords", "Модуляция из таблицы")),
            IntModWords(c.intMod));
    out.Add("param", Say(QT_TRANSLATE_NOOP("StateWords", "Параметр")), ParamWords(c.param));
    out.Add("timer", Say(QT_TRANSLATE_NOOP("StateWords", "Загрузка таймера")),
            Code(c.timerLoad, 4));
    // In duplex both channels play channel A's table.
    const TChannel& table = c.intMod == TInstrumentState::imDuplex ? a : c;
    out.Add("tableStart", Say(QT_TRANSLATE_NOOP("StateWords", "Начало таблицы")),
            Code(table.tableStart, 4));
    out.Add("tableBytes", Say(QT_TRANSLATE_NOOP("StateWords", "Размер таблицы, байт")),
            Number(table.tableBytes));
    // Frequency readings take 4 bytes and amplitude or phase readings take 2, by this channel's
    // parameter: a 512-byte table of phase readings holds 256.
    const uint32_t width = c.param == TInstrumentState::prFreq ? 4 : 2;
    const uint32_t readings = table.tableBytes / width;
    out.Add("readings", Say(QT_TRANSLATE_NOOP("StateWords", "Отсчётов")), Number(readings));
    // The modulation rate is shown only for a non-empty table. With 65536 − timerLoad = 256 and
    // 256 readings, it is 88473600 / 65536 = 1350 Hz.
    if (readings > 0)
        out.Add("fm", Say(QT_TRANSLATE_NOOP("StateWords", "Частота модуляции, Гц")),
                Number(88473600.0 / ((65536.0 - c.timerLoad) * readings)));
}

void Sweep(TLines& out, const TInstrumentState& s, const TChannel& c) {
    // Both ends of the sweep go through FrequencyHz, so they depend on the clock the state holds.
    const double bottom = s.FrequencyHz(c.freqCode);
    const double top = s.FrequencyHz(c.freq2Code);
    out.Add("topCode", Say(QT_TRANSLATE_NOOP("StateWords", "Код верхней частоты")),
            Code(c.freq2Code, 8));
    out.Add("top", Say(QT_TRANSLATE_NOOP("StateWords", "Верхняя частота, Гц")), Number(top, 1));
    struct TRamp {
        const char* key;
        const std::array<uint8_t, 5>& word;
        const char* rate;
        const char* step;
        const char* time;
    };
    // The rise ramp reads slot word 1 and the fall ramp reads slot word 0.
    const TRamp ramps[] = {
        {"rise", c.slotWords[1], QT_TRANSLATE_NOOP("StateWords", "Нарастание: темп"),
         QT_TRANSLATE_NOOP("StateWords", "Нарастание: шаг"),
         QT_TRANSLATE_NOOP("StateWords", "Нарастание, мкс")},
        {"fall", c.slotWords[0], QT_TRANSLATE_NOOP("StateWords", "Спад: темп"),
         QT_TRANSLATE_NOOP("StateWords", "Спад: шаг"),
         QT_TRANSLATE_NOOP("StateWords", "Спад, мкс")},
    };
    // For a 1 MHz span, rate 1 and step 65536, the time is 1000 × 2^30 / (65536 × 1e7) ≈ 1.64 µs;
    // a zero rate or step adds no time line.
    for (const TRamp& r : ramps) {
        const uint32_t rate = TChannel::RampRate(r.word);
        const uint32_t step = TChannel::RampStep(r.word);
        out.Add(std::string(r.key) + "Rate", Say(r.rate), Number(rate));
        out.Add(std::string(r.key) + "Step", Say(r.step), Code(step, 8));
        // Step size over step rate approximates span[kHz] * 2^30 / (time[us] * 1e7).
        if (step > 0 && rate > 0)
            out.Add(std::string(r.key) + "Us", Say(r.time),
                    Number((top - bottom) / 1000.0 * 1073741824.0 * rate / (step * 1e7)));
    }
    // The half times appear only for a timed sweep, each shown as twice its stored value.
    if (c.sweepTimed) {
        out.Add("riseHalf", Say(QT_TRANSLATE_NOOP("StateWords", "Половина нарастания, мкс")),
                Number(c.sweepHalfRise * 2.0));
        out.Add("fallHalf", Say(QT_TRANSLATE_NOOP("StateWords", "Половина спада, мкс")),
                Number(c.sweepHalfFall * 2.0));
    }
    out.Add("started", Say(QT_TRANSLATE_NOOP("StateWords", "Пуск")), YesNo(c.sweepStarted));
}

TText KeyingWords(const TChannel& c) {
    // Bits 4 and 5 of the control word's top byte pick the cycling: 0x20 gives binary and 0x30
    // gives quaternary. Otherwise, external times give binary unless slot word 2 or 3 is set,
    // which makes it quaternary.
    const uint32_t cycling = c.controlWord >> 24 & 0x30;
    const bool quad = c.slotWordSet[2] || c.slotWordSet[3];
    if (cycling == 0x20 || (cycling != 0x30 && c.keyExtTimes && !quad))
        return Say(QT_TRANSLATE_NOOP("StateWords", "двоичная"));
    if (cycling == 0x30 || c.keyExtTimes)
        return Say(QT_TRANSLATE_NOOP("StateWords", "четверичная"));
    // Only with neither cycling nor external times do the user sequence, or nothing, remain.
    if (c.PlaysUserSequence())
        return Say(QT_TRANSLATE_NOOP("StateWords", "пользовательская последовательность"));
    return Say(QT_TRANSLATE_NOOP("StateWords", "не запущена"));
}

void Keying(TLines& out, const TInstrumentState& s, const TChannel& c) {
    out.Add("keying", Say(QT_TRANSLATE_NOOP("StateWords", "Манипуляция")), KeyingWords(c));
    out.Add("param", Say(QT_TRANSLATE_NOOP("StateWords", "Параметр")), ParamWords(c.param));
    out.Add("extTimes", Say(QT_TRANSLATE_NOOP("StateWords", "Времена от внешнего входа")),
            YesNo(c.keyExtTimes));
    const bool phase = c.param == TInstrumentState::prPhase;
    // Phase words carry the phase code in their top 14 bits; frequency words go to FrequencyHz
    // whole.
    const auto value = [&](uint32_t word) {
        return phase ? Number(TInstrumentState::PhaseDegrees(word >> 18))
                     : Number(s.FrequencyHz(word), 1);
    };
    const uint32_t cycling = c.controlWord >> 24 & 0x30;
    // This is exactly the case in which KeyingWords says user sequence, so these lines appear only
    // under that label.
    if (cycling != 0x20 && cycling != 0x30 && !c.keyExtTimes && c.PlaysUserSequence()) {
        const auto& w = c.slotWords[0];
        const uint32_t readings = TChannel::SlotReadings(w);
        const uint32_t tau = TChannel::SlotRate(w);
        const bool bidi = TChannel::SlotBidirectional(w);
        out.Add("readings", Say(QT_TRANSLATE_NOOP("StateWords", "Отсчётов")), Number(readings));
        out.Add("tau", Say(QT_TRANSLATE_NOOP("StateWords", "Такт, нс")), Number(tau * 10.0));
        out.Add("playback", Say(QT_TRANSLATE_NOOP("StateWords", "Проигрывание")),
                bidi ? Say(QT_TRANSLATE_NOOP("StateWords", "туда и обратно"))
                     : Say(QT_TRANSLATE_NOOP("StateWords", "по кругу")));
        out.Add("ddsBytes", Say(QT_TRANSLATE_NOOP("StateWords", "Размер таблицы, байт")),
                Number(c.ddsBytes));
        // Tau counts 10 ns steps, so one pass lasts readings × tau × 10 ns. For example, 100
        // readings at tau 10 repeat at 100 000 Hz, and back-and-forth play halves that.
        if (readings > 0 && tau > 0)
            out.Add("repeat", Say(QT_TRANSLATE_NOOP("StateWords", "Частота повторения, Гц")),
                    Number(1e8 / ((bidi ? 2.0 : 1.0) * readings * tau)));
        // The user sequence replaces the slot lines.
        return;
    }
    // Otherwise, each of the four slots that has a word set gets a hold time and, where its first
    // index lies inside DDS memory, the value stored there.
    for (std::size_t k = 0; k < 4; ++k) {
        if (!c.slotWordSet[k]) continue;
        const std::string slot = "slot" + std::to_string(k);
        const auto& w = c.slotWords[k];
        const TTextArg n = std::to_string(k + 1);
        // The hold rate counts 20 ns steps.
        out.Add(slot + "Hold",
                Say(QT_TRANSLATE_NOOP("StateWords", "Позиция %1: удержание, нс"), {n}),
                Number(TChannel::SlotRate(w) * 20.0));
        const uint32_t first = TChannel::SlotFirst(w);
        // An index at or past kDdsWords leaves the value line out rather than reading outside
        // ddsMemory.
        if (first < TInstrumentState::kDdsWords)
            out.Add(slot + "Value",
                    phase ? Say(QT_TRANSLATE_NOOP("StateWords", "Позиция %1: фаза, °"), {n})
                          : Say(QT_TRANSLATE_NOOP("StateWords", "Позиция %1: частота, Гц"), {n}),
                    value(c.ddsMemory[first]));
    }
}

// The common lines come first and in the same order for both channels, so their rows line up
// before any mode-specific ones.
TLines Channel(const TInstrumentState& s, const TChannel& c) {
    TLines out;
    out.Add("output", Say(QT_TRANSLATE_NOOP("StateWords", "Выход")),
            c.output ? Say(QT_TRANSLATE_NOOP("StateWords", "включён"))
                     : Say(QT_TRANSLATE_NOOP("StateWords", "выключен")));
    out.Add("mode", Say(QT_TRANSLATE_NOOP("StateWords", "Режим")), ModeWords(c));
    out.Add("freqCode", Say(QT_TRANSLATE_NOOP("StateWords", "Код частоты")), Code(c.freqCode, 8));
    out.Add("freq", Say(QT_TRANSLATE_NOOP("StateWords", "Частота, Гц")),
            Number(s.FrequencyHz(c.freqCode), 1));
    out.Add("amplCode", Say(QT_TRANSLATE_NOOP("StateWords", "Код уровня")), Code(c.amplCode, 4));
    out.Add("ampl", Say(QT_TRANSLATE_NOOP("StateWords", "Уровень, %")),
            Number(TInstrumentState::AmplitudePercent(c.amplCode)));
    out.Add("phaseCode", Say(QT_TRANSLATE_NOOP("StateWords", "Код фазы")), Code(c.phaseCode, 4));
    out.Add("phase", Say(QT_TRANSLATE_NOOP("StateWords", "Фаза, °")),
            Number(TInstrumentState::PhaseDegrees(c.phaseCode)));
    switch (c.run) {
        case TInstrumentState::rnTuning:
            out.Add("param", Say(QT_TRANSLATE_NOOP("StateWords", "Параметр")), ParamWords(c.param));
            out.Add("scale", Say(QT_TRANSLATE_NOOP("StateWords", "Масштаб")), Number(c.scale));
            Carrier(out, c);
            break;
        case TInstrumentState::rnIntMod:
            // Channel A is passed so that a duplex channel can show A's table.
            IntMod(out, c, s.ch[0]);
            break;
        case TInstrumentState::rnExtMod:
        case TInstrumentState::rnExtModA12:
        case TInstrumentState::rnExtModAB1:
            out.Add("param", Say(QT_TRANSLATE_NOOP("StateWords", "Параметр")), ParamWords(c.param));
            out.Add("scale", Say(QT_TRANSLATE_NOOP("StateWords", "Масштаб")), Number(c.scale));
            if (c.run == TInstrumentState::rnExtModA12)
                out.Add("otherScale", Say(QT_TRANSLATE_NOOP("StateWords", "Масштаб входа 2")),
                        Number(c.otherScale));
            // External modulation shows the carrier code only once carrierSet is true, while
            // tuning always shows it.
            if (c.carrierSet) Carrier(out, c);
            break;
        case TInstrumentState::rnSweep:
            Sweep(out, s, c);
            break;
        case TInstrumentState::rnKeying:
            Keying(out, s, c);
            break;
        case TInstrumentState::rnNone:
        default:
            break;
    }
    return out;
}

}  // namespace

// Wide rows hold one value and have the flag set to true; the channel rows that follow start with
// no values and the flag false.
std::vector<TStateRow> StateRows(const TInstrumentState& s, std::size_t protocolErrors) {
    std::vector<TStateRow> rows;
    const auto wide = [&rows](TText name, TText value) {
        rows.push_back({std::move(name), std::move(value), std::nullopt, true});
    };
    wide(Say(QT_TRANSLATE_NOOP("StateWords", "Тактовая частота, МГц")), Number(s.ClockMHz(), 6));
    wide(Say(QT_TRANSLATE_NOOP("StateWords", "Опорная частота")),
         s.externalClock ? Say(QT_TRANSLATE_NOOP("StateWords", "внешняя, %1 МГц"),
                               {MonitorNumber(s.externalRefMHz, 6)})
                         : Say(QT_TRANSLATE_NOOP("StateWords", "внутренняя")));
    // The multiplier shown is the default one unless the external clock is on, whatever
    // s.multiplier holds.
    wide(Say(QT_TRANSLATE_NOOP("StateWords", "Множитель")),
         Number(s.externalClock ? s.multiplier : TInstrumentState::kDefaultMultiplier));
    wide(Say(QT_TRANSLATE_NOOP("StateWords", "Ошибки протокола")),
         Number(static_cast<double>(protocolErrors), 0));

    // A's lines in their order, then B's lines that A has not, each beside
    // the other channel's line of the same key.
    const TLines a = Channel(s, s.ch[0]);
    const TLines b = Channel(s, s.ch[1]);
    // first marks where the channel rows start, so the i-th key always maps to row first + i.
    const std::size_t first = rows.size();
    std::vector<std::string> keys;
    // A linear search by key: a known key returns its row, and a new key appends a row labelled
    // with that line's name. If A sweeps and B keys, B's param line finds no row from A and gets a
    // new row at the end.
    const auto rowOf = [&](const TLine& line) -> TStateRow& {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == line.key) return rows[first + i];
        keys.push_back(line.key);
        rows.push_back({line.name, std::nullopt, std::nullopt, false});
        return rows.back();
    };
    for (const TLine& line : a.lines) rowOf(line).a = line.value;
    // B's values go in after all of A's, so a key that only B has ends up below A's rows, labelled
    // with B's name.
    for (const TLine& line : b.lines) rowOf(line).b = line.value;
    return rows;
}
