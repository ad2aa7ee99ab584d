/*
 * Paints backdrops from simple shapes, back to front, straight onto the caller's canvas. Later
 * fills cover earlier ones, so the order of calls is the depth order: sky first, then far hills,
 * then nearer things. Plants and rocks take a point on the ground and a size, and scale their main
 * proportions from that size, with y growing downwards. The chapter painter at the end combines
 * these pieces into whole scenes placed by fractions of the canvas size.
 */
#include "tools/assetgen/scenery.h"

#include <cmath>

#include "tools/assetgen/kit.h"

namespace art {

void sky(Canvas& c, Color top, Color bottom) {
    c.fill(roundRect(0, 0, float(c.width()), float(c.height()), 0), vgrad(0, float(c.height()), top, bottom));
}

// Each ray is a triangle with its tip at the centre. Angles are in radians: count 12 steps by pi /
// 6, or 30 degrees, and so goes round once, while spread sets how wide each ray opens.
void sunRays(Canvas& c, float cx, float cy, int count, float reach, float spread, float alpha) {
    for (int i = 0; i < count; ++i) {
        float a = i * 3.14159265f / float(count / 2);
        c.fill(polygon({{cx, cy},
                        {cx + std::cos(a) * reach, cy + std::sin(a) * reach},
                        {cx + std::cos(a + spread) * reach, cy + std::sin(a + spread) * reach}}),
               withAlpha(pal::white, alpha));
    }
}

void cloud(Canvas& c, float cx, float cy, float w, float alpha) {
    float r = w * 0.22f;
    // The puffs are united before filling, so a translucent cloud shows no darker patches where
    // they overlap. The whole reaches about 0.47 w to either side of cx.
    Shape s = unite(unite(circle({cx - w * 0.25f, cy}, r), circle({cx, cy - r * 0.5f}, r * 1.25f)),
                    unite(circle({cx + w * 0.27f, cy + r * 0.05f}, r * 0.95f),
                          roundRect(cx - w * 0.45f, cy, w * 0.9f, r, r / 2)));
    // The bluish copy goes first, a quarter of r lower, so it shows as shade under the white one.
    c.fill(translate(s, 0, r * 0.25f), withAlpha(rgb(0xa8c8e8), 0.5f * alpha));
    c.fill(s, vgrad(cy - r * 2, cy + r, withAlpha(pal::white, alpha), withAlpha(rgb(0xe6f2ff), alpha)));
}

void hills(Canvas& c, float base, float amp, float freq, float phase, Color col) {
    float w = float(c.width()), h = float(c.height());
    // The function is negative below the wave, which marks the inside, so the hill fills
    // everything from its ridge to the canvas bottom and hides what was painted there.
    Shape s{[=](float x, float y) { return (base + amp * std::sin(x * freq + phase)) - y; }, 0, base - amp, w,
            h};
    c.fill(s, vgrad(base - amp, base + amp * 3, lighter(col, 0.15f), darker(col, 0.15f)), 1.5f);
    // Taking the absolute value less 2 leaves a band 2 pixels above and below the ridge line. The
    // bounds are 3 pixels larger so that the band is not cut off.
    Shape edge{
        [=](float x, float y) { return std::fabs((base + amp * std::sin(x * freq + phase)) - y) - 2.0f; }, 0,
        base - amp - 3, w, base + amp + 3};
    c.fill(edge, withAlpha(darker(col, 0.35f), 0.8f));
}

void water(Canvas& c, float top, float bottom) {
    float w = float(c.width());
    // Starting at -10 and adding 20 to the width keeps the side edges outside the canvas.
    c.fill(roundRect(-10, top, w + 20, bottom - top, 0), vgrad(top, bottom, rgb(0x5fd3f5), rgb(0x1f8fd8)));
    for (int row = 0; row < int((bottom - top) / 46); ++row)
        for (int i = 0; i < int(w / 90) + 1; ++i) {
            // Odd rows shift by 45, half the 90 pixel spacing, so the ripples are staggered.
            float x = i * 90.0f + (row % 2) * 45 + 20, y = top + 24 + row * 46.0f;
            // The rectangle ends at y + 4, above the ring's centre at y + 8, so only the top arc
            // of each ring remains as a ripple.
            c.fill(intersect(ring(circle({x, y + 8}, 14), 3), roundRect(x - 16, y - 8, 32, 12, 0)),
                   withAlpha(pal::white, 0.45f));
        }
}

void palm(Canvas& c, float x, float y, float h) {
    Shape trunk = polygon({{x - h * 0.05f, y},
                           {x + h * 0.05f, y},
                           {x + h * 0.1f, y - h * 0.8f},
                           {x + h * 0.03f, y - h * 0.8f}});
    blob(c, trunk, rgb(0xb8783a), 3, false, false);
    for (int i = 0; i < 5; ++i)
        c.fill(roundRect(x - h * 0.05f, y - h * (0.15f + 0.14f * i), h * 0.13f, 3, 1),
               withAlpha(darker(rgb(0xb8783a), 0.4f), 0.6f));
    for (int i = 0; i < 5; ++i) {
        // The leaves turn about the top of the trunk at -150, -120, -90, -60 and -30 degrees,
        // evenly to both sides of the vertical.
        float a = -150.0f + i * 30;
        Shape leafS = rotate(ellipse({x + h * 0.06f + h * 0.22f, y - h * 0.8f}, h * 0.24f, h * 0.07f),
                             {x + h * 0.06f, y - h * 0.8f}, a);
        blob(c, leafS, rgb(0x4fb83a), 3, false, false);
    }
    c.fill(circle({x + h * 0.02f, y - h * 0.76f}, h * 0.05f), rgb(0x7a4a24));
    c.fill(circle({x + h * 0.1f, y - h * 0.75f}, h * 0.05f), rgb(0x7a4a24));
}

void pine(Canvas& c, float x, float y, float h) {
    blob(c, roundRect(x - h * 0.06f, y - h * 0.42f, h * 0.12f, h * 0.42f, 3), rgb(0x8a5a2a), 3, false, false);
    for (int i = 0; i < 3; ++i) {
        // For h 100 the tiers are centred 55, 75 and 95 above the foot with half widths 38, 30 and
        // 22. Each overlaps the one below, and the tip ends near 117, higher than h itself.
        float top = y - h * (0.55f + 0.2f * i), bw = h * (0.38f - 0.08f * i);
        Shape t =
            grow(polygon({{x, top - h * 0.22f}, {x - bw, top + h * 0.22f}, {x + bw, top + h * 0.22f}}), 3);
        blob(c, t, rgb(0x2f9a4a), 3, false, false);
    }
}

void bush(Canvas& c, float x, float y, float r, Color col) {
    Shape s =
        unite(unite(circle({x - r * 0.6f, y - r * 0.4f}, r * 0.6f), circle({x, y - r * 0.7f}, r * 0.75f)),
              unite(circle({x + r * 0.6f, y - r * 0.4f}, r * 0.6f),
                    roundRect(x - r * 1.1f, y - r * 0.5f, r * 2.2f, r * 0.5f, r * 0.2f)));
    blob(c, s, col, 3, false, true);
}

void cactus(Canvas& c, float x, float y, float h) {
    Shape s = unite(roundRect(x - h * 0.1f, y - h, h * 0.2f, h, h * 0.1f),
                    unite(roundRect(x - h * 0.32f, y - h * 0.7f, h * 0.14f, h * 0.35f, h * 0.07f),
                          roundRect(x + h * 0.18f, y - h * 0.8f, h * 0.14f, h * 0.4f, h * 0.07f)));
    // These bars tie the arms to the trunk. Joining them all into one shape before drawing gives a
    // single silhouette without seams.
    s = unite(s, unite(roundRect(x - h * 0.32f, y - h * 0.42f, h * 0.3f, h * 0.12f, h * 0.06f),
                       roundRect(x + h * 0.02f, y - h * 0.48f, h * 0.3f, h * 0.12f, h * 0.06f)));
    blob(c, s, rgb(0x5ab84a), 3, false, true);
}

void pyramid(Canvas& c, float x, float y, float w) {
    Shape p = polygon({{x - w / 2, y}, {x, y - w * 0.62f}, {x + w / 2, y}});
    blob(c, p, rgb(0xe8b860), 3.5f, false, false);
    c.fill(polygon({{x, y - w * 0.62f}, {x + w / 2, y}, {x + w * 0.08f, y}}),
           withAlpha(rgb(0xb8803a), 0.55f));
    for (int i = 1; i < 5; ++i) {
        // Each line is cut to the pyramid's width at its height: for w 300 and i 1 it lies 37.2
        // above the base and reaches 120 to either side.
        float yy = y - w * 0.62f * i / 5;
        float hw = w / 2 * (1 - float(i) / 5);
        c.fill(roundRect(x - hw, yy, 2 * hw, 2, 1), withAlpha(rgb(0x9a6a2a), 0.45f));
    }
}

void rock(Canvas& c, float x, float y, float r) {
    blob(c,
         polygon({{x - r, y},
                  {x - r * 0.7f, y - r * 0.7f},
                  {x + r * 0.1f, y - r},
                  {x + r * 0.9f, y - r * 0.5f},
                  {x + r, y}}),
         rgb(0x9aa0b0), 3, false, true);
}

void flower(Canvas& c, float x, float y, float r, Color col) {
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a full turn in radians, so five petals close the circle.
        float a = i * 1.2566f;
        c.fill(circle({x + std::cos(a) * r * 0.6f, y + std::sin(a) * r * 0.6f}, r * 0.5f), col);
    }
    // Drawn last to cover the middle, where the petals meet.
    c.fill(circle({x, y}, r * 0.4f), rgb(0xffd21f));
}

