// The advert reward on the map: the daily counters, the float's cooldown and
// its draws, the host's advert callback reaching the live map, and what each
// reward credits.
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "engine/base/clock.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "map_env.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/map_request.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_scene.h"

namespace {
vx::Settings& settings() {
    return vx::Settings::instance();
}
// Turns a calendar date into a timestamp at local noon, far enough from midnight that a daylight
// saving shift cannot move it to another date. mktime counts years from 1900 and months from 0, so
// 2026, 3 becomes 126, 2; the -1 leaves it to the library to find out whether daylight saving
// applies.
int64_t localMidday(int year, int month, int day) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&t));
}
}  // namespace

// Today is fixed at 10 March 2026 and only the stored date changes. The counters refill when the
// stored date as a whole is earlier, so year, month and day cannot be compared separately: 28
// February has the higher day number and must still reset, while 2 May has the lower one and must
// not.
TEST_F(MapEnv, AdvertCountersComeBackOnALaterDayOnly) {
    struct Case {
        int storedYear, storedMonth, storedDay;
        bool reset;
    } cases[] = {
        {2026, 3, 10, false},  // the same day
        {2026, 3, 9, true},    // the next day
        {2026, 2, 28, true},   // a new month, on an earlier day of the month
        {2025, 12, 31, true},  // a new year
        {2026, 3, 11, false},  // the clock set back a day
        {2026, 5, 2, false},   // ...or months
        {2027, 1, 1, false},   // ...or a year
    };
    vx::Clock::set(localMidday(2026, 3, 10));
    for (const Case& k : cases) {
        settings().setInt("user_game_time_year", k.storedYear);
        settings().setInt("user_game_time_month", k.storedMonth);
        settings().setInt("user_game_time_day", k.storedDay);
        // 3 and 4 differ from the full values 16 and 21, so an untouched counter can be told from
        // a refilled one.
        settings().setInt("userdefault_ad_count_map", 3);
        settings().setInt("user_free_heart_btn", 4);
        SmallLevelLayer::runDailyAdReset();
        int ads = settings().getInt("userdefault_ad_count_map");
        int hearts = settings().getInt("user_free_heart_btn");
        EXPECT_EQ(ads, k.reset ? 16 : 3) << k.storedYear << "-" << k.storedMonth << "-" << k.storedDay;
        EXPECT_EQ(hearts, k.reset ? 21 : 4) << k.storedYear << "-" << k.storedMonth << "-" << k.storedDay;
        if (k.reset) {
            EXPECT_EQ(settings().getInt("user_game_time_day"), 10);
        }
    }
    // A first start fills the counters and takes today as the stored date.
    settings().remove("userdefault_ad_count_map");
    settings().remove("user_game_time_day");
    SmallLevelLayer::runDailyAdReset();
    EXPECT_EQ(settings().getInt("userdefault_ad_count_map"), 16);
    EXPECT_EQ(settings().getInt("user_game_time_day"), 10);
}

