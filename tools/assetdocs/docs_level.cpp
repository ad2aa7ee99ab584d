// Level documents: the level's preloaded effects, the boss, the HUD's effects,
// the boosters and tools, the end bonus banner and the end-of-level dialogs.
#include <cmath>
#include <string>

#include "tools/assetdocs/doc.h"

namespace docs {

namespace {

// Side of the flying bird picture only; the waiting and ready pictures in specialBird are 55 wide
// and high.
constexpr double kBird = 42;

// A lit star: a burst over the star mark, then the HUD shows the lit star.
Doc starLight() {
    // The star swells to 160 percent at 0.25 s, is back at 100 by 0.5 s and fades out over the
    // last 0.1 s, so nothing of it is left when the HUD's own star takes its place.
    Doc d;
    d.add(burst("light_ball.png", 0, 0.5, 40, 220).size(40, 40).additive());
    d.add(sprite("xing1.png")
              .size(24, 24)
              .zoomU({{0, 0}, {0.25, 160}, {0.5, 100}})
              .fade({{0, 100}, {0.4, 100}, {0.5, 0}}));
    sparks(d, "sparkle.png", 5, 28, 0.1, 0.4, 70);
    return d;
}

// The special-bird button of a chapter: waiting, charged and set off.
// Every chapter's sheet has the same frame names, so the three sets differ in pace.
Doc specialBird(int chapter, int state) {
    // State 0 is waiting and 1 is charged; any other value gives the set-off flight. The first two
    // loop, while the flight leaves loops alone and ends faded out.
    Doc d;
    // Chapters 1, 2 and 3 give 2.0, 2.2 and 2.4 s. Only the waiting state reads p; the charged and
    // set-off documents come out the same for each chapter.
    double p = 1.8 + 0.2 * chapter;
    if (state == 0) {
        d.loops = true;
        d.add(sprite("specialBird_btn.png")
                  .size(55, 55)
                  .zoom({{0, 100, 100}, {p / 2, 103, 97}, {p, 100, 100}})
                  .forever(p));
    } else if (state == 1) {
        // Glow and button share the 0.8 s period, so the glow is brightest just as the button
        // reaches its 6 degree tilt.
        d.loops = true;
        d.add(sprite("light_ball.png")
                  .size(60, 60)
                  .additive()
                  .fade({{0, 40}, {0.4, 100}, {0.8, 40}})
                  .forever(0.8));
        d.add(sprite("specialBird_ready.png").size(55, 55).turn({{0, -6}, {0.4, 6}, {0.8, -6}}).forever(0.8));
    } else {
        d.add(sprite("specialBird_fly.png")
                  .size(kBird, kBird)
                  .moveLine({{0, {0, 0}}, {0.3, {0, 30}}})
                  .zoomU({{0, 100}, {0.3, 150}, {0.6, 60}})
                  .fade({{0, 100}, {0.45, 100}, {0.6, 0}}));
        d.add(burst("ring_glow.png", 0.2, 0.4, 40, 220).size(48, 48).additive());
    }
    return d;
}

// The kind picks the branch by its text, checked only at run time. An unknown or misspelt kind
// raises no error: it falls through to the last branch and yields the departing boss.
Doc boss(const std::string& kind) {
    Doc d;
    const double bw = 120, bh = 110;
    if (kind == "wait" || kind == "wait2") {
        d.loops = true;
        double p = kind == "wait" ? 2.0 : 1.4;
        // The glow's fade keys are written out for p = 1.4 and not derived from it. If the wait2
        // period changes, 0.7 and 1.4 must change too, or the glow no longer ends its cycle at 0.
        if (kind == "wait2")  // the angry idle after a heavy hit
            d.add(sprite("light_ball.png")
                      .size(150, 150)
                      .additive()
                      .at(0, 10)
                      .fade({{0, 0}, {0.7, 50}, {1.4, 0}})
                      .forever(p));
        // The keys are fractions of p and the last pose equals the first, so the breathing repeats
        // without a jump at either pace.
        d.add(sprite("boss_body.png")
                  .size(bw, bh)
                  .zoom({{0, 100, 100}, {p / 2, 103, 97}, {p, 100, 100}})
                  .moveLine({{0, {0, 0}}, {p / 2, {0, 3}}, {p, {0, 0}}})
                  .forever(p));
    } else if (kind == "attack" || kind == "attack2") {
        // The body stretches to 92 by 110 as a wind-up, then squashes and drops by 0.5 s. The
        // projectile below starts at 0.45 s, inside that downward stroke, so shifting one means
        // shifting the other.
        d.add(sprite("boss_body.png")
                  .size(bw, bh)
                  .zoom({{0, 100, 100}, {0.3, 92, 110}, {0.5, 112, 92}, {0.9, 100, 100}})
                  .moveLine({{0, {0, 0}}, {0.3, {0, 6}}, {0.5, {0, -8}}, {0.9, {0, 0}}}));
        // The flight time stays 0.45 s for both, so a deeper reach also means a faster shot: 90
        // points from -30 to -120 is 200 per second, while 170 points to -200 is about 378.
        double reach = kind == "attack" ? -120 : -200;  // the second attack reaches deeper into the board
        d.add(sprite("boss_attack.png")
                  .size(48, 48)
                  .span(0.45, -1)
                  .moveLine({{0.45, {0, -30}}, {0.9, {0, reach}}})
                  .turn({{0.45, 0}, {0.9, 360}})
                  .fade({{0.45, 100}, {0.8, 100}, {0.9, 0}}));
        // Placed at reach and timed at 0.8, where the projectile begins its 0.1 s fade, so the
        // ring reads as the impact. It has to use the same reach as the flight above.
        d.add(burst("ring_glow.png", 0.8, 0.3, 40, 160).size(48, 48).additive().at(0, reach));
    } else if (kind.rfind("injury", 0) == 0) {
        // The test above matches the prefix, and the last character is the level: "injury2" gives
        // '2' - '0' = 2. The kind must end in a digit, since any other character would turn into a
        // meaningless level.
        int level = kind.back() - '0';
        // The shake grows with the level: 4, 8 or 12 points to each side for levels 1 to 3, then a
        // small swing back to rest at 0.4 s. Writing 4.0 keeps the braced value a double; an int
        // product there would be a narrowing error.
        d.add(sprite("boss_hurt.png")
                  .size(bw, bh)
                  .moveLine({{0, {0, 0}},
                             {0.06, {-4.0 * level, 0}},
                             {0.12, {4.0 * level, 0}},
                             {0.18, {-2, 0}},
                             {0.4, {0, 0}}})
                  .fade({{0, 100}, {0.1, 60}, {0.2, 100}, {0.4, 100}}));
        // Levels 1, 2 and 3 throw 4, 5 and 6 sparks.
        sparks(d, "sparkle.png", 3 + level, 50, 0, 0.4, 120);
    } else if (kind == "death") {
        // The body shakes and swells to 108 percent until 0.4 s, then shrinks to nothing by 1.2 s.
        // The explosion, the sparks and the sound are set to 0.4, the moment the shaking stops, so
        // these times belong together.
        d.add(sprite("boss_hurt.png")
                  .size(bw, bh)
                  .turn({{0, 0}, {0.1, -6}, {0.2, 6}, {0.3, -6}, {0.4, 0}})
                  .zoomU({{0, 100}, {0.4, 108}, {1.2, 0}})
                  .fade({{0, 100}, {0.8, 100}, {1.2, 0}}));
        d.add(burst("poof.png", 0.6, 0.6, 100, 400).size(48, 48).span(0.6, -1));
        d.add(burst("explode.png", 0.4, 0.6, 60, 260).size(64, 64).span(0.4, -1).additive());
        sparks(d, "bird_spark.png", 10, 110, 0.4, 0.8, 100);
        d.add(sound("boom.mp3", 0.4, 1.2));
    } else {  // Boss3over: the third-phase boss leaves the board
        // Dips 10 points first, then climbs to 260 while shrinking to 60 percent. No fade is set,
        // so it is the climb alone that takes the boss out of sight.
        d.add(sprite("boss_body.png")
                  .size(bw, bh)
                  .moveLine({{0, {0, 0}}, {0.2, {0, -10}}, {0.8, {0, 260}}})
                  .zoomU({{0, 100}, {0.8, 60}}));
        d.add(burst("poof.png", 0, 0.5, 100, 260).size(48, 48));
    }
    return d;
}

// Chapter scenery that drifts behind the board (frames of the chapter's own sheet).
Doc chapterScenery(int chapter) {
    // Chapter 1 gets gulls and rising lights; any other number gets the leaves.
    Doc d;
    d.loops = true;
    if (chapter == 1) {
        for (int i = 0; i < 2; ++i) {
            // The first gull flies at 150 with a 14 s crossing, the second at 210 with 19 s. The
            // second is mirrored and goes right to left, so its scale sign and its start and end x
            // have to change together.
            double y = 150 + 60 * i, p = 14.0 + 5 * i;
            d.add(sprite("A_seagull.png")
                      .size(40, 20)
                      .scale(i ? -100 : 100, 100)
                      .move({{0, {i ? 220.0 : -220.0, y}},
                             {p, {i ? -220.0 : 220.0, y + 20}, true, {-60, y + 50}, {60, y - 30}}})
                      .forever(p));
        }
        for (int i = 0; i < 5; ++i) {
            // Five lights from x = -120 to 120 with periods from 5.0 to 7.8 s, so they drift apart
            // instead of rising as a row. The fade takes 0.5 s at each end, which hides the jump
            // from the top back to the bottom.
            double x = -120 + 60 * i, p = 5.0 + i * 0.7;
            d.add(sprite("light_ball.png")
                      .size(10, 10)
                      .alpha(50)
                      .moveLine({{0, {x, -240}}, {p * 0.5, {x + 10, 0}}, {p, {x, 240}}})
                      .fade({{0, 0}, {0.5, 50}, {p - 0.5, 50}, {p, 0}})
                      .forever(p));
        }
    } else {
        for (int i = 0; i < 5; ++i) {
            // Leaves start at heights 200 down to -120 and take 7 to 11 s. They have no fade, and
            // 540 degrees ends half a turn from the start, so the restart goes unseen only while x
            // = -190 and 190 lie outside the view.
            double y = 200 - 80 * i, p = 7.0 + i;
            d.add(sprite("B_leaf.png")
                      .size(18, 18)
                      .move({{0, {-190, y}}, {p, {190, y - 60}, true, {-60, y + 40}, {60, y - 100}}})
                      .turn({{0, 0}, {p, 540}})
                      .forever(p));
        }
    }
    return d;
}

// The end bonus banner sweeps in, shines and leaves; the bonus starts when it ends.
Doc vexaTime() {
    // The longest tracks end at 1.8 s and the bonus waits for the end, so a layer running past 1.8
    // would delay it. The last spark, starting at 0.75, finishes turning at 1.6.
    Doc d;
    d.add(sprite("win_light.png")
              .size(200, 200)
              .tag(10000)
              .zoom({{0, 60, 30}, {0.4, 200, 60}, {1.4, 200, 60}, {1.8, 60, 30}})
              .fade({{0, 0}, {0.4, 60}, {1.4, 60}, {1.8, 0}}));
    d.add(sprite("light_ball.png").size(240, 80).tag(10001).fade({{0, 0}, {0.4, 80}, {1.4, 80}, {1.8, 0}}));
    // The lettering overshoots to 10 at 0.35 s, settles at 0.45 and leaves from 1.4 to 1.8. The
    // two lights behind it also hold until 1.4, so the three go out together.
    d.add(sprite("vexaTime.png")
              .size(220, 60)
              .moveLine({{0, {-340, 0}}, {0.35, {10, 0}}, {0.45, {0, 0}}, {1.4, {0, 0}}, {1.8, {340, 0}}})
              .zoomU({{0, 100}, {0.45, 100}, {0.9, 112}, {1.4, 100}}));
    for (int i = 0; i < 4; ++i) {
        // The first spark starts at 0.45, when the lettering has settled, and the rest follow 0.1
        // s apart at x = -90, -30, 30 and 90. Their tags continue the lights' numbers, 10002 to
        // 10005.
        double x = -90 + 60 * i, t0 = 0.45 + 0.1 * i;
        d.add(sprite("time_spark.png")
                  .size(24, 24)
                  .tag(10002 + i)
                  .at(x, 24 - 16 * (i % 2))
                  .span(t0, -1)
                  .zoomU({{t0, 0}, {t0 + 0.25, 160}, {t0 + 0.75, 0}})
                  .turn({{t0, 0}, {t0 + 0.85, 180}}));
    }
    return d;
}

// A coin booster opens at its slot; after 1.36 s the light streak takes over.
Doc booster(const std::string& icon, double w, double h, const std::string& label) {
    // An empty label leaves the label layer out; the icon, the light and the sparks play either
    // way. Icon, light and label have all faded by 1.4 s, just after the streak takes over.
    Doc d;
    d.add(burst("ring_glow.png", 0.9, 0.5, 40, 200).size(48, 48).additive());
    d.add(sprite("light_ball.png")
              .size(40, 40)
              .additive()
              .zoomU({{0, 40}, {0.9, 200}, {1.4, 260}})
              .fade({{0, 0}, {0.6, 80}, {1.4, 0}}));
    // Pops to 120 percent and settles by 0.45 s, rocks 8 degrees to each side, then shrinks and
    // fades from 1.0 s on. The swelling light covers the icon's disappearance.
    d.add(sprite(icon)
              .size(w, h)
              .zoomU({{0, 0}, {0.3, 120}, {0.45, 100}, {1.0, 100}, {1.4, 40}})
              .fade({{0, 100}, {1.0, 100}, {1.4, 0}})
              .turn({{0, 0}, {0.6, -8}, {0.9, 8}, {1.1, 0}}));
    // The label comes in at 0.3 s, when the icon is at its largest, and rises 20 points while the
    // icon holds still.
    if (!label.empty())
        d.add(sprite(label)
                  .size(100, 38)
                  .span(0.3, -1)
                  .moveLine({{0.3, {0, 30}}, {1.0, {0, 50}}})
                  .zoomU({{0.3, 0}, {0.5, 110}, {0.6, 100}})
                  .fade({{0.3, 100}, {1.1, 100}, {1.4, 0}}));
    sparks(d, "sparkle.png", 6, 50, 0.9, 0.5);
    return d;
}

// One slow pulse of size and brightness, brightest and largest at half the period. First and last
// keys match, so any period loops smoothly.
Doc pulseLoop(const std::string& frame, double w, double h, double period, bool add = true) {
    Doc d;
    d.loops = true;
    // The layer is kept in a named variable because its setters change it in place, which lets
    // additive be applied only on request before the layer is added.
    Layer l = sprite(frame);
    l.size(w, h)
        .zoomU({{0, 90}, {period / 2, 115}, {period, 90}})
        .fade({{0, 50}, {period / 2, 100}, {period, 50}});
    if (add) l.additive();
    d.add(l.forever(period));
    return d;
}

// The ring turns a full 360 degrees in the 1.5 s the glow takes to pulse, so angle and brightness
// both return to their start at the loop point.
Doc itemActive() {
    Doc d;
    d.loops = true;
    d.add(
        sprite("light_ball.png").size(64, 64).additive().fade({{0, 40}, {0.75, 90}, {1.5, 40}}).forever(1.5));
    d.add(sprite("ring_glow.png").size(66, 66).additive().turn({{0, 0}, {1.5, 360}}).forever(1.5));
    return d;
}

// The tool hint: the tool's picture (node tag 2, set by the HUD) nods over its button.
Doc toolHint() {
    // Two nods, to 118 percent at 0.2 s and 112 at 0.55, then a rest from 0.7 until the loop
    // restarts at 1.6.
    Doc d;
    d.loops = true;
    d.add(sprite("game_item_1.png")
              .size(50, 50)
              .tag(2)
              .zoomU({{0, 100}, {0.2, 118}, {0.4, 100}, {0.55, 112}, {0.7, 100}, {1.6, 100}})
              .forever(1.6));
    return d;
}

// Five moves left: the warning slides in from the left edge, pulses and leaves.
Doc lessFive() {
    Doc d;
    // Takes the layer by value, shifts each key by x and hands the layer back for further setters.
    // Panel and text so move as one: with x = 75 the text runs from -95 through 81 to 75, always
    // 75 to the right of the panel.
    auto slide = [](Layer l, double x) {
        l.moveLine({{0, {x - 170, 0}}, {0.3, {x + 6, 0}}, {0.4, {x, 0}}, {1.6, {x, 0}}, {1.9, {x - 170, 0}}});
        return l;
    };
    // Anchored at its left edge, the 150 wide panel rests from 0 to 150, with its middle at the
    // text's x of 75. At -170 its right edge is at -20, so it starts and ends wholly left of the
    // origin.
    d.add(slide(sprite("lessFive_back.png").size(150, 60).anchor(0, 0.5), 0));
    // Both pulses, at 0.6 and 1.0 s, fall between the settling at 0.4 and the exit at 1.6.
    d.add(slide(sprite("lessFive_text.png").size(124, 40), 75)
              .zoomU({{0, 100}, {0.4, 100}, {0.6, 112}, {0.8, 100}, {1.0, 112}, {1.2, 100}}));
    return d;
}

// Key times are shares of dur, so a longer flash keeps its shape. For 0.5 s the picture peaks at
// 0.2, settles at 0.3 and fades from 0.35 to 0.5.
Doc effectFlash(const std::string& frame, double size, double dur) {
    Doc d;
    d.add(burst("light_ball.png", 0, dur, 40, 200).size(40, 40).additive());
    d.add(sprite(frame)
              .size(size, size)
              .zoomU({{0, 0}, {dur * 0.4, 120}, {dur * 0.6, 100}})
              .fade({{0, 100}, {dur * 0.7, 100}, {dur, 0}}));
    sparks(d, "sparkle.png", 5, 30, dur * 0.3, dur * 0.6);
    return d;
}

// Neither picture fades to 0: the light ends at 25 percent and the banner at its resting place, so
// the last pose is a finished background.
Doc winBack() {
    Doc d;
    d.add(sprite("win_light.png")
              .size(300, 300)
              .additive()
              .turn({{0, 0}, {1.6, 40}})
              .fade({{0, 0}, {0.5, 40}, {1.6, 25}}));
    d.add(sprite("Success.png")
              .size(260, 90)
              .moveLine({{0, {0, 300}}, {0.4, {0, -8}}, {0.55, {0, 0}}, {1.6, {0, 0}}}));
    d.add(sound("win.mp3", 0.1, 1.6));
    return d;
}

// The star starts at three times its size but invisible, lands at 90 percent by 0.25 s and
// rebounds before resting at 100. It is not faded out, so the last pose shows the won star.
Doc winEffect() {
    Doc d;
    d.add(burst("ring_glow.png", 0, 0.5, 40, 200).size(48, 48).additive());
    d.add(sprite("win_star.png")
              .size(60, 60)
              .zoomU({{0, 300}, {0.25, 90}, {0.35, 110}, {0.5, 100}})
              .fade({{0, 0}, {0.2, 100}}));
    sparks(d, "sparkle.png", 6, 40, 0.2, 0.4, 70);
    return d;
}

Doc flower() {
    Doc d;
    for (int i = 0; i < 10; ++i) {
        // Each piece lives 1.6 s from its own start: the first runs from 0 to 1.6, the last from
        // 0.45 to 2.05. It starts near the middle, at a fifth of its final x, so -135 starts at
        // -27.
        double x = -135 + 30 * i, t0 = 0.05 * i, p = 1.6 + t0;
        // Pieces 0, 3, 6 and 9 are confetti and the other six are petals. Odd and even pieces turn
        // in opposite directions.
        d.add(sprite(i % 3 ? "flower_petal.png" : "confetti.png")
                  .size(14, 14)
                  .span(t0, -1)
                  .move({{t0, {x * 0.2, 40}}, {p, {x, -160}, true, {x * 0.6, 140}, {x, -40}}})
                  .turn({{t0, 0}, {p, i % 2 ? 300.0 : -300.0}})
                  .fade({{t0, 100}, {p - 0.3, 100}, {p, 0}}));
    }
    return d;
}

// Only "fail" and "snow" are tested by name; any other kind draws the sand.
Doc failAni(const std::string& kind) {
    Doc d;
    if (kind == "fail") {  // a sad bird sinks under a rain cloud
        d.add(sprite("fail_bird.png")
                  .size(80, 80)
                  .moveLine({{0, {0, 30}}, {0.6, {0, 0}}, {1.4, {0, -4}}})
                  .turn({{0, 0}, {0.6, -8}, {1.4, -12}}));
        d.add(sprite("fail_cloud.png")
                  .size(100, 55)
                  .span(0.3, -1)
                  .moveLine({{0.3, {0, 140}}, {0.8, {0, 90}}})
                  .fade({{0.3, 0}, {0.8, 100}}));
        for (int i = 0; i < 4; ++i) {
            // The drops start at 0.8 s, when the cloud has come to rest, and then every 0.12 s.
            // The fourth starts at 1.16 and is gone at 1.66.
            double x = -30 + 20 * i, t0 = 0.8 + 0.12 * i;
            d.add(sprite("fail_rain.png")
                      .size(6, 14)
                      .span(t0, -1)
                      .moveLine({{t0, {x, 70}}, {t0 + 0.5, {x, 20}}})
                      .fade({{t0, 90}, {t0 + 0.5, 0}}));
        }
    } else {
        std::string frame = kind == "snow" ? "fail_snow.png" : "fail_sand.png";
        for (int i = 0; i < 7; ++i) {
            double x = -150 + 50 * i, t0 = 0.12 * i;
            // Snow spreads its flakes along x and falls from 220 to -220. Sand ignores x and
            // spreads over rows from 180 down to -120, blowing left to right and sinking 30. The
            // 50.0 keeps the braced value a double and avoids a narrowing error.
            Pt from = kind == "snow" ? Pt{x, 220} : Pt{-200, 180 - 50.0 * i};
            Pt to = kind == "snow" ? Pt{x + 30, -220} : Pt{200, 150 - 50.0 * i};
            d.add(sprite(frame)
                      .size(14, 14)
                      .span(t0, -1)
                      .moveLine({{t0, from}, {t0 + 1.3, to}})
                      .turn({{t0, 0}, {t0 + 1.3, 200}})
                      .fade({{t0, 0}, {t0 + 0.2, 90}, {t0 + 1.1, 90}, {t0 + 1.3, 0}}));
        }
    }
    return d;
}

// Played over the level map: its frames come from the map's sheets.
Doc costHearts() {
    // Heart and sparks both run out at 0.7 s, the latter as 0.15 + 0.55, to match the ring's 0.7.
    Doc d;
    d.add(burst("unlock_ring.png", 0, 0.7, 20, 120).size(64, 64).additive());
    d.add(sprite("smallheart.png")
              .size(24, 24)
              .zoomU({{0, 100}, {0.25, 220}, {0.7, 60}})
              .fade({{0, 100}, {0.4, 100}, {0.7, 0}}));
    sparks(d, "smallheart.png", 5, 46, 0.15, 0.55, 60);
    return d;
}

// The guide's hand: tapping (pre-level dialog, tools) or showing a swap (board).
Doc hand(bool tap) {
    Doc d;
    d.loops = true;
    // The circle stays small until 0.4 s and then spreads and fades. In tap mode that is the
    // moment the hand touches down, so these times go with the hand's keys below.
    d.add(sprite("guide_circle.png")
              .size(50, 50)
              .additive()
              .zoomU({{0, 40}, {0.4, 40}, {1.0, 120}})
              .fade({{0, 0}, {0.4, 80}, {1.0, 0}})
              .forever(1.0));
    // The tapping hand presses from 0.4 to 0.6 s at 90 percent size and ends where it began. The
    // swapping hand ends 42 points lower instead, so it fades to 0 by 1.4 s to hide its jump back
    // to the start.
    if (tap)
        d.add(sprite("guide_hand.png")
                  .size(44, 52)
                  .anchor(0.2, 0.9)
                  .moveLine({{0, {10, -10}}, {0.4, {0, 0}}, {0.6, {0, 0}}, {1.0, {10, -10}}})
                  .zoomU({{0, 100}, {0.4, 90}, {0.6, 90}, {1.0, 100}})
                  .forever(1.0));
    else
        d.add(sprite("guide_hand.png")
                  .size(44, 52)
                  .anchor(0.2, 0.9)
                  .moveLine({{0, {0, 0}}, {0.3, {0, 0}}, {1.0, {0, -42}}, {1.4, {0, -42}}})
                  .fade({{0, 100}, {1.2, 100}, {1.4, 0}})
                  .forever(1.4));
    return d;
}

}  // namespace

// The keys are the document names, and a name assigned twice keeps only the later document, so
// each name must stay unique across the set.
void addLevelDocs(DocSet& set) {
    set["starLight.json"] = starLight();
    for (int c = 1; c <= 3; ++c) {
        std::string dir = "specialBird" + std::to_string(c) + "/";
        set[dir + "specialBirdWait.json"] = specialBird(c, 0);
        set[dir + "specialBirdWait1.json"] = specialBird(c, 1);
        set[dir + "specialBirdActive.json"] = specialBird(c, 2);
    }
    set["BossWait.json"] = boss("wait");
    set["BossWait2.json"] = boss("wait2");
    set["BossAttack.json"] = boss("attack");
    set["BossAttack2.json"] = boss("attack2");
    set["BossGetInjury.json"] = boss("injury1");
    set["BossGetInjury2.json"] = boss("injury2");
    set["BossGetInjury3.json"] = boss("injury3");
    set["BossDeath.json"] = boss("death");
    // "over" is not tested for in boss; it reaches the departing boss through the final else.
    set["Boss3over.json"] = boss("over");
    set["level1B.json"] = chapterScenery(1);
    set["level2C.json"] = chapterScenery(2);
    set["time.json"] = vexaTime();
    set["addEnergy.json"] = booster("energy_ball.png", 40, 40, "");
    set["coinItemBox.json"] = booster("coinItemBox.png", 70, 65, "score5000.png");
    set["addStep3.json"] = booster("steps3.png", 80, 45, "");
    set["addTime.json"] = booster("time20.png", 100, 45, "");
    set["newplayer.json"] = hand(false);
    set["hand.json"] = hand(true);
    set["jindutiao1.json"] = pulseLoop("light_ball.png", 30, 30, 1.0);
    set["loading_progress.json"] = pulseLoop("loading_star.png", 16, 16, 0.8);
    set["propbuffer1.json"] = effectFlash("gold_small.png", 24, 0.5);
    set["propbuffer2.json"] = effectFlash("shell_small.png", 24, 0.6);
    set["specialChange.json"] = effectFlash("super_star.png", 24, 0.5);
    set["specialCoin.json"] = effectFlash("win_coin.png", 26, 0.7);
    set["specialBirdOpen.json"] = effectFlash("specialBird_ready.png", 55, 0.6);
    set["itemActive.json"] = itemActive();
    set["xiaoXX.json"] = pulseLoop("game_item_hint.png", 50, 50, 0.8);
    set["xiaoXX2.json"] = toolHint();
    set["lessFive.json"] = lessFive();
    set["winBack.json"] = winBack();
    set["winEffect.json"] = winEffect();
    set["flower.json"] = flower();
    set["fail.json"] = failAni("fail");
    set["fail_disert.json"] = failAni("sand");
    set["fail_snow.json"] = failAni("snow");
    set["costHearts.json"] = costHearts();
}

}  // namespace docs
