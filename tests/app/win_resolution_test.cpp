/*
 * Checks how the frame size selects a screen class, how positions are shifted to suit it, and how
 * the launch step sets up the director, folders and search paths. The chosen class is kept in
 * static fields of WinResolutionUtil, so chooseScreenClass has to run before a position is
 * converted, and every row calls it again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/win_resolution_util.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "support/paths.h"

namespace {

struct ScreenRow {
    const char* name;
    float w, h;
    int winType;
    float pixDis;
    vx::Vec2 fromWin;  // where (400, 512) lands
};

TEST(WinResolution, ScreenClassesAndAuthoringPositions) {
    // pixDis is half of what the screen has beyond 320 x 480 once the other axis fits. For 1080 x
    // 1920 the height becomes 1920 * 320 / 1080 = 568.89, and (568.89 - 480) / 2 = 44.44. For 768
    // x 1024 the width becomes 360, which leaves 20.
    const ScreenRow rows[] = {
        {"9:16", 1080, 1920, 8, 44.444443f, {167.5293f, 284.4818f}},
        {"3:4", 768, 1024, 7, 20.0f, {187.5293f, 240.0375f}},
        {"exactly 2:3", 640, 960, 8, 0.0f, {167.5293f, 240.0375f}},
        {"desktop 540x888", 540, 888, 8, 23.111115f, {167.5293f, 263.1486f}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        WinResolutionUtil::chooseScreenClass(r.w, r.h);
        EXPECT_EQ(WinResolutionUtil::winType, r.winType);
        EXPECT_NEAR(WinResolutionUtil::pixDis, r.pixDis, 1e-4);
        // Both coordinates are divided by 2.133, giving (187.53, 240.04). In the rows of type 8, x
        // then loses 20 and y gains pixDis.
        vx::Vec2 p = WinResolutionUtil::getPositionFromWin({400, 512});
        EXPECT_NEAR(p.x, r.fromWin.x, 1e-3);
        EXPECT_NEAR(p.y, r.fromWin.y, 1e-3);
    }
    // The divisor is the float 2.133, not the double.
    EXPECT_EQ(WinResolutionUtil::getfScaled(2133.0f), 2133.0f / 2.133f);
    EXPECT_EQ(WinResolutionUtil::getPositionScaled({21.33f, 0}).x, 21.33f / 2.133f);
}

TEST(WinResolution, EdgesMoveOnlyAlongTheFreeAxis) {
    const vx::Vec2 p{100, 200};
    // Each hex digit of the mask is one edge. On the wide screen 0x1 lowers x by 20 and 0x10
    // raises it; on the tall one 0x100 raises y and 0x1000 lowers it. Opposite edges together
    // cancel out.
    struct Row {
        float w, h;
        int edges;
        vx::Vec2 out;
    } rows[] = {
        {768, 1024, 0x100, {100, 200}},
        {768, 1024, 0x1000, {100, 200}},
        {768, 1024, 0x1, {80, 200}},
        {768, 1024, 0x10, {120, 200}},
        {768, 1024, 0x11, {100, 200}},
        {1080, 1920, 0x100, {100, 244.44444f}},
        {1080, 1920, 0x1000, {100, 155.55556f}},
        {1080, 1920, 0x1, {100, 200}},
        {1080, 1920, 0x1100, {100, 200}},
    };
    for (const auto& r : rows) {
        WinResolutionUtil::chooseScreenClass(r.w, r.h);
        vx::Vec2 q = WinResolutionUtil::getPositionWithRelative(p, r.edges);
        EXPECT_NEAR(q.x, r.out.x, 1e-3) << r.w << "x" << r.h << " mask " << r.edges;
        EXPECT_NEAR(q.y, r.out.y, 1e-3) << r.w << "x" << r.h << " mask " << r.edges;
    }
}

TEST(WinResolution, LaunchStepSetsGeometryFoldersAndSearchPaths) {
    std::string dir = vt::makeTempDir("winres");
    auto& files = vx::Files::instance();
    files.setWritableDir(dir);
    auto& director = vx::Director::instance();
    // The frame size and the writable folder must be in place before winResolution, which works
    // from both.
    director.setFrameSize({1080, 1920});
    WinResolutionUtil::winResolution();

    EXPECT_EQ(director.getContentScaleFactor(), 2.0f);
    EXPECT_EQ(director.getResolutionPolicy(), vx::ResolutionPolicy::FixedWidth);
    EXPECT_EQ(WinResolutionUtil::typePathStr, "iphone-hd/");
    for (const char* sub :
         {"mapData", "mapData/challenge", "mapData/data1", "mapData/data2", "mapData/data3"}) {
        struct stat st;
        ASSERT_EQ(stat((files.writableDir() + sub).c_str(), &st), 0) << sub;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
    }
    std::vector<std::string> want = {"jsonFile/",          "aniFile/", files.writableDir() + "mapData/",
                                     "iphone-hd/",         "mapData/", "iphone-hd/fonts/",
                                     "iphone-hd/loading/", "sounds/"};
    // The order counts too: the writable mapData folder stands ahead of the plain mapData/ entry.
    EXPECT_EQ(files.searchPaths(), want);

    director.setFrameSize({768, 1024});
    WinResolutionUtil::winResolution();
    EXPECT_EQ(director.getResolutionPolicy(), vx::ResolutionPolicy::FixedHeight);
}

TEST(WinResolution, CreateDirectory) {
    std::string dir = vt::makeTempDir("mkdir");
    mode_t before = umask(0);  // even a process with no mask makes no world-writable folder
    EXPECT_TRUE(WinResolutionUtil::createDirectory(dir + "/a"));
    EXPECT_TRUE(WinResolutionUtil::createDirectory(dir + "/a"));  // already there
    // Only the last folder of a path is created; a missing parent is a failure.
    EXPECT_FALSE(WinResolutionUtil::createDirectory(dir + "/missing/b"));
    struct stat st;
    ASSERT_EQ(stat((dir + "/a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // umask can only be read by setting it, so this one call restores the old mask and returns the
    // one createDirectory left behind.
    mode_t now = umask(before);
    EXPECT_EQ(now, 0u) << "the mask is left as it was";
}

}  // namespace