TEST_F(MapEnv, RewardFloatDrawsARewardThenWaitsOutItsCooldown) {
    std::vector<std::vector<int>> adverts;
    // Stands in for the host's advert call and writes down its two numbers, so that a tap's
    // outcome can be read from the list: empty means no advert was asked for.
    HostBridge::registerMethod(HostBridge::hostClass(), "open360Ad", "(II)V", [&](const std::vector<int>& a) {
        adverts.push_back(a);
        return std::string();
    });
    const std::vector<int> videoIds = {7, 5, 8, 4, 12, 16};
    int video = 0, big = 0, mid = 0, direct = 0;
    settings().setInt("user_san_time", 0);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getRewardMenu(), nullptr);
    for (int64_t second = 0; second < 40; ++second) {
        // Each round gets its own second, and the lines below undo what the previous round left:
        // the cooldown, the used advert and the recorded calls. Without them the second round's
        // tap would fall into the first one's cooldown.
        vx::Clock::set(kNow + second * 7919);
        settings().setInt("user_san_time", 0);
        settings().setInt("userdefault_ad_count_map", 16);
        map->setTouchEnabled(true);
        adverts.clear();
        tapNode(map->getRewardMenu()->getChildByName("videoReward"));
        driver.frames(1);
        int cooldown = settings().getInt("user_san_time");
        EXPECT_EQ(settings().getInt("userdefault_ad_count_map"), 15);
        // The length of the cooldown tells the outcomes apart: about 180 seconds after a rewarded
        // video, about 60 after the others. The bounds leave a second of slack because the
        // countdown may already have ticked in the frames since the tap.
        if (cooldown >= 179) {
            // A rewarded video of one item.
            ++video;
            ASSERT_EQ(adverts.size(), 1u);
            EXPECT_NE(std::find(videoIds.begin(), videoIds.end(), adverts[0][0]), videoIds.end())
                << adverts[0][0];
            EXPECT_EQ(adverts[0][1], 1);
        } else {
            EXPECT_GE(cooldown, 59);
            EXPECT_LE(cooldown, 60);
            // No advert with the short cooldown means that the reward was handed out at once, so
            // its layer must be up. It is taken straight away, through the handler and not by a
            // tap, so that it is not left over the map for the next round.
            if (adverts.empty()) {
                ++direct;
                ASSERT_NE(map->getVideoRewardLayer(), nullptr);
                EXPECT_EQ(map->getVideoRewardLayer()->getTag(), 11);
                map->getVideoRewardCB(map->getVideoRewardLayer()->findByName("takeReward"));
            } else if (adverts[0] == std::vector<int>{13, 100}) {
                ++big;
            } else {
                EXPECT_EQ(adverts[0], (std::vector<int>{11, 50}));
                ++mid;
            }
        }
        // During the cooldown a tap does nothing and the float shows the time left.
        map->setTouchEnabled(true);
        adverts.clear();
        tapNode(map->getRewardMenu()->getChildByName("videoReward"));
        driver.frames(1);
        EXPECT_TRUE(adverts.empty());
        // Still 15 and not 14: a tap during the cooldown must not use up an advert.
        EXPECT_EQ(settings().getInt("userdefault_ad_count_map"), 15);
        ASSERT_NE(map->getRewardLabel(), nullptr);
        EXPECT_TRUE(map->getRewardLabel()->isVisible());
    }
    // Every outcome came up over forty different seconds.
    EXPECT_GT(video, 0);
    EXPECT_GT(direct, 0);
    // The two advert outcomes are added up, so the test does not depend on both of them being
    // drawn within forty rounds.
    EXPECT_GT(mid + big, 0);
}

// The float goes when the counter reaches 1, not 0: starting from 2, a single use takes it away,
// and a map opened afterwards does not build it at all.
TEST_F(MapEnv, RewardFloatGoesWhenTheDaysAdvertsAreUsedUp) {
    settings().setInt("userdefault_ad_count_map", 2);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getRewardMenu(), nullptr);
    map->videoRewardCB(nullptr);
    EXPECT_EQ(settings().getInt("userdefault_ad_count_map"), 1);
    EXPECT_EQ(map->getRewardMenu(), nullptr);
    EXPECT_EQ(map->getRewardSprite(), nullptr);
    // The old map has to be gone before the next one is opened, because waitForMap returns
    // whichever layer instance exists and would hand back the old one.
    vx::Director::instance().reset();
    driver.frames(1);
    map = openMap(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getRewardMenu(), nullptr);
}

// 75 seconds read as 01:15, and three ticks later 72 read as 01:12. The extra 0.05 s puts the
// check just past a tick instead of right on it. Setting the value to 0 hides the label at the
// following tick.
TEST_F(MapEnv, CooldownLabelCountsDownOnTheMap) {
    settings().setInt("user_san_time", 75);
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getRewardLabel(), nullptr);
    EXPECT_EQ(map->getRewardLabel()->getString(), "01:15");
    driver.seconds(3.05);
    EXPECT_EQ(map->getRewardLabel()->getString(), "01:12");
    settings().setInt("user_san_time", 0);
    driver.seconds(1.05);
    EXPECT_FALSE(map->getRewardLabel()->isVisible());
}

