/*
 * Keeps the player's progress as a map from names to ints, bools and strings, and converts it to
 * the save file and back. resetMap lays down the starting values, and the numbered accessors check
 * their range before they build a key. Saving runs from the map through JSON and SaveCodec to the
 * file. Loading resets first and then lets takeOver copy in what the JSON holds, with the current
 * values as fallback for most entries. Boss levels have a rule of their own, which ties their lock
 * to the star total and the level before.
 */
#include "progress/game_data.h"

#include <json/json.h>

#include "app/game_util.h"
#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "progress/json_read.h"
#include "progress/save_codec.h"

GameData* GameData::s_SharedGameData = nullptr;

namespace {
// fmt must hold exactly one %d: ("isSign%d", 7) gives "isSign7". Apart from the per-level ones,
// these names are also the keys in the save, so renaming one loses the stored value.
std::string key(const char* fmt, int n) {
    return vx::format(fmt, n);
}
std::string challengeKey(int a, int b) {
    return vx::format("challengeMapCount%d_%d", a, b);
}
bool inLevels(int n) {
    return n >= 1 && n <= GameData::kLevelCount;
}
}  // namespace

// Creation takes no lock, so two threads must not make the first call together. The new object
// holds starting values; saved progress arrives with loadMapData.
GameData* GameData::getInstance() {
    if (!s_SharedGameData) {
        s_SharedGameData = new GameData();
        s_SharedGameData->init();
    }
    return s_SharedGameData;
}

void GameData::destroyInstance() {
    if (!s_SharedGameData) return;
    s_SharedGameData->release();
    s_SharedGameData = nullptr;
}

bool GameData::init() {
    // The key is built here because both saveMapData and loadMapData use it.
    saveKey_ = SaveCodec::buildKey();
    resetMap();
    return true;
}

// Besides starting a new player, this is the base a load builds on: a value the save lacks mostly
// stays as set here.
void GameData::resetMap() {
    values_.clear();
    for (const char* k : {"newPlayerGift", "carefreeGift", "luxuryGift", "HeartIsUnlimited", "isSignToday"})
        setBool(k, false);
    setInt("BirdPosSmallLevel", 1);
    setInt("HeartCount", 15);
    setInt("CoinsCount", 0);
    setInt("DiamondCount", 0);
    setInt("LastTime", -1);
    setInt("HeartTime", 0);
    setInt("signInDay", 1);
    setInt("catchSignDays", 0);
    for (int d = 1; d <= 31; ++d) setBool(key("isSign%d", d), false);
    setString("user_id", "");
    setString("device_id", "");
    setInt("fiveStepPrice", 20);
    setInt("mapVersion", 1);
    setInt("challengeMapVersion", 1);
    setInt("BigLevelStars", 0);
    for (int i = 1; i <= 4; ++i) setInt(key("coinItemCount%d", i), 0);
    for (int i = 1; i <= 5; ++i) setInt(key("diamondItemCount%d", i), 0);
    for (int n = 1; n <= kLevelCount; ++n) {
        setInt(key("SmallLevelStars%d", n), 0);
        setInt(key("SmallLevelBestScore%d", n), 0);
        // Level 1 alone starts open.
        setBool(key("SmallLevelIsLock%d", n), n != 1);
        setInt(key("SmallLevelHeartCount%d", n), 0);
    }
    // A new player starts with 2 of each, while a save that lacks a counter is given 1 in
    // takeOver.
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 3; ++b) setInt(challengeKey(a, b), 2);
}

// --- boxed values ---

int GameData::getInt(const std::string& k) const {
    // find is used because operator[] would add the missing key. A stored bool reads as 0 or 1; a
    // string reads as 0, even if it holds digits.
    auto it = values_.find(k);
    if (it == values_.end()) return 0;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return 0;
}

bool GameData::getBool(const std::string& k) const {
    auto it = values_.find(k);
    if (it == values_.end()) return false;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    // Any nonzero int counts as true, -1 included.
    if (auto* v = std::get_if<int>(&it->second)) return *v != 0;
    return false;
}

std::string GameData::getString(const std::string& k) const {
    auto it = values_.find(k);
    if (it == values_.end()) return "";
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return "";
}

// --- levels ---

