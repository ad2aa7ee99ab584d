// The built asset tree on a headless 540 x 888 screen (a tall screen, so the
// edge offsets count), fresh settings, player data, hearts, host table and
// recording audio per test, with stand-ins for the main menu and the level.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/math.h"
#include "engine/platform/headless/driver.h"
#include "engine/runtime/audio.h"
#include "screens/level_request.h"

class SmallLevelLayer;
class EnterGameLayer;
namespace vx {
class Node;
}

class MapEnv : public testing::Test {
  protected:
    static constexpr int64_t kNow = 1767139200;  // 2025-12-31 00:00 UTC

    void SetUp() override;
    void TearDown() override;

    // Runs the map scene and waits (at most 20 s of frames) for its layer.
    SmallLevelLayer* openMap(int chapter, bool isNeedMove = false, int nextLevel = 0, bool bossLock = false);
    // Frames (textures loading) until the running map scene has its layer.
    SmallLevelLayer* waitForMap();
    // The pre-level dialog shown over the map, if any.
    EnterGameLayer* dialog() const;
    // Unlocks levels 1..n with the given stars on each and puts the bird on n.
    void progressTo(int n, int stars = 1);
    void tapNode(const vx::Node* node);
    static vx::Vec2 at(const vx::Node* node) { return vx::HeadlessDriver::worldPosition(node); }
    vx::RecordingAudioBackend& audio() const { return *vx::AudioEngine::instance().recorder(); }
    // Game time of the first effect of that name, or -1.
    double effectTime(const std::string& name) const;
    // Writes a plain level file, encoded as the game packs them, where the writable folder wins.
    void writeLevel(int chapter, int level, const std::string& json);
    // Saves a screenshot under the build tree; returns its path.
    std::string shot(const std::string& name);

    vx::HeadlessDriver driver;
    std::string assets;
    std::string dataDir;
    int levelScenes = 0;
    int mainMenus = 0;
    LevelRequest levelRequest;
};
