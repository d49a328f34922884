#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"

// The first field of a settings file that holds a value the program could not
// have set itself, as found by CheckSetupFields.
struct TZyGen4FieldFault {
    enum TUnit : int32_t { uNone, uHz, ukHz, uMHz, uPercent, uDegree, uMs, uUs, uNs };

    std::string field;  // its property path, "ChA.Frequency"
    std::string value;  // the value as the file holds it, "300000"
    // What the field takes: a range ("0…200000", open ends as "(0…100]") or,
    // for an enumerator or a boolean, the list of its values ("0…4, 6…8").
    std::string accepted;
    bool list = false;  // `accepted` is a list of values, not a range
    TUnit unit = uNone;
};

// Checks every field of a whole settings file (header included, kFileSize
// bytes) against what the program itself can hold: a number in the range its
// setter accepts, an enumerator in its list, a boolean 0 or 1. A field that
// equals the generator's start value is taken too, whatever its range.
// Relations between fields (a sweep top below the carrier) are not checked.
// Returns the first field that fails, or nothing.
std::optional<TZyGen4FieldFault> CheckSetupFields(const std::vector<uint8_t>& file);

// The full name of every field of a settings file after its header, in
// layout order ("UseExtRefFreq", "ChA.Mode", ..., "Options.OverModulationNotify").
std::vector<std::string> SetupFieldNames();

// The names of the fields (as SetupFieldNames gives them) in which two
// set-up records (SetupRecord: the file after its header) differ, in layout
// order; every field when their sizes differ.
std::vector<std::string> ChangedSetupFields(const std::vector<uint8_t>& before,
                                            const std::vector<uint8_t>& after);

// The fault as the window says it: "Поле ChA.Frequency: 300000 кГц вне
// диапазона 0…200000" (FieldFaultText: that in Russian).
TText FieldFaultMessage(const TZyGen4FieldFault& fault);
std::string FieldFaultText(const TZyGen4FieldFault& fault);
// The fault in zygen4's English: "field ChA.Frequency: 300000 kHz out of range 0..200000".
std::string FieldFaultTextEnglish(const TZyGen4FieldFault& fault);
