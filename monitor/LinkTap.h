#pragma once

#include <cstdint>
#include <functional>

#include "monitor/TransferRing.h"
#include "platform/TickSource.h"
#include "platform/UsbDriver.h"
#include "sim/TraceDriver.h"

// A driver that passes every call on to another one and records each transfer
// (command frame, data block, read) with its time since the link was opened,
// in a bounded ring. It changes nothing on the wire, so the same tap sits in
// front of the real and the virtual instrument.
class TVirtualInstrument;

class TLinkTap : public TUsbDriver {
  public:
    TLinkTap(TUsbDriver& inner, TTickSource& ticks,
             std::size_t capacity = TTransferRing::kDefaultCapacity);

    FT_STATUS FT_Open(int deviceNumber, FT_HANDLE& handle) override;
    FT_STATUS FT_Close(FT_HANDLE handle) override;
    FT_STATUS FT_Write(FT_HANDLE handle, const uint8_t* data, uint32_t count,
                       uint32_t& written) override;
    FT_STATUS FT_Read(FT_HANDLE handle, uint8_t* buffer, uint32_t count, uint32_t& read) override;
    TOpenFailure OpenFailure() const override { return trace_.OpenFailure(); }
    bool TransferLostDevice() const override { return trace_.TransferLostDevice(); }
    std::string WantedSerial() const override { return trace_.WantedSerial(); }
    void SetWantedSerial(const std::string& serial) override { trace_.SetWantedSerial(serial); }
    TUsbDeviceName OpenedDevice() const override { return trace_.OpenedDevice(); }

    // While off, transfers pass without being recorded.
    void SetRecording(bool on) { recording_ = on; }
    bool Recording() const { return recording_; }

    // The frequency at the instrument's reference input in MHz as the program
    // takes it (the generator's reference), asked before every transfer and
    // recorded with it: only the multiplier travels on the wire, and the
    // monitor needs both to tell the frequencies the codes mean. A virtual
    // instrument behind the tap gets it at its own reference input, as an
    // instrument fed the reference the options name. Unset: the internal 25 MHz.
    std::function<double()> ReferenceSource;
    double ReferenceMHz() const { return referenceMHz_; }

    TTransferRing& Ring() { return ring_; }
    const TTransferRing& Ring() const { return ring_; }

  private:
    void FollowReference();

    TTraceDriver trace_;
    TVirtualInstrument* sim_;  // the driver behind, when it is the virtual instrument
    double referenceMHz_;
    TTickSource& ticks_;
    TTransferRing ring_;
    uint32_t openedAt_ = 0;
    bool recording_ = true;
};
