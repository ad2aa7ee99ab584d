// What the board shows besides the birds: floor tiles, stone and sludge, guards'
// and props' animation frames, cannons, portals, the boss, blast lights and the
// level's effect sheets.
#include <cmath>
#include <string>

#include "tools/assetgen/fx.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"

namespace art {
namespace {

// The glow fits itself to the canvas and fades out at the smaller half-size, so a square frame
// gets an even disc. power is the opacity at the centre.
void glow(Canvas& c, Color col, float power = 1.0f) {
    float w = c.width() / 2.0f, h = c.height() / 2.0f;
    c.fill(ellipse({w, h}, w - 1, h - 1),
           radial({w, h}, std::min(w, h), withAlpha(lighter(col, 0.5f), power), withAlpha(col, 0)));
}

// A light streak pointing down from its top centre (the booster effects turn it).
void streak(Canvas& c, Color col) {
    // In a 48 by 160 frame the streak is 6 wide at the top, about 29 wide at y = 128 and comes to
    // a point at the bottom. The gradient runs from transparent to bright, so the tail fades out.
    float w = c.width(), h = c.height();
    c.fill(polygon({{w / 2 - 3, 0},
                    {w / 2 + 3, 0},
                    {w / 2 + w * 0.3f, h * 0.8f},
                    {w / 2, h},
                    {w / 2 - w * 0.3f, h * 0.8f}}),
           linear({0, 0}, {0, h}, withAlpha(col, 0), withAlpha(lighter(col, 0.4f), 0.9f)), 2);
    // The bright head scales with the width, not the height, so it stays round in a longer frame.
    // Its centre lies 0.35 w above the bottom with a radius of 0.3 w, which keeps it inside the
    // canvas.
    c.fill(circle({w / 2, h - w * 0.35f}, w * 0.3f),
           radial({w / 2, h - w * 0.35f}, w * 0.3f, pal::white, withAlpha(col, 0.2f)));
}

// Both colours may carry their own opacity, as the two floor tiles do, so what lies behind shows
// through. The light line is inset by 3 to stay within the tile's edge.
void tile(Canvas& c, Color a, Color b) {
    Shape s = roundRect(1, 1, 82, 82, 8);
    c.fill(s, vgrad(0, 84, a, b));
    c.stroke(roundRect(3, 3, 78, 78, 7), withAlpha(pal::white, 0.25f), 2);
}

void stone(Canvas& c) {
    Shape s = roundRect(3, 3, 78, 78, 12);
    blob(c, s, rgb(0x9aa0b0), 3, false, true);
    // Cracks: open zigzags across the slab.
    const P crack1[4] = {{10, 30}, {34, 24}, {44, 40}, {70, 34}}, crack2[3] = {{30, 60}, {46, 54}, {56, 70}};
    // One capsule per pair of neighbouring points: four points need three segments, and three need
    // two. The round ends overlap at the bends, so the crack has no gaps there.
    for (int i = 0; i < 3; ++i) c.fill(capsule(crack1[i], crack1[i + 1], 1.4f), withAlpha(pal::ink, 0.45f));
    for (int i = 0; i < 2; ++i) c.fill(capsule(crack2[i], crack2[i + 1], 1.4f), withAlpha(pal::ink, 0.4f));
    c.fill(ellipse({60, 60}, 8, 5), withAlpha(rgb(0x7ed27a), 0.8f));
    c.fill(ellipse({18, 66}, 6, 4), withAlpha(rgb(0x7ed27a), 0.8f));
}

void cannonBody(Canvas& c) {
    // Fills two cells: the barrel points up out of the upper cell.
    Shape wheel1 = circle({22, 140}, 16), wheel2 = circle({62, 140}, 16);
    // Paint order gives the depth: barrel and its bands first, then the carriage over the barrel's
    // foot, then the wheels in front.
    Shape barrel = roundRect(24, 20, 36, 110, 16);
    blob(c, barrel, rgb(0x4a4f6a), 3.5f);
    c.fill(ring(roundRect(22, 26, 40, 14, 6), 4), rgb(0xffc21a));
    c.fill(ring(roundRect(22, 80, 40, 14, 6), 4), rgb(0xffc21a));
    c.fill(ellipse({42, 22}, 16, 6), pal::ink);
    blob(c, roundRect(8, 110, 68, 40, 12), rgb(0xb26a2d), 3.5f);
    // The hub is centred from the wheel's bounding box, so moving a wheel above moves its hub too.
    for (auto& w : {wheel1, wheel2}) {
        blob(c, w, rgb(0x7a4a24), 3);
        c.fill(circle({(w.x0 + w.x1) / 2, (w.y0 + w.y1) / 2}, 5), rgb(0xffc21a));
    }
}

// Glow, rim and inside are painted in that order, and the inside is partly transparent. Its
// gradient has a radius of 30 while the opening is 9 high either way, so the colour shows mostly
// at the left and right ends.
void portal(Canvas& c, Color col) {
    Shape r = ellipse({42, 20}, 38, 14);
    c.soft(r, withAlpha(col, 0.9f), 10);
    c.fill(ring(r, 6), lighter(col, 0.3f));
    c.fill(ellipse({42, 20}, 30, 9), radial({42, 20}, 30, withAlpha(pal::white, 0.9f), withAlpha(col, 0.3f)));
}

void praise(Canvas& c, const std::string& text, Color col) {
    // Ten stars at steps of 0.628 radians, a tenth of a turn, form an ellipse. Its radii are
    // shares of the canvas, so the stars spread out with a wider word, and the caption goes on top
    // of them.
    for (int i = 0; i < 10; ++i) {
        float a = i * 0.628f;
        c.fill(star({c.width() / 2 + std::cos(a) * c.width() * 0.42f,
                     c.height() / 2 + std::sin(a) * c.height() * 0.36f},
                    9, 3.5f, 4),
               withAlpha(rgb(0xfff3a0), 0.9f));
    }
    caption(c, text, c.height() * 0.5f, lighter(col, 0.6f), col, pal::ink);
}

// Registers the board's frames sheet by sheet. Some sheets are asked for twice with the same path
// and name, so both frames end up together only if sheet() hands back the existing sheet.
void buildBoard(Build& b) {
    Sheet& t = b.sheet("game/tiles", "tiles");
    t.add("qian.png", 84, 84, [](Canvas& c) { tile(c, rgb(0xdff2ff, 0.78f), rgb(0xc6e4fa, 0.78f)); });
    t.add("shen.png", 84, 84, [](Canvas& c) { tile(c, rgb(0xb4d8f4, 0.8f), rgb(0x9fcbee, 0.8f)); });
    t.add("stone.png", 84, 84, stone);
    // k is both the number in the frame's name and the stage handed to sludgeIcon, so the two stay
    // in step.
    for (int k = 1; k <= 3; ++k)
        t.add("sludge" + std::to_string(k) + ".png", 84, 84,
              [k](Canvas& c) { sludgeIcon(c, 42, 42, 40, k); });
    t.add("stone_chip.png", 24, 24, [](Canvas& c) {
        blob(c, polygon({{3, 12}, {10, 3}, {21, 7}, {19, 20}, {7, 21}}), rgb(0x9aa0b0), 2, false, false);
    });
    t.add("grass_leaf.png", 24, 24, [](Canvas& c) {
        blob(c, rotate(ellipse({12, 12}, 5, 10), {12, 12}, 35), rgb(0x7ed23a), 2, false, true);
    });
    t.add("mud_splash.png", 48, 48, [](Canvas& c) {
        // Six drops, about 60 degrees apart, lie 14 from the centre with radius 5. They reach in
        // to 9, so the disc of radius 10 below just joins them into one splash.
        for (int i = 0; i < 6; ++i)
            c.fill(circle({24 + 14 * std::cos(i * 1.05f), 24 + 14 * std::sin(i * 1.05f)}, 5), rgb(0x7a5428));
        c.fill(circle({24, 24}, 10), rgb(0x9a7038));
    });

    Sheet& l = b.sheet("game/light", "light");
    // The three streaks share one shape and differ in colour alone, so a change in streak alters
    // them together, along with super_ray.png.
    l.add("shanguang_light.png", 48, 160, [](Canvas& c) { streak(c, rgb(0xffd84a)); });
    l.add("shanguang3_light.png", 48, 160, [](Canvas& c) { streak(c, rgb(0x7cf08a)); });
    l.add("shanguang4_light.png", 48, 160, [](Canvas& c) { streak(c, rgb(0x6ad0ff)); });
    l.add("line_light.png", 64, 64, [](Canvas& c) {
        glow(c, rgb(0xfff3a0));
        c.fill(star({32, 32}, 30, 5, 4), pal::white);
    });
    l.add("light_ball.png", 48, 48, [](Canvas& c) { glow(c, rgb(0xffffff)); });

    Sheet& g = b.sheet("game/guard", "guardAni");
    g.add("guard_idle1.png", 84, 84, [](Canvas& c) { guardIcon(c, 42, 46, 36); });
    // Drawn 2 higher and 1 larger than guard_idle1.png, so switching between the two frames makes
    // the guard bob. The dark ellipse goes on after the icon or it would be hidden.
    g.add("guard_idle2.png", 84, 84, [](Canvas& c) {
        guardIcon(c, 42, 44, 37);
        c.fill(ellipse({42, 40}, 8, 3), withAlpha(pal::ink, 0.6f));
    });
    // Holds just the crack lines without the guard, so it can be laid over a guard frame of the
    // same 84 by 84 size.
    g.add("guard_crack.png", 84, 84, [](Canvas& c) {
        c.stroke(polygon({{20, 20}, {40, 36}, {30, 52}, {52, 70}}), withAlpha(pal::white, 0.9f), 3);
        c.stroke(polygon({{60, 16}, {48, 34}, {66, 48}}), withAlpha(pal::white, 0.9f), 3);
    });
    // The same guard as s2.png in the Bird sheet, but 2 up, 2 to the left and slightly smaller.
    g.add("s2_swim.png", 84, 84, [](Canvas& c) { fishGuard(c, 40, 42, 36); });
    // Six higher than s3.png in the Bird sheet, which gives the top of the hop.
    g.add("s3_hop.png", 84, 84, [](Canvas& c) { hatGuard(c, 42, 38, 35); });
    g.add("guard_shield.png", 84, 84, [](Canvas& c) {
        c.stroke(circle({42, 42}, 38), withAlpha(rgb(0x9fe8ff), 0.8f), 5);
    });

    b.sheet("game/egypt", "egypt").add("egypt_glow.png", 96, 96, [](Canvas& c) { glow(c, rgb(0xffc21a)); });
    b.sheet("game/egypt", "egypt").add("egypt_small.png", 48, 48, [](Canvas& c) {
        statueIcon(c, 24, 24, 20);
    });
    b.sheet("game/gold", "gold").add("gold_shine.png", 64, 64, [](Canvas& c) {
        glow(c, rgb(0xffe070));
        c.fill(star({32, 32}, 28, 4, 4), pal::white);
    });
    b.sheet("game/gold", "gold").add("gold_small.png", 48, 48, [](Canvas& c) { bullionIcon(c, 24, 26, 20); });
    // The shell sits higher than in Shell.png to make room for the pale ball, which is drawn
    // second so that it lies in front.
    b.sheet("game/shell", "shell").add("shell_open.png", 84, 84, [](Canvas& c) {
        shellIcon(c, 42, 36, 30);
        blob(c, circle({42, 62}, 10), rgb(0xfff8f0), 2.5f);
    });
    b.sheet("game/shell", "shell").add("shell_small.png", 48, 48, [](Canvas& c) {
        shellIcon(c, 24, 26, 17);
    });

    Sheet& cn = b.sheet("game/cannon", "cannon");
    cn.add("cannon_body.png", 84, 168, cannonBody);
    cn.add("cannon_ball.png", 40, 40, [](Canvas& c) { blob(c, circle({20, 20}, 15), rgb(0x4a4f6a), 3); });
    // Largest star first: each smaller, brighter shape covers the middle of the one before. In the
    // reverse order the big star would hide the others.
    cn.add("cannon_fire.png", 96, 96, [](Canvas& c) {
        c.fill(star({48, 48}, 46, 20, 9), rgb(0xff8a1f));
        c.fill(star({48, 48}, 30, 14, 9), rgb(0xffd84a));
        c.fill(circle({48, 48}, 12), pal::white);
    });
    cn.add("cannon_charge.png", 84, 84, [](Canvas& c) {
        c.stroke(circle({42, 42}, 36), withAlpha(rgb(0xffd84a), 0.9f), 6);
    });

    Sheet& bo = b.sheet("game/boss", "boss");
    bo.add("boss_body.png", 240, 220, [](Canvas& c) { bossIcon(c, 120, 118, 92); });
    // The boss has the same position and size as in boss_body.png, so swapping the frames does not
    // make it jump. Keep the two calls alike.
    bo.add("boss_hurt.png", 240, 220, [](Canvas& c) {
        bossIcon(c, 120, 118, 92);
        c.fill(roundRect(0, 0, 240, 220, 0), withAlpha(pal::white, 0.0f));
        c.fill(star({186, 40}, 26, 10, 6), rgb(0xffd84a));
    });
    bo.add("boss_attack.png", 96, 96, [](Canvas& c) {
        c.fill(star({48, 48}, 44, 18, 8), rgb(0xf04438));
        c.fill(circle({48, 48}, 14), rgb(0xffe070));
    });
    bo.add("boss_soldier.png", 84, 84, [](Canvas& c) { bossIcon(c, 42, 46, 30); });
    bo.add("boss_hpbar.png", 300, 40, [](Canvas& c) {
        Shape s = roundRect(4, 4, 292, 30, 15);
        c.fill(grow(s, 3), pal::ink);
        c.fill(s, rgb(0x5a3a5a));
    });
    // Sized to fit inside the bar: the bar's inner shape is 292 by 30, so 286 by 24 leaves a
    // margin of 3 on each side. Resize both together.
    bo.add("boss_hpfill.png", 286, 24, [](Canvas& c) {
        c.fill(roundRect(0, 0, 286, 24, 12), vgrad(0, 24, rgb(0xff8a7a), rgb(0xd8262f)));
        c.gloss(roundRect(0, 0, 286, 24, 12));
    });
    bo.add("boss_top.png", 720, 170,
           [](Canvas& c) { panel(c, 8, 6, 704, 150, rgb(0x8e44c9), rgb(0xf0e0ff)); });

    Sheet& se = b.sheet("game/specialEffect", "specialEffect");
    se.add("portal_enter.png", 84, 40, [](Canvas& c) { portal(c, rgb(0x3ab0ff)); });
    se.add("portal_exit.png", 84, 40, [](Canvas& c) { portal(c, rgb(0xff8a1f)); });
    se.add("hint_corner.png", 84, 84, [](Canvas& c) {
        // Three arrowheads point down, 12 apart, with their tips at y = 52, 64 and 76. Opacity
        // climbs from 0.5 through 0.75 to 1, so the lowest stands out most.
        for (int i = 0; i < 3; ++i) {
            Shape a = polygon({{26, 40.0f + i * 12}, {58, 40.0f + i * 12}, {42, 52.0f + i * 12}});
            c.fill(grow(a, 2.5f), withAlpha(pal::ink, 0.8f));
            c.fill(a, withAlpha(rgb(0xffd84a), 0.5f + 0.25f * i));
        }
    });
    // Glow, yellow star and white star go on from large to small, leaving the centre brightest.
    se.add("explode.png", 128, 128, [](Canvas& c) {
        glow(c, rgb(0xffa000));
        c.fill(star({64, 64}, 58, 28, 10), withAlpha(rgb(0xffd84a), 0.95f));
        c.fill(star({64, 64}, 36, 18, 10), pal::white);
    });
    se.add("sparkle.png", 32, 32, [](Canvas& c) { c.fill(star({16, 16}, 15, 3, 4), pal::white); });
    se.add("hammer_hit.png", 96, 96, [](Canvas& c) { iconHammer(c, 48, 48, 44); });
    se.add("wood_chip.png", 28, 28, [](Canvas& c) {
        blob(c, rotate(roundRect(6, 10, 16, 8, 3), {14, 14}, 20), rgb(0xb26a2d), 2, false, false);
    });

    // Passes on the sheet still being filled, so these frames join the ones above in
    // game/specialEffect.
    addEffectFrames(se);

    Sheet& su = b.sheet("game/super", "super");
    su.add("super_ring.png", 168, 168, [](Canvas& c) {
        static const uint32_t cols[6] = {0xff5252, 0xffa726, 0xffee58, 0x66bb6a, 0x42a5f5, 0xab47bc};
        // Radii run from 74 down to 44 in steps of 6. With a ring width of 5 that leaves a gap of
        // 1 between colours; wider rings need a larger step.
        for (int i = 0; i < 6; ++i)
            c.fill(ring(circle({84, 84}, 74.0f - i * 6), 5), withAlpha(rgb(cols[i]), 0.85f));
    });
    su.add("super_ray.png", 40, 220, [](Canvas& c) { streak(c, rgb(0xff6bd0)); });
    su.add("super_star.png", 48, 48, [](Canvas& c) { starIcon(c, 24, 25, 20, true); });

    b.sheet("game/getItem", "getItem").add("getItem_star.png", 64, 64, [](Canvas& c) {
        glow(c, rgb(0xffe070));
        starIcon(c, 32, 33, 18, true);
    });
    b.sheet("game/getItem", "getItem").add("getItem_box.png", 120, 110, [](Canvas& c) {
        blob(c, roundRect(12, 40, 96, 62, 10), rgb(0xf2506a), 3.5f);
        blob(c, roundRect(6, 26, 108, 26, 8), rgb(0xff7a8e), 3.5f);
        // The ribbon is drawn last and runs from the lid's top at 26 to the box's bottom at 102,
        // centred on x = 60. Moving the lid or box means changing these numbers too.
        c.fill(roundRect(52, 26, 16, 76, 2), rgb(0xffc21a));
    });

    b.sheet("game/time", "time").add("vexaTime.png", 560, 150, [](Canvas& c) {
        c.soft(roundRect(30, 30, 500, 90, 45), withAlpha(rgb(0xffb000), 0.7f), 24);
        caption(c, "Vexa Time!", 84, rgb(0xfff6a0), rgb(0xff9a1a));
    });
    b.sheet("game/time", "time").add("time_spark.png", 48, 48, [](Canvas& c) { glow(c, rgb(0xfff3a0)); });

    // Every chapter's sheet gets the same four frame names, so the chapter number in the sheet's
    // name is what tells them apart.
    for (int ch = 1; ch <= 3; ++ch) {
        Sheet& sb = b.sheet("game/specialBird" + std::to_string(ch), "specialBird" + std::to_string(ch));
        // Chapter 1 gives colour 4, chapter 2 gives 0 and chapter 3 gives 6. The last arm takes
        // whatever is left, so a fourth chapter would also get 6 unless it is given its own case.
        int colour = ch == 1 ? 4 : ch == 2 ? 0 : 6;  // the chapter's helper bird
        sb.add("specialBird_btn.png", 110, 110, [colour](Canvas& c) {
            blob(c, circle({55, 55}, 48), rgb(0x5a3a7a), 4);
            birdIcon(c, colour, 55, 56, 74, 0);
        });
        // The same frame size and centre as specialBird_btn.png, so the ring lines up just inside
        // the button's edge when laid over it.
        sb.add("specialBird_fill.png", 110, 110, [](Canvas& c) {
            c.fill(ring(circle({55, 55}, 46), 8), rgb(0xffd84a));
        });
        // The bird is larger than on the button, 80 against 74, and wears the happy face, so the
        // ready state stands out without a new drawing.
        sb.add("specialBird_ready.png", 110, 110, [colour](Canvas& c) {
            c.soft(circle({55, 55}, 46), withAlpha(rgb(0xfff3a0), 1.0f), 14);
            birdIcon(c, colour, 55, 56, 80, 2);
        });
        sb.add("specialBird_fly.png", 84, 84, [colour](Canvas& c) { birdIcon(c, colour, 42, 42, 76, 2); });
    }

    b.sheet("game/coinItemGrass", "coinItemGrass").add("coinItemBox.png", 140, 130, [](Canvas& c) {
        blob(c, roundRect(14, 50, 112, 70, 12), rgb(0x62c93a), 3.5f);
        blob(c, roundRect(6, 34, 128, 28, 10), rgb(0x8ae05a), 3.5f);
        c.fill(roundRect(60, 34, 20, 86, 2), rgb(0xffc21a));
        // Drawn last: the coin reaches down to y = 40 and so overlaps the lid, which starts at 34.
        coinIcon(c, 70, 22, 18);
    });
    b.sheet("game/coinItemGrass", "coinItemGrass").add("energy_ball.png", 64, 64, [](Canvas& c) {
        glow(c, rgb(0x7cf08a));
    });
    // The amount is painted into the picture and repeated in the frame's name, so change the two
    // together. The same holds for the two frames after it.
    b.sheet("game/coinItemScore", "coinItemScore").add("score5000.png", 240, 90, [](Canvas& c) {
        caption(c, "+5000", 64, rgb(0xfff6a0), rgb(0xffa31a));
    });
    b.sheet("game/coinItemScore", "coinItemScore").add("steps3.png", 160, 90, [](Canvas& c) {
        caption(c, "+3", 70, rgb(0xc8ffb0), rgb(0x3fb52a));
    });
    b.sheet("game/coinItemScore", "coinItemScore").add("time20.png", 200, 90, [](Canvas& c) {
        caption(c, "+20s", 64, rgb(0xc8f4ff), rgb(0x2f8ff0));
    });

    Sheet& as = b.sheet("game/addSteps", "addSteps");
    as.add("addSteps_back.png", 560, 420, [](Canvas& c) { panel(c, 10, 10, 540, 396); });
    as.add("addSteps_5.png", 180, 120, [](Canvas& c) {
        iconFoot(c, 50, 60, 44);
        captionAt(c, "+5", 126, 60, 56, pal::white, rgb(0xffd0a0));
    });

    // Banner, words and the big digit are separate frames, so each can be moved on its own.
    Sheet& lf = b.sheet("game/lessFive", "lessFive");
    lf.add("lessFive_back.png", 300, 120,
           [](Canvas& c) { blob(c, roundRect(8, 10, 284, 96, 48), rgb(0xf2506a), 4); });
    lf.add("lessFive_text.png", 280, 90,
           [](Canvas& c) { caption(c, "5 moves left!", 40, pal::white, rgb(0xffe0e6)); });
    lf.add("lessFive_5.png", 100, 100, [](Canvas& c) { caption(c, "5", 84, rgb(0xfff6a0), rgb(0xffa31a)); });

    Sheet& pl = b.sheet("game/playLevel", "playLevel");
    // Static storage lets the drawing functions use these tables without capturing them and keeps
    // the tables alive after buildBoard returns. words and cols run in parallel, so a new entry
    // needs both, along with the loop's limit.
    static const char* words[7] = {"Good!",    "Great!",     "Super!",       "Excellent!",
                                   "Amazing!", "Fantastic!", "Unbelievable!"};
    static const uint32_t cols[7] = {0x3fb52a, 0x2f8ff0, 0xa35ce8, 0xff8a1f, 0xf0413a, 0xff4fa8, 0xffb000};
    for (int i = 0; i < 7; ++i) {
        // The frame widens by 38 for each character so that long words fit: "Good!" gets 200 + 5 *
        // 38 = 390 and "Unbelievable!" gets 694.
        int w = 200 + int(std::string(words[i]).size()) * 38;
        // Frame numbers start at 1 while the tables start at 0, so playLevel1.png is words[0].
        pl.add("playLevel" + std::to_string(i + 1) + ".png", w, 130,
               [i](Canvas& c) { praise(c, words[i], rgb(cols[i])); });
    }
}

// Hands buildBoard over during static initialisation, as the birds' file does with its own
// builder; nothing in this file calls it.
GroupRegistration reg("board", buildBoard);

}  // namespace
}  // namespace art
