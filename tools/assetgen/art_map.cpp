// The world map's sheets: level buttons, the top bar with hearts, coins and
// diamonds, the avatar, unlock and reward pieces, the pre-level dialog, the
// no-hearts, gift, sign-in and challenge panels and the reward pictures.
#include <cmath>
#include <fstream>
#include <string>

#include "tools/assetgen/fx.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/scenery.h"

namespace art {

// Paints the interface pictures of the world map and writes the settings text for one particle
// effect. buildMap goes through the sheets in turn, pairing a file name and a canvas size with a
// paint function; many painters use fixed pixel coordinates, so the size and the drawing have to
// change together. Variants of a picture share a painter that takes an index, a colour or a
// pressed flag. Some large pictures are handed to the build directly instead of to a sheet, and
// the text from particleList joins the build's list of texts.
void targetIcon(Canvas& c, int kind, float cx, float cy, float r, bool levelKind);
void propIcon(Canvas& c, int type, float cx, float cy, float r);

namespace {

// Level buttons (80 x 90): a round medal on a small plaque. The number of an open
// level sits on the medal; a locked or small-boss level shows it on the plaque.
void levelButton(Canvas& c, Color col, bool horns) {
    // The plaque is painted before the disc because they overlap slightly: the disc ends at y 62,
    // but its rim and its lowered dark copy reach 65, just past the plaque's top at 64.
    Shape plaque = roundRect(14, 64, 52, 22, 10);
    c.soft(plaque, withAlpha(pal::ink, 0.35f), 6, 0, 3);
    blob(c, plaque, rgb(0xc9803c), 3, false, false);
    // side mirrors the horn about the centre line x = 40. The corner at (56, 12) is about 27.2
    // pixels from the disc's centre, inside its radius of 28, so the disc painted afterwards hides
    // the root of the horn.
    if (horns)
        for (int side = -1; side <= 1; side += 2)
            blob(c, polygon({{40 + side * 16.0f, 12}, {40 + side * 34.0f, 0}, {40 + side * 30.0f, 24}}),
                 rgb(0xfff3d6), 2.5f, false, false);
    Shape disc = circle({40, 34}, 28);
    c.soft(disc, withAlpha(pal::ink, 0.35f), 6, 0, 4);
    // From here the order builds a raised medal: ink rim, a darker copy moved down by 3 that stays
    // visible as the lower edge, the coloured face, an inner ring and the gloss. Painting the face
    // earlier would bury it under the dark copy.
    c.fill(grow(disc, 3), pal::ink);
    c.fill(translate(disc, 0, 3), darker(col, 0.4f));
    c.fill(disc, linear3({0, 6}, {0, 62}, lighter(col, 0.45f), col, darker(col, 0.12f)));
    c.fill(ring(circle({40, 34}, 22), 2.5f), withAlpha(pal::white, 0.45f));
    c.gloss(disc, 0.45f);
}

// Chooses the picture for one reward id and scales it by the canvas width alone: 140 pixels give r
// = 50.4. Ids without a branch of their own end in the final else, which is how 9, 10 and 15 get
// the plain box when buildMap asks for 0 to 16.
void rewardPicture(Canvas& c, int id) {
    float cx = c.width() / 2.0f, cy = c.height() / 2.0f, r = c.width() * 0.36f;
    c.soft(circle({cx, cy}, r), withAlpha(rgb(0xfff3a0), 0.8f), r * 0.4f);
    static const int diamondTool[4] = {1, 2, 3, 4};
    // The range check protects the table lookup, which has just four entries. The table turns ids
    // 0 to 3 into tools 1 to 4, and tool 4 takes the last branch, drawn at nine tenths of the
    // radius.
    if (id >= 0 && id <= 3) {
        int t = diamondTool[id];
        if (t == 1)
            iconHammer(c, cx, cy, r);
        else if (t == 2)
            iconBomb(c, cx, cy, r);
        else if (t == 3)
            iconSwap(c, cx, cy, r);
        else
            superEgg(c, cx, cy, r * 0.9f);
    } else if (id == 4)
        boosterIcon(c, 1, cx, cy, r);
    else if (id == 5)
        boosterIcon(c, 3, cx, cy, r);
    else if (id == 6)
        iconRefresh(c, cx, cy, r);
    else if (id == 7)
        boosterIcon(c, 4, cx, cy, r);
    else if (id == 8)
        boosterIcon(c, 2, cx, cy, r);
    else if (id == 11 || id == 13) {
        // Three coins climb from lower left to upper right, each painted over the one before. With
        // r = 50.4 the offsets from the centre are about (-20, 10), (0, 0) and (20, -10). Ids 11
        // and 13 share this picture.
        for (int k = 0; k < 3; ++k)
            coinIcon(c, cx - r * 0.4f + k * r * 0.4f, cy + r * 0.2f - k * r * 0.2f, r * 0.6f);
    } else if (id == 12)
        heartIcon(c, cx, cy, r, pal::berry);
    else if (id == 14) {
        // The same heart as for id 12; the sign painted over it is what tells the two rewards
        // apart.
        heartIcon(c, cx, cy, r, pal::berry);
        captionAt(c, "∞", cx, cy - r * 0.1f, r, pal::white, rgb(0xffe0e6));
    } else if (id == 16)
        diamondIcon(c, cx, cy, r);
    else {
        // The box is centred a little below the middle, from 0.4 r above the centre to 0.8 r below
        // it. The ribbon uses the same top and height, so it crosses the box from edge to edge.
        blob(c, roundRect(cx - r * 0.8f, cy - r * 0.4f, r * 1.6f, r * 1.2f, r * 0.15f), pal::grape, 3);
        c.fill(roundRect(cx - r * 0.12f, cy - r * 0.4f, r * 0.24f, r * 1.2f, 2), rgb(0xffc21a));
    }
}

// Paints the translucent pill behind a counter with a plus button at its right end. Pressing
// changes just the button: its green gets darker and the plus sign moves down one pixel, while the
// pill stays the same, so the two pictures can be swapped without a jump.
void counterPill(Canvas& c, bool pressed) {
    Shape s = roundRect(4, 8, 150, 44, 22);
    c.fill(grow(s, 3), pal::ink);
    c.fill(s, vgrad(8, 52, rgb(0x3a2a5a, 0.85f), rgb(0x5a4a7a, 0.85f)));
    // The button covers the pill's right end at x 154, so it has to be painted later. With its
    // radius of 22 and a rim of 3 it reaches x 175, which nearly fills the 176 wide canvas that
    // buildMap gives it.
    Shape plus = circle({150, 30}, 22);
    c.fill(grow(plus, 3), pal::ink);
    Color g = pressed ? darker(pal::leaf, 0.2f) : pal::leaf;
    c.fill(plus, vgrad(8, 52, lighter(g, 0.4f), g));
    iconPlus(c, 150, 30 + (pressed ? 1.0f : 0.0f), 13);
}

// Returns the particle settings as a property list in XML, made by running through a fixed table.
// Numbers are kept as text and copied as written, so no float formatting can alter them.
std::string particleList() {
    struct KV {
        const char* key;
        const char* type;
        const char* value;
    };
    // Start and finish values work as pairs: alpha goes from 0.9 to 0 and size from 12 to 20, so a
    // bubble grows while it fades. The texture name at the end must match the air_bubble.png that
    // buildMap adds to the mapImage sheet.
    static const KV kv[] = {{"angle", "real", "90"},
                            {"angleVariance", "real", "15"},
                            {"blendFuncDestination", "integer", "771"},
                            {"blendFuncSource", "integer", "1"},
                            {"duration", "real", "-1"},
                            {"emitterType", "real", "0"},
                            {"finishColorAlpha", "real", "0"},
                            {"finishColorBlue", "real", "1"},
                            {"finishColorGreen", "real", "1"},
                            {"finishColorRed", "real", "1"},
                            {"finishColorVarianceAlpha", "real", "0"},
                            {"finishColorVarianceBlue", "real", "0"},
                            {"finishColorVarianceGreen", "real", "0"},
                            {"finishColorVarianceRed", "real", "0"},
                            {"finishParticleSize", "real", "20"},
                            {"finishParticleSizeVariance", "real", "6"},
                            {"gravityx", "real", "0"},
                            {"gravityy", "real", "10"},
                            {"maxParticles", "real", "18"},
                            {"maxRadius", "real", "0"},
                            {"maxRadiusVariance", "real", "0"},
                            {"minRadius", "real", "0"},
                            {"particleLifespan", "real", "2.5"},
                            {"particleLifespanVariance", "real", "0.8"},
                            {"radialAccelVariance", "real", "0"},
                            {"radialAcceleration", "real", "0"},
                            {"rotatePerSecond", "real", "0"},
                            {"rotatePerSecondVariance", "real", "0"},
                            {"rotationEnd", "real", "0"},
                            {"rotationEndVariance", "real", "0"},
                            {"rotationStart", "real", "0"},
                            {"rotationStartVariance", "real", "0"},
                            {"sourcePositionVariancex", "real", "30"},
                            {"sourcePositionVariancey", "real", "4"},
                            {"sourcePositionx", "real", "0"},
                            {"sourcePositiony", "real", "0"},
                            {"speed", "real", "40"},
                            {"speedVariance", "real", "12"},
                            {"startColorAlpha", "real", "0.9"},
                            {"startColorBlue", "real", "1"},
                            {"startColorGreen", "real", "1"},
                            {"startColorRed", "real", "1"},
                            {"startColorVarianceAlpha", "real", "0.1"},
                            {"startColorVarianceBlue", "real", "0"},
                            {"startColorVarianceGreen", "real", "0"},
                            {"startColorVarianceRed", "real", "0"},
                            {"startParticleSize", "real", "12"},
                            {"startParticleSizeVariance", "real", "4"},
                            {"tangentialAccelVariance", "real", "0"},
                            {"tangentialAcceleration", "real", "0"},
                            {"textureFileName", "string", "air_bubble.png"}};
    // The plist and dict elements opened in this header are closed by the text added in the return
    // statement.
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    // The type names both the opening and the closing element, so the first entry becomes a key
    // element holding angle and a real element holding 90. Nothing is escaped, so table entries
    // must stay free of characters such as the ampersand.
    for (const KV& k : kv)
        s += std::string("    <key>") + k.key + "</key>\n    <" + k.type + ">" + k.value + "</" + k.type +
             ">\n";
    return s + "</dict>\n</plist>\n";
}

void buildMap(Build& b) {
    Sheet& m = b.sheet("mapImage", "mapImage");
    // The table is indexed by the number in the file name; 0 and 1 share one green. Being static,
    // it can be read inside the paint functions without a capture, and it outlives this call.
    static const uint32_t typeCols[7] = {0x62c93a, 0x62c93a, 0x3a8ff2, 0xf0413a,
                                         0xa35ce8, 0xff8a1f, 0xff7ec0};
    // t is captured by value, so each paint function keeps its own number after the loop has moved
    // on. Type 3, the red one, is the one with horns.
    for (int t = 0; t <= 6; ++t)
        m.add("levelBack" + std::to_string(t) + ".png", 80, 90,
              [t](Canvas& c) { levelButton(c, rgb(typeCols[t]), t == 3); });
    // The locked button is the ordinary medal in grey with a lock over it, so a change in
    // levelButton shows here too.
    m.add("levelBackLock.png", 80, 90, [](Canvas& c) {
        levelButton(c, rgb(0x9aa0b0), false);
        iconLock(c, 40, 36, 15);
    });
    // The boss's place: a wide purple stage; the boss stands on it and a plaque shows the stars.
    m.add("levelBackBoss.png", 80, 90, [](Canvas& c) {
        // The ellipse spans y 40 to 84, the same range as its gradient below. The copy moved down
        // by 5 forms the side of the stage and ends at 89, just inside the 90 high canvas.
        Shape stage = ellipse({40, 62}, 38, 22);
        c.soft(stage, withAlpha(pal::ink, 0.35f), 6, 0, 4);
        c.fill(grow(stage, 3), pal::ink);
        c.fill(translate(stage, 0, 5), rgb(0x5a2a8a));
        c.fill(stage, vgrad(40, 84, rgb(0xc08ae8), rgb(0x8e44c9)));
        c.fill(ring(ellipse({40, 60}, 30, 15), 3), withAlpha(rgb(0xffc21a), 0.9f));
    });
    m.add("levelBackBoss1.png", 110, 110, [](Canvas& c) { bossIcon(c, 55, 62, 44); });
    m.add("levelBackBoss2.png", 64, 28,
          [](Canvas& c) { blob(c, roundRect(3, 3, 58, 22, 11), rgb(0xfff3d6), 2.5f, false, false); });
    m.add("lock_boss.png", 30, 34, [](Canvas& c) { iconLock(c, 15, 18, 12); });
    m.add("PassMarking_StarOpen.png", 34, 34, [](Canvas& c) { starIcon(c, 17, 18, 14, true); });
    m.add("PassMarking_StarClose.png", 34, 34, [](Canvas& c) { starIcon(c, 17, 18, 14, false); });
    // The pill starts at x 40 and the heart is centred at x 42, so the heart, painted last, covers
    // the pill's left end.
    m.add("tilizhimianban.png", 230, 76, [](Canvas& c) {
        Shape s = roundRect(40, 12, 180, 54, 27);
        c.fill(grow(s, 3), pal::ink);
        c.fill(s, vgrad(12, 66, rgb(0x3a2a5a, 0.85f), rgb(0x5a4a7a, 0.85f)));
        heartIcon(c, 42, 38, 32, pal::berry);
    });
    for (int i = 0; i <= 6; ++i)
        m.add("tilizhimianban_" + std::to_string(i) + ".png", 40, 40, [i](Canvas& c) {
            // The sine completes one turn in seven frames, so frame 6 leads back to frame 0
            // without a jump. Frame 2 has a pulse of about 0.995 and a heart size of 14.9; frame 5
            // has about 0.605 and 9.1.
            float pulse = 0.8f + 0.2f * std::sin(i * 3.14159265f / 3.5f);
            // The glow keeps its own rhythm: its alpha rises from 0.4 to 0.7 over frames 0 to 3
            // and starts again at 0.4 in frame 4.
            c.soft(circle({20, 20}, 12), withAlpha(rgb(0xffe070), 0.4f + 0.1f * (i % 4)), 8);
            heartIcon(c, 20, 21, 15 * pulse, rgb(0xff4f7a));
        });
    m.add("wuxian.png", 70, 50, [](Canvas& c) { caption(c, "∞", 46, pal::white, rgb(0xffe0e6)); });
    m.add("return.png", 96, 96, [](Canvas& c) { roundButton(c, rgb(0xff8a1f), false, iconBack); });
    m.add("return1.png", 96, 96, [](Canvas& c) { roundButton(c, rgb(0xff8a1f), true, iconBack); });
    // The numbering differs between pairs. Here 1 is the released picture and 2 the pressed one,
    // as with the two plus buttons below, while return.png is released and return1.png pressed.
    m.add("orange1.png", 176, 60, [](Canvas& c) { counterPill(c, false); });
    m.add("orange2.png", 176, 60, [](Canvas& c) { counterPill(c, true); });
    m.add("tilizhi_+1.png", 52, 52, [](Canvas& c) { roundButton(c, pal::leaf, false, iconPlus); });
    m.add("tilizhi_+2.png", 52, 52, [](Canvas& c) { roundButton(c, pal::leaf, true, iconPlus); });
    m.add("touxiang.png", 96, 104, [](Canvas& c) {
        // The triangle's upper side lies inside the circle, so the union is a single pin and the
        // outline runs around it without crossing the join.
        Shape pin = unite(circle({48, 44}, 40), polygon({{24, 70}, {72, 70}, {48, 102}}));
        blob(c, pin, pal::berry, 3.5f);
        c.fill(circle({48, 44}, 32), pal::white);
        birdIcon(c, 1, 48, 46, 56, 2);
    });
    m.add("switch1.png", 150, 110, [](Canvas& c) {
        // An arrow pointing up. The points in switch2.png are the same with y replaced by 110 - y,
        // for example 8 becomes 102 and 70 becomes 40, so a change to one arrow needs the mirrored
        // change in the other.
        blob(c, polygon({{75, 8}, {142, 70}, {104, 70}, {104, 102}, {46, 102}, {46, 70}, {8, 70}}), pal::sun,
             4);
        captionAt(c, "Next", 75, 84, 24, pal::white, rgb(0xfff0b0));
    });
    m.add("switch2.png", 150, 110, [](Canvas& c) {
        blob(c, polygon({{75, 102}, {142, 40}, {104, 40}, {104, 8}, {46, 8}, {46, 40}, {8, 40}}), pal::sky,
             4);
        captionAt(c, "Back", 75, 28, 24, pal::white, rgb(0xe0f4ff));
    });
    m.add("san1.png", 120, 150, [](Canvas& c) {
        // A gift box hanging from a little parachute.
        Shape canopy = intersect(ellipse({60, 56}, 56, 48), roundRect(0, 0, 120, 56, 0));
        blob(c, canopy, pal::berry, 3.5f);
        // The stripes are plain upright bars at x 16, 50 and 84; intersecting them with the canopy
        // gives them its curved upper edge.
        for (int i = 0; i < 3; ++i)
            c.fill(intersect(canopy, roundRect(16.0f + i * 34, 0, 14, 60, 0)), withAlpha(pal::white, 0.5f));
        // The cords start on the canopy's flat lower edge at y 56 and meet at y 104. The box
        // painted next begins at y 100 and hides the knot.
        for (float x : {8.0f, 60.0f, 112.0f}) c.fill(capsule({x, 56}, {60, 104}, 1.5f), pal::ink);
        blob(c, roundRect(34, 100, 52, 44, 8), pal::grape, 3);
        c.fill(roundRect(55, 100, 10, 44, 2), rgb(0xffc21a));
    });
    m.add("san1Signin.png", 220, 90, [](Canvas& c) { button(c, "Claim", pal::leaf, false, 38); });
    m.add("videoReward.png", 520, 460, [](Canvas& c) {
        // The panel begins at y 40 while the title plate covers y 10 to 76, so the plate sits
        // across the panel's upper edge and has to be painted second.
        panel(c, 8, 40, 504, 412);
        blob(c, roundRect(130, 10, 260, 66, 26), pal::berry, 4);
        captionAt(c, "Reward", 260, 42, 38, pal::white, rgb(0xffe0e6));
    });
    m.add("cloud_small.png", 120, 70, [](Canvas& c) { cloud(c, 60, 40, 100); });
    m.add(
        "air_bubble.png", 24, 24,
        [](Canvas& c) {
            c.fill(ring(circle({12, 12}, 9), 2), withAlpha(pal::white, 0.9f));
            c.fill(circle({9, 9}, 2.5f), withAlpha(pal::white, 0.95f));
        },
        true);

    Sheet& la = b.sheet("mapImage/levelAni", "levelAni");
    la.add("unlock_ring.png", 128, 128, [](Canvas& c) {
        c.soft(ring(circle({64, 64}, 50), 8), rgb(0xfff3a0), 10);
    });
    la.add("unlock_spark.png", 40, 40, [](Canvas& c) { c.fill(star({20, 20}, 19, 5, 4), pal::white); });
    la.add("lock_piece.png", 40, 40, [](Canvas& c) {
        blob(c, polygon({{4, 20}, {20, 4}, {36, 14}, {28, 36}}), rgb(0xffc21a), 2.5f);
    });
    la.add("wait_arrow.png", 60, 70, [](Canvas& c) {
        // Shaft and head overlap between y 34 and 38, so the union has one outline and no line
        // between the two parts.
        blob(c, unite(roundRect(22, 4, 16, 34, 6), polygon({{6, 34}, {54, 34}, {30, 64}})), pal::sun, 3);
    });
    la.add("checkpoint_ball.png", 48, 48, [](Canvas& c) {
        blob(c, circle({24, 24}, 18), pal::berry, 3);
        c.fill(ring(circle({24, 24}, 12), 3), withAlpha(pal::white, 0.7f));
    });
    la.add("smallBoss_mark.png", 80, 60, [](Canvas& c) { bossIcon(c, 40, 32, 22); });
    la.add("ship.png", 140, 120, [](Canvas& c) {
        blob(c, polygon({{10, 80}, {130, 80}, {110, 112}, {30, 112}}), rgb(0xb8783a), 3);
        // The mast runs from y 10 to 82, two pixels into the hull that starts at 80, so no gap
        // shows. The sails meet its two sides at x 72 and x 66.
        c.fill(roundRect(66, 10, 6, 72, 2), pal::ink);
        blob(c, polygon({{72, 14}, {124, 70}, {72, 70}}), pal::white, 3, false, false);
        blob(c, polygon({{66, 24}, {20, 70}, {66, 70}}), rgb(0xffe0a0), 3, false, false);
    });
    la.add("fish.png", 70, 40, [](Canvas& c) { fishGuard(c, 35, 20, 18); });
    la.add("frog.png", 100, 80, [](Canvas& c) {
        blob(c, ellipse({50, 52}, 40, 24), pal::leaf, 3);
        // Each pass paints a whole eye on one side of x = 50: the bulge, the white and then the
        // pupil. The pupil sits one pixel lower than the white, which turns the gaze down a
        // little.
        for (int side = -1; side <= 1; side += 2) {
            blob(c, circle({50 + side * 20.0f, 28}, 13), pal::leaf, 3, false, false);
            c.fill(circle({50 + side * 20.0f, 28}, 7), pal::white);
            c.fill(circle({50 + side * 20.0f, 29}, 3.5f), pal::ink);
        }
        // The clip from y 52 downwards removes the upper part of the ring and leaves a smiling
        // mouth.
        c.fill(intersect(ring(circle({50, 50}, 16), 3), roundRect(30, 52, 40, 20, 0)), pal::ink);
    });
    la.add("leaf.png", 50, 50, [](Canvas& c) {
        blob(c, rotate(ellipse({25, 25}, 10, 20), {25, 25}, 35), rgb(0x7ed23a), 2.5f, false, true);
    });
    la.add("sand_whirl.png", 160, 60, [](Canvas& c) {
        // Three nested rings with radii 70 by 22, 52 by 17 and 34 by 12. The clip ends at y 32,
        // just below their centre at 30, so the upper arcs remain.
        for (int i = 0; i < 3; ++i)
            c.fill(intersect(ring(ellipse({80, 30}, 70.0f - i * 18, 22.0f - i * 5), 4),
                             roundRect(0, 0, 160, 32, 0)),
                   withAlpha(rgb(0xe8b860), 0.8f));
    });

    addEffectFrames(la);

    Sheet& co = b.sheet("mapImage/coin", "coin");
    // Dividing by 15.0f keeps the phase a fraction; whole-number division would give 0 for all
    // fifteen frames. The phase runs from 0 to 14/15, about 0.93, and stops short of 1.
    for (int i = 0; i < 15; ++i)
        co.add("jinbi_" + std::to_string(i) + ".png", 52, 52,
               [i](Canvas& c) { coinIcon(c, 26, 26, 21, i / 15.0f); });
    co.add("diamond_icon.png", 52, 52, [](Canvas& c) { diamondIcon(c, 26, 26, 21); });
    co.add("heart_icon.png", 60, 60, [](Canvas& c) { heartIcon(c, 30, 31, 25, pal::berry); });

    Sheet& nh = b.sheet("noHearts", "noHearts");
    nh.add("noHearts_back.png", 560, 560, [](Canvas& c) { panel(c, 8, 8, 544, 544); });
    nh.add("noHearts_heart.png", 180, 170, [](Canvas& c) {
        // The empty heart uses the same grey as the locked level button. The narrow zigzag filled
        // over it in ink is the crack.
        heartIcon(c, 90, 88, 74, rgb(0x9aa0b0));
        c.fill(polygon({{92, 28}, {76, 70}, {100, 96}, {84, 150}, {98, 150}, {114, 96}, {92, 70}, {104, 28}}),
               pal::ink);
    });
    nh.add("noHearts_buy.png", 230, 90, [](Canvas& c) { button(c, "Refill", pal::leaf, false, 38); });
    nh.add("noHearts_buy1.png", 230, 90, [](Canvas& c) { button(c, "Refill", pal::leaf, true, 38); });
    nh.add("noHearts_title.png", 360, 70,
           [](Canvas& c) { caption(c, "Out of Hearts", 42, rgb(0xffe0e6), pal::berry); });

    Sheet& gf = b.sheet("gift", "gift");
    gf.add("gift_box.png", 160, 150, [](Canvas& c) {
        // The parts are stacked from back to front: the box, a wider lid that overlaps it from y
        // 56 to 66, a ribbon over both, and the two loops of the bow at the top.
        blob(c, roundRect(20, 56, 120, 86, 12), pal::grape, 3.5f);
        blob(c, roundRect(10, 36, 140, 30, 10), lighter(pal::grape, 0.3f), 3.5f);
        c.fill(roundRect(70, 36, 20, 106, 2), rgb(0xffc21a));
        blob(c, ellipse({62, 28}, 18, 12), rgb(0xffc21a), 3, false, false);
        blob(c, ellipse({98, 28}, 18, 12), rgb(0xffc21a), 3, false, false);
    });
    gf.add("gift_buy.png", 230, 90, [](Canvas& c) { button(c, "Get it", pal::leaf, false, 38); });
    gf.add("gift_buy1.png", 230, 90, [](Canvas& c) { button(c, "Get it", pal::leaf, true, 38); });
    // File name and title stand side by side, so a new pack needs a row here and a larger count in
    // the loop below. The table is static because the paint functions read it through the captured
    // index.
    static const char* packs[3][2] = {{"Acer_gift.png", "Starter Pack"},
                                      {"Luxury_gift.png", "Deluxe Pack"},
                                      {"Novice_gift.png", "Beginner Pack"}};
    // These pictures bypass the gf sheet, so the folder has to be part of the name. Index 1 gets
    // its own panel and title colours; the contents are the same for all three packs.
    for (int i = 0; i < 3; ++i)
        b.image(std::string("gift/") + packs[i][0], 600, 700, [i](Canvas& c) {
            panel(c, 10, 60, 580, 630, i == 1 ? rgb(0x8e44c9) : pal::wood);
            blob(c, roundRect(120, 20, 360, 86, 32), i == 1 ? rgb(0xffb000) : pal::berry, 4);
            captionAt(c, packs[i][1], 300, 62, 42, pal::white, rgb(0xfff0c0));
            // The coins stand at (180, 300), (220, 280) and (260, 260), each overlapping the one
            // before.
            for (int k = 0; k < 3; ++k) coinIcon(c, 180.0f + k * 40, 300.0f - k * 20, 50);
            diamondIcon(c, 420, 290, 60);
            heartIcon(c, 300, 430, 60, pal::berry);
        });

    Sheet& si = b.sheet("signIn", "signIn");
    si.add("signIn_back.png", 620, 700, [](Canvas& c) { panel(c, 8, 8, 604, 684); });
    si.add("signIn_day.png", 130, 150, [](Canvas& c) {
        Shape s = roundRect(6, 6, 118, 138, 18);
        c.fill(grow(s, 3), pal::ink);
        // The gradient ends at 144 because the card begins at y 6 and is 138 high.
        c.fill(s, vgrad(6, 144, rgb(0xffffff), rgb(0xfff0d0)));
        coinIcon(c, 65, 80, 30);
    });
    si.add("signIn_check.png", 60, 60, [](Canvas& c) { iconCheck(c, 30, 30, 26); });
    si.add("signIn_get.png", 200, 84, [](Canvas& c) { button(c, "Get", pal::leaf, false); });
    si.add("signIn_get1.png", 200, 84, [](Canvas& c) { button(c, "Get", pal::leaf, true); });

    Sheet& ch = b.sheet("challenge", "challenge");
    ch.add("challengeMigu.png", 180, 200, [](Canvas& c) {
        birdIcon(c, 6, 90, 110, 170, 2);
        starIcon(c, 150, 40, 24, true);
    });
    ch.add("challengeDuihuakuang.png", 300, 150, [](Canvas& c) {
        // The tail's two upper corners lie inside the rounded box, so the union gives one bubble
        // with an unbroken outline.
        Shape s = unite(roundRect(30, 10, 260, 110, 40), polygon({{50, 100}, {20, 142}, {90, 110}}));
        blob(c, s, pal::white, 3.5f, true, false);
    });
    ch.add("challengeWenzi.png", 220, 60,
           [](Canvas& c) { caption(c, "Challenge", 34, rgb(0xfff6a0), rgb(0xff8a1f)); });
    ch.add("challenge_btn.png", 200, 84, [](Canvas& c) { button(c, "Go!", pal::berry, false); });
    ch.add("challenge_btn1.png", 200, 84, [](Canvas& c) { button(c, "Go!", pal::berry, true); });
    b.image("challenge/challengeHelp.png", 600, 700, [](Canvas& c) {
        panel(c, 10, 10, 580, 680);
        captionAt(c, "Challenge", 300, 80, 46, rgb(0xfff6a0), rgb(0xff8a1f));
        birdIcon(c, 6, 300, 330, 220, 2);
    });
    // Number 1 is the released button. Number 2 is pressed and also starts from a colour that is
    // 15 percent darker, on top of whatever button does for the pressed state.
    for (int i = 1; i <= 2; ++i)
        b.image("challenge/challengeIncrementFive" + std::to_string(i) + ".png", 200, 84, [i](Canvas& c) {
            button(c, "+5", i == 1 ? rgb(0xff8a1f) : darker(rgb(0xff8a1f), 0.15f), i == 2);
        });

    Sheet& pr = b.sheet("prop", "propItem");
    // The loop covers every id from 0 to 16 without gaps; those that rewardPicture doesn't single
    // out still get a file, showing the box.
    for (int id = 0; id <= 16; ++id)
        pr.add("prop_" + std::to_string(id) + ".png", 140, 140, [id](Canvas& c) { rewardPicture(c, id); });

    // The bubbles over the first chapter's sea: a particle list in the standard keys.
    b.texts.push_back({"mapImage/air_bubble.plist", particleList()});
}

GroupRegistration reg("map", buildMap);

}  // namespace
}  // namespace art
