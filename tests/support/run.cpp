/*
 * Runs command lines through the shell and collects their output and exit status.
 */
#include "support/run.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <filesystem>

#include "support/paths.h"

namespace vt {

std::string vexaPath() { return std::string(VEXA_BINARY_DIR) + "/vexa"; }

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        // A quote can't appear inside single quotes, so it closes them, adds an escaped one and
        // reopens: it's becomes 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

RunResult runCommand(const std::string& commandLine, const std::string& input, bool withStderr) {
    std::string cmd = commandLine;
    if (!input.empty()) {
        // Input goes through a file because popen() gives a pipe in one direction only.
        std::string dir = makeTempDir("stdin");
        std::string file = dir + "/in";
        std::ofstream(file, std::ios::binary) << input;
        cmd += " < " + shellQuote(file);
    } else {
        // Keeps a command that reads its input from waiting on the terminal.
        cmd += " < /dev/null";
    }
    if (withStderr) cmd += " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = pclose(p);
    // A command ended by a signal has no exit status and gives -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

bool haveProgram(const std::string& name) {
    return runCommand("command -v " + shellQuote(name) + " > /dev/null").status == 0;
}

}  // namespace vt
