/*
 * Replays recorded USB transfers into a private virtual instrument, opened at construction, and
 * turns each transfer into a TFrameMeaning. Writes go through FT_Write and are explained from the
 * state they leave. Reads pull the queued answer from the instrument but take their value from the
 * trace bytes.
 */
#include "monitor/LinkReplay.h"

#include <algorithm>
#include <vector>

#include "monitor/MeaningText.h"
#include "sim/CommandTable.h"

TLinkReplay::TLinkReplay() {
    sim_.FT_Open(0, handle_);
}

TFrameMeaning TLinkReplay::Explain(const TTraceDriver::TTransfer& t) {
    return t.kind == TTraceDriver::tkRead ? ApplyRead(t) : ApplyWrite(t);
}

std::string TLinkReplay::Apply(const TTraceDriver::TTransfer& t) {
    return MonitorRussian(Explain(t).text);
}

TFrameMeaning TLinkReplay::ApplyWrite(const TTraceDriver::TTransfer& t) {
    // FailWrite gets the number of the write that comes next, so the failure lands on this very
    // write.
    if (!t.ok) sim_.FailWrite(sim_.WriteCount() + 1);
    uint32_t written = 0;
    const auto count = static_cast<uint32_t>(t.bytes.size());
    sim_.FT_Write(handle_, t.bytes.data(), count, written);
    if (t.kind == TTraceDriver::tkData)
        return {TText("FrameMeaning", QT_TRANSLATE_N_NOOP("FrameMeaning", "данные, %n байт"), {},
                      count),
                TFrameMeaning::chNone};
    return ExplainFrame(t.bytes.data(), t.bytes.size(), sim_.State());
}

TFrameMeaning TLinkReplay::ApplyRead(const TTraceDriver::TTransfer& t) {
    // Take the answer the instrument queued, whatever the trace says it was.
    if (!t.ok) sim_.FailRead(sim_.ReadCount() + 1);
    const std::size_t size = static_cast<std::size_t>(LookupCommand(kReadAdcCode).answerBytes);
    // The buffer is at least the ADC answer size, so a short trace still drains the whole pending
    // answer.
    std::vector<uint8_t> answer(std::max(size, t.bytes.size()));
    uint32_t read = 0;
    sim_.FT_Read(handle_, answer.data(), static_cast<uint32_t>(answer.size()), read);
    // Only a successful read of exactly the answer size counts; otherwise lastReading_ keeps its
    // earlier value.
    if (!t.ok || t.bytes.size() != size)
        return {TText("FrameMeaning", QT_TRANSLATE_NOOP("FrameMeaning", "ответ АЦП не получен")),
                TFrameMeaning::chNone};
    uint32_t value = 0;
    for (uint8_t b : t.bytes) value = value << 8 | b;
    lastReading_ = value;
    return {TText("FrameMeaning", QT_TRANSLATE_NOOP("FrameMeaning", "ответ АЦП %1"),
                  {HexCode(value, 8)}),
            TFrameMeaning::chNone};
}
