// Paths tests need: the source tree's fixtures and a fresh temporary folder.
#pragma once

#include <string>

namespace vt {

std::string sourceDir();
std::string fixture(const std::string& relative);  // tests/fixtures/<relative>
// A new empty folder under the system's temporary directory, removed at exit.
std::string makeTempDir(const std::string& tag = "t");

}  // namespace vt
