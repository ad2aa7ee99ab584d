/*
 * Checks the bitmap font code in three stages: parsing the text format, laying out text with the
 * parsed metrics, and loading fonts with their page images through the cache. The first two need
 * no textures, so they work on a parsed fixture font or on font text written in the test. The
 * cache tests use real files and the shared font and texture caches, which the fixture empties
 * before and after each test.
 */
#include "engine/runtime/bmfont.h"

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/runtime/texture_cache.h"
#include "io_util.h"
#include "support/paths.h"

namespace {

using vx::BMFontAlign;
using vx::BMFontData;
using vx::Rect;

// A failed parse is reported here but does not stop the caller, which then goes on with the font
// as it is.
BMFontData parsedFixture() {
    std::string text = iot::readAll(vt::fixture("io/fonts/digits.fnt"));
    BMFontData f;
    EXPECT_TRUE(f.parse(text.data(), text.size()));
    return f;
}

TEST(BMFont, ParsesTheTextFormat) {
    BMFontData f = parsedFixture();
    EXPECT_EQ(f.face, "Digits Test");
    EXPECT_EQ(f.size, 16);
    EXPECT_EQ(f.lineHeight, 20);
    EXPECT_EQ(f.base, 16);
    EXPECT_EQ(f.scaleW, 32);
    EXPECT_EQ(f.pageFiles, (std::vector<std::string>{"digits_0.png", "digits_1.png"}));
    EXPECT_EQ(f.glyphs.size(), 6u);
    const vx::BMGlyph* v = f.glyph('V');
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->rect, Rect(0, 16, 10, 12));
    EXPECT_EQ(v->xoffset, -1);
    EXPECT_EQ(v->yoffset, 4);
    EXPECT_EQ(v->xadvance, 11);
    // 0x5206 is the character 分, the fixture's glyph on the second page.
    EXPECT_EQ(f.glyph(0x5206)->page, 1);
    // Kerning belongs to an ordered pair: A before V has an amount, V before A has none and gives
    // 0.
    EXPECT_EQ(f.kerning('A', 'V'), -3);
    EXPECT_EQ(f.kerning('V', 'A'), 0);
    EXPECT_EQ(f.glyph('Z'), nullptr);
}

// The expected top left corner of one glyph's quad, with y growing downwards from the top of the
// text.
struct Placed {
    uint32_t cp;
    float x, y;
};

struct LayoutCase {
    const char* label;
    std::string text;
    BMFontAlign align;
    // 0 means no limit, so lines break at newlines and nowhere else.
    float maxWidth;
    std::vector<Placed> quads;
    // The expected size of the whole text block, not of a single line.
    float width, height;
};

