/*
 * Implements the repository: each factory builds a typed option and registers it through
 * AddAppOption, which keeps `options_` and each option's `repository_` back-pointer in step, so an
 * option is listed at most once and in one repository only. SaveOptions and LoadOptions walk
 * `options_` in registration order inside a TIniFile read batch, so the file is read once for the
 * whole pass while each write still goes straight to disk. The Ini* methods forward to the
 * TIniFile held in `iniFile_`. Doubles are turned into text and back here, using the "C" locale so
 * "." is the decimal point whatever the process locale.
 */
#include "options/ZyAppOptionsRepository.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>

#include "platform/Exceptions.h"

TZyAppOptionsRepository::TZyAppOptionsRepository(TComponent* owner)
    : TComponent(owner), iniFile_(std::make_unique<TIniFile>("filename.ini")) {}

// The loop ends only because each deletion shrinks `options_`; an option left in the list would be
// deleted a second time.
TZyAppOptionsRepository::~TZyAppOptionsRepository() {
    // Each option's destructor takes it out of options_.
    while (!options_.empty()) delete options_.back();
}

void TZyAppOptionsRepository::SetFileName(const std::string& fileName) {
    // The old TIniFile is destroyed here; nothing is read from the new name until the next access.
    iniFile_ = std::make_unique<TIniFile>(fileName);
}

TZyAppStrOption* TZyAppOptionsRepository::AddAppStrOption(TComponent* owner,
                                                          const std::string& sectionName,
                                                          const std::string& identName,
                                                          const std::string& defValue) {
    auto* option = new TZyAppStrOption(owner, sectionName, identName, defValue);
    AddAppOption(option);
    return option;
}

TZyAppIntOption* TZyAppOptionsRepository::AddAppIntOption(TComponent* owner,
                                                          const std::string& sectionName,
                                                          const std::string& identName,
                                                          int defValue) {
    auto* option = new TZyAppIntOption(owner, sectionName, identName, defValue);
    AddAppOption(option);
    return option;
}

TZyAppColorOption* TZyAppOptionsRepository::AddAppColorOption(TComponent* owner,
                                                              const std::string& sectionName,
                                                              const std::string& identName,
                                                              TColor defValue) {
    auto* option = new TZyAppColorOption(owner, sectionName, identName, defValue);
    AddAppOption(option);
    return option;
}

TZyAppBoolOption* TZyAppOptionsRepository::AddAppBoolOption(TComponent* owner,
                                                            const std::string& sectionName,
                                                            const std::string& identName,
                                                            bool defValue) {
    auto* option = new TZyAppBoolOption(owner, sectionName, identName, defValue);
    AddAppOption(option);
    return option;
}

TZyAppDblOption* TZyAppOptionsRepository::AddAppDblOption(TComponent* owner,
                                                          const std::string& sectionName,
                                                          const std::string& identName,
                                                          double defValue) {
    auto* option = new TZyAppDblOption(owner, sectionName, identName, defValue);
    AddAppOption(option);
    return option;
}

void TZyAppOptionsRepository::AddAppOption(TZyAppOption* option) {
    // Null is ignored, and adding an option already listed here does nothing, so it never appears
    // twice.
    if (!option || option->repository_ == this) return;
    // A second entry, or an entry left in another repository, would outlive
    // the option: its destructor removes it from its current repository once.
    if (option->repository_) option->repository_->RemoveAppOption(option);
    // Appending keeps registration order, which the Save, ReSaveDefault and Load loops follow.
    options_.push_back(option);
    option->repository_ = this;
}

int TZyAppOptionsRepository::RemoveAppOption(TZyAppOption* option) {
    // Linear search; for example, with A, B, C listed, removing B returns 1 and C moves down to
    // index 1.
    const auto it = std::find(options_.begin(), options_.end(), option);
    if (it == options_.end()) return -1;
    const int index = static_cast<int>(it - options_.begin());
    options_.erase(it);
    // Clearing the back-pointer lets a later AddAppOption or the option's destructor see that it
    // is no longer listed.
    option->repository_ = nullptr;
    return index;
}

TZyAppOption* TZyAppOptionsRepository::GetAppOptions(int index) const {
    // Compared as int before the size_t cast, so a negative index is rejected instead of wrapping
    // to a huge one.
    if (index < 0 || index >= GetAppOptionsCount())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return options_[static_cast<size_t>(index)];
}

