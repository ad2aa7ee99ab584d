/*
 * Exercises the player-data singleton through its save file: defaults, loading, saving, overlaying
 * and the range checks of its setters. Save files are built and taken apart with the reference
 * cipher, so a mistake shared by the game's own encoder and decoder cannot hide. Most load tests
 * follow one path: build JSON, encrypt it, write it as the data file, drop the singleton, load,
 * then read the getters.
 */
#include <json/json.h>

#include "progress/save_codec.h"
#include "progress_env.h"

namespace {

class GameDataTest : public ProgressEnv {
  protected:
    GameData* data() { return GameData::getInstance(); }
    // A valid save's JSON with the given members replaced.
    std::string saveText(const Json::Value& changes) {
        // A separate local object supplies the full key set, so the singleton under test is not
        // touched. Replacement works on whole top-level members: passing LevelData swaps the
        // entire array, not single levels.
        GameData fresh;
        fresh.init();
        Json::Value root;
        fresh.toJson(root);
        for (const auto& name : changes.getMemberNames()) root[name] = changes[name];
        return Json::FastWriter().write(root);
    }
    void writeSave(const std::string& json) { writeData(referenceEncrypt(json, SaveCodec::buildKey())); }
    void reload() {
        // Dropping the instance first means that what the getters return afterwards comes from the
        // file or the defaults, not from values set earlier in the test.
        GameData::destroyInstance();
        data()->loadMapData();
    }
};

// The state of a player with no usable save: 15 hearts, no countdown (last time -1), level 1 open
// and levels 2 to 90 locked, and each of the 4 by 3 challenge counters at 2.
void expectDefaults(GameData* d) {
    EXPECT_EQ(d->getHeartsCount(), 15);
    EXPECT_EQ(d->getCoinsCount(), 0);
    EXPECT_EQ(d->getDiamondCount(), 0);
    EXPECT_EQ(d->getBirdPosSmallLevel(), 1);
    EXPECT_EQ(d->getLastTime(), -1);
    EXPECT_EQ(d->getFiveStepPrice(), 20);
    EXPECT_FALSE(d->getSmallLevelIsLock(1));
    for (int n = 2; n <= 90; ++n) EXPECT_TRUE(d->getSmallLevelIsLock(n)) << n;
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 3; ++b) EXPECT_EQ(d->getChallengeMapCount(a, b), 2);
}

TEST_F(GameDataTest, FirstStartHasTheDefaults) {
    data()->loadMapData();
    expectDefaults(data());
}

TEST_F(GameDataTest, BrokenSavesLeaveTheDefaults) {
    const std::string key = SaveCodec::buildKey();
    std::vector<uint8_t> valid = referenceEncrypt(saveText(Json::Value(Json::objectValue)), key);
    // Cutting exactly one 16-byte cipher block keeps the length a multiple of 16, so a length
    // check alone does not reject this file; the missing end has to be noticed later.
    std::vector<uint8_t> truncated(valid.begin(), valid.end() - 16);
    std::string deep(5000, '[');
    // The cases reach further and further into the loader: bytes that are no valid ciphertext, a
    // good file under another key, good ciphertext around unusable text, and finally readable JSON
    // with an unaccepted version. The last two also carry a HeartCount of 3, while 15 hearts are
    // still expected.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"shorter than a block", std::vector<uint8_t>(15, 0x41)},
        {"noise", std::vector<uint8_t>(64, 0x5a)},
        {"last block cut", truncated},
        {"other key", referenceEncrypt(saveText(Json::Value(Json::objectValue)), "0123456789abcdef")},
        {"not json", referenceEncrypt("HeartCount=3", key)},
        {"json array", referenceEncrypt("[1,2,3]", key)},
        {"nested too deep", referenceEncrypt(deep, key)},
        {"other version", referenceEncrypt(R"({"tarnixVersion":"1.0.9","HeartCount":3})", key)},
        {"version not a string", referenceEncrypt(R"({"tarnixVersion":110,"HeartCount":3})", key)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeData(c.bytes);
        // Each case starts from a new instance, so values left by one broken save cannot be
        // mistaken for the result of the next.
        reload();
        expectDefaults(data());
    }
}