int GameData::getSmallLevelStar(int n) const {
    return inLevels(n) ? getInt(key("SmallLevelStars%d", n)) : 0;
}

void GameData::setSmallLevelStar(int n, int stars) {
    // Without the range check a stray key would enter the map and be lost on saving, as toJson
    // writes levels 1 to kLevelCount and no others.
    if (inLevels(n)) setInt(key("SmallLevelStars%d", n), stars);
}

int GameData::getSmallLevelBestScore(int n) const {
    return inLevels(n) ? getInt(key("SmallLevelBestScore%d", n)) : 0;
}

void GameData::setSmallLevelBestScore(int n, int score) {
    if (inLevels(n)) setInt(key("SmallLevelBestScore%d", n), score);
}

// Levels that do not exist read as locked.
bool GameData::getSmallLevelIsLock(int n) const {
    return inLevels(n) ? getBool(key("SmallLevelIsLock%d", n)) : true;
}

void GameData::setSmallLevelIsLock(int n, bool locked) {
    // Past the end the call lands on the last level, so unlocking "the next one" after it does no
    // harm; the other level setters ignore such a number.
    if (n > kLevelCount) n = kLevelCount;
    if (n < 1) return;
    // A boss level changes only when the level before it is open and the stars suffice, 60 in
    // chapter 1. The test does not look at locked, so it holds back locking as well as unlocking.
    if (GameUtil::isBossLevel(n) &&
        (getSmallLevelIsLock(n - 1) ||
         getBigLevelStar() < getBossNeedCount(GameUtil::getBigLevelBySmallLevel(n))))
        return;
    setBool(key("SmallLevelIsLock%d", n), locked);
}

int GameData::getSmallLevelHeartCount(int n) const {
    // A level out of range reads as 2, not as the 0 that resetMap gives real levels.
    return inLevels(n) ? getInt(key("SmallLevelHeartCount%d", n)) : 2;
}

void GameData::setSmallLevelHeartCount(int n, int count) {
    if (!inLevels(n)) return;
    // The same condition as for the lock: hearts for a boss level are dropped until it may be
    // opened.
    if (GameUtil::isBossLevel(n) &&
        (getSmallLevelIsLock(n - 1) ||
         getBigLevelStar() < getBossNeedCount(GameUtil::getBigLevelBySmallLevel(n))))
        return;
    setInt(key("SmallLevelHeartCount%d", n), count);
}

int GameData::getBossNeedCount(int chapter) const {
    switch (chapter) {
        case 1:
            return 60;
        case 2:
            return 129;
        case 3:
            return 207;
        // No total is below 0, so a boss in another chapter waits only for the level before it.
        default:
            return 0;
    }
}

void GameData::setBigLevelStar(int total) {
    // The total is stored first because setSmallLevelIsLock compares against it; in the other
    // order a boss just earned would be refused.
    setInt("BigLevelStars", total);
    for (int c = 1; c <= 3; ++c) {
        int boss = 30 * c;
        // A total of 130 tries levels 30 and 60 but not 90, which needs 207. The call may still be
        // refused if the level before is locked. A boss already open stays open when the total
        // falls.
        if (total >= getBossNeedCount(c) && getSmallLevelIsLock(boss)) setSmallLevelIsLock(boss, false);
    }
}

// --- stocks, sign-in, gifts, challenge ---

int GameData::getCoinItemCount(int type) const {
    return type >= 1 && type <= 4 ? getInt(key("coinItemCount%d", type)) : 0;
}

void GameData::setCoinItemCount(int type, int count) {
    if (type >= 1 && type <= 4) setInt(key("coinItemCount%d", type), count);
}

int GameData::getDiamondItemCount(int type) const {
    return type >= 1 && type <= 5 ? getInt(key("diamondItemCount%d", type)) : 0;
}

void GameData::setDiamondItemCount(int type, int count) {
    if (type >= 1 && type <= 5) setInt(key("diamondItemCount%d", type), count);
}

void GameData::setSignInSaveDay(int day) {
    // 0 becomes 1 and 40 becomes 31. A load treats such a day differently: it restarts the whole
    // calendar.
    setInt("signInDay", day < 1 ? 1 : day > 31 ? 31 : day);
}

bool GameData::getIsSignInWithDay(int day) const {
    return day >= 1 && day <= 31 ? getBool(key("isSign%d", day)) : false;
}

