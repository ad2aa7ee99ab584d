/*
 * Registers the effect frames on a sheet. Each s.add call pairs a file name and a size in points
 * with a drawing function that paints one frame. Plain glows, rings and beams are painted here
 * straight from shapes, while birds, bosses, icons and buttons are handed to shared helpers with a
 * centre and a size in the frame's own points. Within a frame the order of calls decides what
 * covers what, so halos and outlines come before the crisp shape. The drawing functions capture by
 * value, so they do not rely on locals of addEffectFrames still being alive when they run.
 */
#include "tools/assetgen/fx.h"

#include <cmath>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/scenery.h"

namespace art {

namespace {

// Sizes below are design points; frames are drawn at twice that.
void glow(Canvas& c) {
    // Half the canvas size serves as both centre and radii. In the 80 by 80 frame both are 40, so
    // the fade reaches full transparency exactly at the frame's edge and no rim shows.
    float w = c.width() / 2.0f, h = c.height() / 2.0f;
    c.fill(ellipse({w, h}, w, h), radial({w, h}, std::min(w, h), pal::white, withAlpha(pal::white, 0)));
}
void shard(Canvas& c, Color col) {
    // The corners span y 2 to 22, and the 1.5 outline grows outwards to 0.5 and 23.5, which just
    // fits the 24 point frame. The shadow is off because there is no room left for it.
    blob(c, polygon({{3, 12}, {10, 2}, {21, 6}, {20, 19}, {8, 22}}), col, 1.5f, false, true);
}

}  // namespace

void addEffectFrames(Sheet& s) {
    s.add("fx_glow.png", 80, 80, glow);
    s.add("fx_spark.png", 32, 32, [](Canvas& c) {
        // The gradient ends at the circle's own radius, so the glow has no hard edge. The star
        // goes on top and its points reach 15 from the centre, one point short of the border.
        c.fill(circle({16, 16}, 8), radial({16, 16}, 8, pal::white, withAlpha(pal::white, 0)));
        c.fill(star({16, 16}, 15, 3, 4), pal::white);
    });
    s.add("fx_ring.png", 96, 96, [](Canvas& c) {
        // The soft halo has to come first so that the crisp ring stays on top of it. A radius of
        // 40 around 48 leaves 8 points on each side for the halo.
        c.soft(ring(circle({48, 48}, 40), 3), withAlpha(pal::white, 0.8f), 6);
        c.fill(ring(circle({48, 48}, 40), 3), pal::white);
    });
    s.add("fx_beam.png", 48, 192, [](Canvas& c) {
        for (int i = 0; i < 4; ++i) {
            // Half-widths run 24, 18, 12, 6 while alpha runs 0.25, 0.5, 0.75, 1. Painting from
            // wide to narrow leaves a solid core with softer edges; the reverse order would veil
            // the core.
            float w = 24.0f - i * 6;
            c.fill(roundRect(24 - w, 0, 2 * w, 192, w), withAlpha(pal::white, 0.25f + 0.25f * i));
        }
    });
    s.add("fx_arrow.png", 24, 28, [](Canvas& c) {
        Shape a = polygon({{12, 2}, {22, 16}, {15, 16}, {15, 26}, {9, 26}, {9, 16}, {2, 16}});
        // The grown copy goes down first, so only a rim 1.5 points wide remains visible around the
        // white arrow. The tip at y 2 then ends at 0.5, still inside the frame.
        c.fill(grow(a, 1.5f), withAlpha(pal::ink, 0.7f));
        c.fill(a, pal::white);
    });
    s.add("fx_stripe.png", 80, 24, [](Canvas& c) {
        // The gradient limits 4 and 20 are the top and bottom of the bar, and the corner radius of
        // 8 is half its height, which makes a pill.
        c.fill(roundRect(2, 4, 76, 16, 8), vgrad(4, 20, withAlpha(pal::white, 0.5f), pal::white));
    });
    s.add("fx_swirl.png", 80, 80, [](Canvas& c) {
        for (int i = 0; i < 36; ++i) {
            // Dots run outwards along a spiral. The last one, i = 35, sits at 12.25 radians, just
            // under two turns, and at radius 39, with alpha raised from 0.3 to 0.93.
            float a = i * 0.35f, r = 4 + i * 1.0f;
            c.fill(circle({40 + std::cos(a) * r, 40 + std::sin(a) * r}, 3.5f + i * 0.06f),
                   withAlpha(pal::white, 0.3f + i * 0.018f));
        }
    });
    s.add("fx_portal_rim.png", 88, 24, [](Canvas& c) {
        c.soft(ring(ellipse({44, 12}, 38, 8), 3), withAlpha(pal::white, 0.9f), 5);
        c.fill(ring(ellipse({44, 12}, 38, 8), 3), pal::white);
    });
    s.add("fx_smoke.png", 80, 80, [](Canvas& c) {
        // Three puffs lie in the upper row and two in the lower one, from i % 3 and i / 3. They
        // are filled one by one instead of united so that the translucent overlaps add up to a
        // denser middle.
        for (int i = 0; i < 5; ++i)
            c.fill(circle({30.0f + (i % 3) * 10, 30.0f + (i / 3) * 16}, 22), withAlpha(rgb(0xc8c8d0), 0.35f));
    });
    s.add("fx_shard_ice.png", 24, 24, [](Canvas& c) { shard(c, rgb(0xbfeaff)); });
    s.add("fx_shard_wood.png", 24, 24, [](Canvas& c) { shard(c, rgb(0xb26a2d)); });
    s.add("fx_shard_stone.png", 24, 24, [](Canvas& c) { shard(c, rgb(0x9aa0b0)); });
    s.add("fx_splat.png", 24, 24, [](Canvas& c) {
        c.fill(unite(circle({12, 13}, 7), unite(circle({5, 7}, 3), circle({19, 18}, 3))), rgb(0x7a5428));
    });
    s.add("fx_hammer.png", 80, 80, [](Canvas& c) { iconHammer(c, 42, 38, 34); });
    s.add("fx_cannon.png", 84, 168, [](Canvas& c) {
        // The barrel spans y 20 to 130. The carriage painted later starts at 110 and hides its
        // lower end, and the wheels come last so they sit in front of both.
        Shape barrel = roundRect(24, 20, 36, 110, 16);
        blob(c, barrel, rgb(0x4a4f6a), 3.5f);
        // The band is 40 wide against the barrel's 36, so it stands out 2 points on either side.
        c.fill(ring(roundRect(22, 26, 40, 14, 6), 4), rgb(0xffc21a));
        c.fill(ellipse({42, 22}, 16, 6), pal::ink);
        blob(c, roundRect(8, 110, 68, 40, 12), rgb(0xb26a2d), 3.5f);
        blob(c, circle({22, 144}, 16), rgb(0x7a4a24), 3);
        blob(c, circle({62, 144}, 16), rgb(0x7a4a24), 3);
    });
    s.add("fx_soldier.png", 72, 72, [](Canvas& c) { bossIcon(c, 36, 40, 26); });
    s.add("fx_boss.png", 240, 240, [](Canvas& c) { bossIcon(c, 120, 128, 92); });
    s.add("fx_boss_hurt.png", 240, 240, [](Canvas& c) {
        // Compared with fx_boss the figure is 4 points lower and its radius is 88 instead of 92,
        // which leaves the top of the frame to the stars painted after it.
        bossIcon(c, 120, 132, 88);
        for (int i = 0; i < 3; ++i)
            c.fill(star({70.0f + i * 50, 30.0f + (i % 2) * 14}, 16, 6, 5), rgb(0xffd84a));
    });
    s.add("fx_boss_attack.png", 240, 240, [](Canvas& c) {
        // The red halo must precede the boss, which then covers its middle and leaves just the
        // glow around the figure.
        c.soft(circle({120, 128}, 96), withAlpha(rgb(0xff5040), 0.6f), 24);
        bossIcon(c, 120, 124, 96);
    });
    for (int ch = 1; ch <= 3; ++ch) {
        // Chapters 1, 2 and 3 give bird colours 4, 0 and 6: blue, green and orange. The lambda
        // copies the number because this local is gone after each pass.
        int colour = ch == 1 ? 4 : ch == 2 ? 0 : 6;  // matches the chapter's special-bird button
        s.add("fx_specialbird" + std::to_string(ch) + ".png", 88, 88,
              [colour](Canvas& c) { birdIcon(c, colour, 44, 45, 80, 2); });
    }
    s.add("fx_vexatime.png", 440, 120,
          [](Canvas& c) { caption(c, "Vexa Time!", 72, rgb(0xfff6a0), rgb(0xff9a1a)); });
    s.add("fx_lessfive.png", 280, 80, [](Canvas& c) {
        // The pill starts at x -40, so its rounded left end falls outside the frame and the banner
        // looks attached to the left edge. The visible part runs from 0 to 272, hence the caption
        // centre at 136.
        Shape s2 = roundRect(-40, 6, 312, 68, 34);
        blob(c, s2, pal::berry, 3.5f);
        captionAt(c, "5 moves left!", 136, 40, 34, pal::white, rgb(0xffe0e6));
    });
    s.add("fx_ray.png", 80, 480, [](Canvas& c) {
        // The ray widens from 8 points at the top to the full 80 at the bottom. Alpha reaches 0
        // exactly at y 480, so the wide end shows no edge.
        c.fill(polygon({{36, 0}, {44, 0}, {80, 480}, {0, 480}}),
               vgrad(0, 480, withAlpha(pal::white, 0.6f), withAlpha(pal::white, 0)));
    });
    s.add("fx_bubble.png", 28, 28, [](Canvas& c) {
        c.fill(circle({14, 14}, 12), withAlpha(rgb(0xbfeaff), 0.35f));
        c.fill(ring(circle({14, 14}, 11), 2), withAlpha(pal::white, 0.9f));
        c.fill(circle({10, 10}, 3), pal::white);
    });
    s.add("fx_leaf.png", 36, 24, [](Canvas& c) {
        blob(c, rotate(ellipse({18, 12}, 15, 7), {18, 12}, -15), rgb(0x7ed23a), 2, false, true);
    });
    s.add("fx_flower.png", 28, 28, [](Canvas& c) { flower(c, 14, 14, 10, rgb(0xff7ec0)); });
    s.add("fx_snow.png", 24, 24, [](Canvas& c) {
        // Each bar passes through the centre, so three bars at 0, 60 and 120 degrees make six
        // arms.
        for (int i = 0; i < 3; ++i)
            c.fill(rotate(capsule({12, 2}, {12, 22}, 1.6f), {12, 12}, i * 60.0f), pal::white);
    });
    s.add("fx_sand.png", 120, 32, [](Canvas& c) {
        // The rectangle ends at y 24, the centre line of the ellipse, so only the upper half of
        // the ring is kept. The smaller arc below is cut at its own centre line, 26, in the same
        // way.
        c.fill(intersect(ring(ellipse({60, 24}, 54, 14), 4), roundRect(0, 0, 120, 24, 0)),
               withAlpha(rgb(0xe8c070), 0.85f));
        c.fill(intersect(ring(ellipse({70, 26}, 34, 9), 3), roundRect(0, 0, 120, 26, 0)),
               withAlpha(rgb(0xf6d896), 0.85f));
    });
    s.add("fx_hand.png", 80, 80, [](Canvas& c) {
        // Fingertip at the upper left: the document anchors it at (0.2, 0.9) in its own terms.
        Shape hand =
            unite(rotate(capsule({18, 10}, {18, 44}, 7), {18, 40}, -20), roundRect(22, 36, 46, 38, 16));
        // Fingers are added to the same shape rather than painted on their own, so the later blob
        // call draws one outline around the whole hand and none between its parts.
        for (int i = 0; i < 3; ++i)
            hand = unite(hand, capsule({32.0f + i * 11, 38}, {34.0f + i * 11, 50}, 6));
        blob(c, hand, rgb(0xffd9b0), 3);
    });
    s.add("fx_diamond.png", 48, 48, [](Canvas& c) { diamondIcon(c, 24, 24, 20); });
    s.add("fx_smallboss.png", 68, 68, [](Canvas& c) { bossIcon(c, 34, 38, 24); });
    // Most measures are fractions of the canvas, so one function serves both the 120 by 100 and
    // the 100 by 80 ships. The mast starts at 0.06 and ends at 0.68 of the height, slightly below
    // the hull's top at 0.66, so no gap shows between them.
    auto boat = [](Canvas& c, Color sail, Color hull) {
        float w = c.width(), h = c.height();
        blob(c,
             polygon({{w * 0.04f, h * 0.66f},
                      {w * 0.96f, h * 0.66f},
                      {w * 0.8f, h * 0.94f},
                      {w * 0.2f, h * 0.94f}}),
             hull, 2.5f, false, false);
        c.fill(roundRect(w * 0.48f, h * 0.06f, 4, h * 0.62f, 2), pal::ink);
        blob(c, polygon({{w * 0.52f, h * 0.08f}, {w * 0.9f, h * 0.58f}, {w * 0.52f, h * 0.58f}}), sail, 2.5f,
             false, false);
        blob(c, polygon({{w * 0.46f, h * 0.18f}, {w * 0.14f, h * 0.58f}, {w * 0.46f, h * 0.58f}}),
             lighter(sail, 0.3f), 2.5f, false, false);
    };
    s.add("fx_ship1.png", 120, 100, [boat](Canvas& c) { boat(c, pal::white, rgb(0xb8783a)); });
    s.add("fx_ship2.png", 100, 80, [boat](Canvas& c) { boat(c, rgb(0xf2506a), rgb(0x8a5a2a)); });
    s.add("fx_ship3.png", 120, 100, [boat](Canvas& c) { boat(c, rgb(0xffd21f), rgb(0x6a8a3a)); });
    // Being static, the table can be read in the lambda without a capture. The index i must be
    // copied, since the loop variable has ended by the time a stored function runs.
    static const uint32_t fishCols[3] = {0xff8a1f, 0x29c7c0, 0xff7ec0};
    for (int i = 0; i < 3; ++i)
        s.add("fx_fish" + std::to_string(i + 1) + ".png", 60, 36, [i](Canvas& c) {
            Shape bodyS = unite(ellipse({26, 18}, 20, 12), polygon({{42, 18}, {58, 6}, {58, 30}}));
            blob(c, bodyS, rgb(fishCols[i]), 2.5f, false, true);
            c.fill(circle({16, 15}, 3.5f), pal::white);
            c.fill(circle({15, 15}, 1.8f), pal::ink);
        });
    s.add("fx_frog.png", 80, 68, [](Canvas& c) {
        blob(c, ellipse({40, 46}, 34, 20), pal::leaf, 2.5f);
        // The sign mirrors each part about x 40, for example the eyes at 23 and 57. Eye bumps are
        // painted over the body, then the white, then the pupil one point lower.
        for (int side = -1; side <= 1; side += 2) {
            blob(c, circle({40 + side * 17.0f, 24}, 11), pal::leaf, 2.5f, false, false);
            c.fill(circle({40 + side * 17.0f, 24}, 6), pal::white);
            c.fill(circle({40 + side * 17.0f, 25}, 3), pal::ink);
            blob(c, ellipse({40 + side * 24.0f, 62}, 12, 5), darker(pal::leaf, 0.15f), 2, false, false);
        }
    });
    s.add("fx_lily.png", 80, 48, [](Canvas& c) {
        // Cutting a wedge from the centre to the right edge gives the leaf its notch. Since the
        // cut is made on the shape, the outline follows it.
        blob(c, subtract(ellipse({40, 24}, 36, 18), polygon({{40, 24}, {80, 8}, {80, 20}})), rgb(0x4fb83a),
             2.5f, false, true);
    });
    s.add("fx_cloud.png", 240, 100, [](Canvas& c) { cloud(c, 120, 58, 220); });
    s.add("fx_role1.png", 180, 180, [](Canvas& c) { birdIcon(c, 1, 90, 96, 160, 2); });
    s.add("fx_role2.png", 180, 180, [](Canvas& c) { birdIcon(c, 4, 90, 96, 160, 0); });
    s.add("fx_role10.png", 180, 180, [](Canvas& c) { bossIcon(c, 90, 100, 70); });
    s.add("fx_dialog.png", 460, 200, [](Canvas& c) {
        // Two corners of the tail lie inside the rounded box, so the union has no seam and the
        // outline runs round both as one bubble.
        Shape b = unite(roundRect(40, 8, 412, 180, 40), polygon({{50, 120}, {4, 150}, {60, 160}}));
        blob(c, b, rgb(0xfffaf0), 3.5f, true, false);
    });
    // The explicit text size 24 replaces the one the button would derive from its height, which
    // here would be (52 - 16) * 0.5 = 18.
    s.add("fx_guide_next.png", 120, 52, [](Canvas& c) { button(c, "Next", pal::leaf, false, 24); });
}

}  // namespace art