TEST_F(GameDataTest, LoadRules) {
    // A stored sign-in day of 0 resets the sign-in state: the day reads 1, the catch-up days 0 and
    // the flag of day 3 is cleared. The coins in the same save are kept, so the reset does not
    // discard the rest.
    Json::Value signIn0;
    signIn0["signInDay"] = 0;
    signIn0["catchSignDays"] = 5;
    signIn0["isSign3"] = true;
    signIn0["CoinsCount"] = 777;
    writeSave(saveText(signIn0));
    reload();
    EXPECT_EQ(data()->getCoinsCount(), 777);
    EXPECT_EQ(data()->getSignInSaveDay(), 1);
    EXPECT_EQ(data()->getCatchSignDays(), 0);
    EXPECT_FALSE(data()->getIsSignInWithDay(3));

    // The same values with day 12 all survive, which ties the reset to the day being 0 and not to
    // the other fields.
    Json::Value signIn12 = signIn0;
    signIn12["signInDay"] = 12;
    writeSave(saveText(signIn12));
    reload();
    EXPECT_EQ(data()->getSignInSaveDay(), 12);
    EXPECT_EQ(data()->getCatchSignDays(), 5);
    EXPECT_TRUE(data()->getIsSignInWithDay(3));

    // A zero or missing challenge counter reads 1; wrong types keep the default.
    Json::Value root;
    // The JSON is built by hand here because saveText can replace members but not remove one.
    GameData fresh;
    fresh.init();
    fresh.toJson(root);
    root["challengeMapCount1_1"] = 0;
    root["challengeMapCount2_3"] = 4;
    root.removeMember("challengeMapCount4_2");
    root["DiamondCount"] = "many";
    writeSave(Json::FastWriter().write(root));
    reload();
    EXPECT_EQ(data()->getChallengeMapCount(1, 1), 1);
    EXPECT_EQ(data()->getChallengeMapCount(2, 3), 4);
    EXPECT_EQ(data()->getChallengeMapCount(4, 2), 1);
    EXPECT_EQ(data()->getChallengeMapCount(1, 2), 2);
    EXPECT_EQ(data()->getDiamondCount(), 0);
}

TEST_F(GameDataTest, LevelDataTakesAtMostNinetyEntries) {
    Json::Value levels(Json::arrayValue);
    // Index i holds level i + 1, so level 4 gets 3 % 4 = 3 stars and level 90 gets a score of 1000
    // + 89 = 1089. Indexes 90 to 94 lie past the last level.
    for (int i = 0; i < 95; ++i) {
        Json::Value l;
        l["star"] = i % 4;
        l["bestScore"] = 1000 + i;
        l["isLock"] = false;
        l["heartCount"] = 1;
        // A string stands where level 5's object belongs. Skipping it must not shift the entries
        // after it, which the score of level 90 confirms.
        levels.append(i == 4 ? Json::Value("junk") : l);
    }
    Json::Value changes;
    changes["LevelData"] = levels;
    writeSave(saveText(changes));
    reload();
    EXPECT_EQ(data()->getSmallLevelBestScore(1), 1000);
    EXPECT_EQ(data()->getSmallLevelStar(4), 3);
    EXPECT_EQ(data()->getSmallLevelBestScore(5), 0);  // the junk entry is skipped
    EXPECT_TRUE(data()->getSmallLevelIsLock(5));
    EXPECT_EQ(data()->getSmallLevelBestScore(90), 1089);
    EXPECT_FALSE(data()->getSmallLevelIsLock(90));
    EXPECT_EQ(data()->getSmallLevelBestScore(91), 0);
}

