/*
 * Tests how sprite sheets are parsed and how their frames are cached, looked up by name and
 * removed. The fixture points the shared Files object at the test data and empties the frame and
 * texture caches around each test, since both outlive a single test. Some tests load sheets by
 * path, which also loads the texture; others pass altered text and a blank texture straight to
 * addSheetData. The last test calls the parser alone, without files or caches.
 */
#include "engine/runtime/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/runtime/sprite_sheet.h"
#include "engine/runtime/texture_cache.h"
#include "io_util.h"
#include "support/paths.h"

namespace {

using vx::Rect;
using vx::Size;
using vx::SpriteFrame;
using vx::SpriteFrameCache;
using vx::Vec2;

class SpriteFrameCacheTest : public iot::FilesTest {
  protected:
    void SetUp() override {
        // Has to run first: it saves the asset root and search paths that the next lines replace.
        FilesTest::SetUp();
        vx::Files::instance().setAssetRoot(vt::fixture("io"));
        vx::Files::instance().setSearchPaths({"fonts"});  // the sheets' folder is not a search path
        SpriteFrameCache::instance().removeAll();
        vx::TextureCache::instance().removeAll();
    }
    void TearDown() override {
        SpriteFrameCache::instance().removeAll();
        vx::TextureCache::instance().removeAll();
        // Emptying the caches drops their own references; draining the pool then lets go of
        // objects still waiting there, so none is carried into the next test.
        vx::AutoreleasePool::current().drain();
        FilesTest::TearDown();
    }
    std::string goodSheet() { return iot::readAll(vt::fixture("io/sheets/birds.plist")); }
};

TEST_F(SpriteFrameCacheTest, FormatTwoSheetWithItsTextureBesideIt) {
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet("sheets/birds.plist"));
    SpriteFrame* red = cache.frame("red.png");
    SpriteFrame* blue = cache.frame("blue.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->rect(), Rect(0, 0, 16, 16));
    EXPECT_FALSE(red->rotated());
    EXPECT_EQ(red->name(), "red.png");
    // Stored turned: the rectangle keeps the upright picture's width and height.
    EXPECT_EQ(blue->rect(), Rect(16, 0, 8, 16));
    // In the texture the turned frame covers 16 by 8 pixels, x 16 to 31 and y 0 to 7, although its
    // rectangle says 8 by 16. Pixel (31, 7), checked below, is the far corner of that area and
    // would lie outside an upright reading.
    EXPECT_TRUE(blue->rotated());
    EXPECT_EQ(blue->offset(), Vec2(1, -1));
    EXPECT_EQ(blue->originalSize(), Size(10, 18));

    vx::Texture* tex = red->texture();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex, blue->texture());
    EXPECT_EQ(tex->width(), 64);
    // The sheets folder is not on the search path, so this key shows that the texture was found
    // relative to the sheet.
    EXPECT_EQ(tex->key(), vt::fixture("io/sheets/birds.png"));
    // Red sits in the lowest byte and alpha in the highest, the same layout iot::premul builds.
    EXPECT_EQ(tex->pixel(5, 5), 0xFF0000FFu);   // red
    EXPECT_EQ(tex->pixel(31, 7), 0xFFFF0000u);  // blue, inside the turned frame
    EXPECT_EQ(tex->pixel(33, 1), 0x80008000u);  // half-transparent green, premultiplied
}

TEST_F(SpriteFrameCacheTest, FormatThreeWithAliases) {
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet("sheets/birds3.plist"));
    SpriteFrame* green = cache.frame("green.png");
    ASSERT_NE(green, nullptr);
    // An alias gives the same object under a second name, not a copy; removeUnused depends on this
    // further down.
    EXPECT_EQ(cache.frame("leaf.png"), green);
    EXPECT_EQ(green->rect(), Rect(32, 0, 8, 8));
    EXPECT_EQ(green->offset(), Vec2(-0.5f, 2));
    EXPECT_EQ(green->originalSize(), Size(9, 12));
    SpriteFrame* blue = cache.frame("blue3.png");
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(blue->rotated());
    EXPECT_EQ(blue->rect(), Rect(16, 0, 8, 16));
}

