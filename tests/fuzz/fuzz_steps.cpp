// The step list's CSV reader on any file. A file it accepts holds only values
// the channels take, and written back in each style it reads back to the
// same list; the texts of a refusal name it without failing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "steps/StepCsv.h"
#include "steps/StepList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TStepList list;
    if (const auto fault = ParseStepCsv(text, list)) {
        StepFaultText(*fault);
        StepFaultTextEnglish(*fault);
        Check(list.rows.empty(), "a refused file leaves the list as it was");
        return 0;
    }
    Check(!list.Check(), "an accepted file holds only values the channels take");
    for (TStepCsvStyle style :
         {TStepCsvStyle::Comma, TStepCsvStyle::Semicolon, TStepCsvStyle::SemicolonDecimalComma}) {
        TStepList back;
        const auto fault = ParseStepCsv(FormatStepCsv(list, style), back);
        Check(!fault, "a written list is read back");
        Check(back == list, "a written list reads back the same");
    }
    return 0;
}