void GameData::setIsSignInWithDay(int day, bool taken) {
    if (day >= 1 && day <= 31) setBool(key("isSign%d", day), taken);
}

// Null marks an unknown gift, and both callers test for it. The names are save keys too.
static const char* giftKey(int type) {
    switch (type) {
        case 0:
            return "newPlayerGift";
        case 1:
            return "carefreeGift";
        case 2:
            return "luxuryGift";
        default:
            return nullptr;
    }
}

bool GameData::getIsGiftGet(int type) const {
    const char* k = giftKey(type);
    return k ? getBool(k) : false;
}

void GameData::setIsGiftGet(int type, bool taken) {
    if (const char* k = giftKey(type)) setBool(k, taken);
}

int GameData::getChallengeMapCount(int group, int difficulty) const {
    bool ok = group >= 1 && group <= 4 && difficulty >= 1 && difficulty <= 3;
    return ok ? getInt(challengeKey(group, difficulty)) : 0;
}

void GameData::setChallengeMapCount(int group, int difficulty, int count) {
    if (group >= 1 && group <= 4 && difficulty >= 1 && difficulty <= 3)
        setInt(challengeKey(group, difficulty), count);
}

// --- the save ---

std::string GameData::savePath() const {
    return vx::Files::instance().writableDir() + "Data";
}

void GameData::toJson(Json::Value& root) const {
    root = Json::Value(Json::objectValue);
    for (const auto& [k, v] : values_) {
        if (k.rfind("SmallLevel", 0) == 0) continue;  // per level: in "LevelData"
        // The last branch takes whatever is neither int nor bool as a string; a further type in
        // the variant would make std::get throw here.
        if (auto* i = std::get_if<int>(&v))
            root[k] = *i;
        else if (auto* b = std::get_if<bool>(&v))
            root[k] = *b;
        else
            root[k] = std::get<std::string>(v);
    }
    // Set after the loop, so that a stored value of the same name cannot replace it. loadFromText
    // refuses a save whose version differs.
    root["tarnixVersion"] = kVersion;
    Json::Value levels(Json::arrayValue);
    // Entries carry no level number: level 1 is at index 0, and takeOver relies on that position.
    for (int n = 1; n <= kLevelCount; ++n) {
        Json::Value l(Json::objectValue);
        l["star"] = getSmallLevelStar(n);
        l["bestScore"] = getSmallLevelBestScore(n);
        l["isLock"] = getSmallLevelIsLock(n);
        l["heartCount"] = getSmallLevelHeartCount(n);
        levels.append(l);
    }
    root["LevelData"] = levels;
}

std::string GameData::toJsonText() const {
    Json::Value root;
    toJson(root);
    Json::FastWriter writer;
    return writer.write(root);
}

// Size and packing are checked before the file is touched, so a failure there leaves the previous
// save as it was.
bool GameData::saveMapData() {
    std::string text = toJsonText();
    // The loader inflates into this many bytes: a longer save could never be read back.
    if (text.size() > SaveCodec::kCompressedCapacity) {
        vx::log("save: player data too large (%zu bytes), not written", text.size());
        return false;
    }
    std::vector<uint8_t> bytes = SaveCodec::encode(text, saveKey_);
    if (bytes.empty()) {
        vx::log("save: player data could not be packed, not written");
        return false;
    }
    if (!vx::Files::writeAtomic(savePath(), bytes.data(), bytes.size())) {
        vx::log("save: cannot write %s", savePath().c_str());
        return false;
    }
    return true;
}

void GameData::loadMapData() {
    // The reset comes before any return, so a missing or unreadable save leaves a new player and
    // not the progress held before the call.
    resetMap();
    std::vector<uint8_t> bytes;
    // No save yet is a new player, not a fault worth a log line.
    if (!vx::Files::fileExists(savePath())) return;
    if (!vx::Files::readFile(savePath(), bytes) || bytes.empty()) return;
    std::string text;
    if (!SaveCodec::decode(bytes, saveKey_, text)) {
        vx::log("load: %s is not a save of this game, starting afresh", savePath().c_str());
        return;
    }
    if (!loadFromText(text)) vx::log("load: save of another version or unreadable, starting afresh");
}

