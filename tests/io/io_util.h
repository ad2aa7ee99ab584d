// Helpers of the I/O tests: captured log lines, a clean Files state per test,
// and small files written on the fly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/runtime/files.h"

namespace iot {

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& part) const;

private:
    std::vector<std::string> lines_;
    vx::LogSink previous_;
};

// Saves the shared Files state and gives each test an empty asset root and
// writable folder of its own.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes `text` to root_ + rel (folders made as needed).
    void put(const std::string& rel, const std::string& text);

    std::string root_, writable_;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

std::string readAll(const std::string& path);
// Encodes a small patterned picture in the given libpng colour type and bit
// depth (optionally with a tRNS chunk, optionally interlaced) and returns the
// premultiplied RGBA pixels a decoder must produce from it.
std::vector<uint8_t> makePng(int width, int height, int colourType, int bitDepth, bool withTrns,
                             bool interlaced, std::vector<uint32_t>& expected);
// Premultiplied pixel from straight components.
uint32_t premul(uint32_t r, uint32_t g, uint32_t b, uint32_t a);

}  // namespace iot
