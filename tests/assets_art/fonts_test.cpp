// The bitmap fonts: every label's font exists, parses, has its page, and holds
// the glyphs that label shows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "art_files.h"

using namespace art_test;

namespace {

// What a text-format .fnt file declares: the page size, page count and page file, and for each
// character code its numbers by attribute name.
struct Fnt {
    int scaleW = 0, scaleH = 0, pages = 0;
    std::string page;
    std::map<int, std::map<std::string, int>> chars;
};

// Reads each line as a tag followed by key=value pairs and uses just the common, page and char
// lines. The result is true only for a font with exactly one page whose file is named.
bool readFnt(const std::string& path, Fnt& f) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string tag, kv;
        ss >> tag;
        std::map<std::string, std::string> a;
        // Pairs are split at white space, so "char id=48 x=2" gives the tag char with id "48" and
        // x "2". Pieces without an equals sign are passed over.
        while (ss >> kv) {
            size_t eq = kv.find('=');
            if (eq != std::string::npos) a[kv.substr(0, eq)] = kv.substr(eq + 1);
        }
        if (tag == "common")
            f.scaleW = std::stoi(a["scaleW"]), f.scaleH = std::stoi(a["scaleH"]),
            f.pages = std::stoi(a["pages"]);
        // The file name is quoted, so its first and last characters are cut off: 7 characters with
        // quotes leave the 5 of a.png.
        if (tag == "page") f.page = a["file"].substr(1, a["file"].size() - 2);
        if (tag == "char") {
            auto& c = f.chars[std::stoi(a["id"])];
            // An absent attribute reads as an empty string, on which std::stoi throws, so every
            // char line needs all five numbers.
            for (const char* k : {"x", "y", "width", "height", "xadvance"}) c[k] = std::stoi(a[k]);
        }
    }
    return f.pages == 1 && !f.page.empty();
}

TEST(ArtFonts, EveryLabelFontHasItsGlyphs) {
    // Every font needs the digits, so the table lists only what comes on top. Those extras are
    // char32_t strings because the multiplication sign lies outside ASCII.
    const std::string digits = "0123456789";
    // Font -> the characters its labels show besides digits.
    const std::map<std::string, std::u32string> fonts = {{"xiantiao", U""},
                                                         {"fenshu", U""},
                                                         {"mubiao", U"/"},
                                                         {"xiaofen", U"+"},
                                                         {"Customerservice", U"."},
                                                         {"buyprices", U"x×"},
                                                         {"challengeAddCount", U"+"},
                                                         {"daguanka1", U":"},
                                                         {"guankashu", U""},
                                                         {"jinbijiage", U""},
                                                         {"propnumber", U""},
                                                         {"shengli_fenshu", U""},
                                                         {"shengli_guanka", U""},
                                                         {"shengli_zuijiachengji", U""},
                                                         {"xiaoguanka", U""},
                                                         {"xiaoguanka1", U""}};
    for (const auto& [name, extra] : fonts) {
        SCOPED_TRACE(name);
        Fnt f;
        ASSERT_TRUE(readFnt(assetRoot() + "/fonts/" + name + ".fnt", f));
        Picture page;
        ASSERT_TRUE(readPng(assetRoot() + "/fonts/" + f.page, page));
        // Character boxes are measured on the page, so a picture of another size than declared
        // would shift them all.
        EXPECT_EQ(page.w, f.scaleW);
        EXPECT_EQ(page.h, f.scaleH);
        std::u32string need(digits.begin(), digits.end());
        need += extra;
        for (char32_t ch : need) {
            // Character ids are Unicode code points, so the char32_t serves directly as the key.
            auto it = f.chars.find(int(ch));
            ASSERT_NE(it, f.chars.end()) << "missing U+" << std::hex << int(ch);
            auto& c = it->second;
            EXPECT_GT(c["width"], 0);
            EXPECT_GT(c["xadvance"], 0);
            EXPECT_LE(c["x"] + c["width"], page.w);
            EXPECT_LE(c["y"] + c["height"], page.h);
            // Counts the pixels in the glyph's box that are more than half opaque. Asking for more
            // than 10 keeps a stray dot or a faint smear from passing as a glyph.
            int ink = 0;
            for (int y = c["y"]; y < c["y"] + c["height"]; ++y)
                for (int x = c["x"]; x < c["x"] + c["width"]; ++x) ink += page.alpha(x, y) > 128;
            EXPECT_GT(ink, 10) << "glyph U+" << std::hex << int(ch) << " is empty";
        }
        // Digits share one advance so counting numbers do not jitter.
        std::set<int> advances;
        // The digit's character code is its id, 48 to 57. Equal advances collapse to one set
        // entry; a single digit of 21 among twenties would make it two.
        for (char d : digits) advances.insert(f.chars[d]["xadvance"]);
        EXPECT_EQ(advances.size(), 1u);
    }
}

}  // namespace
