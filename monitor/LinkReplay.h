#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "monitor/FrameMeaning.h"
#include "sim/TraceDriver.h"
#include "sim/VirtualInstrument.h"

// Plays recorded transfers into a virtual instrument of its own and tells what
// each one meant. The live monitor and a replayed trace file go through the
// same path, so the real instrument's traffic is explained in the same words
// as the simulation's, and the state shown is the one the frames left.
class TLinkReplay {
  public:
    TLinkReplay();

    // Carries out one transfer and returns its meaning and the channels it
    // concerns (a data block: none of its own). A failed write reaches the
    // instrument as a failed write (the receiver drops an unfinished frame), a
    // failed read loses the pending answer, as on the wire.
    TFrameMeaning Explain(const TTraceDriver::TTransfer& transfer);
    // The same, with the meaning in Russian.
    std::string Apply(const TTraceDriver::TTransfer& transfer);

    // The frequency at the reference input, for the transfers that follow
    // (the internal 25 MHz until set). Only the multiplier travels on the wire;
    // the clock the frames were computed for needs this as well.
    void SetReferenceMHz(double mhz) { sim_.SetExternalRefMHz(mhz); }
    double ReferenceMHz() const { return sim_.State().externalRefMHz; }

    const TVirtualInstrument& Instrument() const { return sim_; }
    const TInstrumentState& State() const { return sim_.State(); }
    // The last ADC answer that arrived in full, as the trace carried it.
    std::optional<uint32_t> LastReading() const { return lastReading_; }

  private:
    TFrameMeaning ApplyWrite(const TTraceDriver::TTransfer& transfer);
    TFrameMeaning ApplyRead(const TTraceDriver::TTransfer& transfer);

    TVirtualInstrument sim_;
    FT_HANDLE handle_ = 0;
    std::optional<uint32_t> lastReading_;
};
