// The game's calls wired in: the three-star purchase of the end dialogs at
// the server's price, records of tools and hearts kept until the server takes
// them, and the answer readers.
#include "progress/game_data.h"

#include <gtest/gtest.h>

#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "level/end_server.h"
#include "level/end_three_star.h"
#include "level/end_tip_layer.h"
#include "level/items_host.h"
#include "net/http_game_data.h"
#include "screens/net_wiring.h"
#include "net_env.h"
#include "progress/crypto_utility.h"
#include "progress/heart_system_util.h"

namespace nt {
namespace {

// Just enough of a level for the three-star offer: its layer and the win it is bought into.
class OfferHost : public LevelUIHost {
  public:
    // The host keeps a plain pointer and does not own the layer, which has to outlive it.
    explicit OfferHost(vx::Node* layer) : layer_(layer) {}
    vx::Node* getLayer() override { return layer_; }
    // There is no map and no board, so these tests also show that the offer gets by without them.
    GameMap* getMap() override { return nullptr; }
    GameContentLayer* getBoard() override { return nullptr; }
    int getBigLevel() const override { return 1; }
    int getSmallLevel() const override { return 4; }
    bool getIsChallenge() const override { return false; }
    bool getIsVexaTime() const override { return false; }
    std::vector<int> takeItemIndexVector() override { return {}; }
    void startGame() override {}
    void setAddScore(int) override {}
    void addScoreAni(bool) override {}
    void delLine(int) override {}
    vx::Node* getMovesLabel() override { return nullptr; }
    vx::Node* getScoreLabel() override { return nullptr; }
    void setPauseTouchEnabled(bool) override {}
    // Showing adds one and removing takes one away, so 1 means that the sign is up and 0 that each
    // showing was matched by a removal.
    void addHttpLoading() override { ++loading; }
    void removeHttpLoading() override { --loading; }
    int getCurSpecialScore() const override { return 0; }
    void setCurSpecialScore(int) override {}
    bool getIsUsingSpecial() const override { return false; }
    void setIsUsingSpecial(bool) override {}
    int getChallengeDiamond() const override { return 0; }
    void itemWinNextCB() override {}
    void itemWinReplayCB() override {}
    void itemWinBackHomeCB() override {}
    // In these tests diamonds are charged here and nowhere else in the host, so an unchanged
    // balance goes with an empty wins list.
    void threeStarGameWin(int price) override {
        wins.push_back(price);
        GameData* d = GameData::getInstance();
        d->setDiamondCount(d->getDiamondCount() - price);
    }
    int loading = 0;
    std::vector<int> wins;

  private:
    vx::Node* layer_;
};

class Wired : public NetTest {
  protected:
    void SetUp() override {
        // The base fixture comes first: the running scene used below has to exist before the layer
        // can be added to it.
        NetTest::SetUp();
        installNetwork();
        layer_ = vx::Layer::create();
        vx::Director::instance().getRunningScene()->addChild(layer_);
        dialog_ = vx::createAuto<EndDialog>();
        // The members are plain pointers; the scene holds the layer and the layer holds the
        // dialog.
        layer_->addChild(dialog_);
        host_ = std::make_unique<OfferHost>(layer_);
    }
    // Gives null while no such dialog is up, which lets tests wait for it with pump.
    ThreeStarConfirmLayer* confirmLayer() {
        return dynamic_cast<ThreeStarConfirmLayer*>(layer_->getChildByName("threeStarConfirm"));
    }
    TipLayer* tip() {
        // Takes the first tip among the layer's direct children, or null when there is none.
        for (vx::Node* c : layer_->getChildren())
            if (auto* t = dynamic_cast<TipLayer*>(c)) return t;
        return nullptr;
    }
    vx::Node* layer_ = nullptr;
    EndDialog* dialog_ = nullptr;
    std::unique_ptr<OfferHost> host_;
};

TEST_F(Wired, AThreeStarPurchaseThroughTheEndDialogsPaysTheServersPriceAfterItsYes) {
    LocalServer server(dataDir_ + "/server");
    pointAt(server.baseUrl());
    GameData::getInstance()->setDiamondCount(100);

    ThreeStarOffer::start(host_.get(), dialog_);
    // The price request is only under way at this point; its answer arrives while pump runs, and
    // then the loading sign must be gone.
    EXPECT_EQ(host_->loading, 1);
    ASSERT_TRUE(pump([&] { return confirmLayer() != nullptr; }));
    EXPECT_EQ(host_->loading, 0);
    ThreeStarConfirmLayer* confirm = confirmLayer();
    // The price has to match the server's own table, which shows that the dialog did not use a
    // number of its own.
    EXPECT_EQ(confirm->getPrice(), StandInServer::priceOf(ThreeStarConfirmLayer::kThreeStarItem));

    confirm->buyCB();
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 100) << "nothing charged before the server's yes";
    // The win is granted when the answer comes in, so the test waits for the host to record it.
    ASSERT_TRUE(pump([&] { return !host_->wins.empty(); }));
    EXPECT_EQ(host_->wins, std::vector<int>{30});
    // 100 - 30 leaves 70, so the price was charged exactly once.
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 70);
    ASSERT_TRUE(tip());
    EXPECT_EQ(tip()->getText(), "Succeed!");
    // The server counted one purchase too, so both sides agree.
    EXPECT_EQ(server.game()->state()["users"]["u1"]["bought"].asInt(), 1);
}

