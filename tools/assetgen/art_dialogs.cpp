// End-of-level dialogs (win and fail), the tutorial's pieces and the shops.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"

namespace art {
namespace {

// Registers named pictures with a Build, pairing a name and pixel size with a callback that paints
// on the Canvas it is given. The registration object at the end hands buildDialogs to the tool,
// and buildDialogs asks for sheets and adds pictures to them. Helpers such as ribbon and backdrop
// hold drawing that several pictures share. Paint order matters throughout: later shapes cover
// earlier ones, so ribbon draws its tails first and lets the body hide their inner 20 px. Loop
// values are copied into the callbacks, so these do not depend on the loop that made them.
void ribbon(Canvas& c, float cx, float cy, float w, const std::string& text, Color col) {
    float h = 86;
    for (int side = -1; side <= 1; side += 2) {
        Shape tail = polygon({{cx + side * (w / 2 - 20), cy - h * 0.3f},
                              {cx + side * (w / 2 + 40), cy - h * 0.3f},
                              {cx + side * (w / 2 + 18), cy + h * 0.12f},
                              {cx + side * (w / 2 + 40), cy + h * 0.5f},
                              {cx + side * (w / 2 - 20), cy + h * 0.5f}});
        blob(c, tail, darker(col, 0.25f), 4, false, false);
    }
    blob(c, roundRect(cx - w / 2, cy - h / 2, w, h, 18), col, 4);
    captionAt(c, text, cx, cy - 2, 46, pal::white, lighter(col, 0.7f), darker(col, 0.6f));
}

// The rays go down first, then the panel, then the ribbon across the panel's top edge, then the
// counter rows, so reordering these calls would bury something. Sizes come from the canvas: at
// 640x780 the panel covers x 20 to 620 and y 110 to 750.
void backdrop(Canvas& c, bool win) {
    float w = c.width(), h = c.height();
    if (win) {
        for (int i = 0; i < 16; ++i) {
            // Sixteen steps of pi/8 (22.5 degrees) close the circle. A ray spans 0.18 rad, about
            // 10 degrees, which leaves gaps of about 12 degrees between rays.
            float a = i * 3.14159265f / 8;
            c.fill(polygon({{w / 2, 190},
                            {w / 2 + std::cos(a) * 400, 190 + std::sin(a) * 400},
                            {w / 2 + std::cos(a + 0.18f) * 400, 190 + std::sin(a + 0.18f) * 400}}),
                   withAlpha(rgb(0xfff3a0), 0.35f));
        }
    }
    panel(c, 20, 110, w - 40, h - 140, win ? pal::wood : rgb(0x6a7a9a), win ? pal::cream : rgb(0xe8eef8));
    ribbon(c, w / 2, 120, w * 0.6f, win ? "Level Clear!" : "Out of Moves", win ? pal::berry : rgb(0x4a6ab0));
    // Rows where the counters stand.
    for (int i = 0; i < 3; ++i) {
        // The rows start at y 430, 500 and 570 and are 54 high, so 16 px separate them. A corner
        // radius of 27 is half the height and gives round ends.
        Shape row = roundRect(70, 430.0f + i * 70, w - 140, 54, 27);
        c.fill(row, withAlpha(win ? pal::wood : rgb(0x6a7a9a), 0.22f));
    }
}

// The pale blue drop is painted after the bird so that it lies on top of it. The signature matches
// a paint callback, which lets buildDialogs pass the function directly.
void sadBird(Canvas& c) {
    birdIcon(c, 4, 80, 84, 140, 1);
    c.fill(ellipse({52, 100}, 5, 9), withAlpha(rgb(0x6ad0ff), 0.9f));
}

// Fills the win, fail and guide sheets, then two shop sheets with the same drawings, and finally
// three standalone images that belong to no sheet here.
void buildDialogs(Build& b) {
    Sheet& w = b.sheet("win", "win");
    struct B {
        const char* name;
        const char* text;
        Color col;
        IconFn icon;
    };
    for (const B& bt :
         {B{"xiayiguan", "Next", pal::leaf, iconNext}, B{"chongwan", "Replay", rgb(0xff8a1f), iconReplay},
          B{"huizhucaidan", "Map", pal::sky, iconHome}}) {
        for (int pressed = 0; pressed < 2; ++pressed) {
            // The pressed picture gets a 1 after the stem: "chongwan.png" and "chongwan1.png".
            std::string n = std::string(bt.name) + (pressed ? "1.png" : ".png");
            // Capturing bt copies the whole struct, although bt is a reference. Capturing it by
            // reference would leave the callback pointing into the temporary list, which is gone
            // once the loop ends.
            w.add(n, 230, 96, [bt, pressed](Canvas& c) {
                button(c, "", bt.col, pressed != 0);
                // Icon and label both move down 3 px when pressed, so they have to keep the same
                // offset.
                bt.icon(c, 52, 42 + pressed * 3.0f, 22);
                TextStyle st;
                st.size = 36;
                // Shrinks the label to fit 130 px but never enlarges it past 36. A text measuring
                // 195 px at size 36 gets 36 * 130 / 195 = 24. The lower bound of 1 keeps a zero
                // width from dividing by zero. Centred on x 145, 130 px reach from 80 to 210,
                // clear of the icon that ends near 74.
                float fit = std::min(36.0f, 36.0f * 130 / std::max(1.0f, textWidth(bt.text, st)));
                captionAt(c, bt.text, 145, 42 + pressed * 3.0f, fit, pal::white, lighter(bt.col, 0.7f),
                          darker(bt.col, 0.55f));
            });
        }
    }
    w.add("bast_Success.png", 120, 60, [](Canvas& c) {
        blob(c, roundRect(6, 8, 108, 44, 22), pal::berry, 3);
        captionAt(c, "Best", 60, 30, 28, pal::white, rgb(0xffe0e6));
    });
    w.add("buystarback.png", 540, 420, [](Canvas& c) {
        panel(c, 8, 8, 524, 404);
        // The stars stand at x 170, 270 and 370, with the middle one 20 px higher.
        for (int i = 0; i < 3; ++i) starIcon(c, 170.0f + i * 100, 150 - (i == 1 ? 20.0f : 0), 44, true);
    });
    w.add("threeStar.png", 230, 96, [](Canvas& c) {
        button(c, "", pal::grape, false);
        for (int i = 0; i < 3; ++i) starIcon(c, 70.0f + i * 45, 40, 18, true);
    });
    w.add("threeStar1.png", 230, 96, [](Canvas& c) {
        button(c, "", pal::grape, true);
        // The stars sit at y 43 instead of 40, the same 3 px press offset as on the buttons above.
        for (int i = 0; i < 3; ++i) starIcon(c, 70.0f + i * 45, 43, 18, true);
    });
    w.add("win_star.png", 130, 130, [](Canvas& c) { starIcon(c, 65, 66, 58, true); });
    w.add("win_star_empty.png", 130, 130, [](Canvas& c) { starIcon(c, 65, 66, 58, false); });
    w.add("win_coin.png", 52, 52, [](Canvas& c) { coinIcon(c, 26, 26, 21); });
    w.add("win_heart.png", 52, 52, [](Canvas& c) { heartIcon(c, 26, 27, 22, pal::berry); });
    w.add("win_diamond.png", 52, 52, [](Canvas& c) { diamondIcon(c, 26, 26, 22); });
    w.add("flower_petal.png", 32, 32, [](Canvas& c) {
        blob(c, ellipse({16, 16}, 8, 13), rgb(0xff7ec0), 2, false, true);
    });
    w.add("confetti.png", 20, 28, [](Canvas& c) { c.fill(roundRect(3, 3, 14, 22, 3), rgb(0xffd21f)); });
    w.add("win_light.png", 256, 256, [](Canvas& c) {
        // Twelve rays 30 degrees apart, each about 12.6 degrees wide. The gradient reaches zero
        // alpha at radius 128, which is half the canvas, so the light fades out before the
        // picture's border instead of being cut off.
        for (int i = 0; i < 12; ++i) {
            float a = i * 3.14159265f / 6;
            c.fill(polygon({{128, 128},
                            {128 + std::cos(a) * 128, 128 + std::sin(a) * 128},
                            {128 + std::cos(a + 0.22f) * 128, 128 + std::sin(a + 0.22f) * 128}}),
                   radial({128, 128}, 128, withAlpha(rgb(0xfff3a0), 0.8f), withAlpha(rgb(0xfff3a0), 0)));
        }
    });
    w.add(
        "Success.png", 640, 780, [](Canvas& c) { backdrop(c, true); }, true);

    Sheet& f = b.sheet("fail", "fail");
    f.add("fail_bird.png", 160, 160, sadBird);
    f.add("fail_cloud.png", 200, 110, [](Canvas& c) {
        // The three puffs and the flat base are united before painting, so blob treats the cloud
        // as one silhouette and no seams show between the parts.
        Shape s = unite(unite(circle({60, 66}, 36), circle({104, 50}, 44)),
                        unite(circle({146, 68}, 34), roundRect(30, 60, 140, 40, 20)));
        blob(c, s, rgb(0x9aa6c0), 3.5f);
    });
    f.add("fail_rain.png", 12, 28, [](Canvas& c) {
        c.fill(capsule({6, 4}, {6, 24}, 3), withAlpha(rgb(0x6ad0ff), 0.9f));
    });
    f.add("fail_snow.png", 40, 40, [](Canvas& c) {
        // Each capsule runs through the centre, so three of them turned by 0, 60 and 120 degrees
        // make six arms.
        for (int i = 0; i < 3; ++i)
            c.fill(rotate(capsule({20, 4}, {20, 36}, 2.5f), {20, 20}, i * 60.0f), pal::white);
        c.stroke(circle({20, 20}, 6), withAlpha(rgb(0x9fe8ff), 0.9f), 2);
    });
    f.add("fail_sand.png", 40, 40, [](Canvas& c) {
        blob(c, circle({20, 20}, 12), rgb(0xe8c070), 2, false, true);
    });
    f.add(
        "Failure.png", 640, 780, [](Canvas& c) { backdrop(c, false); }, true);

    Sheet& g = b.sheet("guide", "guide");
    g.add("guide_hand.png", 110, 130, [](Canvas& c) {
        // The palm and the raised finger form one shape, and the loop below adds three folded
        // fingers at x 58, 70 and 82. Uniting them first gives the hand a single contour.
        Shape hand = unite(roundRect(30, 44, 58, 66, 22), capsule({44, 12}, {44, 60}, 11));
        for (int i = 0; i < 3; ++i)
            hand = unite(hand, capsule({58.0f + i * 12, 52}, {60.0f + i * 12, 70}, 8));
        blob(c, hand, rgb(0xffd9b0), 3.5f);
        // The cuff starts at y 104 while the palm ends at 110, so it has to come last to cover the
        // wrist's lower edge.
        c.fill(roundRect(28, 104, 62, 22, 6), rgb(0x3fb6f2));
    });
    g.add("guide_dialog.png", 600, 240, [](Canvas& c) { panel(c, 8, 8, 584, 224, pal::sky, pal::cream); });
    g.add("guide_role.png", 200, 200, [](Canvas& c) {
        birdIcon(c, 1, 100, 116, 160, 2);
        // A little captain's hat on the guide bird.
        blob(c, roundRect(70, 6, 60, 34, 10), rgb(0x3a8ff2), 3, false, true);
        // The brim overlaps the crown from y 32 to 40 and is painted after it, so the crown
        // appears to rise from behind the brim.
        blob(c, roundRect(54, 32, 92, 14, 7), rgb(0x2a6fc8), 3, false, false);
        c.fill(star({100, 22}, 8, 3.5f, 5), rgb(0xffd21f));
    });
    g.add("guide_boss.png", 200, 200, [](Canvas& c) { bossIcon(c, 100, 112, 78); });
    g.add("guide_arrow.png", 80, 100, [](Canvas& c) {
        // The shaft ends at y 56 and the head begins at 50. The overlap joins them into one shape
        // without a gap.
        Shape a = unite(roundRect(28, 6, 24, 50, 8), polygon({{6, 50}, {74, 50}, {40, 94}}));
        blob(c, a, rgb(0xffc21a), 3.5f);
    });
    g.add("guide_ok.png", 200, 84, [](Canvas& c) { button(c, "OK", pal::leaf, false); });
    g.add("guide_ok1.png", 200, 84, [](Canvas& c) { button(c, "OK", pal::leaf, true); });
    g.add("guide_circle.png", 120, 120, [](Canvas& c) {
        c.soft(ring(circle({60, 60}, 50), 6), rgb(0xfff3a0), 6);
    });

    // Both passes draw the same pictures, and the sheet name becomes the prefix: "shop_buy.png"
    // and "shop_new_buy.png". A change made in this loop therefore reaches both shops.
    for (const char* sheetName : {"shop", "shop_new"}) {
        Sheet& s = b.sheet("shop", sheetName);
        std::string p = std::string(sheetName) + "_";
        s.add(p + "back.png", 640, 860, [](Canvas& c) {
            panel(c, 10, 60, 620, 790);
            ribbon(c, 320, 70, 360, "Shop", pal::berry);
        });
        s.add(p + "item.png", 560, 130, [](Canvas& c) {
            Shape r = roundRect(6, 6, 548, 116, 24);
            // The card grown by 3 px is painted first, and what the card itself leaves uncovered
            // becomes its rim.
            c.fill(grow(r, 3), withAlpha(pal::wood, 0.9f));
            c.fill(r, vgrad(6, 122, rgb(0xffffff), rgb(0xffeecb)));
        });
        s.add(p + "buy.png", 200, 84, [](Canvas& c) { button(c, "Buy", pal::leaf, false); });
        s.add(p + "buy1.png", 200, 84, [](Canvas& c) { button(c, "Buy", pal::leaf, true); });
        for (int i = 1; i <= 3; ++i) {
            s.add(p + "coins" + std::to_string(i) + ".png", 120, 110, [i](Canvas& c) {
                // Pack i shows i + 1 coins, each 14 px right of and 12 px above the one before.
                // The largest pack ends with a coin at (82, 34), which at radius 28 still fits the
                // 120x110 picture.
                for (int k = 0; k < i + 1; ++k) coinIcon(c, 40.0f + k * 14, 70.0f - k * 12, 28);
            });
            s.add(p + "diamonds" + std::to_string(i) + ".png", 120, 110, [i](Canvas& c) {
                for (int k = 0; k < i + 1; ++k) diamondIcon(c, 40.0f + k * 14, 70.0f - k * 12, 28);
            });
        }
        s.add(p + "hearts.png", 120, 110, [](Canvas& c) {
            heartIcon(c, 50, 62, 36, pal::berry);
            heartIcon(c, 80, 44, 24, rgb(0xff7ec0));
        });
        s.add(p + "gift.png", 120, 110, [](Canvas& c) {
            // Box, lid and band are painted in this order: the lid overlaps the box's top by 10
            // px, and the band runs down over both.
            blob(c, roundRect(16, 40, 88, 62, 10), pal::grape, 3.5f);
            blob(c, roundRect(10, 28, 100, 22, 8), lighter(pal::grape, 0.3f), 3.5f);
            c.fill(roundRect(52, 28, 16, 74, 2), rgb(0xffc21a));
        });
        s.add(p + "discount.png", 120, 110, [](Canvas& c) {
            blob(c, star({60, 56}, 50, 38, 14), pal::berry, 3.5f);
            captionAt(c, "-50%", 60, 56, 30, pal::white, rgb(0xffe0e6));
        });
    }
    // The heights are 320, 440 and 560. The callback reads its size from the canvas, so it needs
    // no captured value.
    for (int i = 1; i <= 3; ++i)
        b.image("shop/beiban" + std::to_string(i) + ".png", 600, 200 + 120 * i, [](Canvas& c) {
            panel(c, 6, 6, c.width() - 12.0f, c.height() - 12.0f, rgb(0x8e44c9), rgb(0xf6eeff));
        });
}

// This object's constructor receives the group name and the builder during static initialisation.
// Nothing else here refers to buildDialogs, so without the object the group would not be
// registered.
GroupRegistration reg("dialogs", buildDialogs);

}  // namespace
}  // namespace art
