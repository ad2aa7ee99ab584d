// Level documents: the level's preloaded effects, the boss, the HUD's effects,
// the boosters and tools, the end bonus banner and the end-of-level dialogs.
#include <cmath>
#include <string>

#include "tools/assetdocs/doc.h"

namespace docs {

namespace {

// A lit star: a burst over the star mark, then the HUD shows the lit star.
Doc starLight() {
    Doc d;
    d.add(burst("fx_glow.png", 0, 0.5, 40, 220).size(40, 40).additive());
    d.add(sprite("xing1.png").size(24, 24).zoomU({{0, 0}, {0.25, 160}, {0.5, 100}}).fade({{0, 100}, {0.4, 100}, {0.5, 0}}));
    sparks(d, "fx_spark.png", 5, 28, 0.1, 0.4, 70);
    return d;
}

// The special-bird button of a chapter: waiting, charged and set off.
Doc specialBird(int chapter, int state) {
    std::string frame = "fx_specialbird" + std::to_string(chapter) + ".png";
    Doc d;
    if (state == 0) {
        d.loops = true;
        d.add(sprite(frame).size(44, 44).alpha(70).zoom({{0, 100, 100}, {1.0, 103, 97}, {2.0, 100, 100}}).forever(2.0));
    } else if (state == 1) {
        d.loops = true;
        d.add(sprite("fx_glow.png").size(40, 40).additive().scale(150).fade({{0, 40}, {0.4, 100}, {0.8, 40}}).forever(0.8));
        d.add(sprite(frame).size(44, 44).turn({{0, -6}, {0.4, 6}, {0.8, -6}}).forever(0.8));
    } else {
        d.add(sprite(frame).size(44, 44).moveLine({{0, {0, 0}}, {0.3, {0, 30}}}).zoomU({{0, 100}, {0.3, 150}, {0.6, 60}}).fade({{0, 100}, {0.45, 100}, {0.6, 0}}));
        d.add(burst("fx_ring.png", 0.2, 0.4, 60, 300).size(48, 48).additive());
    }
    return d;
}

Doc boss(const std::string& kind) {
    Doc d;
    if (kind == "wait" || kind == "wait2") {
        d.loops = true;
        double p = kind == "wait" ? 2.0 : 1.4;
        d.add(sprite("fx_boss.png").size(120, 120).zoom({{0, 100, 100}, {p / 2, 103, 97}, {p, 100, 100}})
                  .moveLine({{0, {0, 0}}, {p / 2, {0, 3}}, {p, {0, 0}}}).forever(p));
        if (kind == "wait2")  // the angry idle after a heavy hit
            d.add(sprite("fx_glow.png").size(40, 40).additive().scale(260).at(0, 10).fade({{0, 0}, {0.7, 50}, {1.4, 0}}).forever(p));
    } else if (kind == "attack" || kind == "attack2") {
        d.add(sprite("fx_boss_attack.png").size(120, 120)
                  .zoom({{0, 100, 100}, {0.3, 92, 110}, {0.5, 112, 92}, {0.9, 100, 100}})
                  .moveLine({{0, {0, 0}}, {0.3, {0, 6}}, {0.5, {0, -8}}, {0.9, {0, 0}}}));
        d.add(burst("fx_ring.png", 0.5, 0.4, 80, kind == "attack" ? 300.0 : 420.0).size(48, 48).additive().at(0, -40));
    } else if (kind.rfind("injury", 0) == 0) {
        int level = kind.back() - '0';
        d.add(sprite("fx_boss_hurt.png").size(120, 120)
                  .moveLine({{0, {0, 0}}, {0.06, {-4.0 * level, 0}}, {0.12, {4.0 * level, 0}}, {0.18, {-2, 0}}, {0.4, {0, 0}}})
                  .fade({{0, 100}, {0.1, 60}, {0.2, 100}, {0.4, 100}}));
        sparks(d, "fx_spark.png", 3 + level, 50, 0, 0.4, 80);
    } else if (kind == "death") {
        d.add(sprite("fx_boss_hurt.png").size(120, 120)
                  .turn({{0, 0}, {0.1, -6}, {0.2, 6}, {0.3, -6}, {0.4, 0}})
                  .zoomU({{0, 100}, {0.4, 108}, {1.2, 0}}).fade({{0, 100}, {0.8, 100}, {1.2, 0}}));
        d.add(burst("fx_smoke.png", 0.6, 0.8, 100, 400).size(40, 40).span(0.6, -1));
        sparks(d, "fx_spark.png", 10, 110, 0.4, 0.8, 100);
        d.add(sound("boom.mp3", 0.4, 1.2));
    } else {  // Boss3over: the third-phase boss leaves the board
        d.add(sprite("fx_boss.png").size(120, 120).moveLine({{0, {0, 0}}, {0.2, {0, -10}}, {0.8, {0, 260}}}).zoomU({{0, 100}, {0.8, 60}}));
        d.add(burst("fx_smoke.png", 0, 0.5, 100, 260).size(40, 40));
    }
    return d;
}

// Chapter scenery that drifts behind the board.
Doc chapterScenery(int chapter) {
    Doc d;
    d.loops = true;
    if (chapter == 1) {
        for (int i = 0; i < 6; ++i) {
            double x = -140 + 56 * i, p = 5.0 + i * 0.7;
            d.add(sprite("fx_bubble.png").size(14, 14).alpha(70)
                      .moveLine({{0, {x, -260}}, {p * 0.5, {x + 10, 0}}, {p, {x, 260}}})
                      .fade({{0, 0}, {0.5, 70}, {p - 0.5, 70}, {p, 0}}).forever(p));
        }
        for (int i = 0; i < 2; ++i)
            d.add(sprite("fx_ray.png").size(40, 240).additive().at(-60 + 140 * i, 140).rot(12)
                      .fade({{0, 10}, {3.0 + i, 35}, {6.0 + 2 * i, 10}}).forever(6.0 + 2 * i));
    } else {
        for (int i = 0; i < 5; ++i) {
            double y = 200 - 80 * i, p = 7.0 + i;
            d.add(sprite("fx_leaf.png").size(18, 12)
                      .move({{0, {-190, y}}, {p, {190, y - 60}, true, {-60, y + 40}, {60, y - 100}}})
                      .turn({{0, 0}, {p, 540}}).forever(p));
        }
    }
    return d;
}

// The end bonus banner sweeps in, shines and leaves; the bonus starts when it ends.
Doc vexaTime() {
    Doc d;
    d.add(sprite("fx_ray.png").size(40, 240).tag(10000).rot(90).scale(300, 100).fade({{0, 0}, {0.4, 60}, {1.4, 60}, {1.8, 0}}));
    d.add(sprite("fx_glow.png").size(40, 40).tag(10001).scale(600, 200).fade({{0, 0}, {0.4, 80}, {1.4, 80}, {1.8, 0}}));
    d.add(sprite("fx_vexatime.png").size(220, 60)
              .moveLine({{0, {-340, 0}}, {0.35, {10, 0}}, {0.45, {0, 0}}, {1.4, {0, 0}}, {1.8, {340, 0}}})
              .zoomU({{0, 100}, {0.45, 100}, {0.9, 112}, {1.4, 100}}));
    for (int i = 0; i < 4; ++i) {
        double x = -90 + 60 * i;
        d.add(sprite("fx_spark.png").size(16, 16).tag(10002 + i).at(x, 24 - 16 * (i % 2)).span(0.45 + 0.1 * i, -1)
                  .zoomU({{0.45 + 0.1 * i, 0}, {0.7 + 0.1 * i, 160}, {1.2 + 0.1 * i, 0}}).turn({{0.45, 0}, {1.3, 180}}));
    }
    return d;
}

// A coin booster opens at its slot; after 1.36 s the light streak takes over.
Doc booster(int item) {
    Doc d;
    std::string icon = "item_" + std::to_string(item) + ".png";
    d.add(burst("fx_ring.png", 0.9, 0.5, 60, 260).size(48, 48).additive());
    d.add(sprite("fx_glow.png").size(40, 40).additive().zoomU({{0, 40}, {0.9, 200}, {1.4, 260}}).fade({{0, 0}, {0.6, 80}, {1.4, 0}}));
    d.add(sprite(icon).size(60, 60).zoomU({{0, 0}, {0.3, 120}, {0.45, 100}, {1.0, 100}, {1.4, 40}})
              .fade({{0, 100}, {1.0, 100}, {1.4, 0}}).turn({{0, 0}, {0.6, -8}, {0.9, 8}, {1.1, 0}}));
    sparks(d, "fx_spark.png", 6, 50, 0.9, 0.5);
    return d;
}

Doc pulseLoop(const std::string& frame, double w, double h, double period, bool add = true) {
    Doc d;
    d.loops = true;
    Layer l = sprite(frame);
    l.size(w, h).zoomU({{0, 90}, {period / 2, 115}, {period, 90}}).fade({{0, 50}, {period / 2, 100}, {period, 50}});
    if (add) l.additive();
    d.add(l.forever(period));
    return d;
}

Doc itemActive() {
    Doc d;
    d.loops = true;
    d.add(sprite("fx_ring.png").size(48, 48).additive().scale(140).turn({{0, 0}, {1.5, 360}}).forever(1.5));
    d.add(sprite("fx_glow.png").size(40, 40).additive().scale(160).fade({{0, 40}, {0.75, 90}, {1.5, 40}}).forever(1.5));
    return d;
}

// The tool hint: the tool's picture (node tag 2, set by the HUD) nods over its button.
Doc toolHint() {
    Doc d;
    d.loops = true;
    d.add(sprite("game_item_1.png").size(50, 50).tag(2)
              .zoomU({{0, 100}, {0.2, 118}, {0.4, 100}, {0.55, 112}, {0.7, 100}, {1.6, 100}}).forever(1.6));
    return d;
}

Doc lessFive() {
    Doc d;
    d.add(sprite("fx_lessfive.png").size(140, 40).anchor(0, 0.5)
              .moveLine({{0, {-150, 0}}, {0.3, {6, 0}}, {0.4, {0, 0}}, {1.6, {0, 0}}, {1.9, {-150, 0}}})
              .zoomU({{0, 100}, {0.4, 100}, {0.6, 110}, {0.8, 100}, {1.0, 110}, {1.2, 100}}));
    return d;
}

Doc effectFlash(const std::string& frame, double size, double dur) {
    Doc d;
    d.add(burst("fx_glow.png", 0, dur, 40, 200).size(40, 40).additive());
    d.add(sprite(frame).size(size, size).zoomU({{0, 0}, {dur * 0.4, 120}, {dur * 0.6, 100}}).fade({{0, 100}, {dur * 0.7, 100}, {dur, 0}}));
    sparks(d, "fx_spark.png", 5, 30, dur * 0.3, dur * 0.6);
    return d;
}

Doc winBack() {
    Doc d;
    d.add(sprite("fx_ray.png").size(40, 240).additive().scale(400, 160).alpha(0).turn({{0, 0}, {1.6, 40}}).fade({{0, 0}, {0.5, 40}, {1.6, 25}}));
    d.add(sprite("Success.png").size(260, 90).moveLine({{0, {0, 300}}, {0.4, {0, -8}}, {0.55, {0, 0}}, {1.6, {0, 0}}}));
    d.add(sound("win.mp3", 0.1, 1.6));
    return d;
}

Doc winEffect() {
    Doc d;
    d.add(burst("fx_ring.png", 0, 0.5, 50, 260).size(48, 48).additive());
    d.add(sprite("xing1.png").size(24, 24).zoomU({{0, 300}, {0.25, 90}, {0.35, 110}, {0.5, 100}}).fade({{0, 0}, {0.2, 100}}));
    sparks(d, "fx_spark.png", 6, 40, 0.2, 0.4, 70);
    return d;
}

Doc flower() {
    Doc d;
    for (int i = 0; i < 8; ++i) {
        double x = -120 + 34 * i, p = 1.6 + 0.05 * i;
        d.add(sprite("fx_flower.png").size(14, 14).span(0.05 * i, -1)
                  .move({{0.05 * i, {x * 0.2, 40}}, {p, {x, -160}, true, {x * 0.6, 140}, {x, -40}}})
                  .turn({{0.05 * i, 0}, {p, i % 2 ? 300.0 : -300.0}}).fade({{0.05 * i, 100}, {p - 0.3, 100}, {p, 0}}));
    }
    return d;
}

Doc failAni(const std::string& kind) {
    Doc d;
    if (kind == "fail") {  // a sad bird sinks and sighs
        d.add(sprite("3.png").size(40, 40).scale(180)
                  .moveLine({{0, {0, 30}}, {0.6, {0, 0}}, {1.4, {0, -4}}})
                  .turn({{0, 0}, {0.6, -10}, {1.4, -14}}));
        d.add(sprite("fx_smoke.png").size(40, 40).at(26, 40).span(0.6, -1).zoomU({{0.6, 20}, {1.4, 90}}).fade({{0.6, 80}, {1.4, 0}}));
    } else {
        std::string frame = kind == "snow" ? "fx_snow.png" : "fx_sand.png";
        for (int i = 0; i < 7; ++i) {
            double x = -150 + 50 * i, t0 = 0.12 * i;
            Pt from = kind == "snow" ? Pt{x, 220} : Pt{-200, 180 - 50.0 * i};
            Pt to = kind == "snow" ? Pt{x + 30, -220} : Pt{200, 150 - 50.0 * i};
            d.add(sprite(frame).size(12, 12).span(t0, -1).moveLine({{t0, from}, {t0 + 1.3, to}})
                      .turn({{t0, 0}, {t0 + 1.3, 200}}).fade({{t0, 0}, {t0 + 0.2, 90}, {t0 + 1.1, 90}, {t0 + 1.3, 0}}));
        }
    }
    return d;
}

Doc costHearts() {
    Doc d;
    d.add(burst("fx_glow.png", 0, 0.7, 40, 240).size(40, 40).additive());
    d.add(sprite("smallheart.png").size(24, 24).zoomU({{0, 100}, {0.25, 220}, {0.7, 60}}).fade({{0, 100}, {0.4, 100}, {0.7, 0}}));
    sparks(d, "smallheart.png", 5, 46, 0.15, 0.55, 60);
    return d;
}

Doc hand(bool tap) {
    Doc d;
    d.loops = true;
    if (tap)
        d.add(sprite("fx_hand.png").size(40, 40).anchor(0.2, 0.9)
                  .moveLine({{0, {10, -10}}, {0.4, {0, 0}}, {0.6, {0, 0}}, {1.0, {10, -10}}})
                  .zoomU({{0, 100}, {0.4, 90}, {0.6, 90}, {1.0, 100}}).forever(1.0));
    else  // a hand that slides toward its neighbour, showing a swap
        d.add(sprite("fx_hand.png").size(40, 40).anchor(0.2, 0.9)
                  .moveLine({{0, {0, 0}}, {0.3, {0, 0}}, {1.0, {42, 0}}, {1.4, {42, 0}}}).fade({{0, 100}, {1.2, 100}, {1.4, 0}}).forever(1.4));
    d.add(sprite("fx_ring.png").size(48, 48).additive().zoomU({{0, 40}, {0.4, 40}, {1.0, 120}}).fade({{0, 0}, {0.4, 80}, {1.0, 0}}).forever(1.0));
    return d;
}

}  // namespace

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
    set["Boss3over.json"] = boss("over");
    set["level1B.json"] = chapterScenery(1);
    set["level2C.json"] = chapterScenery(2);
    set["time.json"] = vexaTime();
    set["addEnergy.json"] = booster(1);
    set["coinItemBox.json"] = booster(2);
    set["addStep3.json"] = booster(3);
    set["addTime.json"] = booster(4);
    set["newplayer.json"] = hand(false);
    set["hand.json"] = hand(true);
    set["jindutiao1.json"] = pulseLoop("fx_glow.png", 40, 40, 1.0);
    set["loading_progress.json"] = pulseLoop("fx_glow.png", 40, 40, 0.8);
    set["propbuffer1.json"] = effectFlash("fx_glow.png", 40, 0.5);
    set["propbuffer2.json"] = effectFlash("fx_ring.png", 48, 0.6);
    set["specialChange.json"] = effectFlash("fx_ring.png", 48, 0.5);
    set["specialCoin.json"] = effectFlash("jinbi_0.png", 28, 0.7);
    set["specialBirdOpen.json"] = effectFlash("fx_glow.png", 40, 0.6);
    set["itemActive.json"] = itemActive();
    set["xiaoXX.json"] = pulseLoop("fx_glow.png", 40, 40, 0.8);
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