TEST_F(GameDataTest, SaveFileIsTheCipheredCompressedJson) {
    GameData* d = data();
    d->setCoinsCount(1234);
    d->setUserId("u-77");
    d->setIsSignToday(true);
    d->setSmallLevelStar(3, 2);
    d->setSmallLevelIsLock(2, false);
    ASSERT_TRUE(d->saveMapData());
    std::vector<uint8_t> file = readData();
    ASSERT_EQ(file.size() % 16, 0u);

    std::string json;
    ASSERT_TRUE(referenceDecrypt(file, SaveCodec::buildKey(), json));
    // Encrypting the recovered text again must give the same bytes, which pins the compression
    // settings and the padding as well as the content.
    EXPECT_EQ(file, referenceEncrypt(json, SaveCodec::buildKey()));
    EXPECT_EQ(json, d->toJsonText());
    EXPECT_EQ(json.back(), '\n');  // one line, as the compact writer leaves it

    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(json, root));
    EXPECT_EQ(root["tarnixVersion"].asString(), "1.1.0");
    EXPECT_EQ(root["CoinsCount"].asInt(), 1234);
    EXPECT_EQ(root["user_id"].asString(), "u-77");
    EXPECT_TRUE(root["isSignToday"].isBool());
    EXPECT_EQ(root["LastTime"].asInt(), -1);
    EXPECT_EQ(root["challengeMapCount4_3"].asInt(), 2);
    ASSERT_EQ(root["LevelData"].size(), 90u);
    // The array counts from 0 and the setters from 1: index 2 is level 3, index 1 is level 2.
    EXPECT_EQ(root["LevelData"][2]["star"].asInt(), 2);
    EXPECT_FALSE(root["LevelData"][1]["isLock"].asBool());
    EXPECT_TRUE(root["LevelData"][89]["isLock"].isBool());
    // Level values belong inside LevelData. A search limited to position 0 tests for the prefix,
    // so a flat SmallLevel key at the top level fails here.
    for (const auto& name : root.getMemberNames()) EXPECT_NE(name.rfind("SmallLevel", 0), 0u) << name;
    // 3 gifts, 7 player values, 3 sign-in values, 31 days, 2 ids, 4 versions, price and
    // stars, 9 stocks, 12 challenge counters, the version and LevelData.
    EXPECT_EQ(root.size(), 3u + 7 + 3 + 31 + 2 + 4 + 9 + 12 + 2);

    reload();
    EXPECT_EQ(data()->getCoinsCount(), 1234);
    EXPECT_EQ(data()->getUserId(), "u-77");
    EXPECT_EQ(data()->getSmallLevelStar(3), 2);
    EXPECT_FALSE(data()->getSmallLevelIsLock(2));
}

TEST_F(GameDataTest, SaveThatDoesNotFitKeepsThePreviousFile) {
    data()->setCoinsCount(5);
    ASSERT_TRUE(data()->saveMapData());
    std::vector<uint8_t> before = readData();

    // Incompressible: more than 20480 bytes even after zlib.
    std::string noise;
    uint32_t x = 12345;
    for (int i = 0; i < 40000; ++i) {
        // A fixed generator keeps the text the same on each run. The characters come from the
        // upper bits because the low bits of such a generator repeat quickly. With 90 symbols at
        // about 6.5 bits each, 40000 characters hold some 32000 bytes of information, well over
        // the limit.
        x = x * 1103515245u + 12345u;
        noise.push_back(static_cast<char>('!' + (x >> 16) % 90));
    }
    data()->setUserId(noise);
    EXPECT_FALSE(data()->saveMapData());
    EXPECT_EQ(readData(), before);

    // Compressible but longer than the loader's 20480-byte buffer: could never be read back.
    data()->setUserId(std::string(30000, 'a'));
    EXPECT_FALSE(data()->saveMapData());
    EXPECT_EQ(readData(), before);
    // A refused save must not leave its temporary file behind either.
    EXPECT_FALSE(vx::Files::fileExists(dataPath() + ".tmp"));
}

TEST_F(GameDataTest, BossLevelsNeedTheChapterStars) {
    GameData* d = data();
    d->setSmallLevelIsLock(29, false);
    d->setBigLevelStar(59);
    // Level 29 is open but 59 stars are one short of the 60 needed, so this unlock is refused, and
    // so is the heart count set next.
    d->setSmallLevelIsLock(30, false);
    EXPECT_TRUE(d->getSmallLevelIsLock(30));
    d->setSmallLevelHeartCount(30, 3);
    EXPECT_EQ(d->getSmallLevelHeartCount(30), 0);

    d->setBigLevelStar(60);
    EXPECT_FALSE(d->getSmallLevelIsLock(30));  // unlocked by reaching the total

    // Level 59 still locked: 60 stays locked however many stars.
    GameData::destroyInstance();
    d = data();
    // In a new instance levels 29 and 59 are locked again, so the star total alone opens neither
    // boss level.
    d->setBigLevelStar(200);
    EXPECT_TRUE(d->getSmallLevelIsLock(30));
    EXPECT_TRUE(d->getSmallLevelIsLock(60));

    GameData::destroyInstance();
    d = data();
    d->setSmallLevelIsLock(29, false);
    d->setSmallLevelIsLock(59, false);
    // 129 stars are enough for levels 30 and 60 together once the levels before them are open, but
    // short of the 207 for level 90.
    d->setBigLevelStar(129);
    EXPECT_FALSE(d->getSmallLevelIsLock(30));
    EXPECT_FALSE(d->getSmallLevelIsLock(60));
    EXPECT_TRUE(d->getSmallLevelIsLock(90));
    EXPECT_EQ(d->getBossNeedCount(3), 207);
    EXPECT_EQ(d->getBossNeedCount(4), 0);
}

