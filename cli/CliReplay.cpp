/*
 * Runs the replay subcommand: reads its words, loads a trace from a file or stdin, and applies
 * each transfer in order to a TLinkReplay, whose instrument's decoded state is printed at the end.
 * With --explain each transfer's trace line and meaning go to out as they are applied. Usage
 * problems return ceUsageError and an unreadable trace returns ceRuntimeError, each with one
 * message on err.
 */
#include "cli/CliReplay.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "cli/CliRunner.h"
#include "monitor/LinkReplay.h"
#include "monitor/TraceFile.h"
#include "platform/FileCause.h"

namespace {

// A frequency in MHz: finite, above zero, nothing after the number.
std::optional<double> ParseMHz(const std::string& text) {
    double mhz = 0;
    // from_chars takes no leading space or '+' and does read "inf" and "nan", which the finiteness
    // test then refuses; "25" gives 25, while "25MHz" stops early and is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mhz);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(mhz) || mhz <= 0)
        return std::nullopt;
    return mhz;
}

std::string FaultText(const TTraceFault& fault, const std::string& file) {
    switch (fault.kind) {
        case TTraceFault::tfMissing:
            return "cannot open the trace " + file + " (no such file)";
        case TTraceFault::tfCannotOpen:
            return "cannot open the trace " + file + " (" +
                   FileCauseEnglish(FileCauseOf(file, fault.err), fault.err) + ")";
        case TTraceFault::tfTooLarge:
            return "the trace " + file + " is larger than " + std::to_string(fault.limit) +
                   " bytes";
        case TTraceFault::tfBadLine:
            return file + ": line " + std::to_string(fault.line) + " is not a transfer: '" +
                   fault.quote + "'";
        case TTraceFault::tfBadReference:
            return file + ": line " + std::to_string(fault.line) +
                   ": the reference takes one 'REF <MHz> MHz' line before the first transfer: '" +
                   fault.quote + "'";
        // tfReadFailed shares this message with any kind not listed above.
        case TTraceFault::tfReadFailed:
        default:
            return "reading the trace " + file + " failed";
    }
}

}  // namespace

int RunReplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool explain = false;
    std::optional<double> referenceMHz;
    std::optional<std::string> file;
    // Each option is taken once and only one file is taken: a repeated --explain or --ref-mhz, or
    // a second file, falls to the last branch and is a usage error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--explain" && !explain) {
            explain = true;
        } else if (arg == "--ref-mhz" && !referenceMHz) {
            // A --ref-mhz that ends the words, with no value after it, counts as unparsable.
            referenceMHz = i + 1 < args.size() ? ParseMHz(args[++i]) : std::nullopt;
            if (!referenceMHz) {
                err << "zygen4: replay: --ref-mhz needs a frequency in MHz above 0\n"
                       "Try 'zygen4 --help'.\n";
                return ceUsageError;
            }
        } else if (!file && (arg == "-" || arg.rfind("--", 0) != 0)) {
            file = arg;
        } else {
            err << "zygen4: replay: unexpected '" << arg << "'\nTry 'zygen4 --help'.\n";
            return ceUsageError;
        }
    }
    if (!file) {
        err << "zygen4: replay needs a trace file ('-' for stdin)\nTry 'zygen4 --help'.\n";
        return ceUsageError;
    }
    TTrace trace;
    const TTraceFault fault =
        *file == "-" ? ReadTraceStream(std::cin, trace) : ReadTraceFile(*file, trace);
    if (fault) {
        err << "zygen4: " << FaultText(fault, *file) << "\n";
        return ceRuntimeError;
    }
    TLinkReplay replay;
    // The option stands for what the trace does not say, or says wrongly.
    replay.SetReferenceMHz(referenceMHz.value_or(trace.referenceMHz));
    // Apply runs for every transfer, with or without --explain, because it is what changes the
    // instrument's state.
    for (const auto& t : trace.transfers) {
        const std::string meaning = replay.Apply(t);
        if (explain) out << TTraceDriver::FormatLine(t) << "\t" << meaning << "\n";
    }
    for (const auto& line : replay.Instrument().StateLines()) out << line << "\n";
    return ceOk;
}
