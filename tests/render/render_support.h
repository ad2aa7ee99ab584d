// Helpers of the renderer tests: small textures, quads, and golden-image checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/framebuffer.h"

namespace rt {

// Design points → pixels for a framebuffer of the given height (y up, scale s).
inline vx::Affine designToPixel(int fbHeight, float s = 1) {
    return {s, 0, 0, -s, 0, float(fbHeight)};
}

// A w×h texture from a function giving the straight colour of each texel.
template <class F>
vx::Texture* makeTexture(int w, int h, F texel) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = vx::premultiply(texel(x, y));
    return vx::Texture::create(w, h, std::move(px));
}

// A quad of the whole texture (or solid when tex is null) at (x, y) in design points.
vx::QuadCommand quadAt(vx::Texture* tex, float x, float y, float w, float h, vx::Color4B color = {});

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha
};
// Test-side PNG reading (libpng's simplified API).
bool readPng(const std::string& path, Image& out);

// Compares against tests/golden/render/<name>.png, premultiplied, within
// `tolerance` per channel; VEXA_UPDATE_GOLDEN=1 rewrites the golden instead.
::testing::AssertionResult matchesGolden(const vx::Framebuffer& fb, const std::string& name,
                                         int tolerance = 3);

// Channel-wise largest difference between two framebuffers of one size.
int maxDifference(const vx::Framebuffer& a, const vx::Framebuffer& b);

}  // namespace rt
