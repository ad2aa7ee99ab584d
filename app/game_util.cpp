/*
 * Static lookups and small conversions for items, level texts and dates, plus two calls into the
 * host. Price lookups answer 0 and number conversions -1 for a type they do not know. buyItem ties
 * globalSchedule to HostBridge: it names the screen that will hear the result, then starts the
 * billing. setDeviceId copies the host's identity into the player data through AppHooks.
 */
#include "app/game_util.h"

#include <json/json.h>

#include "app/app_hooks.h"
#include "app/global_schedule.h"
#include "app/host_bridge.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

// Null until GameApp has created the first scene, and again once GameApp is destroyed, so users
// check it first.
vx::RefPtr<GlobalSchedule> GameUtil::globalSchedule;
int GameUtil::vexaProvider = 0;

void GameUtil::initVexaProvider() {
    vexaProvider = 0;
}

// Types count from 1 and the table from 0, so type 3 costs prices[2] = 88; a type outside 1 to 5
// gives 0.
int GameUtil::getDiamondItemPrice(int type) {
    static const int prices[] = {33, 99, 88, 30, 10};
    return type >= 1 && type <= 5 ? prices[type - 1] : 0;
}

int GameUtil::getCoinItemPrice(int type) {
    static const int prices[] = {550, 300, 150, 500};
    return type >= 1 && type <= 4 ? prices[type - 1] : 0;
}

std::string GameUtil::getCoinItemInfo(int type) {
    switch (type) {
        case 1:
            return "5 cutees will blow up around the touch spot.";
        case 2:
            return "Eliminate any badass crew.";
        case 4:
            return "Unlock the birdie.";
        default:
            return "";
    }
}

// The two numberings do not run in parallel: coin type 2 becomes 8, while 3 becomes 5.
int GameUtil::coinItemToNewItem(int coinType) {
    switch (coinType) {
        case VexaCoinItemRowAndCol:
            return VexaNewItemCoinRowAndCol;
        case VexaCoinItemScore:
            return VexaNewItemCoinScore;
        case VexaCoinItemStep:
            return VexaNewItemCoinStep;
        case VexaCoinItemTime:
            return VexaNewItemCoinTime;
        default:
            return -1;
    }
}

int GameUtil::diamondItemToNewItem(int diamondType) {
    switch (diamondType) {
        case VexaDiamondItemHammer:
            return VexaNewItemDiamondHammer;
        case VexaDiamondItemNine:
            return VexaNewItemDiamondNine;
        case VexaDiamondItemChange:
            return VexaNewItemDiamondChange;
        case VexaDiamondItemSuper:
            return VexaNewItemDiamondSuper;
        case VexaDiamondItemRefresh:
            return VexaNewItemDiamondRefresh;
        default:
            return -1;
    }
}

// Searches the forward mapping, so both directions agree without a second table: 5 is found at t =
// 3. A coin type added above 4 needs a larger loop bound.
int GameUtil::newItemToCoinItem(int newItem) {
    for (int t = 1; t <= 4; ++t)
        if (coinItemToNewItem(t) == newItem) return t;
    return -1;
}

int GameUtil::newItemToDiamondItem(int newItem) {
    for (int t = 1; t <= 5; ++t)
        if (diamondItemToNewItem(t) == newItem) return t;
    return -1;
}

int GameUtil::getTargetCountFromType(const Json::Value& levelFile, int, int) {
    if (!levelFile.isObject()) return 0;
    auto intOf = [&](const char* key, int def) {
        // A missing key reads as null and takes the default. So does a number outside the int
        // range, which asInt would reject by throwing; a whole real such as 30.0 is accepted.
        const Json::Value& v = levelFile[key];
        return v.isIntegral() && v.isConvertibleTo(Json::intValue) ? v.asInt() : def;
    };
    switch (intOf("mapType", 1)) {
        case 1:
            return intOf("levelMasteryScore1", 0);
        case 3:
            return intOf("propCount", 0);
        default:
            return 0;
    }
}

std::string GameUtil::getTargetString(int mapType) {
    // One caption per level type: score, clear, props, boss, and the two
    // clear variants the level reader derives from the first target.
    if (mapType < 1 || mapType > 6) return "";
    return "targettext" + std::to_string(mapType) + ".png";
}

std::string GameUtil::getGameFailStr(int mapType, int movesLeft, int secondsLeft) {
    switch (mapType) {
        case 1:
            return movesLeft < 1 && secondsLeft < 1 ? "Not enough points!" : "Out of moves!";
        case 3:
            return "The treasure did not reach the bottom!";
        case 4:
            return "The boss is still standing!";
        case 2:
        case 5:
        case 6:
            return "Targets not cleared!";
        default:
            return "Out of moves!";
    }
}

std::string GameUtil::getPlayLevelStr(int n) {
    return n >= 2 && n <= 8 ? "playLevel" + std::to_string(n - 1) + ".png" : "";
}

std::string GameUtil::getPlayLevelMusic(int n) {
    return n >= 2 && n <= 8 ? "playLevel" + std::to_string(n - 1) + ".mp3" : "";
}

int64_t GameUtil::getNowTimeOfDay() {
    return vx::Clock::nowMillis();
}

int GameUtil::getDayFrom1970() {
    int64_t s = vx::Clock::now();
    // Rounds down before 1970 too: s = -1 gives -86400 / 86400 = -1, where plain division would
    // give day 0.
    return static_cast<int>(s >= 0 ? s / 86400 : (s - 86399) / 86400);
}

void GameUtil::buyItem(PayType payType, GlobalMessageDelegate* buyer) {
    // Set before the host call, so a message queued while billing runs already has its receiver.
    // The pointer is not owned: the buyer must be cleared or replaced as delegate before it is
    // destroyed.
    if (globalSchedule) globalSchedule->setDelegate(buyer);
    HostBridge::callVoid("doBilling", "(I)V", {payType});
}

void GameUtil::setDeviceId() {
    std::string id;
    if (!HostBridge::callString("getDeviceId", "()Ljava/lang/String;", id) || id.empty()) return;
    auto& pd = AppHooks::instance().playerData;
    if (!pd.setDeviceId) return;
    if (pd.getDeviceId && pd.getDeviceId() == id) return;
    pd.setDeviceId(id);
    if (pd.save) pd.save();
}