// Any chapter other than 1 or 2 gets the desert. seed shifts only the hill waves; plants, pyramids
// and water stay put for a given canvas size.
void chapterGround(Canvas& c, int chapter, float seed) {
    float w = float(c.width()), h = float(c.height());
    if (chapter == 1) {
        sky(c, rgb(0x7fd8ff), rgb(0xc8f0ff));
        hills(c, h * 0.52f, 18, 0.01f, seed, rgb(0x8fd870));
        hills(c, h * 0.62f, 14, 0.013f, seed + 2, rgb(0xf3dc9a));  // the beach
        water(c, h * 0.72f, h + 4);
        // The palms come after the beach and the water, since either fill would otherwise paint
        // over their trunks.
        palm(c, w * 0.12f, h * 0.64f, 200);
        palm(c, w * 0.86f, h * 0.6f, 170);
    } else if (chapter == 2) {
        sky(c, rgb(0x9be8c8), rgb(0xdaf7e0));
        hills(c, h * 0.45f, 26, 0.008f, seed, rgb(0x6ac46a));
        for (int i = 0; i < 6; ++i)
            pine(c, 40.0f + i * w / 5.5f, h * 0.5f + (i % 2) * 30, 170.0f + (i % 3) * 30);
        hills(c, h * 0.62f, 16, 0.012f, seed + 1, rgb(0x5ab84a));
        for (int i = 0; i < 7; ++i)
            bush(c, 50.0f + i * w / 6.5f, h * 0.72f + (i % 2) * 40, 34, rgb(0x3f9a3a));
        hills(c, h * 0.8f, 12, 0.016f, seed + 3, rgb(0x7ed23a));
    } else {
        sky(c, rgb(0xffd79a), rgb(0xfff0c8));
        pyramid(c, w * 0.3f, h * 0.55f, 300);
        pyramid(c, w * 0.68f, h * 0.55f, 220);
        // Painted after the pyramids and centred on their base line, so the dune covers their feet
        // wherever its wave rises.
        hills(c, h * 0.55f, 20, 0.009f, seed, rgb(0xf0c878));
        cactus(c, w * 0.12f, h * 0.72f, 140);
        cactus(c, w * 0.88f, h * 0.68f, 110);
        hills(c, h * 0.75f, 16, 0.012f, seed + 2, rgb(0xe8b860));
    }
}

}  // namespace art
