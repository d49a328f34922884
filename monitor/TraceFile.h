#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "sim/InstrumentState.h"
#include "sim/TraceDriver.h"

// The trace text zygen4 writes with --trace and the monitor saves: one
// transfer a line, "C F0 00 00 00 00 00", "D 01 02", "R 12 34 56 78", with
// " !" after a failed one. Blank lines are skipped.
//
// Only the multiplier travels on the wire, so the frequency at the
// instrument's reference input is written down once, before the first
// transfer: "REF 10 MHz". A trace without that line (every trace written
// before it existed, and one recorded at 25 MHz) means the internal 25 MHz.

struct TTrace {
    double referenceMHz = TInstrumentState::kInternalRefMHz;
    std::vector<TTraceDriver::TTransfer> transfers;
};

// Larger than any trace a session of the program can leave; a file above it
// is refused before it is parsed.
constexpr std::size_t kMaxTraceBytes = std::size_t{256} << 20;

// Why a trace could not be read.
struct TTraceFault {
    enum TKind : int32_t {
        tfNone,
        tfMissing,     // no such file
        tfCannotOpen,  // no permission, or not a regular file (a folder, a FIFO, a device)
        tfReadFailed,
        tfTooLarge,      // above the size limit
        tfBadLine,       // a line that is not a transfer
        tfBadReference,  // a malformed REF line, a second one, or one after a transfer
    };
    TKind kind = tfNone;
    int line = 0;           // of tfBadLine and tfBadReference, counted from 1
    std::size_t limit = 0;  // of tfTooLarge, in bytes
    int err = 0;            // of tfCannotOpen and tfReadFailed: the errno value, when known
    std::string quote;      // that line: at most kQuotedChars of it, other than printable
                            // ASCII as \xNN, "..." when cut
    static constexpr std::size_t kQuotedChars = 80;

    explicit operator bool() const { return kind != tfNone; }
};

// Parses trace text into `trace`; on a fault `trace` holds what came before.
TTraceFault ParseTrace(std::string_view text, TTrace& trace);
// Reads and parses the regular file at `path` (never waiting on a FIFO or
// reading a device), at most `maxBytes` of it.
TTraceFault ReadTraceFile(const std::string& path, TTrace& trace,
                          std::size_t maxBytes = kMaxTraceBytes);
// Reads and parses a stream, such as standard input, up to `maxBytes`.
TTraceFault ReadTraceStream(std::istream& in, TTrace& trace, std::size_t maxBytes = kMaxTraceBytes);

// The monitor's message of a fault, naming the file (the cause of a refused
// open or read as a phrase of its own); TraceFaultText is its Russian.
TText TraceFaultMessage(const TTraceFault& fault, const std::string& fileName);
std::string TraceFaultText(const TTraceFault& fault, const std::string& fileName);

// The trace as text: the REF line when the reference is not the internal
// 25 MHz, then the transfers.
std::string TraceText(const TTrace& trace);
std::string TraceText(const std::vector<TTraceDriver::TTransfer>& transfers);
