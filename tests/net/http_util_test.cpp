// Requests end to end against the stand-in server: login first, the encoded
// envelope, decoded answers, and every way a request can fail.
#include "net/http_util.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "net/http_loading.h"
#include "net_env.h"
#include "progress/crypto_utility.h"
#include "progress/game_data.h"

namespace nt {
namespace {

using Error = HttpResult::Error;

// Text that fails to decode gives an empty string, which does not parse. The parse result is
// ignored, so such a failure shows up as a wrong field in the caller's comparison.
Json::Value decoded(const std::string& body) {
    Json::Value v;
    Json::Reader().parse(CryptoUtility::decodeData(body, CryptoUtility::gameKey()), v);
    return v;
}

TEST_F(NetTest, ARequestWithoutAUserIdLogsInFirstThenCarriesTheEnvelope) {
    LocalServer server(dataDir_ + "/server");
    ASSERT_TRUE(server.bound());
    pointAt(server.baseUrl());
    // The rest of the test depends on this: with an id already present there would be no login to
    // observe.
    ASSERT_TRUE(GameData::getInstance()->getUserId().empty());

    Json::Value fields;
    fields["item_type"] = 10;
    HttpResult r = ask("item_game.php", fields);
    ASSERT_TRUE(r.ok()) << r.errorName();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body["price"].asInt(), 30);
    EXPECT_EQ(r.body["item_type"].asInt(), 10);
    // A fresh server hands out u1 first and moves next_user on to 2, which the last check relies
    // on.
    EXPECT_EQ(GameData::getInstance()->getUserId(), "u1");

    // What went over the wire is the codec's text, never the JSON itself.
    std::string raw = server.lastBody("item_game.php");
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A 16-byte cipher block makes 32 hex digits, so a whole number of blocks leaves no remainder.
    EXPECT_EQ(raw.size() % 32, 0u);
    Json::Value sent = decoded(raw);
    EXPECT_EQ(sent["user_id"].asString(), "u1");
    EXPECT_EQ(sent["device_id"].asString(), "test-device-1");
    EXPECT_EQ(sent["version"].asString(), GameData::kVersion);
    EXPECT_EQ(sent["item_type"].asInt(), 10);
    EXPECT_EQ(decoded(server.lastBody("login.php"))["device_id"].asString(), "test-device-1");

    // The id was saved with the player's data, and the next request needs no login.
    GameData::destroyInstance();
    // The old instance is gone, so the id can come only from what was written to the writable
    // folder.
    GameData::getInstance()->loadMapData();
    EXPECT_EQ(GameData::getInstance()->getUserId(), "u1");
    // Logins count as arrivals too. A rise of exactly one therefore shows that the shop request
    // travelled alone.
    int before = server.arrivals();
    EXPECT_TRUE(ask("shop_diamond.php", Json::Value()).ok());
    EXPECT_EQ(server.arrivals(), before + 1);
    EXPECT_EQ(server.game()->state()["next_user"].asInt(), 2);
}

TEST_F(NetTest, RequestsMadeDuringTheLoginWaitForItAndShareIt) {
    LocalServer server("");
    pointAt(server.baseUrl());
    // Answers come in the order they complete: kept by item.
    auto results = std::make_shared<std::map<int, HttpResult>>();
    // All three are queued before a frame is stepped. Each callback holds its own reference to the
    // map, so a late answer still has somewhere to write.
    for (int type : {10, 5, 99}) {
        Json::Value f;
        f["item_type"] = type;
        HttpUtil::getInstance()->httpCommonRequest(
            "item_game.php", f, [results, type](const HttpResult& r) { (*results)[type] = r; });
    }
    // This has to come before pump, which steps the frames and lets the login finish.
    EXPECT_TRUE(HttpUtil::getInstance()->isLoggingIn());
    ASSERT_TRUE(pump([&] { return results->size() == 3; }));
    EXPECT_EQ(server.game()->state()["next_user"].asInt(), 2) << "one login for all three";
    EXPECT_TRUE((*results)[10].ok());
    EXPECT_EQ((*results)[10].body["price"].asInt(), 30);
    EXPECT_TRUE((*results)[5].ok());
    EXPECT_EQ((*results)[5].body["item_type"].asInt(), 5);
    // An unknown item is refused; the refusal's own body is still read.
    EXPECT_EQ((*results)[99].error, Error::Status);
    EXPECT_EQ((*results)[99].status, 404);
    EXPECT_EQ((*results)[99].body["error"].asString(), "unknown item");
}

TEST_F(NetTest, FailuresGiveTheErrorResultAndAMessage) {
    // This decodes and parses without trouble. It must be refused only because the top level is an
    // array and not an object.
    std::string hexArray = CryptoUtility::encodeData("[1,2,3]", CryptoUtility::gameKey());
    // About 5000 characters stay well under the codec's size limit, so the nested arrays do reach
    // the JSON parser and must still end as an ordinary BadAnswer.
    std::string deep =
        CryptoUtility::encodeData("{\"a\":" + std::string(5000, '['), CryptoUtility::gameKey());
    // The foreign key has to be 16 characters long. A shorter one would encode to an empty string,
    // and the case would merely repeat the empty body.
    std::string otherKey = CryptoUtility::encodeData("{\"user_id\":\"x\"}", "another key 16by");
    struct Case {
        const char* label;
        int status;  // of the misbehaving server; 0: none at all
        std::string body;
        Error expected;
    };
    // The first five arrive with status 200 and fail on their content. The last is judged by its
    // status, although its body would not decode either.
    const Case cases[] = {
        {"garbage", 200, "<html>hello</html>", Error::BadAnswer},
        {"empty body", 200, "", Error::BadAnswer},
        {"encoded array", 200, hexArray, Error::BadAnswer},
        {"other key", 200, otherKey, Error::BadAnswer},
        {"deep nesting", 200, deep, Error::BadAnswer},
        {"server error", 500, "oops", Error::Status},
    };
    GameData::getInstance()->setUserId("u7");  // no login in the way
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LocalServer bad(c.status, c.body);
        pointAt(bad.baseUrl());
        HttpResult r = ask("item_game.php", Json::Value());
        EXPECT_EQ(r.error, c.expected) << r.errorName();
        // Callers look fields up by name, which JsonCpp allows on null and on objects but not on
        // an array.
        EXPECT_TRUE(r.body.isNull() || r.body.isObject());
        EXPECT_FALSE(r.message().empty());
    }

