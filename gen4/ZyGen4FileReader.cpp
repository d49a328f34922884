/*
 * Turns the bytes of a settings file into typed fields. FromFile loads the file whole, and each
 * Read call takes its bytes through Take, which moves one shared position forward. Once a field
 * would run past the end, Take pins the position at the end and sets the short flag, so every
 * later read fails. Integers and doubles are built from their bytes least significant first, so
 * the result is the same on any host.
 */
#include "gen4/ZyGen4FileReader.h"

#include <bit>
#include <cmath>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/ReadFile.h"

TZyGen4FileReader TZyGen4FileReader::FromFile(const std::string& FileName, int maxBytes) {
    std::string data;
    int err = 0;
    const TReadResult r =
        ReadRegularFile(FileName, static_cast<size_t>(maxBytes > 0 ? maxBytes : 0), data, err);
    if (r == rdOk) return TZyGen4FileReader(std::vector<uint8_t>(data.begin(), data.end()));
    // Any result other than rdOk or rdReadFailed is reported as a failure to open, with faOpen.
    const bool reading = r == rdReadFailed;
    const TFileCause cause = FileCauseOf(FileName, err);
    const TText message =
        reading ? TText("SettingsFile",
                        QT_TRANSLATE_NOOP("SettingsFile", "Ошибка при чтении файла\nПричина: %1"),
                        {FileCauseMessage(cause, err)})
                : TText("SettingsFile",
                        QT_TRANSLATE_NOOP("SettingsFile", "Ошибка при открытии файла\nПричина: %1"),
                        {FileCauseMessage(cause, err)});
    throw EInOutError(message, reading ? EInOutError::faRead : EInOutError::faOpen, FileName, cause,
                      err);
}

const uint8_t* TZyGen4FileReader::Take(int n) {
    // A reader that is already short refuses even a one-byte field. pos_ never exceeds Size(), so
    // Size() - pos_ is the count of bytes left and the test cannot overflow: with 10 bytes and
    // pos_ 8, Take(4) finds 4 > 2 and fails.
    if (short_ || n > Size() - pos_) {
        short_ = true;
        pos_ = Size();
        return nullptr;
    }
    const uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
}

bool TZyGen4FileReader::ReadByte(uint8_t& v) {
    const uint8_t* p = Take(1);
    if (!p) return false;
    v = p[0];
    return true;
}

bool TZyGen4FileReader::ReadInt(int32_t& v) {
    const uint8_t* p = Take(4);
    if (!p) return false;
    uint32_t u = 0;
    // Byte i fills bits 8i to 8i+7, so the bytes 01 02 00 00 read as 0x00000201, that is 513.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
    v = static_cast<int32_t>(u);
    return true;
}

namespace {

double DecodeDouble(const uint8_t* p) {
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
    // bit_cast keeps the bit pattern as it is, NaN and infinities included.
    return std::bit_cast<double>(u);
}

}  // namespace

bool TZyGen4FileReader::ReadDouble(double& v) {
    const uint8_t* p = Take(8);
    if (!p) return false;
    v = DecodeDouble(p);
    return true;
}

bool TZyGen4FileReader::FiniteDoubleAt(int offset) const {
    // An offset without 8 whole bytes after it answers true, so only a double that is really
    // present can be reported as not finite.
    if (offset < 0 || offset > Size() - 8) return true;
    return std::isfinite(DecodeDouble(bytes_.data() + offset));
}

bool TZyGen4FileReader::ReadBool(bool& v) {
    const uint8_t* p = Take(1);
    if (!p) return false;
    v = p[0] != 0;
    return true;
}
