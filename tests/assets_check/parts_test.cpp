// The check's own parts: the registry's patterns, the scan of the sources and the
// checker itself over a small fixture tree.
#include <gtest/gtest.h>

#include "asset_check.h"
#include "registry.h"
#include "source_scan.h"
#include "support/paths.h"

namespace {

TEST(AssetRegistry, PatternsExpandOverEveryValue) {
    using V = std::vector<std::string>;
    // Ranges include both ends and mix with single values.
    EXPECT_EQ(ac::expandValues("1..3,7"), (V{"1", "2", "3", "7"}));
    // An empty item before the comma is kept as a value of its own, which lets a pattern have an
    // optional suffix.
    EXPECT_EQ(ac::expandValues(",2"), (V{"", "2"}));
    // A variable used twice takes the same value in both places, so two values give two names, not
    // four.
    EXPECT_EQ(ac::expandTemplate("level{N}/level{N}.plist", {{"N", {"1", "2"}}}),
              (V{"level1/level1.plist", "level2/level2.plist"}));
    EXPECT_EQ(ac::expandTemplate("level{N}/smallBg{P}.png", {{"N", {"1"}}, {"P", {"", "2"}}}),
              (V{"level1/smallBg.png", "level1/smallBg2.png"}));
}

TEST(AssetRegistry, CodePiecesAreMatchedAgainstTemplates) {
    // Rows with format set hold a whole printf-style name; the others hold a fragment that the
    // code joins to something else. "sludges%d.png" must fail because its extra "s" is not in the
    // template's fixed text.
    struct Case {
        const char* tmpl;
        const char* piece;
        bool format, covered;
    } cases[] = {
        {"sludge{L}.png", "sludge%d.png", true, true},
        {"sludge{L}.png", "sludge%s.png", true, true},
        {"sludge{L}.png", "sludges%d.png", true, false},
        {"greystar0{K}.png", "greystar0%d.png", true, true},
        {"{C}_lr.json", "_lr.json", false, true},
        {"{C}_lr.json", "_ud.json", false, false},
        {"level{N}/level{N}.plist", "level%d/level%d.plist", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ac::templateCovers(c.tmpl, c.piece, c.format), c.covered) << c.tmpl << " / " << c.piece;
}

TEST(AssetSourceScan, FindsNamesOutsideCommentsAndTellsPiecesApart) {
    const std::string text = R"src(
// "commented.png" is not code
/* nor "block.png" */
auto a = "whole.png";
auto b = std::to_string(n) + "_lr.json";
auto c = "bird" + c + "up.json";
char q = '"'; auto d = "after_quote.mp3";
auto e = vx::format("sludge%d.png", n);
auto f = "not an asset";
int big = 1'000; auto g = "esc\"aped.fnt";
auto h = vx::Sprite::createWithSpriteFrameName( "frame.png");
auto i = vx::Sprite::create("file.png"); cache.addSheet("Bird.plist");
)src";
    std::vector<ac::CodeName> found = ac::scanText(text, "x.cpp");
    // The two commented names, "bird" and "not an asset" must be left out. The assert stops the
    // test here, so the indexing below stays in range.
    ASSERT_EQ(found.size(), 9u);
    EXPECT_EQ(found[0].text, "whole.png");
    EXPECT_FALSE(found[0].joined);
    EXPECT_EQ(found[0].where, "x.cpp:4");
    EXPECT_EQ(found[1].text, "_lr.json");
    EXPECT_TRUE(found[1].joined);
    EXPECT_EQ(found[2].text, "up.json");
    EXPECT_TRUE(found[2].joined);
    // The quote inside the char literal must not open a string, or every later literal on the line
    // would be read inside out.
    EXPECT_EQ(found[3].text, "after_quote.mp3");
    EXPECT_FALSE(found[3].joined);
    EXPECT_EQ(found[4].text, "sludge%d.png");
    EXPECT_TRUE(found[4].format);
    // The text is kept as spelled in the source, backslash included. The digit separator in 1'000
    // earlier on that line must not be taken for a char literal.
    EXPECT_EQ(found[5].text, "esc\\\"aped.fnt");
    EXPECT_EQ(found[6].callee, "vx::Sprite::createWithSpriteFrameName");
    EXPECT_EQ(ac::kindFromCall(found[6].callee), "frame");
    EXPECT_EQ(ac::kindFromCall(found[7].callee), "file");
    // Shares its source line with found[7], so each literal has to get its own callee.
    EXPECT_EQ(ac::kindFromCall(found[8].callee), "sheet");
    // A literal assigned directly, with no call around it, has an empty callee.
    EXPECT_EQ(found[0].callee, "");
}

}  // namespace

