/*
 * Checks the traffic between the game and its host in both directions: HostBridge looks up
 * registered methods for the game's calls, and HostCallbacks brings results back in. Some tests
 * register their own handlers, others install DesktopHost, whose billing and adverts answer after
 * some frames, so frames have to run before the result is checked. Game data and settings are
 * shared singletons, which is why tests destroy or reload them to see what was really stored.
 */
#include "app_env.h"
#include "engine/runtime/audio.h"

namespace {

using HostBridgeTest = AppEnv;

TEST_F(HostBridgeTest, MethodsAreFoundByClassNameAndSignature) {
    std::vector<int> got;
    HostBridge::registerMethod(HostBridge::hostClass(), "doBilling", "(I)V", [&](const std::vector<int>& a) {
        got = a;
        return std::string();
    });
    // Name and signature equal those of the call made below; only the class differs, so the
    // refusal shows that the class is part of the lookup.
    HostBridge::registerMethod("other/Activity", "showMoreGame", "()V",
                               [](auto&) { return std::string("x"); });
    EXPECT_TRUE(HostBridge::callVoid("doBilling", "(I)V", {9}));
    EXPECT_EQ(got, std::vector<int>{9});
    EXPECT_FALSE(HostBridge::callVoid("doBilling", "(II)V", {9, 1}));  // other signature: skipped
    EXPECT_FALSE(HostBridge::callVoid("showMoreGame", "()V"));         // other class
    // A failed lookup must leave the output argument alone, and the marker text makes any write
    // visible.
    std::string id = "unchanged";
    EXPECT_FALSE(HostBridge::callString("getDeviceId", "()Ljava/lang/String;", id));
    EXPECT_EQ(id, "unchanged");

    // With no host at all a purchase is skipped and the buyer stays registered.
    HostBridge::clear();
    GameUtil::globalSchedule = GlobalSchedule::create();
    GlobalMessageDelegate buyer;
    GameUtil::buyItem(8, &buyer);
    EXPECT_EQ(GameUtil::globalSchedule->getDelegate(), &buyer);
}

TEST_F(HostBridgeTest, BuyOverCreditsDiamondsAndSaves) {
    // Types 8, 9 and 10 have their own amounts; the other values tried, even a negative one,
    // credit 2258. From the starting 100, type 8 ends at 162.
    struct {
        int payType, credited;
    } rows[] = {{8, 62}, {9, 318}, {10, 1068}, {0, 2258}, {11, 2258}, {-3, 2258}};
    for (auto r : rows) {
        SCOPED_TRACE(r.payType);
        // Each row starts without the previous row's data, both in memory and on disk.
        GameData::destroyInstance();
        std::remove((dir_ + "/Data").c_str());
        GameData::getInstance()->setDiamondCount(100);
        HostCallbacks::buyOver(r.payType);
        EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 100 + r.credited);
        // Dropping the instance and loading again makes the count come from the file, which proves
        // that buyOver itself saved it.
        GameData::destroyInstance();
        GameData::getInstance()->loadMapData();
        EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 100 + r.credited) << "saved";
    }
}

TEST_F(HostBridgeTest, SoundSwitchesAreStoredNotApplied) {
    auto& audio = vx::AudioEngine::instance();
    audio.setBackend(nullptr);
    audio.setMusicVolume(1);
    audio.setEffectsVolume(1);
    audio.playMusic("bg.mp3");
    HostCallbacks::closeSound();
    auto& s = vx::Settings::instance();
    // The default passed is the opposite of the expected value, so a key that was never written
    // fails the check.
    EXPECT_FALSE(s.getBool("isSoundOpen", true));
    EXPECT_FALSE(s.getBool("isMusicOpen", true));
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getMusicVolume(), 1.0f);
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    s.reload();  // flushed to the store's file
    EXPECT_FALSE(s.getBool("isMusicOpen", true));
    HostCallbacks::openSound();
    s.reload();
    EXPECT_TRUE(s.getBool("isSoundOpen", false));
    EXPECT_TRUE(s.getBool("isMusicOpen", false));
}

TEST_F(HostBridgeTest, AdvertRewardGoesToTheMapWhenThereIsOne) {
    HostCallbacks::open360AdOver(12, 2);  // no map: logged, nothing else
    std::vector<std::pair<int, int>> shown;
    // The hook plays the part of the map. The list must then hold only the second reward, which
    // also shows that the first one was not kept for later.
    AppHooks::instance().showVideoReward = [&](int t, int n) {
        shown.push_back({t, n});
        return true;
    };
    HostCallbacks::open360AdOver(16, 1);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{16, 1}}));
}

TEST_F(HostBridgeTest, DesktopBillingSandbox) {
    DesktopHost::install();
    GameUtil::globalSchedule = GlobalSchedule::create();
    GameUtil::globalSchedule->start();
    // The buyer unregisters itself from inside the notification, so the pump has to cope with its
    // delegate changing during delivery.
    struct Buyer : GlobalMessageDelegate {
        std::vector<int> heard;
        void buySuccess(PayType p) override {
            heard.push_back(p);
            GameUtil::globalSchedule->setDelegate(nullptr);
        }
    } buyer;
    GameUtil::buyItem(9, &buyer);
    // Nothing is credited inside the call: the result arrives on the next frame.
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 0);
    frames(3);
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 318);
    EXPECT_EQ(buyer.heard, std::vector<int>{9});
    EXPECT_EQ(GameUtil::globalSchedule->getDelegate(), nullptr);

    // With billing set to fail, nothing is credited and buySuccess is not called. As the buyer
    // unregisters only there, it is still the delegate at the end.
    vx::Settings::instance().setBool(DesktopHost::kBillingFailsKey, true);
    GameUtil::buyItem(8, &buyer);
    frames(3);
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 318);
    EXPECT_EQ(buyer.heard.size(), 1u);
    EXPECT_EQ(GameUtil::globalSchedule->getDelegate(), &buyer);
}

TEST_F(HostBridgeTest, DesktopAdvertPlaysThenReportsBack) {
    DesktopHost::install();
    std::vector<std::pair<int, int>> shown;
    AppHooks::instance().showVideoReward = [&](int t, int n) {
        shown.push_back({t, n});
        return true;
    };
    EXPECT_TRUE(HostBridge::callVoid("open360Ad", "(II)V", {13, 100}));
    // At 60 frames a second, two seconds pass without a reward, and it must come within the next
    // two. Five more seconds show that it comes just once.
    frames(60 * 2);
    EXPECT_TRUE(shown.empty());
    frames(60 * 2);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{13, 100}}));
    frames(60 * 5);
    EXPECT_EQ(shown.size(), 1u);
    for (const char* m : {"show360Ad", "requestGameAd", "showMoreGame"})
        EXPECT_TRUE(HostBridge::callVoid(m, "()V"));
}

TEST_F(HostBridgeTest, DesktopLeaveAndDeviceIdentity) {
    DesktopHost::install();
    EXPECT_TRUE(HostBridge::callVoid("leaveGame", "()V"));  // no handler: only logged
    int left = 0;
    DesktopHost::setLeaveHandler([&] { ++left; });
    HostBridge::callVoid("leaveGame", "()V");
    EXPECT_EQ(left, 1);

    GameUtil::setDeviceId();
    std::string id = GameData::getInstance()->getDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DesktopHost::deviceId(), id);  // kept in the writable folder
    // Loading into a new instance shows that setDeviceId saved the identity instead of only
    // setting it in memory.
    GameData::destroyInstance();
    GameData::getInstance()->loadMapData();
    EXPECT_EQ(GameData::getInstance()->getDeviceId(), id);
}

}  // namespace
