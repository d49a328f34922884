/*
 * Forwards every driver call through a TTraceDriver. Its OnTransfer hook pushes each transfer into
 * the ring with its time since a successful open and the reference frequency in force at that
 * moment.
 */
#include "monitor/LinkTap.h"

#include "sim/VirtualInstrument.h"

// sim_ is null unless the wrapped driver is a TVirtualInstrument.
TLinkTap::TLinkTap(TUsbDriver& inner, TTickSource& ticks, std::size_t capacity)
    : trace_(inner),
      sim_(dynamic_cast<TVirtualInstrument*>(&inner)),
      referenceMHz_(TInstrumentState::kInternalRefMHz),
      ticks_(ticks),
      ring_(capacity) {
    trace_.OnTransfer = [this](const TTraceDriver::TTransfer& t) {
        if (recording_) ring_.Push(ticks_.GetTickCount() - openedAt_, t, referenceMHz_);
    };
}

void TLinkTap::FollowReference() {
    if (!ReferenceSource) return;
    referenceMHz_ = ReferenceSource();
    if (sim_) sim_->SetExternalRefMHz(referenceMHz_);
}

FT_STATUS TLinkTap::FT_Open(int deviceNumber, FT_HANDLE& handle) {
    const FT_STATUS status = trace_.FT_Open(deviceNumber, handle);
    if (status == FT_OK) openedAt_ = ticks_.GetTickCount();
    return status;
}

FT_STATUS TLinkTap::FT_Close(FT_HANDLE handle) {
    return trace_.FT_Close(handle);
}

FT_STATUS TLinkTap::FT_Write(FT_HANDLE handle, const uint8_t* data, uint32_t count,
                             uint32_t& written) {
    // The reference is refreshed before the transfer, so the ring entry and a virtual instrument's
    // clock both use the value current for it.
    FollowReference();
    return trace_.FT_Write(handle, data, count, written);
}

FT_STATUS TLinkTap::FT_Read(FT_HANDLE handle, uint8_t* buffer, uint32_t count, uint32_t& read) {
    FollowReference();
    return trace_.FT_Read(handle, buffer, count, read);
}