TEST_F(Wired, AnUnusableAnswerToThePurchaseChargesNothing) {
    LocalServer server("");
    pointAt(server.baseUrl());
    GameData::getInstance()->setDiamondCount(100);
    ThreeStarOffer::start(host_.get(), dialog_);
    ASSERT_TRUE(pump([&] { return confirmLayer() != nullptr; }));

    // The server goes bad between the price and the purchase: a 200 that is no answer.
    LocalServer garbage(200, "{\"buy_status\":1}");
    // Later requests go to the second server. Its body says buy_status 1 but is plain JSON,
    // without the encoding that game answers carry, so it must not pass for a yes.
    pointAt(garbage.baseUrl());
    confirmLayer()->buyCB();
    ASSERT_TRUE(pump([&] { return tip() != nullptr; }));
    // The player gets the message that the network cannot be reached and to try again, though a
    // reply did arrive.
    EXPECT_EQ(tip()->getText(), "网络无法连接,请重试!");
    EXPECT_TRUE(host_->wins.empty());
    // No win was granted, so the full 100 must still be there.
    EXPECT_EQ(GameData::getInstance()->getDiamondCount(), 100);
    EXPECT_TRUE(confirmLayer()) << "the dialog stays usable";
}

TEST_F(Wired, ToolAndHeartRecordsWaitOfflineAndGoWhenTheServerAnswers) {
    // Nothing listens on a closed port, so the connection fails at once and no record can be
    // delivered.
    pointAt("http://127.0.0.1:" + std::to_string(closedPort()) + "/vexa/");
    EndServer::confirm(21, 0, 1);
    HeartSystemUtil::getInstance()->useHeart();
    // Flushing also collects the records kept by the heart system, which is why its own list is
    // empty further down.
    NetWiring::flushRecords();
    HttpGameData* game = HttpGameData::getInstance();
    // Login and upload both have to end before the list is read, or a request still running could
    // change it afterwards.
    ASSERT_TRUE(pump([&] { return !game->isUploading() && !HttpUtil::getInstance()->isLoggingIn(); }));
    // The first record is the tool confirmed above and the second comes from the heart; the order
    // in which they were queued is kept.
    std::vector<HttpGameData::Record> expected = {{21, 0, 1}, {12, 0, 3}};
    EXPECT_EQ(game->getPendingRecords(), expected);
    EXPECT_TRUE(HeartSystemUtil::getInstance()->pendingRecords().empty());

    // They survive the process: read back from the settings store.
    HttpGameData::destroyInstance();
    // Reloading drops the settings held in memory, so the new HttpGameData sees just what was
    // written to disk. The old game pointer is not used after this.
    vx::Settings::instance().reload();
    EXPECT_EQ(HttpGameData::getInstance()->getPendingRecords(), expected);

    LocalServer server(dataDir_ + "/server");
    pointAt(server.baseUrl());
    NetWiring::flushRecords();
    // The list empties only once the server has taken the records, so this wait covers login and
    // upload together.
    ASSERT_TRUE(pump([&] { return HttpGameData::getInstance()->getPendingRecords().empty(); }));
    // Two records and no more: the failed attempt earlier must not lead to a double count.
    EXPECT_EQ(server.game()->state()["users"]["u1"]["records"].asInt(), 2);
    Json::Value sent;
    // The body is sent encoded, so it is decoded with the game key before it can be read as JSON.
    Json::Reader().parse(
        CryptoUtility::decodeData(server.lastBody("item_confirm.php"), CryptoUtility::gameKey()), sent);
    EXPECT_EQ(sent["records"][1]["item_type"].asInt(), 12);
    EXPECT_EQ(sent["records"][1]["count"].asInt(), 3);
    vx::Settings::instance().reload();
    // The stored list must be empty as well, or a restart would send the same records again. The
    // line break belongs to the saved JSON text.
    EXPECT_EQ(vx::Settings::instance().getString(HttpGameData::kConfirmKey), "[]\n");
}

TEST(NetReaders, AnswerFieldsOfTheWrongTypeReadAsAbsent) {
    Json::Value answer;
    answer["price"] = 30;
    answer["text"] = "42";
    // A fraction is refused, not cut down to 2.
    answer["float"] = 2.5;
    // Far above 2147483647, the largest 32-bit int, so it has to be refused and not wrapped round.
    answer["big"] = "99999999999";
    answer["list"] = Json::Value(Json::arrayValue);
    // Digits at the front are not enough; the whole text must be a number.
    answer["word"] = "12abc";
    struct Case {
        const char* key;
        bool found;
        int value;
    };
    const Case cases[] = {{"price", true, 30}, {"text", true, 42}, {"float", false, 0},  {"big", false, 0},
                          {"list", false, 0},  {"word", false, 0}, {"missing", false, 0}};
    for (const Case& c : cases) {
        int out = -1;
        // The value is compared only for keys that were found, so the table says nothing about out
        // after a refusal.
        EXPECT_EQ(HttpGameData::parseCommonIntData(answer, c.key, out), c.found) << c.key;
        if (c.found) {
            EXPECT_EQ(out, c.value) << c.key;
        }
    }
    int out = 0;
    // The answer here is a bare JSON string equal to the key. It has no fields, so the reader must
    // report nothing found instead of looking inside it.
    EXPECT_FALSE(HttpGameData::parseCommonIntData(Json::Value("price"), "price", out));
    EXPECT_TRUE(HttpGameData::decodeRequestData("not hex at all").isNull());
    // 17 decodes properly and is valid JSON, but it is not an object, so it reads as null just as
    // undecodable text does.
    EXPECT_TRUE(
        HttpGameData::decodeRequestData(CryptoUtility::encodeData("17", CryptoUtility::gameKey())).isNull());
    // The same path with a proper object gives its field back, so the nulls above are not simply a
    // decoder that refuses everything.
    EXPECT_EQ(HttpGameData::decodeRequestData(
                  CryptoUtility::encodeData("{\"a\":1}", CryptoUtility::gameKey()))["a"],
              1);
}

}  // namespace
}  // namespace nt
