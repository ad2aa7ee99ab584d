// The shops on the built asset tree: a headless 540 x 888 screen, fresh
// settings, player data and hearts per test, the desktop host's billing
// sandbox and the game's message pump, with the shops registered.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/math.h"
#include "engine/platform/headless/driver.h"

class ShopBase;
class SmallLevelLayer;
namespace vx {
class Node;
class Scene;
}  // namespace vx

class StoreEnv : public testing::Test {
  protected:
    static constexpr int64_t kNow = 1767139200;  // 2025-12-31 00:00 UTC

    void SetUp() override;
    void TearDown() override;

    // A plain scene with the shop sheets loaded, running.
    vx::Scene* runShopScene();
    // The map scene of chapter 1, once its layer is up (null after 20 s of frames).
    SmallLevelLayer* openMap();
    void tapNode(const vx::Node* node);
    // Saves a screenshot under the build tree; returns its path.
    std::string shot(const std::string& name);
    // What the save file on disk holds (the data is reloaded from it).
    int savedDiamonds();

    vx::HeadlessDriver driver;
    std::string assets;
    std::string dataDir;
};
