// The game's item catalogue and small shared helpers: boosters and tools with
// their prices and texts, level numbering, the names of level texts and
// sounds, the item numbering shared with the server, and purchases.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace Json {
class Value;
}
namespace vx {
class Node;
}

class GlobalSchedule;
class GlobalMessageDelegate;

// Boosters bought with coins before a level.
enum VexaCoinItemType {
    VexaCoinItemNone = 0,
    VexaCoinItemRowAndCol = 1,  // three birds become line birds
    VexaCoinItemScore = 2,      // +5000 points
    VexaCoinItemStep = 3,       // +3 moves
    VexaCoinItemTime = 4,       // +20 seconds
};

// Tools bought with diamonds inside a level (the tool button's tag).
enum VexaDiamondItemType {
    VexaDiamondItemNone = 0,
    VexaDiamondItemHammer = 1,
    VexaDiamondItemNine = 2,
    VexaDiamondItemChange = 3,
    VexaDiamondItemSuper = 4,
    VexaDiamondItemRefresh = 5,
};

// The item numbers shared by the server records, the advert rewards and the
// reward pictures "prop_<n>.png".
enum VexaNewItemType {
    VexaNewItemDiamondHammer = 0,
    VexaNewItemDiamondNine = 1,
    VexaNewItemDiamondChange = 2,
    VexaNewItemDiamondSuper = 3,
    VexaNewItemCoinRowAndCol = 4,
    VexaNewItemCoinStep = 5,
    VexaNewItemDiamondRefresh = 6,
    VexaNewItemCoinTime = 7,
    VexaNewItemCoinScore = 8,
    VexaNewItemThreeStar = 10,
    VexaNewItemCoins = 11,
    VexaNewItemHearts = 12,
    VexaNewItemCoinsLarge = 13,
    VexaNewItemUnlimitedHearts = 14,
    VexaNewItemDiamonds = 16,
};

// A billing product number (shop products and gift packs).
using PayType = int;

class GameUtil {
  public:
    static vx::RefPtr<GlobalSchedule> globalSchedule;
    static int vexaProvider;
    static void initVexaProvider();

    // --- items ---
    static int getDiamondItemPrice(int type);
    static int getCoinItemPrice(int type);
    static std::string getCoinItemInfo(int type);
    // -1 when the item has no number of the other kind.
    static int coinItemToNewItem(int coinType);
    static int diamondItemToNewItem(int diamondType);
    static int newItemToCoinItem(int newItem);
    static int newItemToDiamondItem(int newItem);

    // --- levels ---
    static int getBigLevelCount() { return 3; }
    static int getBigLevelBySmallLevel(int smallLevel) { return (smallLevel - 1) / 30 + 1; }
    static bool isBossLevel(int smallLevel) { return smallLevel % 30 == 0; }
    // The number the pre-level dialog shows under the level's target: the
    // score to reach on a score level, the props to collect on a prop level.
    static int getTargetCountFromType(const Json::Value& levelFile, int bigLevel, int smallLevel);
    // Sprite frame of the target caption for a level type ("" for an unknown type).
    static std::string getTargetString(int mapType);
    // Reason shown in the fail dialog for a level of this type that ended with
    // these moves and seconds left.
    static std::string getGameFailStr(int mapType, int movesLeft, int secondsLeft);
    // Praise pop-up for a cascade of n clears (2..8); "" otherwise.
    static std::string getPlayLevelStr(int n);
    static std::string getPlayLevelMusic(int n);

    // --- time ---
    static int64_t getNowTimeOfDay();  // milliseconds of the wall clock
    static int getDayFrom1970();       // whole days since 1970-01-01 (UTC)

    // --- screens ---
    // Pops a dialog in: scale 0.1, then 1.15 (0.2 s), 0.98 (0.1 s), 1.0 (0.1 s), then `done`.
    static void runLayerScaleAction(vx::Node* layer, std::function<void()> done = nullptr);

    // --- host ---
    // Starts the host's billing for a product; `buyer` hears the result.
    static void buyItem(PayType payType, GlobalMessageDelegate* buyer);
    // Asks the host for the device identity and keeps it in the player data.
    static void setDeviceId();

    // Maintenance: encodes the plain level files of chapters 1 to 3
    // ("data<c>/level_<n>.json") and challenge files ("challenge/challenge_*.json")
    // found under `sourceDir` and writes them under the writable "mapData/"
    // folder with the same names. Files that are not plain JSON are skipped.
    // Returns the number of files written. Defined beside the codec in progress/.
    static int encodeMaps(const std::string& sourceDir);
    // The same over the packaged "mapData/" folder of the asset root.
    static int encodeMaps();
};
