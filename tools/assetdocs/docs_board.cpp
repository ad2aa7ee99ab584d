// Board documents: the birds' own animations, the special birds, clears,
// obstacles, props, portals and the board tools. All of them play in the level,
// so their frames come from the sheets the level loads.
#include <cmath>
#include <string>

#include "tools/assetdocs/doc.h"

namespace docs {

namespace {

constexpr double kCell = 42;  // one board cell in design points

// Bird 3 with the suffix "_lr" gives "3_lr.png"; without a suffix it is the plain "3.png".
std::string birdFrame(int n, const char* suffix = "") {
    return std::to_string(n) + suffix + ".png";
}

// Idle, drawn over the bird's own picture: it blinks once a cycle and now and then
// a glint crosses it. (The picture itself stays still, so nothing shows twice.)
Doc birdIdle(int n) {
    Doc d;
    d.loops = true;
    // The cycle runs from 2.4 s for bird 0 to 3.3 s for bird 6.
    double p = 2.4 + 0.15 * n;  // colours out of step, so the board never blinks as one
    // For bird 0 the blink picture is hidden until 1.95, fully shown from 1.96 to 2.10 and gone at
    // 2.11. The keys 0.01 s apart make it switch instead of fade, and forever() holds it hidden up
    // to 2.4.
    d.add(sprite(birdFrame(n, "_blink"))
              .size(kCell, kCell)
              .fade({{0, 0}, {p - 0.45, 0}, {p - 0.44, 100}, {p - 0.3, 100}, {p - 0.29, 0}})
              .forever(p));
    // The glint is at scale 0 at both ends of the cycle, so the jump of its turn from 90 back to 0
    // is not seen. Its position is set before forever(), which copies it into the still track.
    d.add(sprite("sparkle.png")
              .size(12, 12)
              .additive()
              .at(9, 10)
              .zoomU({{0, 0}, {p - 0.5, 0}, {p - 0.3, 100}, {p, 0}})
              .turn({{0, 0}, {p, 90}})
              .forever(p));
    return d;
}

// Line bird body: the striped bird with a glow pulsing along its line.
Doc lineBird(int n, bool row) {
    Doc d;
    d.loops = true;
    // The glow is added first so that it lies under the bird. Its first and last keys are equal,
    // which lets the one-second cycle repeat without a jump.
    d.add(sprite("arrow_glow.png")
              .size(kCell, 16)
              .rot(row ? 0 : 90)
              .additive()
              .zoom({{0, 100, 100}, {0.5, 115, 130}, {1.0, 100, 100}})
              .fade({{0, 40}, {0.5, 90}, {1.0, 40}})
              .forever(1.0));
    // The bird has no keys of its own; forever() gives it a still position track as long as the
    // glow's cycle.
    d.add(sprite(birdFrame(n, row ? "_lr" : "_ud")).size(kCell, kCell).forever(1.0));
    return d;
}

// Line bird arrows, drawn for the column bird (the row bird turns them by 90°):
// a double arrow that swells along the line, with its glow as node 10.
Doc arrows(double phase, double alphaPct, bool withGlow) {
    Doc d;
    d.loops = true;
    if (withGlow)
        d.add(sprite("arrow_glow.png")
                  .size(kCell + 16, 18)
                  .rot(90)
                  .tag(10)
                  .fade({{0, 30}, {0.4, 80}, {0.8, 30}})
                  .forever(0.8));
    // phase is added to the x scale in percent and does not shift the time. With phase 10 and
    // alphaPct 55 the scale goes 110, 135, 110 while the opacity goes 55, 33, 55.
    d.add(sprite("arrow_lr.png")
              .size(kCell + 16, 16)
              .rot(90)
              .alpha(alphaPct)
              .zoom({{0, 100 + phase, 100}, {0.4, 125 + phase, 100}, {0.8, 100 + phase, 100}})
              .fade({{0, alphaPct}, {0.4, alphaPct * 0.6}, {0.8, alphaPct}})
              .forever(0.8));
    return d;
}

// The bird hops when it lands (up) and squashes when it is pressed (down).
Doc birdHop(int n, bool up) {
    Doc d;
    // The hop stretches the bird to 94 by 108 percent at its top, 6 points up. The squash instead
    // anchors the picture at its bottom edge and places that edge at -21, half a cell down, so the
    // bird flattens to 84 percent height without leaving the ground.
    if (up)
        d.add(sprite(birdFrame(n, "_happy"))
                  .size(kCell, kCell)
                  .moveLine({{0, {0, 0}}, {0.12, {0, 6}}, {0.26, {0, 0}}})
                  .zoom({{0, 100, 100}, {0.12, 94, 108}, {0.26, 100, 100}}));
    else
        d.add(sprite(birdFrame(n))
                  .size(kCell, kCell)
                  .anchor(0.5, 0.0)
                  .at(0, -kCell / 2)
                  .zoom({{0, 100, 100}, {0.08, 112, 84}, {0.2, 96, 104}, {0.3, 100, 100}}));
    return d;
}

// A flash, then a ring 0.05 s later and five sparks flying 30 points out. The sparks and the sound
// both end at 0.45, which sets the length of the document; the shorter layers are held at opacity
// 0 until then.
Doc birdClear() {
    Doc d;
    d.add(burst("light_ball.png", 0, 0.35, 60, 150).size(40, 40).additive());
    d.add(burst("ring_glow.png", 0.05, 0.35, 30, 120).size(48, 48).additive());
    sparks(d, "bird_spark.png", 5, 30, 0.05, 0.4, 80);
    d.add(sound("eliminate.mp3", 0, 0.45));
    return d;
}

// Breaking shards of a cover, an obstacle or a floor.
Doc shatter(const std::string& whole, const std::string& shard, const std::string& snd) {
    Doc d;
    d.add(sprite(whole)
              .size(kCell, kCell)
              .zoomU({{0, 100}, {0.1, 112}, {0.3, 80}})
              .fade({{0, 100}, {0.1, 100}, {0.3, 0}}));
    for (int i = 0; i < 6; ++i) {
        // The six shards fan over the upper half, from 36 degrees for the first to 144 for the
        // last.
        double a = M_PI * (0.2 + 0.6 * i / 5.0);
        double dx = std::cos(a) * 26, dy = std::sin(a) * 18;
        // The curve throws a shard up and lets it fall below its start. Shard 0 leaves (0, 0) with
        // controls near (21.0, 28.6) and (27.3, 10.6) and lands near (29.4, -23.4). Odd and even
        // shards spin in opposite directions.
        d.add(sprite(shard)
                  .size(12, 12)
                  .move({{0, {0, 0}}, {0.5, {dx * 1.4, dy - 34}, true, {dx, dy + 18}, {dx * 1.3, dy}}})
                  .turn({{0, 0}, {0.5, i % 2 ? 240.0 : -240.0}})
                  .fade({{0, 100}, {0.35, 100}, {0.5, 0}}));
    }
    // Without this check an empty name would still add a sound layer, written with the file name
    // "no name".
    if (!snd.empty()) d.add(sound(snd, 0, 0.5));
    return d;
}

// A collected prop rises, swells and goes out in its own shine.
Doc propGet(const std::string& frame, const std::string& shine) {
    Doc d;
    // The shine is added first, so it lies behind the prop, and it stays in place while the prop
    // climbs 56 points.
    d.add(sprite(shine)
              .size(48, 48)
              .additive()
              .zoomU({{0, 40}, {0.4, 150}, {0.8, 180}})
              .fade({{0, 0}, {0.3, 90}, {0.8, 0}}));
    d.add(sprite(frame)
              .size(kCell, kCell)
              .moveLine({{0, {0, 0}}, {0.5, {0, 40}}, {0.8, {0, 56}}})
              .zoomU({{0, 100}, {0.3, 130}, {0.8, 90}})
              .fade({{0, 100}, {0.5, 100}, {0.8, 0}}));
    // The sparks are over at 0.7; their last, invisible state is held until the prop and shine
    // finish at 0.8.
    sparks(d, "sparkle.png", 6, 40, 0.2, 0.5);
    return d;
}

// A guard's picture on the board: it wobbles, shows its second pose and settles.
Doc guardIdle(const std::string& frame, const std::string& pose) {
    Doc d;
    d.add(sprite(frame)
              .size(kCell, kCell)
              .turn({{0, 0}, {0.15, -8}, {0.45, 8}, {0.75, -6}, {1.0, 4}, {1.2, 0}})
              .zoom({{0, 100, 100}, {0.6, 104, 96}, {1.2, 100, 100}}));
    // The pose lies over the first picture, which is not hidden meanwhile, and shows fully from
    // 0.35 to 0.85. Both layers use the same turn keys so that they tilt together; change them as
    // a pair.
    d.add(sprite(pose)
              .size(kCell, kCell)
              .turn({{0, 0}, {0.15, -8}, {0.45, 8}, {0.75, -6}, {1.0, 4}, {1.2, 0}})
              .fade({{0, 0}, {0.3, 0}, {0.35, 100}, {0.85, 100}, {0.9, 0}}));
    return d;
}

// The guard shakes until 0.24 while it swells to 110 percent, then shrinks to nothing by 0.5. The
// poof lies behind it and runs longest, to 0.6, so it decides when the document finishes.
Doc guardOver(const std::string& frame) {
    Doc d;
    d.add(sprite("poof.png")
              .size(40, 40)
              .span(0.1, -1)
              .zoomU({{0.1, 40}, {0.6, 160}})
              .fade({{0.1, 0}, {0.25, 80}, {0.6, 0}}));
    d.add(sprite(frame)
              .size(kCell, kCell)
              .turn({{0, 0}, {0.06, -12}, {0.12, 12}, {0.18, -12}, {0.24, 0}})
              .zoomU({{0, 100}, {0.24, 110}, {0.5, 0}})
              .fade({{0, 100}, {0.3, 100}, {0.5, 0}}));
    // The crack repeats the guard's zoom keys to stay the same size as the picture beneath it.
    d.add(sprite("guard_crack.png")
              .size(kCell, kCell)
              .zoomU({{0, 100}, {0.24, 110}, {0.5, 0}})
              .fade({{0, 0}, {0.1, 100}, {0.3, 100}, {0.5, 0}}));
    sparks(d, "sparkle.png", 4, 28, 0.24, 0.35);
    return d;
}

// The opacity is constant and so appears only in propertyInit; the tracks move just the scale of
// the light and the angle of the ring.
Doc nineBack(double alphaPct) {
    Doc d;
    d.loops = true;
    d.add(sprite("light_ball.png")
              .size(40, 40)
              .additive()
              .alpha(alphaPct)
              .zoomU({{0, 110}, {0.6, 130}, {1.2, 110}})
              .forever(1.2));
    d.add(sprite("ring_glow.png")
              .size(46, 46)
              .additive()
              .alpha(alphaPct)
              .turn({{0, 0}, {1.2, 120}})
              .forever(1.2));
    return d;
}

// The nine bird's arrival: a ring closes on it and leaves the nine mark, which the
// board replaces by its still picture when this finishes.
Doc nineFront() {
    Doc d;
    d.add(sprite("ring_glow.png")
              .size(46, 46)
              .additive()
              .zoomU({{0, 220}, {0.45, 90}})
              .fade({{0, 0}, {0.2, 100}, {0.45, 60}}));
    // The mark overshoots to 115 percent, then rests at its cell size and half opacity. Those last
    // values remain on screen at the end, as nothing fades it out.
    d.add(sprite("VEXA_NineSpace7.png")
              .size(kCell, kCell)
              .zoomU({{0, 0}, {0.35, 115}, {0.5, 100}})
              .fade({{0, 0}, {0.35, 50}, {0.5, 50}}));
    return d;
}

// The layers start within 0.1 s of each other. The poof and the sound last longest, to 0.6, and
// the eight sparks reach 66 points, about a cell and a half from the centre.
Doc nineBoom() {
    Doc d;
    d.add(burst("explode.png", 0, 0.4, 60, 190).size(64, 64).additive());
    d.add(burst("ring_glow.png", 0, 0.5, 40, 200).size(64, 64).additive());
    d.add(burst("poof.png", 0.1, 0.5, 100, 220).size(48, 48));
    sparks(d, "bird_spark.png", 8, 66, 0.05, 0.5, 90);
    d.add(sound("boom.mp3", 0, 0.6));
    return d;
}

// Line blast beam, drawn for a column (the board turns it by 90° for a row):
// the beam (node 10) and its glow (node 11), drawn additively by the board.
Doc strip() {
    Doc d;
    // The beam's length comes from its x scale: 420 percent of 128 points is about 538. Its
    // thickness peaks at 160 percent of 24, about 38 points, then thins to under 5 while the
    // length still grows a little.
    d.add(sprite("beam_h.png")
              .size(128, 24)
              .rot(90)
              .tag(10)
              .zoom({{0, 20, 40}, {0.12, 420, 160}, {0.45, 440, 20}})
              .fade({{0, 100}, {0.3, 100}, {0.45, 0}}));
    d.add(sprite("light_ball.png")
              .size(40, 40)
              .tag(11)
              .zoom({{0, 80, 80}, {0.15, 140, 420}, {0.45, 60, 420}})
              .fade({{0, 80}, {0.45, 0}}));
    d.add(sound("line_blast.mp3", 0, 0.45));
    return d;
}

Doc centerFlash() {
    Doc d;
    d.add(burst("light_ball.png", 0, 0.3, 50, 220).size(40, 40).additive());
    // burst() returns a temporary and the chained setters return references to it; add() takes its
    // layer by value, so the copy is made before the temporary ends.
    d.add(burst("explode.png", 0, 0.3, 20, 90).size(64, 64).additive().turn({{0, 0}, {0.3, 45}}));
    return d;
}

// The second ring starts 0.12 s after the first and stays smaller, 190 percent against 260. It
// ends at 0.57, and the first is held invisible from 0.5 until then.
Doc ring() {
    Doc d;
    d.add(burst("ring_glow.png", 0, 0.5, 30, 260).size(48, 48).additive());
    d.add(burst("ring_glow.png", 0.12, 0.45, 30, 190).size(48, 48).additive());
    return d;
}

// Stages 1 and 2 have their own pictures; any other value gives the struck bird.
Doc superActive(int stage) {
    Doc d;
    if (stage == 1) {  // charging up on the super bird
        d.add(sprite("super_ring.png")
                  .size(84, 84)
                  .additive()
                  .zoomU({{0, 30}, {0.6, 90}})
                  .turn({{0, 0}, {0.6, 180}})
                  .fade({{0, 30}, {0.6, 100}}));
        // Stage 1 ends with the bird at 125 percent and the ring fully visible, so its last frame
        // does not clear itself away.
        d.add(sprite("SupermanEgg.png")
                  .size(kCell, kCell)
                  .zoomU({{0, 100}, {0.2, 120}, {0.4, 95}, {0.6, 125}})
                  .turn({{0, 0}, {0.6, 20}}));
    } else if (stage == 2) {  // the bolt leaving it
        // The anchor at the lower end keeps the ray's foot in place while its length grows from 0
        // to 110 points in 0.15 s.
        d.add(sprite("super_ray.png")
                  .size(20, 110)
                  .additive()
                  .anchor(0.5, 0)
                  .zoom({{0, 40, 0}, {0.15, 100, 100}, {0.4, 20, 100}})
                  .fade({{0, 100}, {0.4, 0}}));
    } else {  // a struck bird
        d.add(burst("super_star.png", 0, 0.35, 40, 160).size(24, 24).additive());
        sparks(d, "sparkle.png", 4, 22, 0, 0.35, 70);
    }
    return d;
}

// The wave, the flash, the ten stars and the sound all end at 0.7, so a change to one timing can
// lengthen the whole document. The ring grows to 400 percent of 84 points, 336 across.
Doc superAll() {
    Doc d;
    d.add(burst("super_ring.png", 0, 0.7, 20, 400).size(84, 84).additive());
    d.add(burst("explode.png", 0.1, 0.6, 50, 300).size(64, 64).additive());
    sparks(d, "super_star.png", 10, 130, 0.1, 0.6, 110);
    d.add(sound("boom.mp3", 0, 0.7));
    return d;
}

Doc superChange() {
    Doc d;
    // The start percentage is larger than the end one, so this burst closes inward instead of
    // spreading.
    d.add(burst("super_ring.png", 0, 0.4, 100, 20).size(84, 84).additive());
    // The bird enters at 0.2 while the ring is still closing, overshoots to 125 percent and
    // settles at its cell size at 0.6.
    d.add(sprite("SupermanEgg.png")
              .size(kCell, kCell)
              .span(0.2, -1)
              .zoomU({{0.2, 0}, {0.45, 125}, {0.6, 100}}));
    return d;
}

// The ring makes one full turn, grows until 0.4 and then collapses. The flash starts at 0.35, just
// before the collapse, and ends the document at 0.65.
Doc combine() {
    Doc d;
    d.add(sprite("super_ring.png")
              .size(84, 84)
              .additive()
              .turn({{0, 0}, {0.6, 360}})
              .zoomU({{0, 30}, {0.4, 80}, {0.6, 20}})
              .fade({{0, 60}, {0.4, 100}, {0.6, 0}}));
    d.add(burst("explode.png", 0.35, 0.3, 30, 120).size(64, 64).additive());
    return d;
}

// The cannon stands on its two cells and idles until it is charged.
Doc cannon() {
    Doc d;
    d.loops = true;
    // The body is 42 by 84 points and centred at 21, so it covers -21 to 63: the cell at the
    // origin and the one above.
    d.add(sprite("cannon_body.png")
              .size(kCell, 2 * kCell)
              .at(0, kCell / 2)
              .zoom({{0, 100, 100}, {0.8, 103, 98}, {1.6, 100, 100}})
              .forever(1.6));
    // The charge glow sits at the centre of the upper cell and shares the body's 1.6 s period, so
    // the two stay in step.
    d.add(sprite("cannon_charge.png")
              .size(kCell, kCell)
              .additive()
              .at(0, kCell)
              .fade({{0, 0}, {0.8, 50}, {1.6, 0}})
              .forever(1.6));
    return d;
}

Doc hammer() {
    Doc d;
    // The picture turns about a point near its lower right corner. It draws back from -50 to -70
    // degrees and reaches 20 at 0.45, the moment at which the flash and the sparks below begin;
    // move these times together.
    d.add(sprite("hammer_hit.png")
              .size(48, 48)
              .anchor(0.8, 0.2)
              .at(24, 10)
              .turn({{0, -50}, {0.3, -70}, {0.45, 20}, {0.7, 20}})
              .fade({{0, 0}, {0.1, 100}, {0.55, 100}, {0.7, 0}}));
    d.add(burst("explode.png", 0.45, 0.3, 20, 80).size(64, 64).additive());
    sparks(d, "sparkle.png", 5, 26, 0.45, 0.3, 70);
    return d;
}

Doc bossSoldier() {
    Doc d;
    // The soldier drops from 160 points above along a curve that swings out to the left. The
    // outgoing control (-40, 150) is written with the first key and the incoming one (-10, 40)
    // with the landing key at 0.5, when the poof starts.
    d.add(sprite("boss_soldier.png")
              .size(kCell, kCell)
              .move({{0, {0, 160}}, {0.5, {0, 0}, true, {-40, 150}, {-10, 40}}})
              .zoomU({{0, 60}, {0.5, 100}, {0.6, 110}, {0.7, 100}}));
    d.add(burst("poof.png", 0.5, 0.3, 60, 160).size(48, 48).span(0.5, -1));
    return d;
}

// Portal markers at the cell: under the pieces (1) the opening, over them (2) its rim glow.
Doc portal(bool enter, bool front) {
    Doc d;
    d.loops = true;
    // Pieces leave through the entrance cell's lower edge and come out of the exit cell's upper edge.
    double y = enter ? -kCell / 2 : kCell / 2;
    std::string frame = enter ? "portal_enter.png" : "portal_exit.png";
    if (!front) {
        d.add(sprite(frame)
                  .size(kCell, 20)
                  .at(0, y)
                  .zoom({{0, 100, 100}, {1.0, 106, 90}, {2.0, 100, 100}})
                  .forever(2.0));
    } else {
        d.add(sprite(frame)
                  .size(kCell, 20)
                  .at(0, y)
                  .additive()
                  .fade({{0, 20}, {0.75, 60}, {1.5, 20}})
                  .forever(1.5));
        // The sparkle runs along the edge from -14 to 14 and is invisible at both ends, which
        // hides its jump back when the cycle restarts.
        d.add(sprite("sparkle.png")
                  .size(10, 10)
                  .additive()
                  .moveLine({{0, {-14, y}}, {1.5, {14, y}}})
                  .fade({{0, 0}, {0.5, 90}, {1.5, 0}})
                  .forever(1.5));
    }
    return d;
}

Doc hintCorner() {
    Doc d;
    d.loops = true;
    // The picture dips 4 points as it brightens and returns to its first values at 1.0. It already
    // has a position track, so forever() adds none.
    d.add(sprite("hint_corner.png")
              .size(kCell, kCell)
              .moveLine({{0, {0, 0}}, {0.5, {0, -4}}, {1.0, {0, 0}}})
              .fade({{0, 70}, {0.5, 100}, {1.0, 70}})
              .forever(1.0));
    return d;
}

// A star pops to 130 percent over a spreading light. The light, the star and the six sparks all
// end at 0.6.
Doc giveItem() {
    Doc d;
    d.add(burst("light_ball.png", 0, 0.6, 40, 200).size(40, 40).additive());
    d.add(sprite("getItem_star.png")
              .size(24, 24)
              .zoomU({{0, 0}, {0.25, 130}, {0.6, 80}})
              .fade({{0, 100}, {0.4, 100}, {0.6, 0}}));
    sparks(d, "sparkle.png", 6, 34, 0.1, 0.5);
    return d;
}

// Light that flies to a bird at the end bonus; the board removes it on arrival.
Doc flyingLight(bool up) {
    Doc d;
    d.loops = true;
    d.add(sprite("light_ball.png")
              .size(36, 36)
              .additive()
              .tag(10000)
              .zoomU({{0, 90}, {0.2, 110}, {0.4, 90}})
              .forever(0.4));
    // The ray has no keys of its own, so the still track from forever() is its only one. The
    // direction changes just its anchor and half turn.
    d.add(sprite("shanguang_light.png")
              .size(16, 54)
              .tag(10001)
              .anchor(0.5, up ? 0.0 : 1.0)
              .rot(up ? 180 : 0)
              .forever(0.4));
    d.add(sprite("sparkle.png").size(16, 16).additive().tag(10002).turn({{0, 0}, {0.4, 180}}).forever(0.4));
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
        // Birds 5 and 6 get the hop but no squash document.
        if (n <= 4) set["bird" + c + "down.json"] = birdHop(n, false);
    }
    set["arrow.json"] = arrows(0, 100, true);
    // The second arrow document is larger and fainter, and has no glow layer and so no tag 10.
    set["arrow2.json"] = arrows(10, 55, false);
    set["birdclear.json"] = birdClear();
    for (int k = 1; k <= 3; ++k)
        set["Congelation" + std::to_string(k) + ".json"] =
            shatter("Congelation" + std::to_string(k) + ".png", "sparkle.png", "ice_break.mp3");
    set["wood.json"] = shatter("mus1.png", "wood_chip.png", "ice_break.mp3");
    set["stone.json"] = shatter("stone.png", "stone_chip.png", "");
    set["clearGrass.json"] = shatter("sludge1.png", "grass_leaf.png", "");
    set["getGold.json"] = propGet("bullion.png", "gold_shine.png");
    set["getBeiKe.json"] = propGet("Shell.png", "shell_open.png");
    set["egypt.json"] = propGet("Egypt.png", "egypt_glow.png");
    set["geiItem.json"] = giveItem();
    set["lightUp.json"] = flyingLight(true);
    set["lightDown.json"] = flyingLight(false);
    set["Center.json"] = centerFlash();
    set["Ring.json"] = ring();
    set["Strip.json"] = strip();
    // The first picture of each row serves both guardIdle and guardOver, the second only the idle
    // pose. Rows are read as k - 1, so another guard needs a row here and a higher loop limit.
    const char* guards[][2] = {
        {"guard.png", "guard_idle2.png"}, {"s2.png", "s2_swim.png"}, {"s3.png", "s3_hop.png"}};
    for (int k = 1; k <= 3; ++k) {
        set["guard" + std::to_string(k) + ".json"] = guardIdle(guards[k - 1][0], guards[k - 1][1]);
        set["guardOver" + std::to_string(k) + ".json"] = guardOver(guards[k - 1][0]);
    }
    set["nineActiveBack.json"] = nineBack(100);
    set["nineActiveBack2.json"] = nineBack(60);
    set["nineActiveFront.json"] = nineFront();
    set["nineBoom.json"] = nineBoom();
    // Here 3 is the value that falls through to the struck bird in superActive.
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
