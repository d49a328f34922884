#include "monitor/TransferRing.h"

#include <algorithm>

TTransferRing::TTransferRing(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)) {}

void TTransferRing::Push(uint32_t ms, const TTraceDriver::TTransfer& transfer,
                         double referenceMHz) {
    // Until the ring is full the next record goes after the last one; the
    // storage doubles, never beyond the capacity.
    if (slots_.size() < capacity_) {
        if (slots_.size() == slots_.capacity())
            slots_.reserve(std::min(capacity_, std::max<std::size_t>(64, 2 * slots_.size())));
        slots_.emplace_back();
    }
    TTransferRecord& slot = slots_[next_ % capacity_];
    slot.ms = ms;
    slot.referenceMHz = referenceMHz;
    slot.transfer.kind = transfer.kind;
    slot.transfer.ok = transfer.ok;
    // assign() reuses the slot's buffer once the ring has gone round.
    slot.transfer.bytes.assign(transfer.bytes.begin(), transfer.bytes.end());
    ++next_;
    if (next_ - first_ > capacity_) {
        ++first_;
        ++dropped_;
    }
}

void TTransferRing::Clear() {
    first_ = next_;
}

void TTransferRing::ForEachFrom(uint64_t from,
                                const std::function<void(const TTransferRecord&)>& fn) const {
    for (uint64_t seq = std::max(from, first_); seq < next_; ++seq) fn(slots_[seq % capacity_]);
}