void TZyAppOptionsRepository::SaveOptions() {
    // Each write still replaces the file, so a failure leaves it whole; the
    // reads between them use one reading.
    TIniFile::TReadBatch batch(*iniFile_);
    // A failed Save throws out of this loop; the batch's destructor still ends the held reading as
    // the exception passes.
    for (size_t i = 0; i < options_.size(); ++i) options_[i]->Save();
}

void TZyAppOptionsRepository::ReSaveDefaultOptions() {
    // Unlike the other two loops, this one opens no read batch.
    for (size_t i = 0; i < options_.size(); ++i) options_[i]->ReSaveDefault();
}

void TZyAppOptionsRepository::LoadOptions() {
    // One reading of the file for all options, not one per key.
    TIniFile::TReadBatch batch(*iniFile_);
    for (size_t i = 0; i < options_.size(); ++i) options_[i]->Load();
}

void TZyAppOptionsRepository::IniEraseSection(const std::string& section) {
    // SectionExists is true only when the section holds a key, so a header with no keys under it
    // stays in the file.
    if (iniFile_->SectionExists(section)) iniFile_->EraseSection(section);
}

void TZyAppOptionsRepository::IniWriteString(const std::string& section, const std::string& ident,
                                             const std::string& value) {
    iniFile_->WriteString(section, ident, value);
}

std::string TZyAppOptionsRepository::IniReadString(const std::string& section,
                                                   const std::string& ident,
                                                   const std::string& defaultValue) {
    return iniFile_->ReadString(section, ident, defaultValue);
}

void TZyAppOptionsRepository::IniWriteInt(const std::string& section, const std::string& ident,
                                          int value) {
    iniFile_->WriteInteger(section, ident, value);
}

int TZyAppOptionsRepository::IniReadInt(const std::string& section, const std::string& ident,
                                        int defaultValue) {
    return iniFile_->ReadInteger(section, ident, defaultValue);
}

void TZyAppOptionsRepository::IniWriteBool(const std::string& section, const std::string& ident,
                                           bool value) {
    iniFile_->WriteBool(section, ident, value);
}

bool TZyAppOptionsRepository::IniReadBool(const std::string& section, const std::string& ident,
                                          bool defaultValue) {
    return iniFile_->ReadBool(section, ident, defaultValue);
}

void TZyAppOptionsRepository::IniWriteDbl(const std::string& section, const std::string& ident,
                                          double value) {
    // Doubles are stored as plain strings, so they share WriteString's replace-the-whole-file
    // behaviour.
    IniWriteString(section, ident, FloatToIniText(value));
}

double TZyAppOptionsRepository::IniReadDbl(const std::string& section, const std::string& ident,
                                           double defaultValue) {
    // An empty default separates the cases: a missing key or an empty value gives `defaultValue`,
    // while text with no numeric prefix, such as "abc", parses to 0.
    const std::string text = IniReadString(section, ident, "");
    return text.empty() ? defaultValue : IniTextToFloat(text);
}

std::string TZyAppOptionsRepository::FloatToIniText(double value) {
    // printf's "%g" ("%.6g") where it reads back to the same value, so files
    // written before keep their text; otherwise the fewest further digits that
    // do (10.000123, 999.999999 stay themselves). std::to_chars with a
    // precision is printf's "%.*g" in the "C" locale.
    char buf[64];
    // Worked case: 10.000123 gives "10.0001" at precision 6, which reads back differently, then
    // "10.00012" at 7, and "10.000123" at 8, which matches and is returned. A value like 0.1 stops
    // at 6.
    for (int precision = 6;; ++precision) {
        const auto r =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
        std::string text(buf, r.ptr);
        // NaN never compares equal to its own reading, so `value != value` returns it at precision
        // 6; 17 significant digits round-trip any double, so the loop stops there at the latest.
        if (precision >= 17 || IniTextToFloat(text) == value || value != value) return text;
    }
}

double TZyAppOptionsRepository::IniTextToFloat(const std::string& text) {
    // Created on the first call and kept for the whole process, so strtod_l parses with "."
    // whatever setlocale has set.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (!cLocale) return 0.0;  // only when the system is out of memory
    // With no end pointer, trailing text after the numeric prefix is ignored.
    return ::strtod_l(text.c_str(), nullptr, cLocale);
}
