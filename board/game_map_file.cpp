// Where a level's file lives and how it is read: through the search paths
// (a downloaded copy in "mapData/" comes first), then decoded.
#include "board/game_map.h"
#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "progress/crypto_utility.h"
#include "progress/game_data.h"

std::string GameMap::levelFileName() const {
    if (mIsChallenge) {
        int n = GameData::getInstance()->getChallengeMapCount(mBigLevel, mSmallLevel);
        return "challenge/challenge_" + std::to_string(mBigLevel) + "_" + std::to_string(mSmallLevel) + "_" +
               std::to_string(n) + ".json";
    }
    return "data" + std::to_string(mBigLevel) + "/level_" + std::to_string(mSmallLevel) + ".json";
}

bool GameMap::parseJson() {
    std::string name = levelFileName();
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
