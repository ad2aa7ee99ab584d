/*
 * Finds the source tree's fixtures, and makes temporary folders that are remembered in one list
 * and deleted together at exit.
 */
#include "support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace vt {
namespace {
std::vector<std::string>& tempDirs() {
    static std::vector<std::string> dirs;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered after the list is constructed, so it runs before the list is destroyed. The
        // error code keeps a failed removal from throwing.
        std::atexit([] {
            std::error_code ec;
            for (auto& d : tempDirs()) std::filesystem::remove_all(d, ec);
        });
    }
    return dirs;
}
}  // namespace

std::string sourceDir() {
    if (const char* env = std::getenv("VEXA_SOURCE_DIR")) return env;
    return VEXA_SOURCE_DIR;
}

std::string fixture(const std::string& relative) { return sourceDir() + "/tests/fixtures/" + relative; }

std::string makeTempDir(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("vexa-" + tag + "-XXXXXX")).string();
    // mkdtemp() replaces the X's in place; on failure the caller gets an empty string.
    char* made = mkdtemp(pattern.data());
    std::string dir = made ? std::string(made) : std::string();
    if (!dir.empty()) tempDirs().push_back(dir);
    return dir;
}

}  // namespace vt