TEST_F(GameDataTest, LevelsOutsideTheGameAddNoKeys) {
    GameData* d = data();
    // Meeting the highest star requirement first means that level 90 stays locked below only
    // because level 89 is.
    d->setBigLevelStar(207);
    // Counted after the star total is set, so a key added by that call does not upset the
    // comparisons.
    const size_t keys = d->keyCount();
    // 0, -30 and 120 are multiples of 30 like the boss levels, so they would slip into boss
    // handling if only the remainder were checked.
    for (int n : {0, -1, -30, 91, 120, 1000}) {
        SCOPED_TRACE(n);
        d->setSmallLevelStar(n, 3);
        d->setSmallLevelBestScore(n, 99);
        d->setSmallLevelHeartCount(n, 1);
        // Numbers above 90 are left out because unlocking them acts on level 90, which the end of
        // the test covers.
        if (n < 1) d->setSmallLevelIsLock(n, false);
        EXPECT_EQ(d->getSmallLevelStar(n), 0);
        EXPECT_EQ(d->getSmallLevelBestScore(n), 0);
        EXPECT_TRUE(d->getSmallLevelIsLock(n));
        EXPECT_EQ(d->getSmallLevelHeartCount(n), 2);
    }
    for (int i : {0, 5, 6, -1}) {
        // The two item kinds have different ranges: the coin setter is given 5, while the diamond
        // setter gets 6 in its place.
        d->setCoinItemCount(i == 5 ? 5 : i, 9);
        d->setDiamondItemCount(i == 5 ? 6 : i, 9);
    }
    d->setIsSignInWithDay(0, true);
    d->setIsSignInWithDay(32, true);
    d->setChallengeMapCount(5, 1, 9);
    d->setChallengeMapCount(1, 0, 9);
    d->setIsGiftGet(3, true);
    EXPECT_FALSE(d->getIsGiftGet(3));
    EXPECT_EQ(d->keyCount(), keys);

    // Above 90 the lock acts on level 90, with its boss guard.
    EXPECT_TRUE(d->getSmallLevelIsLock(90));
    // Level 89 must be opened first, or the boss guard would refuse the unlock that 95 passes on
    // to level 90.
    d->setSmallLevelIsLock(89, false);
    d->setSmallLevelIsLock(95, false);
    EXPECT_FALSE(d->getSmallLevelIsLock(90));
    EXPECT_EQ(d->keyCount(), keys);
}

TEST_F(GameDataTest, SignInDayIsClamped) {
    struct {
        int in, out;
    } rows[] = {{-4, 1}, {0, 1}, {1, 1}, {17, 17}, {31, 31}, {32, 31}};
    // Days are held within 1 to 31, so -4 becomes 1 and 32 becomes 31.
    for (auto r : rows) {
        data()->setSignInSaveDay(r.in);
        EXPECT_EQ(data()->getSignInSaveDay(), r.out) << r.in;
    }
}

TEST_F(GameDataTest, OverlaySetsOnlyWhatIsGiven) {
    data()->setCoinsCount(40);
    EXPECT_TRUE(data()->overlayFromText(R"({"DiamondCount":7,"challengeMapCount1_2":0})"));
    EXPECT_EQ(data()->getCoinsCount(), 40);
    EXPECT_EQ(data()->getDiamondCount(), 7);
    // A given counter of 0 reads 1, as in a load, but the absent counter 1_1 keeps its 2, whereas
    // a counter missing from a loaded save reads 1.
    EXPECT_EQ(data()->getChallengeMapCount(1, 2), 1);
    EXPECT_EQ(data()->getChallengeMapCount(1, 1), 2);
    EXPECT_FALSE(data()->overlayFromText("[]"));
    EXPECT_FALSE(data()->overlayFromText(std::string(3000, '{')));
}

}  // namespace
