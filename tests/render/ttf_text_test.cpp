// TrueType text: the system font shows the game's Chinese texts as glyphs,
// lines wrap and align, and bad input gives text-shaped results, not crashes.
#include "engine/render/ttf_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "engine/base/log.h"
#include "engine/render/rasterizer.h"
#include "render_support.h"

namespace {

const char* kNoNetwork = "网络无法连接,请重试!";
const char* kPrice = "道具价格：%d";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool exists(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

// Coverage of a rendered text texture (alpha of each texel).
std::vector<uint8_t> coverage(const vx::Texture* t) {
    std::vector<uint8_t> c;
    for (int i = 0; i < t->width() * t->height(); ++i) c.push_back(uint8_t(t->pixels()[i] >> 24));
    return c;
}

// Leftmost and rightmost columns with ink.
std::pair<int, int> inkColumns(const vx::Texture* t) {
    int lo = t->width(), hi = -1;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            if (t->pixel(x, y) >> 24) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
}

class TtfText : public ::testing::Test {
  protected:
    void SetUp() override {
        if (vx::systemFontFile().empty()) GTEST_SKIP() << "no system font installed";
    }
};

TEST_F(TtfText, ChineseTextsHaveGlyphsInTheSystemFont) {
    EXPECT_NE(vx::systemFontFile().find("wqy-microhei"), std::string::npos) << vx::systemFontFile();
    EXPECT_EQ(vx::countMissingGlyphs(kNoNetwork, ""), 0);
    EXPECT_EQ(vx::countMissingGlyphs(kPrice, ""), 0);
    // A Latin-only font would show the same texts as boxes, and that is noticed.
    if (exists(kDejaVu)) {
        EXPECT_GE(vx::countMissingGlyphs(kNoNetwork, kDejaVu), 8);
    }
}

// Boxes look alike; real glyphs differ from each other and from the box.
TEST_F(TtfText, EachChineseCharacterDrawsItsOwnShape) {
    std::u32string chars = vx::decodeUtf8("网络无法连接请重试道具价格");
    std::set<std::vector<uint8_t>> shapes;
    vx::RefPtr<vx::Texture> box = vx::renderTtfText("\xEE\x80\x80", "", 24);  // U+E000: no glyph
    ASSERT_TRUE(box);
    ASSERT_EQ(vx::countMissingGlyphs("\xEE\x80\x80", ""), 1);
    for (char32_t c : chars) {
        std::string one;
        one += char(0xE0 | (c >> 12));
        one += char(0x80 | ((c >> 6) & 0x3F));
        one += char(0x80 | (c & 0x3F));
        vx::RefPtr<vx::Texture> t = vx::renderTtfText(one, "", 24);
        ASSERT_TRUE(t);
        std::vector<uint8_t> cov = coverage(t.get());
        int ink = 0;
        for (uint8_t v : cov) ink += v > 128;
        EXPECT_GT(ink, 20) << one;
        if (t->width() == box->width() && t->height() == box->height()) {
            EXPECT_NE(cov, coverage(box.get())) << one;
        }
        shapes.insert(cov);
    }
    EXPECT_EQ(shapes.size(), chars.size());
}

TEST_F(TtfText, WhiteGlyphsInPremultipliedAlpha) {
    vx::TtfTextLayout layout;
    vx::RefPtr<vx::Texture> t = vx::renderTtfText(kPrice, "", 20, vx::TextHAlign::Left, 0, &layout);
    ASSERT_TRUE(t);
    EXPECT_EQ(layout.lines, 1);
    EXPECT_EQ(t->height(), layout.lineHeight);
    EXPECT_GT(t->width(), 6 * 15);  // six wide characters and two narrow ones at 20 px
    int inked = 0;
    for (int i = 0; i < t->width() * t->height(); ++i) {
        uint32_t p = t->pixels()[i], a = p >> 24;
        ASSERT_EQ(p, vx::packPixel(a, a, a, a));
        inked += a > 0;
    }
    EXPECT_GT(inked, 100);
}

TEST_F(TtfText, WrapsBetweenWordsAndBetweenChineseCharacters) {
    struct Case {
        const char* text;
        int width, minLines;
    };
    const Case cases[] = {
        {"one two three four five six", 60, 3},
        {"网络无法连接,请重试!", 70, 3},  // about three characters a line at 20 px
        {"first\nsecond", 0, 2},
        {"unbreakablewordthatistoolong", 40, 3},  // broken inside the word when nothing else fits
    };
    for (const Case& c : cases) {
        vx::TtfTextLayout layout;
        vx::RefPtr<vx::Texture> t = vx::renderTtfText(c.text, "", 20, vx::TextHAlign::Left, c.width, &layout);
        ASSERT_TRUE(t) << c.text;
        EXPECT_GE(layout.lines, c.minLines) << c.text;
        EXPECT_EQ(t->height(), layout.lines * layout.lineHeight) << c.text;
        if (c.width) {
            EXPECT_EQ(t->width(), c.width) << c.text;
        }
    }
    // A comma never starts a line: "连接," stays together.
    vx::TtfTextLayout one, two;
    vx::RefPtr<vx::Texture> a = vx::renderTtfText("连接,", "", 20, vx::TextHAlign::Left, 0, &one);
    vx::RefPtr<vx::Texture> b =
        vx::renderTtfText("连接,", "", 20, vx::TextHAlign::Left, a->width() - 2, &two);
    EXPECT_EQ(two.lines, 2);  // breaks between the characters, with the comma kept on the second line
}

TEST_F(TtfText, AlignsLinesInsideTheWidth) {
    auto ink = [](vx::TextHAlign al) {
        vx::RefPtr<vx::Texture> t = vx::renderTtfText("ab", "", 20, al, 200);
        return inkColumns(t.get());
    };
    auto [l0, l1] = ink(vx::TextHAlign::Left);
    auto [c0, c1] = ink(vx::TextHAlign::Center);
    auto [r0, r1] = ink(vx::TextHAlign::Right);
    EXPECT_LE(l0, 3);
    EXPECT_NEAR((c0 + c1) / 2.0, 100, 4);
    EXPECT_GE(r1, 195);
    EXPECT_EQ(l1 - l0, r1 - r0);
}

TEST_F(TtfText, OddInputStillGivesATexture) {
    vx::TtfTextLayout layout;
    vx::RefPtr<vx::Texture> empty = vx::renderTtfText("", "", 20, vx::TextHAlign::Left, 0, &layout);
    ASSERT_TRUE(empty);
    EXPECT_EQ(layout.lines, 1);
    EXPECT_EQ(inkColumns(empty.get()).second, -1);
    // Broken UTF-8 draws replacement marks; a missing font falls back to the system font.
    std::vector<std::string> lines;
    vx::LogSink old = vx::setLogSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_TRUE(vx::renderTtfText("ab\xC3\x28\xF0\x9F", "", 20));
    EXPECT_TRUE(vx::renderTtfText("ok", "/no/such/font.ttf", 20));
    EXPECT_FALSE(vx::renderTtfText("ok", "", 0));
    EXPECT_FALSE(vx::renderTtfText("ok", "", 20, vx::TextHAlign::Left, -5));
    vx::setLogSink(old);
    EXPECT_GE(lines.size(), 3u);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    const Case cases[] = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xE7\xBD\x91", U"\u7F51"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xE7\xBD", U"\uFFFD\uFFFD"},            // cut short
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(vx::decodeUtf8(c.in), c.out) << c.in;
}

TEST(SystemFont, FallsBackWithALogLine) {
    if (!exists(kDejaVu)) GTEST_SKIP() << "DejaVu Sans not installed";
    std::vector<std::string> lines;
    vx::LogSink old = vx::setLogSink([&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(vx::chooseSystemFont({"/no/such/wqy.ttc", kDejaVu}), kDejaVu);
    EXPECT_EQ(vx::chooseSystemFont({"/no/such/wqy.ttc"}), "");
    vx::setLogSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("not found"), std::string::npos);
}

TEST_F(TtfText, ChineseTextGolden) {
    vx::RefPtr<vx::Texture> t = vx::renderTtfText(kNoNetwork, "", 18);
    ASSERT_TRUE(t);
    vx::Framebuffer fb(200, 40);
    fb.clear({250, 240, 220, 255});
    vx::DrawList list;
    list.addQuad(rt::quadAt(t.get(), 4, 8, float(t->width()), float(t->height()), {135, 2, 17, 255}));
    vx::Rasterizer r;
    r.draw(list, rt::designToPixel(40), fb);
    EXPECT_TRUE(rt::matchesGolden(fb, "ttf_chinese"));
}

}  // namespace
