// Where a level's file lives and how it is read: through the search paths
// (a downloaded copy in "mapData/" comes first), then decoded.
#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "progress/crypto_utility.h"

namespace {

// Number of the challenge map the player is on for a level. The player data
// answers it; until it is connected no challenge file can be named.
int challengeMapCount(int bigLevel, int smallLevel) {
    (void)bigLevel;
    (void)smallLevel;
    return -1;
}

}  // namespace

std::string GameMap::levelFileName() const {
    if (mIsChallenge) {
        int n = challengeMapCount(mBigLevel, mSmallLevel);
        if (n < 0) return std::string();
        return "challenge/challenge_" + std::to_string(mBigLevel) + "_" + std::to_string(mSmallLevel) + "_" +
               std::to_string(n) + ".json";
    }
    return "data" + std::to_string(mBigLevel) + "/level_" + std::to_string(mSmallLevel) + ".json";
}

bool GameMap::parseJson() {
    std::string name = levelFileName();
    if (name.empty()) {
        vx::log("level: no challenge map is known for level %d-%d", mBigLevel, mSmallLevel);
        return false;
    }
    std::string text = vx::Files::instance().readText(name);
    if (text.empty()) {
        vx::log("level: %s is missing or empty", name.c_str());
        return false;
    }
    std::string json = CryptoUtility::decodeData(text, CryptoUtility::gameKey(), 0);
    if (json.empty()) {
        vx::log("level: %s does not decode", name.c_str());
        return false;
    }
    if (!parseLevelJson(json)) {
        vx::log("level: %s is not a playable level", name.c_str());
        return false;
    }
    return true;
}
