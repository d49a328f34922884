// The trace reader on any text: it ends with a trace or a fault naming the
// line. A trace it accepts prints and parses back to the same transfers and
// reference, and replays through the monitor's replay (meanings included)
// without a fault of the replay itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "monitor/LinkReplay.h"
#include "monitor/TraceFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool SameTransfers(const TTrace& a, const TTrace& b) {
    if (a.transfers.size() != b.transfers.size()) return false;
    for (std::size_t i = 0; i < a.transfers.size(); ++i) {
        const auto& x = a.transfers[i];
        const auto& y = b.transfers[i];
        if (x.kind != y.kind || x.bytes != y.bytes || x.ok != y.ok) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TTrace trace;
    const TTraceFault fault = ParseTrace(text, trace);
    if (fault) {
        Check(fault.quote.size() <= 4 * TTraceFault::kQuotedChars + 3, "a quoted line stays short");
        for (char c : fault.quote) Check(c >= 0x20 && c < 0x7F, "a quoted line is printable ASCII");
        return 0;
    }
    TTrace again;
    Check(!ParseTrace(TraceText(trace), again), "a printed trace parses again");
    Check(again.referenceMHz == trace.referenceMHz, "the reference reads back");
    Check(SameTransfers(trace, again), "the transfers read back");

    TLinkReplay replay;
    replay.SetReferenceMHz(trace.referenceMHz);
    for (const auto& t : trace.transfers) replay.Apply(t);
    return 0;
}
