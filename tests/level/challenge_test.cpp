// A timed score level lost in the challenge mode reports to the server
// before anything else; without an answer the player goes to the level map.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "level/fail_layer.h"
#include "level_helpers.h"
#include "progress/game_data.h"
#include "screens/map_request.h"
#include "vexa_config.h"

namespace lt {
namespace {

// True when something listens on the game server's local port.
bool serverPortTaken() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return true;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(8090);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool taken = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return taken;
}

class Challenge : public LevelTest {};

TEST_F(Challenge, LostTimedLevelWithoutAnAnswerGoesToTheMap) {
    if (std::string(VEXA_SERVER_URL) != "http://127.0.0.1:8090/vexa/" || serverPortTaken())
        GTEST_SKIP() << "the game server's address is in use";
    GameData::getInstance()->setBirdPosSmallLevel(9);
    ASSERT_TRUE(open(8));
    layer->setIsChallenge(true);
    runIntro();
    map()->setTime(0);
    map()->setCurScore(10);
    ASSERT_TRUE(waitFor([this] { return layer->getIsFailed(); }, 5));
    // The report is on its way: the waiting layer is up and no dialog yet.
    EXPECT_TRUE(layer->getHttpLoading());
    EXPECT_FALSE(static_cast<vx::Node*>(layer->getFailLayer())->isVisible());
    takePendingMapRequest();
    // The answer comes from another thread: wait for it in real time, not in frames.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (layer->getHttpLoading() && std::chrono::steady_clock::now() < giveUp) {
        driver.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(layer->getHttpLoading(), nullptr);
    MapRequest r = takePendingMapRequest();
    EXPECT_EQ(r.chapter, 1);
    EXPECT_EQ(r.nextLevel, 0);
    EXPECT_FALSE(layer->getIsChallengeReported());
    EXPECT_FALSE(static_cast<vx::Node*>(layer->getFailLayer())->isVisible());
}

}  // namespace
}  // namespace lt
