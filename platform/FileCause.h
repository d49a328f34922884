#pragma once

#include <cstdint>
#include <string>

#include "platform/Text.h"

// Why a file could not be opened, read or written, as far as the system tells.
enum TFileCause : int32_t {
    fcUnknown = 0,  // the errno value says no more (see the error's number)
    fcMissing,      // no such file, or a folder on its path is missing
    fcPermission,   // this user may not read or write it
    fcFolder,       // the name is a folder
    fcNotRegular,   // a FIFO, a device or a socket, not a file
    fcReadOnly,     // on a file system mounted read-only
    fcNoSpace,      // the disk is full
    fcQuota,        // the user's disk quota is used up
    fcTooLarge,     // the file-size limit was reached
    fcIO,           // the device reported an input/output error
};

// The cause from an errno value; where that says nothing (0) the name is
// looked at: a folder or a special file.
TFileCause FileCauseOf(const std::string& path, int err);

// The cause in words, lower case, for the line under a file message: for the
// window (a phrase put into the message) and in zygen4's English. fcUnknown
// names the number.
TText FileCauseMessage(TFileCause cause, int err);
std::string FileCauseEnglish(TFileCause cause, int err);
