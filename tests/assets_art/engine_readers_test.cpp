// The game reads the pictures with its own engine: every built sheet list, page,
// bitmap font and particle list must pass the engine's readers, not just ours.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "art_files.h"
#include "engine/runtime/bmfont.h"
#include "engine/runtime/image.h"
#include "engine/runtime/sprite_sheet.h"
#include "engine/scene/particle_system.h"

using namespace art_test;

namespace {

// Binary mode keeps PNG bytes unaltered. A file that cannot be opened gives an empty string, not
// an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The test's own reader decides whether a list is a sheet or a particle list; the same bytes then
// go through the matching engine reader.
TEST(ArtEngineReaders, SheetsPagesFontsAndParticlesLoad) {
    namespace fs = std::filesystem;
    std::vector<std::string> plists = filesWith(".plist");
    // Without built assets the loop would have nothing to check and would pass, so an empty list
    // stops the test.
    ASSERT_FALSE(plists.empty()) << "no built asset tree under " << assetRoot();
    int sheets = 0, particles = 0;
    for (const std::string& rel : plists) {
        SCOPED_TRACE(rel);
        std::string text = slurp(assetRoot() + "/" + rel);
        Atlas ours;
        std::string err;
        ASSERT_TRUE(readAtlas(assetRoot() + "/" + rel, ours, err)) << err;
        if (!ours.hasFrames) {
            vx::ParticleConfig pc;
            ASSERT_TRUE(pc.parse(text.data(), text.size()));
            // The texture is looked for beside the list that names it, not under the asset root.
            EXPECT_TRUE(fs::exists(fs::path(assetRoot() + "/" + rel).parent_path() / pc.textureFile))
                << pc.textureFile;
            ++particles;
            continue;
        }
        vx::SpriteSheet sheet;
        ASSERT_TRUE(vx::parseSpriteSheet(text.data(), text.size(), sheet));
        // Equal counts from two independent readers show that the engine skipped no frame.
        EXPECT_EQ(sheet.frames.size(), ours.frames.size());
        std::string png =
            slurp((fs::path(assetRoot() + "/" + rel).parent_path() / sheet.textureFile).string());
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        ASSERT_TRUE(vx::decodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), w, h, px));
        for (const vx::SheetFrame& f : sheet.frames) {
            // A rotated frame is stored turned by a quarter, so its sides swap on the page: a 40 x
            // 60 frame takes 60 across and 40 down.
            float fw = f.rotated ? f.rect.size.height : f.rect.size.width;
            float fh = f.rotated ? f.rect.size.width : f.rect.size.height;
            EXPECT_LE(f.rect.origin.x + fw, float(w)) << f.name;
            EXPECT_LE(f.rect.origin.y + fh, float(h)) << f.name;
        }
        ++sheets;
    }
    // The lower limits catch a build that produced only some of its files, which the loop alone
    // would not notice.
    EXPECT_GE(sheets, 40);
    EXPECT_GE(particles, 1);

    int fonts = 0;
    for (const std::string& rel : filesWith(".fnt")) {
        SCOPED_TRACE(rel);
        std::string text = slurp(assetRoot() + "/" + rel);
        vx::BMFontData font;
        ASSERT_TRUE(font.parse(text.data(), text.size()));
        // Exactly one page is required, as only the first is opened below.
        ASSERT_EQ(font.pageFiles.size(), 1u);
        std::string png = slurp(assetRoot() + "/fonts/" + font.pageFiles[0]);
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        ASSERT_TRUE(vx::decodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), w, h, px));
        // Glyph boxes are given in pixels of the declared page size, so the real picture must have
        // that same size.
        EXPECT_EQ(w, font.scaleW);
        EXPECT_EQ(h, font.scaleH);
        vx::TextLayout t = vx::layoutText(font, "1234/5678");
        // One quad per character: eight digits and the slash make 9. This is asked of every font,
        // whether or not its labels show a slash.
        EXPECT_EQ(t.quads.size(), 9u);
        ++fonts;
    }
    EXPECT_GE(fonts, 16);
}

}  // namespace
