#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/CliMain.h"
#include "platform/LibFtdiAccess.h"

// One zygen4 run through the library, on the real FTDI driver (and so on the
// emulated bus): its exit status and what it printed.
struct Zygen4Run {
    int status = -1;
    std::string out;
    std::string err;

    explicit Zygen4Run(const std::vector<std::string>& args) {
        std::ostringstream o, e;
        status = RunZygen4(args, o, e, LibFtdiAccess());
        out = o.str();
        err = e.str();
    }
};

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
