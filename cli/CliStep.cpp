/*
 * Turns the command-line words that follow the options into a list of TCliStep values, all checked
 * before any of them runs. ParseSteps walks the words from left to right and takes one, two or
 * three words for each step. Assignments and queries look up their property in the TPropertyTable
 * instance, and assignments parse their value by that property's kind. The first bad word throws
 * ECliUsageError, so the caller gets either every step or none.
 */
#include "cli/CliStep.h"

#include "cli/CliUsageError.h"
#include "props/PropertyTable.h"

namespace {

// Throws instead of returning null, so callers can hold the result as a reference.
const TPropertyDef& FindProperty(const std::string& path) {
    const TPropertyDef* def = TPropertyTable::Instance().Find(path);
    if (!def) throw ECliUsageError("unknown property '" + path + "'");
    return *def;
}

// `eq` is the index of the first '=': the path is what comes before it and the value text is what
// follows. For "P=1", eq is 1, the path is "P" and the text is "1".
TCliStep ParseAssignment(const std::string& word, std::size_t eq) {
    TCliStep step;
    step.kind = TCliStep::skSet;
    step.text = word;
    const TPropertyDef& def = FindProperty(word.substr(0, eq));
    // A read-only property is refused at parse time, before any step has run.
    if (def.ReadOnly()) throw ECliUsageError("property '" + def.path + "' is read-only");
    const std::string text = word.substr(eq + 1);
    auto value = ParsePropertyValue(def.kind, def.enumInfo, text);
    if (!value) {
        // The hint depends on the property's kind. Any kind not named here falls through to the
        // enumerator wording.
        const char* expected = def.kind == vkBool       ? "0, 1, true or false"
                               : def.kind == vkInt      ? "a whole number"
                               : def.kind == vkUnsigned ? "a whole number of 0 or more"
                               : def.kind == vkDouble   ? "a number"
                                                        : "an enumerator name or its number";
        throw ECliUsageError("'" + text + "' is not a value of " + def.path + " (" + expected +
                             ")");
    }
    step.prop = &def;
    step.value = *value;
    return step;
}

}  // namespace

std::vector<TCliStep> ParseSteps(const std::vector<std::string>& words) {
    std::vector<TCliStep> steps;
    for (std::size_t n = 0; n < words.size(); ++n) {
        const std::string& word = words[n];
        // The argument of a two-word step.
        auto argument = [&](const char* what) -> const std::string& {
            if (n + 1 >= words.size()) throw ECliUsageError("'" + word + "' needs " + what);
            return words[++n];
        };
        TCliStep step;
        step.text = word;
        if (word == "update") {
            step.kind = TCliStep::skUpdate;
        } else if (word == "state") {
            step.kind = TCliStep::skState;
        } else if (word == "save" || word == "load") {
            step.kind = word == "save" ? TCliStep::skSave : TCliStep::skLoad;
            step.file = argument("a file name");
            // The word can be present but empty, for example an empty quoted argument, and that is
            // refused in the same way as a missing one.
            if (step.file.empty()) throw ECliUsageError("'" + word + "' needs a file name");
            step.text += " " + step.file;
        } else if (word == "list") {
            step.kind = TCliStep::skList;
            step.file = argument("a CSV file name");
            if (step.file.empty()) throw ECliUsageError("'list' needs a CSV file name");
            step.text += " " + step.file;
            // No step is a bare number: one after the file is the count.
            const auto count = n + 1 < words.size()
                                   ? ParsePropertyValue(vkUnsigned, nullptr, words[n + 1])
                                   : std::nullopt;
            if (count) {
                // An explicit count of 0 is refused rather than read as a pass that does nothing.
                if (count->i == 0)
                    throw ECliUsageError("list needs a count of 1 or more, not '" + words[n + 1] +
                                         "'");
                step.count = static_cast<std::size_t>(count->i);
                step.text += " " + words[++n];
            }
        } else if (word == "adc") {
            const std::string& ch = argument("a channel, A or B");
            if (ch != "A" && ch != "B") throw ECliUsageError("adc needs A or B, not '" + ch + "'");
            step.kind = TCliStep::skAdc;
            step.channelA = ch == "A";
            step.text += " " + ch;
        } else if (word == "wait") {
            const std::string& ms = argument("a time in ms");
            auto value = ParsePropertyValue(vkUnsigned, nullptr, ms);
            if (!value) throw ECliUsageError("wait needs a whole number of ms, not '" + ms + "'");
            step.kind = TCliStep::skWait;
            step.ms = static_cast<uint32_t>(value->i);
            step.text += " " + ms;
        } else if (auto eq = word.find('='); eq != std::string::npos) {
            step = ParseAssignment(word, eq);
        } else if (!word.empty() && word.back() == '?') {
            step.kind = TCliStep::skGet;
            step.prop = &FindProperty(word.substr(0, word.size() - 1));
        } else if (word.rfind("--", 0) == 0) {
            throw ECliUsageError("option '" + word + "' after the steps (options come first)");
        } else {
            throw ECliUsageError("unknown step '" + word + "'");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}