TEST_F(MapEnv, HostAdvertCallbackShowsTheRewardOnTheLiveMap) {
    HostCallbacks::open360AdOver(16, 5);  // no map: nothing to show it on, nothing credited
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 0);

    // This test goes through the registered "levelMap" scene and a pending request, the route
    // openMap bypasses by creating the scene itself. The first value is the chapter, as the check
    // on getBigLevel shows.
    setPendingMapRequest({2, false, 0, false});
    vx::Scene* scene = Navigation::createScene("levelMap");
    auto* mapScene = dynamic_cast<SmallLevelScene*>(scene);
    ASSERT_NE(mapScene, nullptr);
    EXPECT_EQ(mapScene->getBigLevel(), 2);
    vx::Director::instance().runWithScene(scene);
    SmallLevelLayer* map = waitForMap();
    ASSERT_NE(map, nullptr);

    HostCallbacks::open360AdOver(16, 5);
    ASSERT_NE(map->getVideoRewardLayer(), nullptr);
    EXPECT_FALSE(map->isTouchEnabled());
    driver.seconds(0.5);
    shot("map_video_reward");
    vx::Node* take = map->getVideoRewardLayer()->findByName("takeReward");
    tapNode(take);
    driver.frames(1);
    EXPECT_EQ(map->getVideoRewardLayer(), nullptr);
    EXPECT_TRUE(map->isTouchEnabled());
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 5);
    EXPECT_EQ(map->getDiamondLabel()->getString(), "5");
    // Throwing the instance away and loading again shows that the five diamonds were saved and not
    // just held in memory.
    GameData::destroyInstance();
    GameData::getInstance()->loadMapData();
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 5);
}

TEST_F(MapEnv, EachRewardCreditsItsOwnStock) {
    SmallLevelLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    GameData* data = GameData::getInstance();
    HeartSystemUtil* hearts = HeartSystemUtil::getInstance();
    // Item types count from 1, so the arrays have one slot more than there are types and slot 0
    // stays unused at zero.
    struct Snapshot {
        int coinItem[5], diamondItem[6], coins, diamonds, hearts;
        bool unlimited;
    };
    auto snap = [&] {
        Snapshot s{};
        for (int t = 1; t <= 4; ++t) s.coinItem[t] = data->getCoinItemCount(t);
        for (int t = 1; t <= 5; ++t) s.diamondItem[t] = data->getDiamondItemCount(t);
        s.coins = data->getCoinsCount();
        s.diamonds = data->getDiamondCount();
        s.hearts = hearts->getCurHearts();
        s.unlimited = hearts->getIsUnlimited();
        return s;
    };
    struct Case {
        int id;
        const char* what;
        int index;  // coin or diamond item type
    } cases[] = {
        {0, "diamondItem", 1}, {1, "diamondItem", 2}, {2, "diamondItem", 3}, {3, "diamondItem", 4},
        {4, "coinItem", 1},    {5, "coinItem", 3},    {6, "diamondItem", 5}, {7, "coinItem", 4},
        {8, "coinItem", 2},    {11, "coins", 0},      {13, "coins", 0},      {12, "hearts", 0},
        {16, "diamonds", 0},   {9, "nothing", 0},     {14, "unlimited", 0},
    };
    // Rewards pile up from round to round, so each is judged by the difference between two
    // snapshots. For id 5 with a count of 3, coin item 3 must rise by 3 while the other items,
    // coins, diamonds and hearts stay as they were. Id 9 must change nothing at all.
    for (const Case& k : cases) {
        Snapshot before = snap();
        map->addVideoRewardLayer(k.id, 3);
        map->getVideoRewardCB(map->getVideoRewardLayer()->findByName("takeReward"));
        Snapshot after = snap();
        std::string w = k.what;
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(after.coinItem[t] - before.coinItem[t], w == "coinItem" && t == k.index ? 3 : 0)
                << k.id;
        for (int t = 1; t <= 5; ++t)
            EXPECT_EQ(after.diamondItem[t] - before.diamondItem[t],
                      w == "diamondItem" && t == k.index ? 3 : 0)
                << k.id;
        EXPECT_EQ(after.coins - before.coins, w == "coins" ? 3 : 0) << k.id;
        EXPECT_EQ(after.diamonds - before.diamonds, w == "diamonds" ? 3 : 0) << k.id;
        EXPECT_EQ(after.hearts - before.hearts, w == "hearts" ? 3 : 0) << k.id;
        // This is the state itself and not a difference, so id 14 has to stay last in the table:
        // the flag it turns on would still be set in a round after it, where it is expected to be
        // off.
        EXPECT_EQ(after.unlimited, w == "unlimited") << k.id;
    }
    EXPECT_EQ(hearts->getCurTime(), 3);  // unlimited hearts for the count, in seconds
}