    // Nothing listens on this port, so the connection is refused at once. Status stays 0 because
    // no HTTP answer ever arrived.
    pointAt("http://127.0.0.1:" + std::to_string(closedPort()) + "/vexa/");
    HttpResult refused = ask("item_game.php", Json::Value());
    EXPECT_EQ(refused.error, Error::Connect);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.message(), "网络无法连接,请重试!");

    // The system completes the connection on behalf of the listening socket, so only the time
    // limit can end this request. That separates Timeout from Connect.
    SilentPort silent;
    pointAt("http://127.0.0.1:" + std::to_string(silent.port()) + "/vexa/");
    // Replaces the five seconds set in SetUp, to keep the wait short.
    HttpUtil::getInstance()->setTimeout(0.3);
    HttpResult late = ask("item_game.php", Json::Value());
    EXPECT_EQ(late.error, Error::Timeout);
    EXPECT_EQ(late.message(), "网络无法连接,请重试!");
}

TEST_F(NetTest, ALoginWithoutAUsableUserIdFailsTheWaitingRequests) {
    struct Case {
        const char* label;
        std::string answer;
    };
    const Case cases[] = {
        {"number", "{\"user_id\":5}"},
        {"empty", "{\"user_id\":\"\"}"},
        {"path", "{\"user_id\":\"../../etc\"}"},
        {"missing", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The answer is properly encoded JSON with status 200, so nothing but the value of user_id
        // can make the login fail.
        LocalServer bad(200, CryptoUtility::encodeData(c.answer, CryptoUtility::gameKey()));
        pointAt(bad.baseUrl());
        HttpResult r = ask("shop_diamond.php", Json::Value());
        EXPECT_EQ(r.error, Error::NoUser);
        // The id must also stay empty for the next case, which would otherwise skip the login.
        EXPECT_TRUE(GameData::getInstance()->getUserId().empty());
        EXPECT_EQ(bad.arrivals(), 1) << "the request itself is never sent";
    }
}

TEST_F(NetTest, TheWaitingIndicatorCoversTheScreenWhileARequestRuns) {
    LocalServer server("");
    pointAt(server.baseUrl());
    GameData::getInstance()->setUserId("u1");
    // Called directly and not over HTTP, this makes u1 known to the server without counting as an
    // arrival. The first arrival below is then the shop request.
    server.game()->handle("login.php", HttpUtil::encodeRequest(Json::Value(Json::objectValue)));
    // Set before the request goes out, so the answer cannot overtake the checks made while it is
    // running.
    server.hold();
    auto calls = std::make_shared<int>(0);
    HttpUtil::getInstance()->httpCommonRequest(
        "shop_diamond.php", Json::Value(), [calls](const HttpResult&) { ++*calls; }, true);
    vx::Scene* scene = vx::Director::instance().getRunningScene();
    ASSERT_TRUE(server.waitForArrivals(1));
    // Frames are stepped by hand because pump would first wait for the network, and the only
    // request there is being held.
    for (int i = 0; i < 10; ++i) vx::Director::instance().step(1.0f / 60);
    EXPECT_EQ(*calls, 0);
    EXPECT_TRUE(HttpLoading::isShowing());
    vx::Node* cover = scene->getChildByName(HttpLoading::kName);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->getLocalZOrder(), HttpLoading::kZOrder);

    server.release();
    ASSERT_TRUE(pump([&] { return *calls == 1; }));
    EXPECT_FALSE(HttpLoading::isShowing());
    EXPECT_FALSE(scene->getChildByName(HttpLoading::kName));

    // A request that fails takes it away as well.
    pointAt("http://127.0.0.1:" + std::to_string(closedPort()) + "/vexa/");
    HttpUtil::getInstance()->httpCommonRequest(
        "shop_diamond.php", Json::Value(), [calls](const HttpResult&) { ++*calls; }, true);
    // No frame has run since the call, so the cover must go up within the call itself.
    EXPECT_TRUE(HttpLoading::isShowing());
    // The counter is shared with the first request, hence 2.
    ASSERT_TRUE(pump([&] { return *calls == 2; }));
    EXPECT_FALSE(HttpLoading::isShowing());
    EXPECT_EQ(HttpLoading::coverCount(), 0);
}

}  // namespace
}  // namespace nt
