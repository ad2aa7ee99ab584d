// The built asset tree on a headless 540 x 888 screen, fresh settings, player
// data, host table and recording audio per test, and a stand-in level map that
// writes down the request it was opened with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/math.h"
#include "engine/platform/headless/driver.h"
#include "engine/runtime/audio.h"
#include "screens/map_request.h"

class MainScene;
class MainLayer;

class MenusEnv : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the registered main menu and lets one frame pass.
    MainLayer* openMainMenu();
    MainScene* mainScene() const;
    vx::RecordingAudioBackend& audio() const { return *vx::AudioEngine::instance().recorder(); }
    int countAudio(vx::AudioEvent::Kind kind, const std::string& name = "") const;
    // Where a node's anchor is on screen.
    static vx::Vec2 at(const vx::Node* node) { return vx::HeadlessDriver::worldPosition(node); }

    vx::HeadlessDriver driver;
    int mapScenes = 0;  // level maps created
    MapRequest mapRequest;
    std::string assets;
};
