// Board documents: the birds' own animations, the special birds, clears,
// obstacles, props, portals and the board tools.
#include <cmath>
#include <string>

#include "tools/assetdocs/doc.h"

namespace docs {

namespace {

std::string birdFrame(int n) { return std::to_string(n) + ".png"; }

// Idle: the bird breathes and now and then a glint crosses it.
Doc birdIdle(int n) {
    Doc d;
    d.loops = true;
    double period = 2.4 + 0.15 * n;  // colours out of step, so the board never pulses as one
    d.add(sprite(birdFrame(n)).size(40, 40).zoom({{0, 100, 100}, {0.6, 104, 97}, {1.2, 100, 100}}).forever(period));
    d.add(sprite("fx_spark.png")
              .size(16, 16)
              .additive()
              .at(9, 10)
              .zoomU({{0, 0}, {period - 0.5, 0}, {period - 0.3, 90}, {period, 0}})
              .turn({{0, 0}, {period, 90}})
              .forever(period));
    return d;
}

// Line bird body: the bird with a bright band that pulses across it.
Doc lineBird(int n, bool row) {
    Doc d;
    d.loops = true;
    d.add(sprite(birdFrame(n)).size(40, 40).forever(1.0));
    d.add(sprite("fx_stripe.png")
              .size(40, 12)
              .additive()
              .rot(row ? 0 : 90)
              .fade({{0, 40}, {0.5, 100}, {1.0, 40}})
              .forever(1.0));
    return d;
}

// Line bird arrows: two arrows sliding outward along the bird's line.
Doc arrows(double phase, double alphaPct, bool withGlow) {
    Doc d;
    d.loops = true;
    if (withGlow)
        d.add(sprite("fx_glow.png").size(40, 40).tag(10).fade({{0, 30}, {0.4, 70}, {0.8, 30}}).forever(0.8));
    for (int dir : {1, -1}) {
        double y0 = dir * (14 + phase), y1 = dir * (24 + phase);
        d.add(sprite("fx_arrow.png")
                  .size(12, 14)
                  .rot(dir > 0 ? 0 : 180)
                  .moveLine({{0, {0, y0}}, {0.8, {0, y1}}})
                  .fade({{0, alphaPct}, {0.6, alphaPct}, {0.8, 0}})
                  .forever(0.8));
    }
    return d;
}

// The bird hops: used when birds settle (up) and when they are pressed down.
Doc birdHop(int n, bool up) {
    Doc d;
    if (up)
        d.add(sprite(birdFrame(n))
                  .size(40, 40)
                  .moveLine({{0, {0, 0}}, {0.12, {0, 6}}, {0.26, {0, 0}}})
                  .zoom({{0, 100, 100}, {0.12, 94, 108}, {0.26, 100, 100}}));
    else
        d.add(sprite(birdFrame(n))
                  .size(40, 40)
                  .anchor(0.5, 0.0)
                  .at(0, -20)
                  .zoom({{0, 100, 100}, {0.08, 112, 84}, {0.2, 96, 104}, {0.3, 100, 100}}));
    return d;
}

Doc birdClear() {
    Doc d;
    d.add(burst("fx_glow.png", 0, 0.35, 60, 150).size(40, 40).additive());
    d.add(burst("fx_ring.png", 0.05, 0.35, 40, 170).size(48, 48).additive());
    sparks(d, "fx_spark.png", 5, 30, 0.05, 0.4, 80);
    d.add(sound("eliminate.mp3", 0, 0.45));
    return d;
}

// Breaking shards of a cover, an obstacle or a floor.
Doc shatter(const std::string& whole, const std::string& shard, double size, const std::string& snd) {
    Doc d;
    d.add(sprite(whole).size(size, size).zoomU({{0, 100}, {0.1, 112}, {0.3, 80}}).fade({{0, 100}, {0.1, 100}, {0.3, 0}}));
    for (int i = 0; i < 6; ++i) {
        double a = M_PI * (0.2 + 0.6 * i / 5.0);
        double dx = std::cos(a) * 26, dy = std::sin(a) * 18;
        d.add(sprite(shard)
                  .size(12, 12)
                  .move({{0, {0, 0}}, {0.5, {dx * 1.4, dy - 34}, true, {dx, dy + 18}, {dx * 1.3, dy}}})
                  .turn({{0, 0}, {0.5, i % 2 ? 240.0 : -240.0}})
                  .fade({{0, 100}, {0.35, 100}, {0.5, 0}}));
    }
    if (!snd.empty()) d.add(sound(snd, 0, 0.5));
    return d;
}

// A collected prop rises, swells and goes out in a flash.
Doc propGet(const std::string& frame) {
    Doc d;
    d.add(sprite("fx_glow.png").size(40, 40).additive().zoomU({{0, 40}, {0.4, 180}, {0.8, 220}}).fade({{0, 0}, {0.3, 90}, {0.8, 0}}));
    d.add(sprite(frame)
              .size(40, 40)
              .moveLine({{0, {0, 0}}, {0.5, {0, 40}}, {0.8, {0, 56}}})
              .zoomU({{0, 100}, {0.3, 130}, {0.8, 90}})
              .fade({{0, 100}, {0.5, 100}, {0.8, 0}}));
    sparks(d, "fx_spark.png", 6, 40, 0.2, 0.5);
    return d;
}

Doc guardIdle(const std::string& frame) {
    Doc d;
    d.add(sprite(frame)
              .size(40, 40)
              .turn({{0, 0}, {0.15, -8}, {0.45, 8}, {0.75, -6}, {1.0, 4}, {1.2, 0}})
              .zoom({{0, 100, 100}, {0.6, 104, 96}, {1.2, 100, 100}}));
    return d;
}

Doc guardOver(const std::string& frame) {
    Doc d;
    d.add(sprite("fx_smoke.png").size(40, 40).zoomU({{0.1, 40}, {0.6, 160}}).fade({{0.1, 0}, {0.25, 80}, {0.6, 0}}).span(0.1, -1));
    d.add(sprite(frame)
              .size(40, 40)
              .turn({{0, 0}, {0.06, -12}, {0.12, 12}, {0.18, -12}, {0.24, 0}})
              .zoomU({{0, 100}, {0.24, 110}, {0.5, 0}})
              .fade({{0, 100}, {0.3, 100}, {0.5, 0}}));
    sparks(d, "fx_spark.png", 4, 28, 0.24, 0.35);
    return d;
}

Doc nineBack(double alphaPct) {
    Doc d;
    d.loops = true;
    d.add(sprite("fx_glow.png").size(40, 40).additive().zoomU({{0, 110}, {0.6, 130}, {1.2, 110}}).alpha(alphaPct).forever(1.2));
    d.add(sprite("fx_ring.png").size(48, 48).additive().alpha(alphaPct).turn({{0, 0}, {1.2, 120}}).forever(1.2));
    return d;
}

Doc nineFront() {
    Doc d;
    d.add(sprite("fx_ring.png").size(48, 48).additive().zoomU({{0, 220}, {0.45, 90}}).fade({{0, 0}, {0.2, 100}, {0.45, 60}}));
    d.add(sprite("VEXA_NineSpace7.png").size(40, 40).zoomU({{0, 0}, {0.35, 115}, {0.5, 100}}).fade({{0, 0}, {0.35, 50}, {0.5, 50}}));
    return d;
}

Doc nineBoom() {
    Doc d;
    d.add(burst("fx_glow.png", 0, 0.4, 100, 340).size(40, 40).additive());
    d.add(burst("fx_ring.png", 0, 0.5, 60, 280).size(48, 48).additive());
    d.add(burst("fx_smoke.png", 0.1, 0.5, 120, 260).size(40, 40));
    sparks(d, "fx_spark.png", 8, 66, 0.05, 0.5, 90);
    d.add(sound("boom.mp3", 0, 0.6));
    return d;
}

// Line blast beam (column; the board turns it by 90° for a row).
Doc strip() {
    Doc d;
    d.add(sprite("fx_beam.png").size(24, 96).additive().tag(10).zoom({{0, 40, 20}, {0.12, 160, 500}, {0.45, 20, 520}}).fade({{0, 100}, {0.3, 100}, {0.45, 0}}));
    d.add(sprite("fx_glow.png").size(40, 40).additive().tag(11).zoom({{0, 80, 80}, {0.15, 140, 420}, {0.45, 60, 420}}).fade({{0, 80}, {0.45, 0}}));
    d.add(sound("line_blast.mp3", 0, 0.45));
    return d;
}

Doc centerFlash() {
    Doc d;
    d.add(burst("fx_glow.png", 0, 0.3, 50, 220).size(40, 40).additive());
    d.add(burst("fx_spark.png", 0, 0.3, 60, 260).size(16, 16).additive().turn({{0, 0}, {0.3, 90}}));
    return d;
}

Doc ring() {
    Doc d;
    d.add(burst("fx_ring.png", 0, 0.5, 30, 300).size(48, 48).additive());
    d.add(burst("fx_ring.png", 0.12, 0.45, 30, 220).size(48, 48).additive());
    return d;
}

Doc superActive(int stage) {
    Doc d;
    if (stage == 1) {  // charging up on the super bird
        d.add(sprite("SupermanEgg.png").size(40, 40).zoomU({{0, 100}, {0.2, 120}, {0.4, 95}, {0.6, 125}}).turn({{0, 0}, {0.6, 20}}));
        d.add(sprite("fx_glow.png").size(40, 40).additive().zoomU({{0, 60}, {0.6, 200}}).fade({{0, 30}, {0.6, 100}}));
    } else if (stage == 2) {  // the bolt leaving it
        d.add(sprite("fx_beam.png").size(24, 96).additive().anchor(0.5, 0).zoom({{0, 40, 0}, {0.15, 70, 100}, {0.4, 10, 100}}).fade({{0, 100}, {0.4, 0}}));
    } else {  // a struck bird
        d.add(burst("fx_glow.png", 0, 0.35, 40, 160).size(40, 40).additive());
        sparks(d, "fx_spark.png", 4, 22, 0, 0.35, 70);
    }
    return d;
}

Doc superAll() {
    Doc d;
    d.add(burst("fx_glow.png", 0, 0.7, 100, 900).size(40, 40).additive());
    d.add(burst("fx_ring.png", 0.1, 0.6, 50, 700).size(48, 48).additive());
    sparks(d, "fx_spark.png", 10, 130, 0.1, 0.6, 110);
    d.add(sound("boom.mp3", 0, 0.7));
    return d;
}

Doc superChange() {
    Doc d;
    d.add(burst("fx_ring.png", 0, 0.4, 200, 40).size(48, 48).additive());
    d.add(sprite("SupermanEgg.png").size(40, 40).span(0.2, -1).zoomU({{0.2, 0}, {0.45, 125}, {0.6, 100}}));
    return d;
}

Doc combine() {
    Doc d;
    d.add(sprite("fx_swirl.png").size(40, 40).additive().turn({{0, 0}, {0.6, 360}}).zoomU({{0, 60}, {0.4, 160}, {0.6, 40}}).fade({{0, 60}, {0.4, 100}, {0.6, 0}}));
    d.add(burst("fx_glow.png", 0.35, 0.3, 60, 220).size(40, 40).additive());
    return d;
}

// The cannon idles on the board until it is charged.
Doc cannon() {
    Doc d;
    d.loops = true;
    d.add(sprite("fx_cannon.png").size(42, 84).at(0, 21).zoom({{0, 100, 100}, {0.8, 103, 98}, {1.6, 100, 100}}).forever(1.6));
    d.add(sprite("fx_glow.png").size(40, 40).additive().at(0, 48).fade({{0, 0}, {0.8, 50}, {1.6, 0}}).forever(1.6));
    return d;
}

Doc hammer() {
    Doc d;
    d.add(sprite("fx_hammer.png")
              .size(40, 40)
              .anchor(0.8, 0.2)
              .at(24, 10)
              .turn({{0, -50}, {0.3, -70}, {0.45, 20}, {0.7, 20}})
              .fade({{0, 0}, {0.1, 100}, {0.55, 100}, {0.7, 0}}));
    d.add(burst("fx_glow.png", 0.45, 0.3, 60, 200).size(40, 40).additive());
    sparks(d, "fx_spark.png", 5, 26, 0.45, 0.3, 70);
    return d;
}

Doc bossSoldier() {
    Doc d;
    d.add(sprite("fx_soldier.png")
              .size(36, 36)
              .move({{0, {0, 160}}, {0.5, {0, 0}, true, {-40, 150}, {-10, 40}}})
              .zoomU({{0, 60}, {0.5, 100}, {0.6, 110}, {0.7, 100}}));
    d.add(burst("fx_smoke.png", 0.5, 0.3, 60, 160).size(40, 40).span(0.5, -1));
    return d;
}

Doc portal(bool enter, bool front) {
    Doc d;
    d.loops = true;
    double y = enter ? 21 : -21;  // on the cell edge the pieces pass through
    if (!front) {
        d.add(sprite("fx_swirl.png").size(40, 40).at(0, y).scale(100, 35).turn({{0, 0}, {2.0, enter ? 360.0 : -360.0}}).forever(2.0));
    } else {
        d.add(sprite("fx_portal_rim.png").size(44, 12).at(0, y).fade({{0, 70}, {0.75, 100}, {1.5, 70}}).forever(1.5));
        d.add(sprite("fx_arrow.png").size(12, 14).additive().rot(enter ? 0 : 180)
                  .moveLine({{0, {0, y - 10}}, {1.5, {0, y + 4}}}).fade({{0, 0}, {0.5, 90}, {1.5, 0}}).forever(1.5));
    }
    return d;
}

Doc hintCorner() {
    Doc d;
    d.loops = true;
    d.add(sprite("fx_arrow.png").size(12, 14).rot(180).moveLine({{0, {0, -14}}, {0.5, {0, -22}}, {1.0, {0, -14}}}).forever(1.0));
    d.add(sprite("fx_glow.png").size(40, 40).additive().at(0, -20).scale(80, 30).fade({{0, 30}, {0.5, 70}, {1.0, 30}}).forever(1.0));
    return d;
}

Doc giveItem() {
    Doc d;
    d.add(burst("fx_glow.png", 0, 0.6, 40, 200).size(40, 40).additive());
    sparks(d, "fx_spark.png", 6, 34, 0.1, 0.5);
    return d;
}

// Light that flies to a bird at the end bonus; the board removes it on arrival.
Doc flyingLight(bool up) {
    Doc d;
    d.loops = true;
    d.add(sprite("fx_glow.png").size(40, 40).additive().tag(10000).zoomU({{0, 90}, {0.2, 110}, {0.4, 90}}).forever(0.4));
    d.add(sprite("shanguang_light.png").size(16, 48).tag(10001).anchor(0.5, up ? 0.0 : 1.0).rot(up ? 180 : 0).forever(0.4));
    d.add(sprite("fx_spark.png").size(16, 16).additive().tag(10002).turn({{0, 0}, {0.4, 180}}).forever(0.4));
    return d;
}

}  // namespace

void addBoardDocs(DocSet& set) {
    for (int n = 0; n <= 6; ++n) {
        std::string c = std::to_string(n);
        set[c + "_Ani.json"] = birdIdle(n);
        set[c + "_lr.json"] = lineBird(n, true);
        set[c + "_ud.json"] = lineBird(n, false);
        set["bird" + c + "up.json"] = birdHop(n, true);
        if (n <= 4) set["bird" + c + "down.json"] = birdHop(n, false);
    }
    set["arrow.json"] = arrows(0, 100, true);
    set["arrow2.json"] = arrows(5, 55, false);
    set["birdclear.json"] = birdClear();
    for (int k = 1; k <= 3; ++k)
        set["Congelation" + std::to_string(k) + ".json"] =
            shatter("Congelation" + std::to_string(k) + ".png", "fx_shard_ice.png", 42, "ice_break.mp3");
    set["wood.json"] = shatter("mus1.png", "fx_shard_wood.png", 40, "ice_break.mp3");
    set["stone.json"] = shatter("stone.png", "fx_shard_stone.png", 42, "");
    set["clearGrass.json"] = shatter("sludge1.png", "fx_splat.png", 42, "");
    set["getGold.json"] = propGet("bullion.png");
    set["getBeiKe.json"] = propGet("Shell.png");
    set["egypt.json"] = propGet("Egypt.png");
    set["geiItem.json"] = giveItem();
    set["lightUp.json"] = flyingLight(true);
    set["lightDown.json"] = flyingLight(false);
    set["Center.json"] = centerFlash();
    set["Ring.json"] = ring();
    set["Strip.json"] = strip();
    const char* guards[] = {"guard.png", "s2.png", "s3.png"};
    for (int k = 1; k <= 3; ++k) {
        set["guard" + std::to_string(k) + ".json"] = guardIdle(guards[k - 1]);
        set["guardOver" + std::to_string(k) + ".json"] = guardOver(guards[k - 1]);
    }
    set["nineActiveBack.json"] = nineBack(100);
    set["nineActiveBack2.json"] = nineBack(60);
    set["nineActiveFront.json"] = nineFront();
    set["nineBoom.json"] = nineBoom();
    for (int k = 1; k <= 3; ++k) set["superBirdActive" + std::to_string(k) + ".json"] = superActive(k);
    set["superBirdAll.json"] = superAll();
    set["superBirdChange.json"] = superChange();
    set["combine.json"] = combine();
    set["cannon.json"] = cannon();
    set["hammer.json"] = hammer();
    set["bossSoldier.json"] = bossSoldier();
    set["crossEnter1.json"] = portal(true, false);
    set["crossEnter2.json"] = portal(true, true);
    set["crossExit1.json"] = portal(false, false);
    set["crossExit2.json"] = portal(false, true);
    set["hintCorner.json"] = hintCorner();
}

}  // namespace docs
