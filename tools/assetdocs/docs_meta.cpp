// Meta-screen documents: the main menu's title and settings column, the loading
// screen, the world map's buttons, markers and scenery, and the guide dialog.
#include <cmath>
#include <string>

#include "tools/assetdocs/doc.h"

namespace docs {

namespace {

// Authoring offsets (768 × 1024 canvas) to design points.
double au(double v) {
    // The divisor maps the 768 by 1024 canvas to about 360 by 480 points, 360 being the screen's
    // 320 plus the 40 extra points of the layout canvas that title describes.
    return v / 2.133;
}

// The positions stay in authoring units here; settings subtracts the button's position and
// converts them. The order of the rows sets the order in which the items start to move.
struct ColumnItem {
    const char* frame;
    double x, y;  // authoring position of the item
};
// The settings column, relative to the settings button at (682.25, 73).
const ColumnItem kColumn[] = {
    {"MainMenuFight_Music.png", 684.75, 164},       {"MainMenu_Sound3.png", 686.75, 171.5},
    {"MainMenuFight_Soundeffect.png", 685.75, 245}, {"MainMenu_Sound_Effect3.png", 686.75, 251},
    {"MainMenuFight_Actor.png", 685.75, 330},       {"tuichu.png", 684.75, 415},
};

// Opening sends the items from the button to their places, closing brings them back, both within
// 0.6 s. The two branches must agree on the target, or the items would jump between the two
// documents.
Doc settings(bool open) {
    Doc d;
    const double dur = 0.6;
    int i = 0;
    for (auto& item : kColumn) {
        // The music item gives (684.75 - 682.25) / 2.133 and (164 - 73) / 2.133, about (1.2,
        // 42.7). Opening overshoots this by 4 points at 0.5 s before settling.
        Pt target{au(item.x - 682.25), au(item.y - 73)};
        // The six items lag by 0 to 0.10 s. The lag has to stay well below the later keys: with
        // many more rows it would pass 0.45, where closing starts to fade, and the key times would
        // run out of order.
        double lag = 0.02 * i++;
        Layer l = sprite(item.frame);
        l.size(40, 40);
        if (open)
            l.moveLine({{0, {0, 0}}, {lag, {0, 0}}, {dur - 0.1, {target.x, target.y + 4}}, {dur, target}})
                .zoomU({{0, 20}, {lag, 20}, {dur, 100}})
                .fade({{0, 0}, {lag + 0.15, 100}, {dur, 100}});
        else
            l.moveLine({{0, target}, {lag, target}, {dur, {0, 0}}})
                .zoomU({{0, 100}, {lag, 100}, {dur, 20}})
                .fade({{0, 100}, {dur - 0.15, 100}, {dur, 0}});
        d.add(l);
    }
    d.add(sprite("MainMenuFight_Constitution.png").size(44, 44).turn({{0, 0}, {dur, open ? 180.0 : -180.0}}));
    return d;
}

// The start button: the menu finds its node by name and hit-tests its bounds.
Doc startButton() {
    Doc d;
    d.loops = true;
    d.add(sprite("MainMenuFight_Beginning_B.png").zoomU({{0, 100}, {0.9, 106}, {1.8, 100}}).forever(1.8));
    // The sparkle has zero size until 1.2 s and again at 1.8, so the jump of its turn from 120
    // degrees back to 0 is never seen.
    d.add(sprite("title_sparkle.png")
              .size(24, 24)
              .additive()
              .at(58, 20)
              .zoomU({{0, 0}, {1.2, 0}, {1.45, 120}, {1.8, 0}})
              .turn({{0, 0}, {1.8, 120}})
              .forever(1.8));
    return d;
}

// The title, played at the screen origin: the logo bobs under twinkling stars.
Doc title() {
    // The menu plays this at layout point (0, 0), which is 20 points left of the
    // screen's design edge: the layout canvas is 40 points wider than the screen.
    // The title is drawn around the screen's centre, x = 160 + 20.
    const double cx = 180;
    Doc d;
    d.loops = true;
    d.add(sprite("title_logo.png")
              .at(cx, 380)
              .moveLine({{0, {cx, 380}}, {1.5, {cx, 386}}, {3.0, {cx, 380}}})
              .zoomU({{0, 100}, {1.5, 102}, {3.0, 100}})
              .forever(3.0));
    // These spots are laid out for a centre of x = 160; the loop adds cx - 160, so the star at 40
    // is drawn at 60. Moving the title through cx takes the stars along.
    const Pt spots[] = {{40, 430}, {110, 455}, {200, 420}, {280, 445}, {65, 350}, {250, 360}, {160, 470}};
    int i = 0;
    for (auto& p : spots) {
        // The period reads i before the increment in the second initialiser, so both use the same
        // index. The seventh star has a period of 4.1 s and twinkles from 1.5 to 2.2; t + 0.7 must
        // stay below the period.
        double period = 2.0 + 0.35 * i, t = 0.25 * i++;
        d.add(sprite("title_star.png")
                  .size(14, 14)
                  .additive()
                  .at(p.x + (cx - 160), p.y)
                  .zoomU({{0, 0}, {t, 0}, {t + 0.3, 100}, {t + 0.7, 0}, {period, 0}})
                  .forever(period));
    }
    return d;
}

Doc loadingLetters() {
    Doc d;
    d.loops = true;
    const char* letters[] = {"Loading_L.png", "Loading_O.png", "Loading_A.png", "Loading_D.png",
                             "Loading_I.png", "Loading_N.png", "Loading_G.png", "Loading_0.png"};
    // The bound must match the length of the letters array. Hops start 0.1 s apart, the last from
    // 0.7 to 1.0 s, which leaves 0.4 s of rest before the wave starts again.
    for (int i = 0; i < 8; ++i) {
        double x = -70 + 20 * i, t = 0.1 * i;
        d.add(sprite(letters[i])
                  .size(20, 24)
                  .at(x, 0)
                  .moveLine({{0, {x, 0}}, {t, {x, 0}}, {t + 0.15, {x, 8}}, {t + 0.3, {x, 0}}, {1.4, {x, 0}}})
                  .forever(1.4));
    }
    return d;
}

Doc loadingAnimals() {
    Doc d;
    d.loops = true;
    const char* who[] = {"MonsterA.png", "MonsterB.png", "MonsterC.png"};
    for (int i = 0; i < 3; ++i) {
        // The periods 0.5, 0.57 and 0.64 s keep the three from hopping in step. The anchor at the
        // bottom edge makes them stretch upwards from their feet.
        double x = -50 + 50 * i, p = 0.5 + 0.07 * i;
        d.add(sprite(who[i])
                  .size(40, 40)
                  .anchor(0.5, 0)
                  .moveLine({{0, {x, 0}}, {p / 2, {x, 6}}, {p, {x, 0}}})
                  .zoom({{0, 100, 100}, {p / 2, 96, 104}, {p, 100, 100}})
                  .forever(p));
    }
    return d;
}

// The frame rises by amp and swings from -tilt to tilt in the first half of the period, then
// returns to the same pose, so the loop has no seam. A negative width mirrors the picture.
Doc bob(const std::string& frame, double w, double h, double amp, double period, double tilt) {
    Doc d;
    d.loops = true;
    d.add(sprite(frame)
              .size(w, h)
              .moveLine({{0, {0, 0}}, {period / 2, {0, amp}}, {period, {0, 0}}})
              .turn({{0, -tilt}, {period / 2, tilt}, {period, -tilt}})
              .forever(period));
    return d;
}

// The two clouds loop after 18 and 14 s, so the same arrangement comes back only every 126 s.
Doc cloud() {
    Doc d;
    d.loops = true;
    d.add(sprite("cloud_small.png")
              .size(60, 35)
              .alpha(85)
              .moveLine({{0, {-30, 0}}, {9, {30, 0}}, {18, {-30, 0}}})
              .forever(18));
    d.add(sprite("cloud_small.png")
              .size(42, 24)
              .alpha(60)
              .moveLine({{0, {50, -30}}, {7, {10, -30}}, {14, {50, -30}}})
              .forever(14));
    return d;
}

// A fish crosses the water once; the map then sends another.
Doc fish(int r) {
    Doc d;
    // The second fish swims right to left. Multiplying the width, both ends and the curve points
    // by dir mirrors picture and path together. For r = 1 the crossing takes 8 s at 0.95 size, for
    // r = 3 10 s at 1.25.
    double dir = r == 2 ? -1 : 1, len = 7.0 + r, size = 0.8 + 0.15 * r;
    d.add(sprite("fish.png")
              .size(35 * size * dir, 20 * size)
              .move({{0, {-dir * 160, 0}}, {len, {dir * 160, 10}, true, {-dir * 60, 30}, {dir * 60, -20}}})
              .fade({{0, 0}, {0.8, 90}, {len - 0.8, 90}, {len, 0}}));
    return d;
}

Doc frog() {
    Doc d;
    d.loops = true;
    // The frog sits still for 1.9 s, crouches to 110 by 90 at 2.0, is 14 points up at 2.2 and
    // lands at 2.4. The squash and the jump share these times, and the bottom anchor keeps its
    // feet in place as it crouches.
    d.add(sprite("frog.png")
              .size(50, 40)
              .anchor(0.5, 0)
              .moveLine({{0, {0, 0}}, {2.0, {0, 0}}, {2.2, {0, 14}}, {2.4, {0, 0}}, {3.0, {0, 0}}})
              .zoom({{0, 100, 100},
                     {1.9, 100, 100},
                     {2.0, 110, 90},
                     {2.2, 95, 106},
                     {2.5, 100, 100},
                     {3.0, 100, 100}})
              .forever(3.0));
    return d;
}

Doc desert() {  // sand wisps over the whole chapter picture, from the map's origin
    Doc d;
    d.loops = true;
    for (int i = 0; i < 6; ++i) {
        // Six wisps at heights from 120 to 1020, taking 9 to 14 s each. They fade over the first
        // and last second, which hides the jump from x = 380 back to -40.
        double y = 120 + 180 * i, p = 9.0 + i;
        d.add(sprite("sand_whirl.png")
                  .size(80, 30)
                  .alpha(60)
                  .moveLine({{0, {-40, y}}, {p, {380, y + 40}}})
                  .fade({{0, 0}, {1, 60}, {p - 1, 60}, {p, 0}})
                  .forever(p));
    }
    return d;
}

Doc waitMarker() {
    Doc d;
    d.loops = true;
    // Width and height grow in the same 5 to 2 ratio, 60 by 24 up to 140 by 56, so the ring stays
    // a flat ellipse as if lying on the ground. It ends fully faded, which hides the restart.
    d.add(sprite("unlock_ring.png")
              .size(48, 48)
              .additive()
              .at(0, -6)
              .zoom({{0, 60, 24}, {1.0, 140, 56}})
              .fade({{0, 90}, {1.0, 0}})
              .forever(1.0));
    d.add(sprite("wait_arrow.png")
              .size(24, 28)
              .moveLine({{0, {0, 62}}, {0.5, {0, 54}}, {1.0, {0, 62}}})
              .forever(1.0));
    return d;
}

// The lock of a new level breaks open; nodes 2 to 6 are drawn additively by the map.
Doc unlock() {
    Doc d;
    for (int i = 0; i < 2; ++i) {  // the lock falls apart
        // The halves are mirror images: dx is negative for the left one, which starts at -8 and
        // falls to (-32, -50), and the scale and the turn flip with it.
        double dx = i ? 16 : -16;
        d.add(sprite("lock_piece.png")
                  .size(20, 20)
                  .scale(i ? -100 : 100, 100)
                  .move({{0, {dx / 2, 0}}, {0.7, {dx * 2, -50}, true, {dx, 30}, {dx * 2, 0}}})
                  .turn({{0, 0}, {0.7, i ? 120.0 : -120.0}})
                  .fade({{0, 100}, {0.5, 100}, {0.7, 0}}));
    }
    d.add(sprite("unlock_spark.png")
              .size(20, 20)
              .tag(2)
              .zoomU({{0, 40}, {0.4, 400}, {1.0, 450}})
              .fade({{0, 0}, {0.3, 100}, {1.0, 0}}));
    // The ring and the sparks set no additive blending themselves, as the map does that by tag. A
    // layer given another tag would lose it.
    d.add(sprite("unlock_ring.png")
              .size(64, 64)
              .tag(3)
              .span(0.1, -1)
              .zoomU({{0.1, 20}, {0.7, 150}})
              .fade({{0.1, 100}, {0.7, 0}}));
    for (int i = 0; i < 3; ++i) {
        // The three sparks fan out around straight up, 1.1 radians apart. The middle one ends at
        // (0, 50), the outer two near (45, 23) and (-45, 23).
        double a = M_PI / 2 + (i - 1) * 1.1;
        d.add(sprite("unlock_spark.png")
                  .size(20, 20)
                  .tag(4 + i)
                  .span(0.15, -1)
                  .moveLine({{0.15, {0, 0}}, {0.8, {std::cos(a) * 50, std::sin(a) * 50}}})
                  .zoomU({{0.15, 100}, {0.8, 30}})
                  .fade({{0.15, 100}, {0.8, 0}}));
    }
    return d;
}

// Both forms rest for 1.6 s and shine in the last 0.4. The plain icon loops and blends additively
// by itself; the heart form plays once, leaves the blending unset and tags its light layers 10, 11
// and 12.
Doc iconShine(const std::string& frame, double size, bool heart) {
    Doc d;
    if (!heart) d.loops = true;
    double p = 2.0;
    Layer icon = sprite(frame);
    icon.size(size, size).zoomU({{0, 100}, {1.6, 100}, {1.75, 115}, {p, 100}});
    Layer glow = sprite("unlock_ring.png");
    glow.size(size * 1.4, size * 1.4).fade({{0, 0}, {1.6, 0}, {1.75, 80}, {p, 0}});
    Layer glint = sprite("unlock_spark.png");
    glint.size(14, 14).at(size * 0.25, size * 0.25).zoomU({{0, 0}, {1.65, 0}, {1.8, 110}, {p, 0}});
    if (heart) {
        glow.tag(10);
        glint.tag(11);
        Layer ring = sprite("unlock_ring.png");
        // The extra ring stays invisible at 30 percent until 1.6 s and then spreads as the heart
        // swells.
        ring.size(48, 48)
            .tag(12)
            .zoomU({{0, 30}, {1.6, 30}, {p, 110}})
            .fade({{0, 0}, {1.6, 0}, {1.7, 70}, {p, 0}});
        d.add(ring);
    } else {
        glow.additive().forever(p);
        glint.additive().forever(p);
        icon.forever(p);
    }
    // Added in the order glow, icon, glint, after the heart's ring if there is one.
    d.add(glow).add(icon).add(glint);
    return d;
}

Doc smallBoss() {
    Doc d;
    d.loops = true;
    d.add(sprite("smallBoss_mark.png")
              .size(40, 30)
              .at(0, 30)
              .turn({{0, -6}, {0.8, 6}, {1.6, -6}})
              .forever(1.6));
    return d;
}

Doc checkpointBall() {  // a ball circling the small-boss button
    Doc d;
    d.loops = true;
    std::vector<PosKey> keys;
    // Nine keys for eight steps: the ninth, at 2.0 s, repeats the first position, so the ellipse
    // closes and the loop has no jump. The step of 0.25 s times 8 must equal the period given to
    // forever.
    for (int i = 0; i <= 8; ++i) {
        double a = 2 * M_PI * i / 8;
        keys.push_back({0.25 * i, {std::cos(a) * 30, std::sin(a) * 18}});
    }
    d.add(sprite("checkpoint_ball.png").size(14, 14).move(keys).forever(2.0));
    return d;
}

// The guide dialog: one role per tag (1, 2, 10), the bubble (100), the text box
// (101, a sized layer the dialog fills with its text) and the next button (102).
Doc guideDialog() {
    // No layer fades out or loops, so the pose reached at 0.4 s is the one the dialog rests in.
    Doc d;
    struct Role {
        int tag;
        const char* frame;
    } roles[] = {{1, "guide_role.png"}, {2, "guide_role.png"}, {10, "guide_boss.png"}};
    for (auto& r : roles) {
        double w = r.tag == 2 ? -90 : 90;  // the second guide faces the other way
        // The three roles slide in to the same spot, a little past it to -100 and then back to
        // -104.
        d.add(sprite(r.frame).size(w, 90).tag(r.tag).moveLine(
            {{0, {-230, 0}}, {0.3, {-100, 0}}, {0.4, {-104, 0}}}));
    }
    d.add(sprite("guide_dialog.png")
              .size(230, 92)
              .tag(100)
              .at(30, 10)
              .zoomU({{0, 0}, {0.25, 108}, {0.4, 100}}));
    // The text box stays hidden until the bubble has opened at 0.25 s and is fully visible once
    // the bubble settles at 0.4, so no text shows outside it.
    d.add(sizedLayer(200, 64).tag(101).at(30, 14).fade({{0, 0}, {0.25, 0}, {0.4, 100}}));
    d.add(sprite("guide_ok.png").size(60, 25).tag(102).at(110, -30).fade({{0, 0}, {0.3, 0}, {0.4, 100}}));
    return d;
}

}  // namespace

void addMetaDocs(DocSet& set) {
    set["settingOpen.json"] = settings(true);
    set["settingClose.json"] = settings(false);
    set["start.json"] = startButton();
    // One letter apart from start.json above: this is the title, the other the start button.
    set["star.json"] = title();
    set["Loading.json"] = loadingLetters();
    set["loading_animal.json"] = loadingAnimals();
    set["ship1.json"] = bob("ship.png", 70, 60, 4, 3.0, 3);
    // The negative width makes this ship face the other way from the other two.
    set["ship2.json"] = bob("ship.png", -50, 43, 3, 2.6, 4);
    set["ship3.json"] = bob("ship.png", 70, 60, 4, 3.4, 3);
    set["leaf1.json"] = bob("leaf.png", 25, 25, 2, 4.0, 6);
    set["leaf2.json"] = bob("leaf.png", 22, 22, 2, 4.6, 5);
    set["leaf3.json"] = bob("leaf.png", 28, 28, 2, 3.6, 7);
    set["Cloud.json"] = cloud();
    for (int r = 1; r <= 3; ++r) set["fish_0" + std::to_string(r) + ".json"] = fish(r);
    set["frog.json"] = frog();
    set["Desert.json"] = desert();
    set["Wait.json"] = waitMarker();
    set["unlock.json"] = unlock();
    set["diamond.json"] = iconShine("diamond_icon.png", 26, false);
    set["heart.json"] = iconShine("heart_icon.png", 30, true);
    set["smallBossLevel.json"] = smallBoss();
    set["Checkpointball.json"] = checkpointBall();
    set["jsonFile/NewLeading.json"] = guideDialog();
}

}  // namespace docs