TEST_F(SpriteFrameCacheTest, MissingFramesSheetsAndTextures) {
    auto& cache = SpriteFrameCache::instance();
    iot::LogCapture log;
    EXPECT_EQ(cache.frame("nobody.png"), nullptr);
    EXPECT_TRUE(log.contains("nobody.png"));
    EXPECT_FALSE(cache.addSheet("sheets/none.plist"));
    // A list whose texture is nowhere.
    vx::Files::instance().setAssetRoot(root_);
    std::string sheet = goodSheet();
    // The sheet names its texture in two places. After the first replacement the same search finds
    // the second one; 26 is the length of the text being replaced. Should the sheet lose one of
    // them, find returns npos and replace throws.
    sheet.replace(sheet.find("<string>birds.png</string>"), 26, "<string>gone.png</string>");
    sheet.replace(sheet.find("<string>birds.png</string>"), 26, "<string>gone.png</string>");
    put("lonely.plist", sheet);
    EXPECT_FALSE(cache.addSheet("lonely.plist"));
    EXPECT_TRUE(log.contains("gone.png"));
    // A sheet whose texture cannot be loaded must leave none of its frames behind.
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemoveSheetAndRemoveUnused) {
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet("sheets/birds.plist"));
    ASSERT_TRUE(cache.addSheet("sheets/birds.plist"));  // a second add is a no-op
    ASSERT_TRUE(cache.addSheet("sheets/birds3.plist"));
    // The size counts names, not frames: two from the first sheet and three from the second, where
    // leaf.png and green.png share one frame.
    EXPECT_EQ(cache.size(), 5u);
    vx::Texture* tex = cache.frame("red.png")->texture();
    // Added by hand, so it belongs to no sheet and must survive removeSheet, although it uses that
    // sheet's texture.
    cache.addFrame("whole", SpriteFrame::createWithTexture(tex));

    cache.removeSheet("sheets/birds.plist");
    EXPECT_FALSE(cache.hasFrame("red.png"));
    EXPECT_FALSE(cache.hasFrame("blue.png"));
    EXPECT_TRUE(cache.hasFrame("green.png"));
    EXPECT_TRUE(cache.hasFrame("whole"));

    vx::RefPtr<SpriteFrame> heldAlias = cache.frame("leaf.png");
    // A frame still waiting in the pool has a reference there and would look used, so the pool is
    // drained before removeUnused.
    vx::AutoreleasePool::current().drain();
    cache.removeUnused();
    // The held frame stays under both of its names; the rest go.
    EXPECT_EQ(cache.frame("green.png"), heldAlias.get());
    EXPECT_TRUE(cache.hasFrame("leaf.png"));
    EXPECT_FALSE(cache.hasFrame("blue3.png"));
    EXPECT_FALSE(cache.hasFrame("whole"));
    EXPECT_EQ(cache.size(), 2u);

    // A sheet that lost all its frames is read again when asked for.
    ASSERT_TRUE(cache.addSheet("sheets/birds.plist"));
    EXPECT_TRUE(cache.hasFrame("red.png"));
}

TEST_F(SpriteFrameCacheTest, BrokenListsFailWithoutAddingFrames) {
    const std::string good = goodSheet();
    // Returns a copy of the good sheet with the first match replaced. A text that is not found
    // fails the test, because the unchanged sheet would load and the case would test nothing.
    auto swap = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // Most cases change one spot of a valid sheet, so a refusal can be traced to that spot. The
    // edge cases count on a 64 by 32 texture: 50 + 16 = 66 is too wide. The turned frame at x 50
    // is 8 wide on paper and would end at 58, so just a check with swapped sides catches it; at y
    // 26 it ends at 26 + 8 = 34, below the bottom.
    struct Case {
        const char* label;
        std::string text;
    } cases[] = {
        {"not XML", "<<<>>>"},
        {"empty", ""},
        {"no plist", "<dict><key>frames</key><dict/></dict>"},
        {"no frames", swap("<key>frames</key>", "<key>pictures</key>")},
        {"frames not a dict", "<plist><dict><key>frames</key><array/></dict></plist>"},
        {"frame not a dict", swap("<key>red.png</key>\n        <dict>", "<key>red.png</key><string/><dict>")},
        {"rect of three numbers", swap("{{0,0},{16,16}}", "{{0,0},{16}}")},
        {"rect of words", swap("{{0,0},{16,16}}", "{{a,b},{c,d}}")},
        {"rect with five numbers", swap("{{0,0},{16,16}}", "{{0,0},{16,16,1}}")},
        {"negative size", swap("{{0,0},{16,16}}", "{{0,0},{-16,16}}")},
        {"not a number", swap("{{0,0},{16,16}}", "{{nan,0},{16,16}}")},
        {"huge number", swap("{{0,0},{16,16}}", "{{0,0},{1e30,16}}")},
        {"rotated as text", swap("<false/>", "<string>no</string>")},
        {"unknown format", swap("<integer>2</integer>", "<integer>7</integer>")},
        {"format not a number", swap("<integer>2</integer>", "<integer>two</integer>")},
        {"frame past the right edge", swap("{{0,0},{16,16}}", "{{50,0},{16,16}}")},
        {"turned frame past the right edge", swap("{{16,0},{8,16}}", "{{50,0},{8,16}}")},
        {"turned frame past the bottom", swap("{{16,0},{8,16}}", "{{16,26},{8,16}}")},
        {"frame left of the texture", swap("{{0,0},{16,16}}", "{{-1,0},{16,16}}")},
    };
    auto& cache = SpriteFrameCache::instance();
    // Blank pixels will do, as the cases depend on the texture's size alone.
    vx::RefPtr<vx::Texture> tex = vx::Texture::create(64, 32, std::vector<uint32_t>(64 * 32, 0));
    ASSERT_TRUE(cache.addSheetData("good", good.data(), good.size(), tex.get()));  // the base case is sound
    // Clears the frames of the good sheet, or the size checks below would not start from 0.
    cache.removeAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        iot::LogCapture log;
        EXPECT_FALSE(cache.addSheetData("bad", c.text.data(), c.text.size(), tex.get()));
        // One bad frame rejects the whole list, including the frames that are valid by themselves.
        EXPECT_EQ(cache.size(), 0u);
        // A name that stayed registered after a failure could turn a later add into a no-op.
        EXPECT_FALSE(cache.hasSheet("bad"));
        EXPECT_FALSE(log.lines().empty());
    }
    EXPECT_FALSE(cache.addSheetData("no texture", good.data(), good.size(), nullptr));
}

