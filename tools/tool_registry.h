// The `vexa <tool> ...` subcommands. Each tool file registers itself:
//   static vexa::ToolRegistration reg("codec", "encode and decode data", codecMain);
// where codecMain(args) gets the arguments after the tool's name and returns
// the exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vexa {

using ToolArgs = std::vector<std::string>;
using ToolMain = std::function<int(const ToolArgs&)>;

struct ToolInfo {
    std::string name;
    std::string summary;
    ToolMain run;
};

std::vector<ToolInfo>& toolRegistry();

struct ToolRegistration {
    ToolRegistration(std::string name, std::string summary, ToolMain run);
};

// Small helpers shared by the tools' argument parsing.
// Finds "--name VALUE"; returns false if absent, sets `error` if the value is missing.
bool toolOption(const ToolArgs& args, const std::string& name, std::string& value, std::string& error);
bool toolFlag(const ToolArgs& args, const std::string& name);
// Arguments that are neither options nor option values (options listed in `withValue` take one).
std::vector<std::string> toolPositionals(const ToolArgs& args, const std::vector<std::string>& withValue);
// Prints "vexa <tool>: message" to standard error and returns 2.
int toolFail(const std::string& tool, const std::string& message);

}  // namespace vexa
