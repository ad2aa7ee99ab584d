// The built sprite sheets: each list parses, points at its page, and every frame
// lies inside that page, overlaps no other frame and has something drawn in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "art_files.h"
#include "level/game_scene.h"
#include "screens/small_level_scene.h"

using namespace art_test;

namespace {

// Takes every property list, leaves out those without frames, and holds the others against their
// page picture: declared size, bounds, overlap and visible content.
TEST(ArtSheets, EveryListParsesAndEveryFrameLiesInsideItsPage) {
    std::vector<std::string> plists = filesWith(".plist");
    ASSERT_GE(plists.size(), 40u) << "no built asset tree under " << assetRoot()
                                  << " (build the `assets` target)";
    int sheets = 0;
    for (const std::string& rel : plists) {
        SCOPED_TRACE(rel);
        Atlas a;
        std::string err;
        ASSERT_TRUE(readAtlas(assetRoot() + "/" + rel, a, err)) << err;
        if (!a.hasFrames) continue;
        ++sheets;
        EXPECT_EQ(a.format, 2);
        ASSERT_FALSE(a.frames.empty());
        Picture page;
        // The texture name is relative to the folder of its list, so the page is looked up there
        // and not under the root.
        std::string pagePath = (std::filesystem::path(assetRoot()) / rel).parent_path() / a.texture;
        ASSERT_TRUE(readPng(pagePath, page)) << "page " << a.texture << " missing";
        EXPECT_EQ(page.w, a.pageW);
        EXPECT_EQ(page.h, a.pageH);
        EXPECT_LE(std::max(page.w, page.h), 2048) << "a page larger than phones' textures";
        // The rectangles accepted so far on this page, against which each new frame is compared.
        std::vector<AtlasFrame> placed;
        for (const std::string& name : a.order) {
            const AtlasFrame& f = a.frames[name];
            // A rotated frame lies on its side, so a 30 x 50 frame covers 50 x 30 pixels of the
            // page.
            int w = f.rotated ? f.h : f.w, h = f.rotated ? f.w : f.h;  // as stored on the page
            // This has to stop the test, because the pixel loop below reads the page without
            // checking bounds.
            ASSERT_TRUE(f.x >= 0 && f.y >= 0 && f.x + w <= page.w && f.y + h <= page.h)
                << name << " leaves its page";
            // The width must equal that of the untrimmed source, so no columns may have been cut
            // from the sides. Height is not compared.
            EXPECT_EQ(f.sourceW, f.w) << name;
            // Two rectangles overlap only if they do so on both axes. The comparisons are strict,
            // so frames may touch: one at x 0 with width 10 and one at x 10 pass, as 10 < 10 is
            // false.
            for (const AtlasFrame& o : placed)
                ASSERT_FALSE(f.x < o.x + o.w && o.x < f.x + w && f.y < o.y + o.h && o.y < f.y + h)
                    << name << " overlaps";
            // Stored with the sides already swapped, so later comparisons need not know about
            // rotation.
            placed.push_back({f.x, f.y, w, h});
            // One pixel above half opacity is enough; the aim is to catch frames that were packed
            // but never drawn.
            int opaque = 0;
            for (int y = f.y; y < f.y + h; ++y)
                for (int x = f.x; x < f.x + w; ++x) opaque += page.alpha(x, y) > 128;
            EXPECT_GT(opaque, 0) << name << " is blank";
        }
    }
    EXPECT_GE(sheets, 40);
}

// The frame list the animation documents are written against must match the build.
TEST(ArtSheets, FrameListMatchesTheBuiltSheets) {
    // This list comes from the source tree, while the sheets it names are read from the build.
    std::ifstream in(std::string(VEXA_SOURCE_DIR) + "/assets/frames-extra.txt");
    ASSERT_TRUE(in.good());
    // Sheets already read, by path. The subscript creates the entry that readAtlas then fills in
    // place, so a sheet named on many lines is parsed once.
    std::map<std::string, Atlas> atlases;
    std::string line;
    int listed = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Each line holds a frame name, a tab and the path of its sheet relative to the asset
        // root. Empty lines and those starting with # are skipped.
        size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        std::string frame = line.substr(0, tab), sheet = line.substr(tab + 1);
        if (!atlases.count(sheet)) {
            std::string err;
            ASSERT_TRUE(readAtlas(assetRoot() + "/" + sheet, atlases[sheet], err)) << sheet << ": " << err;
        }
        EXPECT_TRUE(atlases[sheet].frames.count(frame)) << frame << " is not in " << sheet;
        ++listed;
    }
    // Guards against a list that was cut short, which would otherwise match with ease.
    EXPECT_GT(listed, 400);
}

