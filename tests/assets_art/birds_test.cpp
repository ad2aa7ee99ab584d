// The seven bird colours must be told apart by shape alone, so players who do not
// see the colours can still play: their silhouettes (alpha masks) must differ.
#include <gtest/gtest.h>

#include "art_files.h"

using namespace art_test;

namespace {

std::vector<bool> silhouette(const Picture& page, const AtlasFrame& f) {
    std::vector<bool> m(size_t(f.w) * f.h);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) m[size_t(y) * f.w + x] = page.alpha(f.x + x, f.y + y) > 128;
    return m;
}

TEST(ArtBirds, EveryColourHasItsOwnSilhouette) {
    Atlas a;
    std::string err;
    ASSERT_TRUE(readAtlas(assetRoot() + "/game/Bird/Bird.plist", a, err)) << err;
    Picture page;
    ASSERT_TRUE(readPng(assetRoot() + "/game/Bird/" + a.texture, page));
    // Plain birds and each special form keep the colour's silhouette distinct.
    for (const std::string suffix : {".png", "_blink.png"}) {
        std::vector<std::vector<bool>> masks;
        for (int n = 0; n < 7; ++n) {
            std::string name = std::to_string(n) + suffix;
            ASSERT_TRUE(a.frames.count(name)) << name;
            ASSERT_EQ(a.frames[name].w, a.frames["0.png"].w);
            masks.push_back(silhouette(page, a.frames[name]));
        }
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < i; ++j) {
                size_t both = 0, either = 0;
                for (size_t k = 0; k < masks[i].size(); ++k)
                    both += masks[i][k] && masks[j][k], either += masks[i][k] || masks[j][k];
                ASSERT_GT(either, 0u);
                // Intersection over union: two birds of the same outline score near 1.
                double iou = double(both) / double(either);
                EXPECT_LT(iou, 0.85) << "birds " << j << " and " << i << suffix << " look alike (" << iou
                                     << ")";
            }
    }
}

}  // namespace
