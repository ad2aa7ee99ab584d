/*
 * Keeps the list of tools that the program's entry point searches by name, and the argument
 * helpers the tools share. Static ToolRegistration objects fill the list before main runs; after
 * that, a tool picks its options out of the same unmodified argument list with separate scans.
 */
#include "tools/tool_registry.h"

#include <algorithm>
#include <cstdio>

namespace vexa {

// A static inside the function is built on first use, so registrations in other source files work
// whatever order their static objects are constructed in.
std::vector<ToolInfo>& toolRegistry() {
    static std::vector<ToolInfo> tools;
    return tools;
}

ToolRegistration::ToolRegistration(std::string name, std::string summary, ToolMain run) {
    toolRegistry().push_back({std::move(name), std::move(summary), std::move(run)});
}

// The first occurrence wins, and the next argument is taken as the value even if it starts with
// dashes. error is left untouched when the option is absent, so callers must pass it in empty.
bool toolOption(const ToolArgs& args, const std::string& name, std::string& value, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[i + 1];
            return true;
        }
    }
    return false;
}

bool toolFlag(const ToolArgs& args, const std::string& name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

std::vector<std::string> toolPositionals(const ToolArgs& args, const std::vector<std::string>& withValue) {
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
            // Steps over the option's value; the loop's own ++i then moves past it. If the option
            // is last, the loop just ends.
            ++i;
            continue;
        }
        // A lone "--" and single-dash words such as -h are kept as positionals.
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) continue;
        out.push_back(a);
    }
    return out;
}

int toolFail(const std::string& tool, const std::string& message) {
    std::fprintf(stderr, "vexa %s: %s\n", tool.c_str(), message.c_str());
    return 2;
}

}  // namespace vexa
