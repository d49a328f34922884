/*
 * Appends each field's bytes to one in-memory buffer, least significant byte first, in the order
 * TZyGen4FileReader decodes them. RewriteInt patches four bytes that were already written. SaveAs
 * hands the whole buffer to ReplaceFile and turns a failure into an EInOutError carrying the cause
 * and the error code.
 */
#include "gen4/ZyGen4FileWriter.h"

#include <bit>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/ReplaceFile.h"

void TZyGen4FileWriter::WriteBytes(const uint8_t* data, int count) {
    bytes_.insert(bytes_.end(), data, data + count);
}

void TZyGen4FileWriter::WriteInt(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void TZyGen4FileWriter::RewriteInt(int offset, int32_t v) {
    // Only a slot lying wholly in the bytes written so far can be patched: with 10 bytes, offsets
    // 0 to 6 pass and 7 throws.
    if (offset < 0 || offset > Size() - 4)
        throw EInOutError(TText(
            "SettingsFile", QT_TRANSLATE_NOOP("SettingsFile", "Ошибка при записи файла настроек")));
    const uint32_t u = static_cast<uint32_t>(v);
    // The same byte order as WriteInt, so a rewritten value reads back exactly like one that was
    // appended.
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

void TZyGen4FileWriter::WriteDouble(double v) {
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    // The bit pattern goes out unchanged, NaN and infinities too.
    const uint64_t u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void TZyGen4FileWriter::WriteBool(bool v) {
    // Any true is written as 1, so a boolean in the file is always 0 or 1.
    bytes_.push_back(v ? 1 : 0);
}

void TZyGen4FileWriter::SaveAs(const std::string& FileName) const {
    int err = 0;
    const TReplaceResult r = ReplaceFile(FileName, bytes_.data(), bytes_.size(), err);
    if (r == rfOk) return;
    // The target has not been touched: say so, and why in words the operator
    // can act on.
    const bool writing = r == rfWriteFailed;
    const TFileCause cause = FileCauseOf(FileName, err);
    const TText message =
        writing ? TText("SettingsFile",
                        QT_TRANSLATE_NOOP("SettingsFile",
                                          "Ошибка при записи файла настроек. Файл не сохранён, "
                                          "прежний файл не изменён.\nПричина: %1"),
                        {FileCauseMessage(cause, err)})
                : TText("SettingsFile",
                        QT_TRANSLATE_NOOP("SettingsFile", "Ошибка при открытии файла\nПричина: %1"),
                        {FileCauseMessage(cause, err)});
    throw EInOutError(message, writing ? EInOutError::faWrite : EInOutError::faOpen, FileName,
                      cause, err);
}
