// GameUtil::encodeMaps lives beside the codec it needs: the application
// frame sits below the player data and must not reach up for it.
#include <algorithm>
#include <filesystem>

#include "app/game_util.h"
#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "progress/crypto_utility.h"
#include "progress/json_read.h"

namespace {

// name is the path below "mapData/" and is reused for the target, so the output tree mirrors the
// source. False covers any failure, and the caller then just does not count the file.
bool encodeOne(const std::string& from, const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!vx::Files::readFile(from, bytes)) return false;
    std::string plain(bytes.begin(), bytes.end());
    Json::Value probe;
    // probe is thrown away: parsing is a check, and the text encoded is the original one, spacing
    // included.
    if (!JsonRead::parse(plain, probe)) {
        vx::log("encodeMaps: %s is not plain JSON, skipped", from.c_str());
        return false;
    }
    std::string encoded = CryptoUtility::encodeData(plain, CryptoUtility::gameKey());
    if (encoded.empty()) return false;
    std::string to = vx::Files::instance().writableDir() + "mapData/" + name;
    // A slash is sure to be found, since "mapData/" is part of the path.
    size_t slash = to.find_last_of('/');
    vx::Files::makeDirs(to.substr(0, slash));
    if (!vx::Files::writeAtomic(to, encoded)) {
        vx::log("encodeMaps: cannot write %s", to.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Returns how many files were written. One that fails does not stop the rest.
int GameUtil::encodeMaps(const std::string& sourceDir) {
    std::string root = sourceDir;
    if (!root.empty() && root.back() != '/') root.push_back('/');
    int written = 0;
    for (int level = 1; level <= 30 * getBigLevelCount(); ++level) {
        std::string name = "data" + std::to_string(getBigLevelBySmallLevel(level)) + "/level_" +
                           std::to_string(level) + ".json";
        // Gaps in the numbering are normal: a missing level is passed over without a log line.
        if (vx::Files::fileExists(root + name) && encodeOne(root + name, name)) ++written;
    }
    std::error_code ec;
    std::vector<std::string> challenges;
    // With the error code, a missing challenge folder gives an empty loop where the plain form
    // would throw.
    for (const auto& entry : std::filesystem::directory_iterator(root + "challenge", ec)) {
        std::string file = entry.path().filename().string();
        if (entry.is_regular_file(ec) && file.rfind("challenge_", 0) == 0 && file.size() > 5 &&
            file.compare(file.size() - 5, 5, ".json") == 0)
            challenges.push_back(file);
    }
    // Directory order is unspecified; sorting makes runs repeatable. It sorts as text, so
    // "challenge_10" comes before "challenge_2".
    std::sort(challenges.begin(), challenges.end());
    for (const auto& file : challenges)
        if (encodeOne(root + "challenge/" + file, "challenge/" + file)) ++written;
    return written;
}

int GameUtil::encodeMaps() {
    return encodeMaps(vx::Files::instance().assetRoot() + "mapData/");
}
