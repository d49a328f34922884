/*
 * Emulates one chip's side of the bus: vendor control requests are logged and answered from the
 * chip's own fields, bulk OUT passes bytes to `config.peer`, and bulk IN packs the peer's bytes
 * behind two status bytes per packet. Bulk numbers every transfer, IN and OUT alike, so the
 * `pullAt` and `shortWriteAt` faults fire at a chosen transfer. Pull marks the chip gone and tells
 * the peer its line broke. PlugIn bumps `plugging`, so `Dead` keeps reporting handles opened
 * before the pull as dead.
 */
#include "tests/usbemu/emu/EmulatedChip.h"

#include <libusb.h>

#include <algorithm>

void TEmulatedChip::Pull() {
    pulled = true;
    // The handle that held the claim has its own flag cleared, so both sides agree the interface
    // is free once the chip returns.
    if (claimedBy) claimedBy->claimed = false;
    claimedBy = nullptr;
    if (config.peer) config.peer->LineBroken();
}

// Clearing the pending pull faults first keeps a returned chip from being pulled again at its next
// transfer. A chip that was never pulled keeps its `plugging`, so its open handles stay alive.
void TEmulatedChip::PlugIn() {
    pullAt = 0;
    backAtNextListing = false;
    if (!pulled) return;
    pulled = false;
    ++plugging;
}

void TEmulatedChip::DropWaitingForHost() {
    if (!config.peer) return;
    uint8_t sink[256];
    // Reads the peer in 256-byte chunks until Send gives 0, discarding everything it had queued.
    while (config.peer->Send(sink, sizeof sink) > 0) {
    }
}

int TEmulatedChip::Control(const TUsbEmuControl& c, unsigned char* data, uint16_t length) {
    controls.push_back(c);
    const bool toHost = (c.requestType & LIBUSB_ENDPOINT_IN) != 0;
    // Bits 5 and 6 of bmRequestType hold the request type, so any standard or class request
    // stalls.
    if ((c.requestType & 0x60) != LIBUSB_REQUEST_TYPE_VENDOR) return LIBUSB_ERROR_PIPE;
    switch (c.request) {
        case ueReset:
            // 0 resets the serial side, 1 purges what waits for the host, 2
            // what waits for the line (which this chip passes on at once).
            if (c.value > 2) return LIBUSB_ERROR_PIPE;
            // Values 0 and 1 both empty the peer's queue. Value 2 has nothing to drop, since OUT
            // bytes never wait in the chip.
            if (c.value != 2) DropWaitingForHost();
            return 0;
        case ueModemCtrl:
        case ueFlowCtrl:
        case ueBaudRate:
        case ueLineProperty:
        case ueBitMode:
            // These setters take any value and change nothing, but only in the host-to-device
            // direction.
            return toHost ? LIBUSB_ERROR_PIPE : 0;
        case ueLatency:
            // A latency of 0 or above 255 stalls and leaves `latencyMs` as it was.
            if (toHost || c.value < 1 || c.value > 255) return LIBUSB_ERROR_PIPE;
            latencyMs = static_cast<uint8_t>(c.value);
            return 0;
        case ueModemStatus:
            if (!toHost || length < 2) return LIBUSB_ERROR_PIPE;
            data[0] = kModemStatus;
            data[1] = kLineStatus;
            return 2;
        case ueGetLatency:
            if (!toHost || length < 1) return LIBUSB_ERROR_PIPE;
            data[0] = latencyMs;
            return 1;
        default:
            return LIBUSB_ERROR_PIPE;
    }
}

int TEmulatedChip::Bulk(uint8_t endpoint, unsigned char* data, int length, int& actual) {
    actual = 0;
    // The count grows before any other check, so a transfer rejected for its parameters still
    // counts. With `pullAt` 3, the third transfer pulls the chip and returns NO_DEVICE. Later
    // calls stop at `Dead` in libusb_bulk_transfer and never reach here, so the count stops too.
    const int64_t k = ++bulkTransfers;
    if (pullAt > 0 && k >= pullAt) {
        Pull();
        return LIBUSB_ERROR_NO_DEVICE;
    }
    if (length < 0 || (length > 0 && !data)) return LIBUSB_ERROR_INVALID_PARAM;
    if (endpoint == kInEndpoint) return BulkIn(data, length, actual);
    if (endpoint != kOutEndpoint) return LIBUSB_ERROR_NOT_FOUND;
    // A stalled transfer ends at its timeout with part of the bytes sent.
    const bool stalls = k == shortWriteAt;
    actual = stalls ? length / 2 : length;
    if (config.peer) {
        config.peer->Receive(data, static_cast<std::size_t>(actual));
        // The peer has already taken the partial bytes, so this lets it drop the unfinished frame.
        if (stalls) config.peer->LineBroken();
    }
    return stalls ? LIBUSB_ERROR_TIMEOUT : 0;
}

int TEmulatedChip::BulkIn(unsigned char* data, int length, int& actual) {
    // Packets of at most 64 bytes, each led by the two status bytes; a
    // packet shorter than the largest ends the transfer, as on the wire.
    if (muted) DropWaitingForHost();
    // The loop needs room for at least the two status bytes, so a length of 0 or 1 returns 0 with
    // `actual` 0. Take length 150 with 100 bytes waiting. The first packet carries 62 bytes and is
    // full at 64. The second has room 62 but gets 38, so it is 40 bytes long and ends the loop
    // with `actual` 104. An empty peer yields a single 2-byte packet.
    while (length - actual >= 2) {
        unsigned char* packet = data + actual;
        packet[0] = kModemStatus;
        packet[1] = kLineStatus;
        const int room = std::min(kMaxPacket, length - actual) - 2;
        std::size_t got = 0;
        if (config.peer && !muted && room > 0)
            got = config.peer->Send(packet + 2, static_cast<std::size_t>(room));
        const int size = 2 + static_cast<int>(got);
        actual += size;
        // The last packet that fits in a short buffer is always under 64 bytes, so this break also
        // ends the loop when the buffer runs out.
        if (size < kMaxPacket) break;
    }
    return 0;
}
