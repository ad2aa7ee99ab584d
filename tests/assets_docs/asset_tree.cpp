/*
 * Locates the built asset tree and the source tree, and reads text, JSON and the list of required
 * assets from them. Failures come back as false or an empty list, so each test decides how to
 * report them.
 */
#include "asset_tree.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace at {

std::string assetRoot() {
    return std::string(VEXA_BINARY_DIR) + "/assets";
}
bool treeBuilt() {
    std::error_code ec;
    return std::filesystem::is_directory(assetRoot(), ec);
}
std::string sourcePath(const std::string& rel) {
    return std::string(VEXA_SOURCE_DIR) + "/" + rel;
}

// On failure out is left untouched.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool parseJson(const std::string& text, Json::Value& out, std::string* errors) {
    Json::CharReaderBuilder b;
    std::string errs;
    std::istringstream in(text);
    bool ok = Json::parseFromStream(b, in, &out, &errs);
    if (errors) *errors = errs;
    return ok;
}

std::vector<Required> loadRequired() {
    std::vector<Required> out;
    std::ifstream in(sourcePath("assets/docs/required.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        Required r;
        // Blank lines, lines starting with '#' and lines without a kind are skipped; the remaining
        // words become requirements.
        if (!(ss >> r.path) || r.path[0] == '#' || !(ss >> r.kind)) continue;
        std::string word;
        while (ss >> word) r.reqs.push_back(word);
        out.push_back(r);
    }
    return out;
}

}  // namespace at
