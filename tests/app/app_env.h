// Fresh writable folder, settings, player data and host table for each test.
#pragma once

#include <gtest/gtest.h>

#include "app/app_hooks.h"
#include "app/game_util.h"
#include "app/global_schedule.h"
#include "app/host_bridge.h"
#include "engine/base/clock.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/main_queue.h"
#include "engine/runtime/settings.h"
#include "host/desktop_host.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "progress/progress_hooks.h"
#include "support/paths.h"

// Test base that puts process-wide singletons back to a known state before and after a test, since
// they would otherwise carry over to the next one.
class AppEnv : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = vt::makeTempDir("app");
        vx::Files::instance().setWritableDir(dir_);
        // Reloaded after the folder changes, so the previous test's settings are dropped.
        vx::Settings::instance().reload();
        vx::Clock::set(1700000000);
        vx::Director::instance().reset();
        HostBridge::clear();
        AppHooks::instance() = AppHooks();
        installProgressHooks();
        // Destroyed so that the next use builds them anew against the new folder.
        HeartSystemUtil::destroyInstance();
        GameData::destroyInstance();
    }
    void TearDown() override {
        DesktopHost::uninstall();
        DesktopHost::setLeaveHandler(nullptr);
        GameUtil::globalSchedule = nullptr;
        // Hooks may capture a test's local variables by reference, so they must not outlive it.
        AppHooks::instance() = AppHooks();
        HeartSystemUtil::destroyInstance();
        GameData::destroyInstance();
        vx::Director::instance().reset();
        vx::Clock::clear();
    }
    // Advances the director by n steps of a sixtieth of a second: 60 gives about one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) vx::Director::instance().step(1.0f / 60);
    }

    std::string dir_;
};