namespace {

// The checker over a tree of a few files, each showing one fault it must catch.
TEST(AssetCheckOnAFixture, CatchesMissingTagsBadFilesAndCollectsLayerNames) {
    ac::AssetCheck check(vt::fixture("assets_check/tree"), {});
    EXPECT_EQ(check.resolve("sound", "ping.mp3"), "");
    // This file is found and read, but its first bytes are neither a tag nor a frame sync.
    EXPECT_EQ(check.resolve("sound", "noise.mp3"), "not an MP3 file");
    EXPECT_EQ(check.resolve("sound", "absent.mp3"), "not found through the search paths");
    // No sheet is loaded and the tree has no such file, yet tagged.json names it below: checkDoc
    // collects names without resolving them.
    EXPECT_EQ(check.resolve("any", "picture.png"), "neither a frame of a loaded sheet nor a file");
    EXPECT_NE(check.loadSheet("absent.plist"), "");

    std::vector<std::pair<std::string, std::string>> layers;
    ac::DocNeeds needs;
    needs.tags = {5, 6};
    needs.nodeNames = {"picture.png", "other.png"};
    // Tag 5 and the node "picture.png" are present, so only the other two are reported, tags
    // before names.
    EXPECT_EQ(check.checkDoc(check.fullPath("tagged.json"), needs, layers),
              "lacks tag 6; node \"other.png\";");
    using P = std::vector<std::pair<std::string, std::string>>;
    // Filled although the document lacked a tag and a node.
    EXPECT_EQ(layers, (P{{"any", "picture.png"}, {"sound", "ping.mp3"}}));
    // Refused before any layer is walked, so nothing is added to layers.
    EXPECT_EQ(check.checkDoc(check.fullPath("broken.json"), {}, layers),
              "not a document (an array of layers)");
}

}  // namespace

namespace {

TEST(AssetRegistry, ReadsEveryKindOfEntry) {
    ac::Registry reg = ac::loadRegistry(vt::fixture("assets_check/registry.txt"));
    EXPECT_EQ(reg.paths, (std::vector<std::string>{"iphone-hd/main/"}));
    std::vector<std::string> names;
    // Kind, name and pending mark are flattened into one string, so a single comparison covers all
    // three and the order.
    for (const ac::AssetName& n : reg.names)
        names.push_back(n.kind + " " + n.name + (n.pending ? " later" : ""));
    // The downloaded file is known by its pattern but not looked for in the tree.
    EXPECT_EQ(names, (std::vector<std::string>{"any level1/smallBg.png", "any level1/smallBg2.png",
                                               "any level2/smallBg.png", "any level2/smallBg2.png",
                                               "doc later.json later"}));
    EXPECT_EQ(reg.names[0].screens, (std::vector<std::string>{"map", "level"}));
    // operator[] adds an empty entry for an absent key, so a lost screen shows up as a mismatch,
    // not a crash.
    EXPECT_EQ(reg.screens["map"], (std::vector<std::string>{"a.plist", "b.plist"}));
    EXPECT_EQ(reg.templates.size(), 3u);
    EXPECT_EQ(reg.builtNames.size(), 4u);
    // Compared as whole code points, so the non-ASCII "×" must arrive as one character.
    EXPECT_EQ(reg.glyphs["buyprices.fnt"], U"0x×");
    EXPECT_EQ(reg.glyphNotes["buyprices.fnt"], "prices");
    EXPECT_EQ(reg.ignored, (std::vector<std::string>{"no-asset.png"}));
    // One bad entry is reported while the others are still read. The assert guards errors[0]
    // below.
    ASSERT_EQ(reg.errors.size(), 1u);
    EXPECT_NE(reg.errors[0].find("\"N\" is not VAR=VALUES"), std::string::npos) << reg.errors[0];
    // An absent registry must give an error, or it would pass for an empty one.
    EXPECT_FALSE(ac::loadRegistry(vt::fixture("assets_check/absent.txt")).errors.empty());
}

}  // namespace
