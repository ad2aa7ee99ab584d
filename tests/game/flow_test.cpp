// The game played as a player starts it: the main menu, Play, the level map,
// level 1's pre-level dialog, Start, and the level with its birds on the board.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_app.h"
#include "app/win_resolution_util.h"
#include "board/game_map.h"
#include "board/game_node.h"
#include "engine/base/log.h"
#include "engine/platform/headless/driver.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "engine/scene/sprite.h"
#include "host/desktop_host.h"
#include "level/game_layer.h"
#include "progress/progress_hooks.h"
#include "screens/level_screens.h"
#include "screens/map_screens.h"
#include "screens/menu_screens.h"
#include "store/store_screens.h"
#include "support/paths.h"

namespace {

// One pass through the real screens, driven by taps at fixed layout positions. The waits between
// them give each screen time to open, so a moved button or a longer transition shows up here as a
// missing level.
TEST(GameFlow, MenuToMapToDialogToALevelWithItsBirds) {
    std::string assets = std::string(VEXA_BINARY_DIR) + "/assets";
    // The skip comes before any of the global state below is changed, so there is nothing to undo.
    if (!std::filesystem::is_directory(assets + "/iphone-hd")) GTEST_SKIP() << "no built asset tree";
    vx::Files::instance().setAssetRoot(assets);
    vx::Files::instance().setWritableDir(vt::makeTempDir("flow"));
    // Reloaded after the switch to a new writable directory, so that settings held from an earlier
    // test are not carried into this one.
    vx::Settings::instance().reload();
    vx::Director::instance().setFrameSize({540, 888});

    // Gathers the log lines that report something not found or not loaded during the whole run;
    // the test fails at the end if there are any.
    std::vector<std::string> missing;
    vx::LogSink old = vx::setLogSink([&](const std::string& line) {
        if (line.find("not found") != std::string::npos || line.find("not loaded") != std::string::npos)
            missing.push_back(line);
    });
    installProgressHooks();
    DesktopHost::install();
    registerMenuScreens();
    registerMapScreens();
    registerLevelScreens();
    registerShops();
    {
        // The inner block destroys the driver and then the app before the host is uninstalled and
        // the Director is reset.
        GameApp app;
        app.setHasView(true);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        vx::HeadlessDriver driver;
        auto tap = [&](float x, float y) { driver.tap(WinResolutionUtil::getPositionFromWin({x, y})); };
        driver.seconds(1);
        tap(384, 250);  // Play
        driver.seconds(4);
        // Play must lead to the map and not into a level, so the level found later can only come
        // from the taps that follow.
        EXPECT_EQ(GameLayer::getInstance(), nullptr);
        tap(188, 277);  // level 1 on the chapter 1 map
        driver.seconds(2);
        tap(388, 231);  // Start
        driver.seconds(8);

        GameLayer* level = GameLayer::getInstance();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getSmallLevel(), 1);
        int birdsShown = 0;
        for (const auto& node : level->getMap()->getNodeArray()) {
            if (!node->isBird()) continue;
            // Each bird's body shows a picture of its own.
            vx::Node* body = node->getBody();
            bool drawn = false;
            // A depth-first walk with its own stack through the body and its descendants, ending
            // at the first sprite that has a frame. A bird with no body leaves the stack empty and
            // counts as not drawn.
            std::vector<vx::Node*> todo;
            if (body) todo.push_back(body);
            while (!todo.empty() && !drawn) {
                vx::Node* n = todo.back();
                todo.pop_back();
                if (auto* s = dynamic_cast<vx::Sprite*>(n); s && s->getSpriteFrame()) drawn = true;
                for (vx::Node* c : n->getChildren()) todo.push_back(c);
            }
            birdsShown += drawn;
        }
        // 7 × 7 gives 49 cells; asking for 40 leaves room for cells that hold no bird.
        EXPECT_GE(birdsShown, 40) << "the 7 × 7 board shows its birds";
    }
    vx::setLogSink(old);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(missing.empty()) << missing.front();
    DesktopHost::uninstall();
    vx::Director::instance().reset();
    vx::TextureCache::instance().shutdown();
}

}  // namespace
