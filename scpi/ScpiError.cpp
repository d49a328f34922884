/*
 * Maps each error-queue code declared in the header to its standard text, which the header pairs
 * with a TScpiError's detail after ';'.
 */
#include "scpi/ScpiError.h"

const char* ScpiErrorText(int code) {
    switch (code) {
        case seNoError:
            return "No error";
        case seCommandError:
            return "Command error";
        case seSyntaxError:
            return "Syntax error";
        case seParameterNotAllowed:
            return "Parameter not allowed";
        case seMissingParameter:
            return "Missing parameter";
        case seUndefinedHeader:
            return "Undefined header";
        case seHeaderSuffixOutOfRange:
            return "Header suffix out of range";
        case seInvalidSuffix:
            return "Invalid suffix";
        case seExecutionError:
            return "Execution error";
        case seSettingsConflict:
            return "Settings conflict";
        case seDataOutOfRange:
            return "Data out of range";
        case seTooMuchData:
            return "Too much data";
        case seIllegalParameterValue:
            return "Illegal parameter value";
        case seDataCorruptOrStale:
            return "Data corrupt or stale";
        case seHardwareError:
            return "Hardware error";
        case seMassStorageError:
            return "Mass storage error";
        case seFileNameNotFound:
            return "File name not found";
        case seQueueOverflow:
            return "Queue overflow";
        // Any code not listed, such as -101 or a positive value, gets the generic text instead of
        // failing, so callers may pass any int.
        default:
            return "Error";
    }
}
