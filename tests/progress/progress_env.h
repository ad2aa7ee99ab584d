// A fresh writable folder, settings store, clock and player-data singletons per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "support/paths.h"

class ProgressEnv : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = vt::makeTempDir("progress");
        vx::Files::instance().setWritableDir(dir_);
        vx::Settings::instance().reload();
        vx::Clock::set(1700000000);
        HeartSystemUtil::destroyInstance();
        GameData::destroyInstance();
    }
    void TearDown() override {
        HeartSystemUtil::destroyInstance();
        GameData::destroyInstance();
        vx::Clock::clear();
    }
    std::string dataPath() const { return vx::Files::instance().writableDir() + "Data"; }
    std::vector<uint8_t> readData() const {
        std::vector<uint8_t> b;
        vx::Files::readFile(dataPath(), b);
        return b;
    }
    void writeData(const std::vector<uint8_t>& b) const {
        ASSERT_TRUE(vx::Files::writeAtomic(dataPath(), b.data(), b.size()));
    }

    std::string dir_;
};

// The save format made here with OpenSSL and zlib directly, apart from the game's own code.
std::vector<uint8_t> referenceEncrypt(const std::string& json, const std::string& key);
// Deciphers and inflates a save; false if the padding or zlib is wrong.
bool referenceDecrypt(const std::vector<uint8_t>& file, const std::string& key, std::string& json);
