/*
 * Splits the written byte stream into command frames and the data blocks those frames announce. A
 * partial frame and the count of block bytes still due are kept between Feed calls, so either may
 * straddle writes. AddPiece merges touching runs of one kind into the pieces reported for a single
 * write, and DropPartial discards what is in progress.
 */
#include "sim/WireSplitter.h"

#include <algorithm>

#include "sim/FrameWords.h"

namespace {

void AddPiece(std::vector<TWireSplitter::TPiece>& pieces, TWireSplitter::TPieceKind kind,
              std::size_t offset, std::size_t count) {
    // Pieces with zero bytes are dropped. A run that continues the last piece of its kind extends
    // it, so command pieces (0,3) and (3,3) become (0,6).
    if (count == 0) return;
    if (!pieces.empty() && pieces.back().kind == kind &&
        pieces.back().offset + pieces.back().count == offset) {
        pieces.back().count += count;
        return;
    }
    pieces.push_back({kind, offset, count});
}

}  // namespace

std::size_t TWireSplitter::FrameLength(uint8_t code) {
    return static_cast<std::size_t>(LookupCommand(code).frameBytes);
}

uint32_t TWireSplitter::AnnouncedBlock(const uint8_t* frame, std::size_t length) {
    if (length < kFrameBytes) return 0;
    const TCommandEntry& e = LookupCommand(frame[0]);
    // Channel B's upload gives its length as end minus start: start 256 and end 384 give 128
    // bytes, and end ≤ start gives none.
    if (e.command == cmLoadModTable && e.ch == 1) {
        // Channel B's table upload gives its start and end address.
        const uint32_t start = FrameWord16(frame + 1);
        const uint32_t end = FrameWord16(frame + 3);
        return end > start ? end - start : 0;
    }
    // The other uploads give their byte count.
    if (e.command == cmLoadModTable || e.command == cmLoadKeyTable) return FrameWord16(frame + 1);
    return 0;
}

std::vector<TWireSplitter::TPiece> TWireSplitter::Feed(const uint8_t* data, std::size_t count,
                                                       const TBytesFn& onFrame,
                                                       const TBytesFn& onBlock) {
    std::vector<TPiece> pieces;
    std::size_t pos = 0;
    while (pos < count) {
        // Bytes still owed to an announced block are data, not the start of a new frame.
        if (blockLeft_ > 0) {
            const std::size_t n = std::min<std::size_t>(blockLeft_, count - pos);
            if (onBlock) onBlock(data + pos, n);
            AddPiece(pieces, pkData, pos, n);
            blockLeft_ -= static_cast<uint32_t>(n);
            pos += n;
            continue;
        }
        // A frame part-way through keeps the length chosen by its own first byte; otherwise the
        // byte at pos starts a new frame.
        const std::size_t need = FrameLength(have_ > 0 ? frame_[0] : data[pos]);
        const std::size_t n = std::min(need - have_, count - pos);
        std::copy_n(data + pos, n, frame_.begin() + static_cast<std::ptrdiff_t>(have_));
        AddPiece(pieces, pkCommand, pos, n);
        have_ += n;
        pos += n;
        // blockLeft_ is set before the callback runs, so the bytes after the frame count as data,
        // including bytes later in this same write.
        if (have_ == need) {
            have_ = 0;
            blockLeft_ = AnnouncedBlock(frame_.data(), need);
            if (onFrame) onFrame(frame_.data(), need);
        }
    }
    return pieces;
}

void TWireSplitter::DropPartial() {
    // Afterwards the next byte is read as the first byte of a new frame.
    have_ = 0;
    blockLeft_ = 0;
}