TEST(BMFont, LayoutPlacesGlyphs) {
    const BMFontData f = parsedFixture();
    const auto L = BMFontAlign::Left, C = BMFontAlign::Center, R = BMFontAlign::Right;
    // Some cases traced. In "AV" the pen stands at 11 after A, kerning takes it to 8 and V's
    // xoffset of -1 puts the quad at 7; V's advance of 11 then ends the line at 19. Centred, the
    // line "1" is 9 wide beside "22" with 20, so it shifts by 5.5 and its quad lands at 5.5 + 1 =
    // 6.5. When wrapped to 25, each "12" is 19 wide and right alignment shifts it by 6, so the
    // block's width is the limit and not the longest line.
    const LayoutCase cases[] = {
        // '1' has xoffset 1 and advance 9; the width is the pen's end or the last ink, whichever is further.
        {"two glyphs", "12", L, 0, {{'1', 1, 2}, {'2', 9, 2}}, 19, 20},
        {"kerning pulls V under A", "AV", L, 0, {{'A', 0, 4}, {'V', 7, 4}}, 19, 20},
        {"a space advances without a quad", "1 2", L, 0, {{'1', 1, 2}, {'2', 13, 2}}, 23, 20},
        {"second line one line height down",
         "1\n22",
         L,
         0,
         {{'1', 1, 2}, {'2', 0, 22}, {'2', 10, 22}},
         20,
         40},
        {"centred lines", "1\n22", C, 0, {{'1', 6.5f, 2}, {'2', 0, 22}, {'2', 10, 22}}, 20, 40},
        {"right-aligned lines", "1\n22", R, 0, {{'1', 12, 2}, {'2', 0, 22}, {'2', 10, 22}}, 20, 40},
        {"UTF-8 on a second page", "分1", L, 0, {{0x5206, 0, 0}, {'1', 17, 2}}, 25, 20},
        {"unknown characters and bad bytes are skipped",
         "1\xff?\xe5\x88"
         "2",
         L,
         0,
         {{'1', 1, 2}, {'2', 9, 2}},
         19,
         20},
        {"wrapped at spaces within the width",
         "12 12 12",
         R,
         25,
         {{'1', 7, 2}, {'2', 15, 2}, {'1', 7, 22}, {'2', 15, 22}, {'1', 7, 42}, {'2', 15, 42}},
         25,
         60},
        {"a word wider than the width stays whole",
         "1212",
         L,
         10,
         {{'1', 1, 2}, {'2', 9, 2}, {'1', 20, 2}, {'2', 28, 2}},
         38,
         20},
        {"empty text is one empty line", "", L, 0, {}, 0, 20},
        {"empty lines count", "\n\n", L, 0, {}, 0, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        vx::TextLayout out = vx::layoutText(f, c.text, c.align, c.maxWidth);
        // Has to stop the test on a mismatch, since the loop below indexes both lists with the
        // expected count.
        ASSERT_EQ(out.quads.size(), c.quads.size());
        for (size_t i = 0; i < c.quads.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(out.quads[i].codepoint, c.quads[i].cp);
            EXPECT_FLOAT_EQ(out.quads[i].dest.origin.x, c.quads[i].x);
            EXPECT_FLOAT_EQ(out.quads[i].dest.origin.y, c.quads[i].y);
            // Quads are drawn at the glyph's own size, so the source and destination sizes agree.
            EXPECT_EQ(out.quads[i].dest.size, f.glyph(c.quads[i].cp)->rect.size);
            EXPECT_EQ(out.quads[i].source, f.glyph(c.quads[i].cp)->rect);
        }
        EXPECT_FLOAT_EQ(out.size.width, c.width);
        EXPECT_FLOAT_EQ(out.size.height, c.height);
    }
}

TEST(BMFont, MalformedFilesFail) {
    // The smallest valid start of a font file. Cases that add one bad line to it fail because of
    // that line alone, which the last check of this test confirms.
    const std::string head =
        "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\npage id=0 file=\"p.png\"\n";
    // The numeric cases sit at or beyond a limit: 1114112 is 0x110000, one past the last Unicode
    // code point, and the twenty-digit line height does not fit even in 64 bits. In the page=3
    // case the font has one page, so 0 is the only valid index.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no common line", "page id=0 file=\"p.png\"\nchar id=49 x=0 y=0 width=1 height=1\n"},
        {"no page", "common lineHeight=20 pages=0\n"},
        {"page without a file", "common lineHeight=20 pages=1\npage id=0\n"},
        {"page promised but missing", "common lineHeight=20 pages=2\npage id=0 file=\"p.png\"\n"},
        {"unterminated quote", "common lineHeight=20 pages=1\npage id=0 file=\"p.png\n"},
        {"key without a value", head + "char id=49 x\n"},
        {"id that is not a number", head + "char id=one x=0\n"},
        {"number with trailing junk", head + "char id=49 x=3px\n"},
        {"negative position", head + "char id=49 x=-1 y=0 width=1 height=1\n"},
        {"enormous width", head + "char id=49 x=0 y=0 width=999999 height=1\n"},
        {"code point past Unicode", head + "char id=1114112 x=0\n"},
        {"glyph on a page that does not exist", head + "char id=49 x=0 y=0 width=1 height=1 page=3\n"},
        {"kerning without an amount", head + "kerning first=1 second=2\n"},
        {"line height that overflows",
         "common lineHeight=99999999999999999999 pages=1\npage id=0 file=\"p.png\"\n"},
    };
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label);
        // A new capture for each case, so that a message logged by an earlier case cannot satisfy
        // the check.
        iot::LogCapture log;
        BMFontData f;
        EXPECT_FALSE(f.parse(text.data(), text.size()));
        // A failed parse must not leave glyphs behind that a caller could go on to use.
        EXPECT_TRUE(f.glyphs.empty());
        EXPECT_FALSE(log.lines().empty());
    }
    BMFontData ok;
    EXPECT_TRUE(ok.parse(head.data(), head.size()));  // the shared head alone is a valid, empty font
}

