// The subcommands of `vexa level`: dump (level_tool.cpp), play and check.
#pragma once

#include "tools/tool_registry.h"

namespace vexa {

int levelPlayMain(const ToolArgs& args);
int levelCheckMain(const ToolArgs& args);
extern const char* kLevelPlayHelp;
extern const char* kLevelCheckHelp;

}  // namespace vexa
