// The birds: seven colours, each with its own silhouette, their special forms
// (row, column, nine, super) and the frames their animations step through.
#include <cmath>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"

namespace art {
namespace {

const int kCell = 84;  // one board cell at content scale 2

// Call this before drawing the bird, so that the glow lies behind it.
void specialGlow(Canvas& c, Color col) {
    c.soft(circle({42, 44}, 30), withAlpha(lighter(col, 0.5f), 0.9f), 16);
}

// Row and column birds wear a striped band; a pair of arrows shows the direction.
void lineBird(Canvas& c, int n, bool row) {
    specialGlow(c, pal::bird(n));
    birdIcon(c, n, 42, 43, 76, 0);
    // The same position and size as the icon above; if they differ, the stripes slip off the bird.
    Shape body = birdBody(n, 42, 43, 76);
    for (int i = -1; i <= 1; ++i) {
        // A row bird gets bands at y = 43, 52 and 61, a column bird at x = 26, 38 and 50. They
        // span the whole cell, and intersect cuts them to the silhouette.
        Shape band = row ? roundRect(0, 52 + i * 9.0f, 84, 4, 2) : roundRect(38 + i * 12.0f, 0, 4, 84, 2);
        c.fill(intersect(body, band), withAlpha(pal::white, 0.75f));
    }
    // (dx, dy) is a unit direction. The tip lies 9 ahead of (x, y) and the base corners 2 behind
    // and 7 to each side: (9, 44) facing left gives a tip at (0, 44) and corners at (11, 37) and
    // (11, 51).
    auto arrow = [&](float x, float y, float dx, float dy) {
        Shape a = polygon({{x + dx * 9, y + dy * 9},
                           {x - dy * 7 - dx * 2, y + dx * 7 - dy * 2},
                           {x + dy * 7 - dx * 2, y - dx * 7 - dy * 2}});
        c.fill(grow(a, 2.5f), pal::ink);
        c.fill(a, pal::white);
    };
    if (row)
        arrow(9, 44, -1, 0), arrow(75, 44, 1, 0);
    else
        arrow(42, 9, 0, -1), arrow(42, 79, 0, 1);
}

// The bird is drawn last and at 68 instead of 76, which leaves more of the ring and its stars in
// view.
void nineBird(Canvas& c, int n) {
    specialGlow(c, rgb(0xffe070));
    c.fill(ring(circle({42, 44}, 36), 5), withAlpha(rgb(0xffc21a), 0.95f));
    // Eight stars, 45 degrees apart, sit on the ring's radius of 36: i = 0 is at (78, 44), i = 2
    // at (42, 80).
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159265f / 4;
        c.fill(star({42 + 36 * std::cos(a), 44 + 36 * std::sin(a)}, 6, 2.5f, 4), rgb(0xfff3a0));
    }
    birdIcon(c, n, 42, 44, 68, 2);
}

void arrowFrame(Canvas& c) {
    // A double arrow lying left-right; the row animation turns it.
    Shape a = unite(roundRect(20, 12, 44, 8, 4),
                    unite(polygon({{4, 16}, {22, 4}, {22, 28}}), polygon({{80, 16}, {62, 4}, {62, 28}})));
    c.soft(a, withAlpha(rgb(0xfff6a0), 0.9f), 8);
    c.fill(grow(a, 2.5f), pal::ink);
    c.fill(a, vgrad(4, 28, pal::white, rgb(0xffe36a)));
}

void glowFrame(Canvas& c, Color col) {
    // Sizes come from the canvas, so one function serves frames of different shapes. The gradient
    // uses the smaller half: in an 84 by 32 frame it reaches full transparency 16 from the centre.
    float w = c.width() / 2.0f, h = c.height() / 2.0f;
    c.fill(ellipse({w, h}, w - 1, h - 1),
           radial({w, h}, std::min(w, h), withAlpha(lighter(col, 0.6f), 1.0f), withAlpha(col, 0)));
}

void feather(Canvas& c, int n) {
    // Vane and quill are joined before the turn, so they rotate together about the frame's centre.
    Shape f = rotate(unite(ellipse({16, 14}, 6, 12), capsule({16, 22}, {16, 29}, 1.2f)), {16, 16}, 30);
    blob(c, f, pal::bird(n), 2, false, true);
}

// Each frame pairs a file name with a function that draws it. The functions capture loop values by
// copy, so they do not depend on the loop still running when they are called.
void buildBirds(Build& b) {
    Sheet& s = b.sheet("game/Bird", "Bird");
    for (int n = 0; n < 7; ++n) {
        std::string k = std::to_string(n);
        // The last argument of birdIcon sets the face: 0 for the plain frame, 1 for the blink and
        // 2 for the happy one.
        s.add(k + ".png", kCell, kCell, [n](Canvas& c) { birdIcon(c, n, 42, 43, 76, 0); });
        s.add(k + "_blink.png", kCell, kCell, [n](Canvas& c) { birdIcon(c, n, 42, 43, 76, 1); });
        s.add(k + "_happy.png", kCell, kCell, [n](Canvas& c) { birdIcon(c, n, 42, 43, 76, 2); });
        s.add(k + "_lr.png", kCell, kCell, [n](Canvas& c) { lineBird(c, n, true); });
        s.add(k + "_ud.png", kCell, kCell, [n](Canvas& c) { lineBird(c, n, false); });
        s.add(k + "_nine.png", kCell, kCell, [n](Canvas& c) { nineBird(c, n); });
    }
    s.add("SupermanEgg.png", kCell, kCell, [](Canvas& c) { superEgg(c, 42, 42, 38); });
    s.add("debug.png", kCell, kCell, [](Canvas& c) {
        c.fill(roundRect(6, 6, 72, 72, 10), withAlpha(rgb(0xff00ff), 0.5f));
        captionAt(c, "?", 42, 42, 40, pal::white, pal::white);
    });
    for (int k = 1; k <= 3; ++k) {
        s.add("Congelation" + std::to_string(k) + ".png", kCell, kCell,
              [k](Canvas& c) { iceBlock(c, 42, 42, 39, k); });
        // The block grows with k: sizes 38, 40 and 42.
        s.add("mus" + std::to_string(k) + ".png", kCell, kCell,
              [k](Canvas& c) { musBlock(c, 42, 44, 36 + 2.0f * k, k); });
    }
    s.add("guard.png", kCell, kCell, [](Canvas& c) { guardIcon(c, 42, 46, 36); });
    s.add("Shell.png", kCell, kCell, [](Canvas& c) { shellIcon(c, 42, 44, 32); });
    s.add("bullion.png", kCell, kCell, [](Canvas& c) { bullionIcon(c, 42, 46, 36); });
    s.add("Egypt.png", kCell, kCell, [](Canvas& c) { statueIcon(c, 42, 42, 36); });
    s.add("s2.png", kCell, kCell, [](Canvas& c) { fishGuard(c, 42, 44, 38); });
    s.add("s3.png", kCell, kCell, [](Canvas& c) { hatGuard(c, 42, 44, 36); });
    s.add("VEXA_NineSpace7.png", kCell, kCell, [](Canvas& c) {
        c.fill(circle({42, 42}, 40),
               radial({42, 42}, 40, withAlpha(rgb(0xfff3a0), 0.9f), withAlpha(rgb(0xffa000), 0)));
        c.stroke(circle({42, 42}, 34), withAlpha(pal::white, 0.8f), 3);
    });
    s.add("arrow_lr.png", kCell, 32, arrowFrame);
    s.add("arrow_glow.png", kCell, 32, [](Canvas& c) { glowFrame(c, rgb(0xfff08a)); });

    Sheet& a = b.sheet("game/BirdAni", "BirdAni");
    for (int n = 0; n < 7; ++n)
        a.add("feather_" + std::to_string(n) + ".png", 32, 32, [n](Canvas& c) { feather(c, n); });
    a.add("bird_spark.png", 40, 40, [](Canvas& c) {
        glowFrame(c, rgb(0xffffff));
        c.fill(star({20, 20}, 19, 4, 4), pal::white);
    });
    a.add("poof.png", 96, 96, [](Canvas& c) {
        // Seven puffs, 0.9 radians apart, shrink from radius 16 to 10, which makes the cloud
        // uneven; the larger disc below fills the middle.
        for (int i = 0; i < 7; ++i) {
            float ang = i * 0.9f;
            c.fill(circle({48 + 24 * std::cos(ang), 48 + 24 * std::sin(ang)}, 16 - i),
                   withAlpha(pal::white, 0.75f));
        }
        c.fill(circle({48, 48}, 20), withAlpha(pal::white, 0.85f));
    });
    a.add("ring_glow.png", 128, 128, [](Canvas& c) {
        c.soft(ring(circle({64, 64}, 48), 6), withAlpha(rgb(0xfff3a0), 1.0f), 12);
        c.fill(ring(circle({64, 64}, 48), 4), withAlpha(pal::white, 0.95f));
    });
    a.add("beam_h.png", 256, 48, [](Canvas& c) {
        c.fill(roundRect(0, 4, 256, 40, 20),
               vgrad(4, 44, withAlpha(rgb(0xffe070), 0), withAlpha(rgb(0xffe070), 0)));
        // Three nested bars share the centre line y = 24: heights 20, 12 and 4 start at 14, 18 and
        // 22. Opacity rises from 0.5 to 0.9 and the innermost is white, so the beam is brightest
        // along its core.
        for (int i = 0; i < 3; ++i)
            c.fill(roundRect(4.0f * i, 14.0f + 4 * i, 256 - 8.0f * i, 20.0f - 8 * i, 10),
                   withAlpha(i == 2 ? pal::white : rgb(0xffd84a), 0.5f + 0.2f * i));
    });
}

// Nothing here calls buildBirds directly; this object's constructor receives it during static
// initialisation. The object has internal linkage, so a linker taking files from a static library
// would not pull this one in for its sake.
GroupRegistration reg("birds", buildBirds);

}  // namespace
}  // namespace art