class BMFontCacheTest : public iot::FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        // Both caches outlive a test. A font or page left from an earlier one would be returned
        // without its file being read.
        vx::BMFontCache::instance().removeAll();
        vx::TextureCache::instance().removeAll();
    }
    void TearDown() override {
        vx::BMFontCache::instance().removeAll();
        vx::TextureCache::instance().removeAll();
        // Lets go of objects still waiting in the autorelease pool, so that they do not last into
        // the next test.
        vx::AutoreleasePool::current().drain();
        FilesTest::TearDown();
    }
};

TEST_F(BMFontCacheTest, LoadsPagesBesideTheFontOnce) {
    // Points the asset root at the fixtures instead of the test's own folder. The font is then
    // found by its bare name through the search path.
    vx::Files::instance().setAssetRoot(vt::fixture("io"));
    vx::Files::instance().setSearchPaths({"fonts"});
    auto& cache = vx::BMFontCache::instance();
    const BMFontData* f = cache.font("digits.fnt");
    ASSERT_NE(f, nullptr);
    // The same pointer means that the second request was answered from the cache.
    EXPECT_EQ(cache.font("digits.fnt"), f);
    ASSERT_NE(f->pageTexture(0), nullptr);
    EXPECT_EQ(f->pageTexture(0)->width(), 32);
    EXPECT_EQ(f->pageTexture(1)->width(), 16);
    // The font has two pages, so index 2 is past the end and gives null instead of failing.
    EXPECT_EQ(f->pageTexture(2), nullptr);
    // The page's key is its full path in the font's own folder: page names are resolved beside the
    // font file.
    EXPECT_EQ(f->pageTexture(0)->key(), vt::fixture("io/fonts/digits_0.png"));
    vx::TextLayout out = vx::layoutText(*f, "分1");
    ASSERT_EQ(out.quads.size(), 2u);
    // Each quad carries the texture of its glyph's page, so one line of text can draw from several
    // textures.
    EXPECT_EQ(out.quads[0].page, f->pageTexture(1));
    EXPECT_EQ(out.quads[1].page, f->pageTexture(0));
}

TEST_F(BMFontCacheTest, MissingFontPageOrGlyphOutsideItsPageGiveNull) {
    const std::string page = iot::readAll(vt::fixture("io/fonts/digits_1.png"));  // 16 × 16
    put("f/page.png", page);
    // The glyph ends at 8 + 8 = 16, exactly the edge of the 16 pixel page, and is accepted. In the
    // next font a width of 9 ends at 17, one pixel outside, and the whole font is refused.
    put("f/ok.fnt",
        "common lineHeight=9 pages=1\npage id=0 file=\"page.png\"\nchar id=49 x=8 y=8 width=8 height=8\n");
    put("f/outside.fnt",
        "common lineHeight=9 pages=1\npage id=0 file=\"page.png\"\nchar id=49 x=8 y=8 width=9 height=8\n");
    put("f/nopage.fnt", "common lineHeight=9 pages=1\npage id=0 file=\"gone.png\"\n");
    put("f/broken.fnt", "this is not a font\n");
    auto& cache = vx::BMFontCache::instance();
    iot::LogCapture log;
    EXPECT_NE(cache.font("f/ok.fnt"), nullptr);
    // Four separate causes give the same null: a glyph beyond its page, a missing page image, text
    // that does not parse and a font file that is not there.
    for (const char* name : {"f/outside.fnt", "f/nopage.fnt", "f/broken.fnt", "f/none.fnt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache.font(name), nullptr);
    }
    EXPECT_TRUE(log.contains("gone.png"));
    EXPECT_TRUE(log.contains("outside"));
}

}  // namespace