// Nothing is changed until the checks pass. The version must be a JSON string; a number is
// refused.
bool GameData::loadFromText(const std::string& text) {
    Json::Value root;
    if (!JsonRead::parse(text, root) || !root.isObject()) return false;
    const Json::Value& version = root["tarnixVersion"];
    if (!version.isString() || version.asString() != kVersion) return false;
    return takeOver(root, false);
}

// Lays a partial JSON over the current values: there is no reset and no version check, and what
// the text leaves out stays.
bool GameData::overlayFromText(const std::string& text) {
    Json::Value root;
    if (!JsonRead::parse(text, root) || !root.isObject()) return false;
    return takeOver(root, true);
}

// onlyPresent matters in two places, the sign-in day and the challenge counters, where a full load
// does not fall back on the current value.
bool GameData::takeOver(const Json::Value& root, bool onlyPresent) {
    using JsonRead::readBool;
    using JsonRead::readInt;
    using JsonRead::readString;
    auto takeBool = [&](const std::string& k) { setBool(k, readBool(root, k, getBool(k))); };
    auto takeInt = [&](const std::string& k) { setInt(k, readInt(root, k, getInt(k))); };

    for (const char* k : {"newPlayerGift", "carefreeGift", "luxuryGift"}) takeBool(k);
    for (const char* k :
         {"BirdPosSmallLevel", "HeartCount", "CoinsCount", "DiamondCount", "LastTime", "HeartTime"})
        takeInt(k);
    takeBool("HeartIsUnlimited");
    for (const char* k : {"user_id", "device_id"}) setString(k, readString(root, k, getString(k)));
    // The star total is set directly, not through setBigLevelStar, so no boss is opened here; the
    // locks come from "LevelData".
    for (const char* k : {"fiveStepPrice", "mapVersion", "challengeMapVersion", "BigLevelStars"}) takeInt(k);

    // The sign-in calendar is taken only with a valid day; otherwise it starts over.
    int day = readInt(root, "signInDay", onlyPresent ? getInt("signInDay") : 0);
    // On a full load a missing day counts as 0 and restarts the calendar; in an overlay it falls
    // back to the current day, which keeps it. A day of 40 restarts it in both.
    if (day >= 1 && day <= 31) {
        setInt("signInDay", day);
        takeInt("catchSignDays");
        takeBool("isSignToday");
        for (int d = 1; d <= 31; ++d) takeBool(key("isSign%d", d));
    } else {
        setInt("signInDay", 1);
        setInt("catchSignDays", 0);
        setBool("isSignToday", false);
        for (int d = 1; d <= 31; ++d) setBool(key("isSign%d", d), false);
    }

    for (int i = 1; i <= 4; ++i) takeInt(key("coinItemCount%d", i));
    for (int i = 1; i <= 5; ++i) takeInt(key("diamondItemCount%d", i));

    const Json::Value& levels = root["LevelData"];
    if (levels.isArray()) {
        // A longer array is cut at kLevelCount; with a shorter one the remaining levels keep their
        // values.
        int count = std::min<int>(levels.size(), kLevelCount);
        for (int i = 0; i < count; ++i) {
            const Json::Value& l = levels[i];
            // A bad entry is skipped but still uses up its place, so the levels after it keep
            // their numbers.
            if (!l.isObject()) continue;
            int n = i + 1;
            setInt(key("SmallLevelStars%d", n), readInt(l, "star", getSmallLevelStar(n)));
            setInt(key("SmallLevelBestScore%d", n), readInt(l, "bestScore", getSmallLevelBestScore(n)));
            // The key is written directly because setSmallLevelIsLock could refuse a boss level's
            // saved state.
            setBool(key("SmallLevelIsLock%d", n), readBool(l, "isLock", getSmallLevelIsLock(n)));
            setInt(key("SmallLevelHeartCount%d", n), readInt(l, "heartCount", getSmallLevelHeartCount(n)));
        }
    }

    // A missing or zero challenge counter becomes 1.
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 3; ++b) {
            std::string k = challengeKey(a, b);
            // An overlay without this counter leaves it alone; a full load goes on and sets it to
            // 1.
            if (onlyPresent && !root.isMember(k)) continue;
            int c = readInt(root, k, 0);
            setInt(k, c == 0 ? 1 : c);
        }
    }
    return true;
}
