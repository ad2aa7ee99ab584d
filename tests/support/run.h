// Running the built vexa executable from a test.
#pragma once

#include <string>

namespace vt {

struct RunResult {
    int status = -1;     // exit status (-1 if it did not exit normally)
    std::string output;  // standard output (and standard error when asked)
};

// Path of the built vexa next to the build tree.
std::string vexaPath();
// Runs a shell command line; `input` (if any) goes to its standard input.
RunResult runCommand(const std::string& commandLine, const std::string& input = "", bool withStderr = false);
// Quotes one argument for the shell.
std::string shellQuote(const std::string& s);
bool haveProgram(const std::string& name);

}  // namespace vt