TEST_F(SpriteFrameCacheTest, EveryTruncatedListFails) {
    const std::string good = goodSheet();
    const size_t end = good.rfind("</plist>");
    vx::RefPtr<vx::Texture> tex = vx::Texture::create(64, 32, std::vector<uint32_t>(64 * 32, 0));
    iot::LogCapture log;
    // Stops before the closing plist tag, so even a prefix holding all the frame data has to be
    // refused. Steps of 7 keep the number of parses down while still cutting at varied places
    // within tags and values.
    for (size_t n = 0; n < end; n += 7) {
        EXPECT_FALSE(SpriteFrameCache::instance().addSheetData("cut", good.data(), n, tex.get()))
            << n << " bytes";
    }
    EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);
}

TEST(SpriteSheet, FormatZeroAndMissingOptionalKeys) {
    const std::string text = R"(<plist><dict>
        <key>frames</key><dict>
          <key>old.png</key><dict>
            <key>x</key><integer>4</integer><key>y</key><integer>2</integer>
            <key>width</key><integer>10</integer><key>height</key><integer>6</integer>
            <key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>
            <key>originalWidth</key><integer>12</integer><key>originalHeight</key><integer>-8</integer>
          </dict>
        </dict>
        <key>metadata</key><dict><key>format</key><integer>0</integer></dict>
      </dict></plist>)";
    vx::SpriteSheet sheet;
    ASSERT_TRUE(vx::parseSpriteSheet(text.data(), text.size(), sheet));
    ASSERT_EQ(sheet.frames.size(), 1u);
    // Refers into sheet.frames, so it must not be used after the second parse below refills the
    // sheet.
    const auto& f = sheet.frames[0];
    EXPECT_EQ(f.rect, Rect(4, 2, 10, 6));
    EXPECT_EQ(f.offset, Vec2(0.5f, -1));
    EXPECT_EQ(f.originalSize, Size(12, 8));  // some packers write the height negative
    EXPECT_EQ(sheet.textureFile, "");

    // Format 2 with only "frame": no offset, upright, untrimmed.
    const std::string bare = R"(<plist><dict><key>frames</key><dict>
        <key>b.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>
      </dict><key>metadata</key><dict><key>format</key><integer>2</integer>
      <key>textureFileName</key><string>t.png</string></dict></dict></plist>)";
    ASSERT_TRUE(vx::parseSpriteSheet(bare.data(), bare.size(), sheet));
    // The same sheet object is parsed into twice; a count of 1 shows that the earlier frame was
    // replaced and not added to.
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_FALSE(sheet.frames[0].rotated);
    // Without a size of its own the frame counts as untrimmed and takes the 3 by 4 of its
    // rectangle.
    EXPECT_EQ(sheet.frames[0].originalSize, Size(3, 4));
    EXPECT_EQ(sheet.textureFile, "t.png");
}

}  // namespace
