// Starting the game itself from the command line.
#pragma once

#include <string>
#include <vector>

namespace vexa {

int gameMain(const char* argv0, const std::vector<std::string>& args);

}  // namespace vexa