// Both texture lists of the loading screen, and the textures it drops afterwards,
// must exist under the folders the game searches.
TEST(ArtSheets, LoadingScreenTexturesAllExist) {
    // Some names carry a subfolder, as level1/level1.png does. Each is appended to every search
    // folder in turn, and one hit is enough.
    const char* names[] = {"specialEffect.png",
                           "getItem.png",
                           "egypt.png",
                           "super.png",
                           "guardAni.png",
                           "light.png",
                           "Bird.png",
                           "BirdAni.png",
                           "addSteps.png",
                           "buyDiamondItem.png",
                           "boss.png",
                           "bottom.png",
                           "cannon.png",
                           "topUI.png",
                           "tiles.png",
                           "time.png",
                           "Failure.png",
                           "fail.png",
                           "Success.png",
                           "win.png",
                           "shop.png",
                           "coinItemGrass.png",
                           "coinItemScore.png",
                           "gold.png",
                           "lessFive.png",
                           "playLevel.png",
                           "shell.png",
                           "guide.png",
                           "level1/A_background_layer1.png",
                           "level1/level1.png",
                           "level2/B_background_layer1.png",
                           "level2/level2.png",
                           "level3/C_background_layer1.png",
                           "level3/level3.png",
                           "shop_new.png",
                           "beiban1.png",
                           "beiban2.png",
                           "beiban3.png",
                           "level1/smallBg.png",
                           "level2/smallBg2.png",
                           "level3/smallBg3.png",
                           "mapImage.png",
                           "levelAni.png",
                           "coin.png",
                           "tip.png",
                           "noHearts.png",
                           "Acer_gift.png",
                           "gift.png",
                           "Luxury_gift.png",
                           "Novice_gift.png",
                           "enter.png",
                           "cloud1.png",
                           "cloud2.png",
                           "cloud3.png",
                           "cloud4.png",
                           "challenge.png",
                           "challengeHelp.png",
                           "challengeIncrementFive1.png",
                           "challengeIncrementFive2.png",
                           "propItem.png",
                           "Loading_0.png",
                           "Loading_A.png",
                           "Loading_D.png",
                           "Loading_G.png",
                           "Loading_I.png",
                           "Loading_L.png",
                           "Loading_N.png",
                           "Loading_O.png",
                           "Loading.png",
                           "LoadingProgress_1.png",
                           "LoadingProgress_2.png",
                           "LoadingProgress_3.png",
                           "MonsterA.png",
                           "MonsterB.png",
                           "MonsterC.png"};
    // The folders the level and the map put on the search path, plus the fixed ones.
    std::vector<std::string> folders = {"", "loading/", "fonts/"};
    // All three chapters add their folders. Repeated entries do no harm, since the only question
    // is whether a file exists somewhere.
    for (int chapter = 1; chapter <= 3; ++chapter)
        for (const std::string& f : GameScene::searchFolders(chapter)) folders.push_back(f);
    for (const std::string& f : SmallLevelScene::searchFolders()) folders.push_back(f);
    // Folders may come with or without a final slash, and the path is built by plain joining. The
    // empty entry means the root itself and must stay empty.
    for (std::string& f : folders)
        if (!f.empty() && f.back() != '/') f += '/';
    for (const char* n : names) {
        bool found = false;
        // Once found is true the || skips the file check, so the disk is not asked again for that
        // name.
        for (const std::string& f : folders) found = found || std::filesystem::exists(assetRoot() + "/" + f + n);
        EXPECT_TRUE(found) << n;
    }
}

// Level places: thirty per chapter, on the picture, never so close that two
// level buttons (about 80 x 90 map units) would overlap.
TEST(ArtSheets, MapPlacesFitThePicturesAndKeepApart) {
    // Each line gives chapter, level, x and y, separated by white space. A line that does not
    // yield all four ends the test.
    std::ifstream in(std::string(VEXA_SOURCE_DIR) + "/assets/map-positions.txt");
    ASSERT_TRUE(in.good());
    std::map<int, std::vector<std::pair<float, float>>> places;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        int ch = 0, level = 0;
        float x = 0, y = 0;
        ASSERT_TRUE(bool(ss >> ch >> level >> x >> y)) << line;
        // Levels count on through the chapters, and integer division finds the chapter: level 30
        // gives 29 / 30 + 1 = 1, level 31 gives 30 / 30 + 1 = 2.
        EXPECT_EQ((level - 1) / 30 + 1, ch) << line;
        // The number of places already read for the chapter gives the next level due. With four
        // read in chapter 2 that is 30 + 4 + 1 = 35. It has to be worked out before the new place
        // is added.
        EXPECT_EQ(level, (ch - 1) * 30 + int(places[ch].size()) + 1) << "levels out of order: " << line;
        places[ch].push_back({x, y});
    }
    ASSERT_EQ(places.size(), 3u);
    Picture top;
    // Only the height of this picture is used, and the limit drawn from it applies to all three
    // chapters.
    ASSERT_TRUE(readPng(assetRoot() + "/level1/smallBg.png", top));
    // A picture 960 pixels high, for example, would give 3 * 960 * 2.133 / 2, or about 3071 units.
    float heightUnits = 3 * top.h * 2.133f / 2;  // three stacked pictures, in map units
    for (auto& [ch, pts] : places) {
        EXPECT_EQ(pts.size(), 30u) << "chapter " << ch;
        for (size_t i = 0; i < pts.size(); ++i) {
            // Forty is half the width of a button, so one centred on its place stays clear of the
            // lower limits. At the top of the range 60 units are kept free.
            EXPECT_TRUE(pts[i].first > 40 && pts[i].first < 728 && pts[i].second > 40 &&
                        pts[i].second < heightUnits - 60)
                << "chapter " << ch << " level " << i + 1;
            // Starting from earlier places only, each pair is compared once. Chapters are not
            // compared with each other, as each has its own map.
            for (size_t j = 0; j < i; ++j) {
                // Being far enough apart on one axis is sufficient: (100, 200) and (150, 290) are
                // only 50 apart in x, but 90 in y, and pass.
                bool apart = std::abs(pts[i].first - pts[j].first) >= 80 ||
                             std::abs(pts[i].second - pts[j].second) >= 90;
                EXPECT_TRUE(apart) << "chapter " << ch << ": levels " << j + 1 << " and " << i + 1
                                   << " overlap";
            }
        }
    }
}

}  // namespace
