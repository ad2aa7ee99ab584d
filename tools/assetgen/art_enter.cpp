// The pre-level dialog: its panel, stars, target pictures, booster slots and
// the booster explanation.
#include <algorithm>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"

namespace art {

// Paints the pictures of the dialog that opens before a level and collects them in a single sheet
// named "enter". The registration object at the end passes buildEnter to the tool, and buildEnter
// adds each picture as a name, a size and a paint callback. Target and prop pictures come from two
// functions defined in art_hud.cpp and declared here by hand, so a level shows matching symbols in
// the dialog and in the HUD. Booster numbers 1 to 4 tie icons, names and explanations together, so
// their tables must keep the same order.
void targetIcon(Canvas& c, int kind, float cx, float cy, float r, bool levelKind);
// Both declarations must match the definitions and stay outside the unnamed namespace. Inside it
// they would name different functions local to this file, and the link would fail.
void propIcon(Canvas& c, int type, float cx, float cy, float r);

namespace {

void buildEnter(Build& b) {
    Sheet& e = b.sheet("enter", "enter");
    e.add("start_game_back.png", 640, 780, [](Canvas& c) {
        panel(c, 16, 80, 608, 690);
        // The dialog puts its three stars across the ribbon and the level
        // number in the panel's top-left corner, after the word "Level".
        blob(c, roundRect(170, 30, 300, 84, 34), pal::berry, 4);
        captionAt(c, "Level", 70, 140, 27, pal::white, rgb(0xffe0e6), darker(pal::wood, 0.4f));
        // A translucent strip from x 70 to 570 and y 300 to 430, painted over the panel.
        Shape tgt = roundRect(70, 300, 500, 130, 30);
        c.fill(tgt, withAlpha(pal::wood, 0.2f));
    });
    // The yellow and grey star of one number share centre and radius, so one can replace the other
    // without a shift. Star 2 is larger, 46 against 40.
    for (int k = 1; k <= 3; ++k) {
        e.add("yellowstar0" + std::to_string(k) + ".png", 100, 100,
              [k](Canvas& c) { starIcon(c, 50, 52, k == 2 ? 46.0f : 40.0f, true); });
        e.add("greystar0" + std::to_string(k) + ".png", 100, 100,
              [k](Canvas& c) { starIcon(c, 50, 52, k == 2 ? 46.0f : 40.0f, false); });
    }
    // Passing true selects the whole-level meaning of a number: 12 gives a bull's-eye here and a
    // fish guard in the HUD, and 14 gives a guard here and a bird there.
    for (int k : {1, 2, 12, 13, 14, 16})
        e.add("target" + std::to_string(k) + ".png", 110, 110,
              [k](Canvas& c) { targetIcon(c, k, 55, 55, 48, true); });
    e.add("target17.png", 56, 56,
          [](Canvas& c) { targetIcon(c, 17, 28, 28, 24, true); });  // shown at twice its size
    for (int p = 1; p <= 3; ++p)
        e.add("prop" + std::to_string(p) + ".png", 110, 110, [p](Canvas& c) { propIcon(c, p, 55, 55, 48); });
    e.add("close.png", 84, 84, [](Canvas& c) { roundButton(c, pal::berry, false, iconClose); });
    e.add("close1.png", 84, 84, [](Canvas& c) { roundButton(c, pal::berry, true, iconClose); });
    e.add("start_game.png", 300, 110, [](Canvas& c) { button(c, "Start", rgb(0x3fc23a), false, 52); });
    e.add("start_game1.png", 300, 110, [](Canvas& c) { button(c, "Start", rgb(0x3fc23a), true, 52); });
    e.add("explain.png", 72, 72, [](Canvas& c) { roundButton(c, pal::sky, false, iconInfo); });
    // Pressing changes the gradient to darker tones but leaves the frame where it is, unlike the 3
    // px drop of the dialog buttons.
    for (int pressed = 0; pressed < 2; ++pressed)
        e.add(pressed ? "Signinback1.png" : "Signinback.png", 136, 156, [pressed](Canvas& c) {
            Shape s = roundRect(6, 6, 124, 144, 22);
            c.fill(grow(s, 3), pal::ink);
            c.fill(s, vgrad(6, 150, pressed ? rgb(0xe8d8b0) : rgb(0xfffaf0),
                            pressed ? rgb(0xd0b890) : rgb(0xf6e6c0)));
            c.stroke(roundRect(14, 14, 108, 128, 16), withAlpha(pal::wood, 0.5f), 2.5f);
        });
    // Static storage lets the callback below use the table without capturing it. Boosters count
    // from 1, hence the index t - 1.
    static const char* boosterNames[4] = {"Line Birds", "+5000", "+3 Moves", "+20 Sec"};
    for (int t = 1; t <= 4; ++t) {
        e.add("item_" + std::to_string(t) + ".png", 96, 96,
              [t](Canvas& c) { boosterIcon(c, t, 48, 48, 38); });
        e.add("item_font_" + std::to_string(t) + ".png", 150, 40, [t](Canvas& c) {
            caption(c, boosterNames[t - 1], 24, pal::white, rgb(0xfff0c0), darker(pal::wood, 0.4f));
        });
    }
    // The disc has radius 40 and the booster icons 38 on the same 96 px canvas, so the lock
    // picture covers an icon laid under it, and at 0.6 alpha lets it show through.
    e.add("item_lock.png", 96, 96, [](Canvas& c) {
        c.fill(circle({48, 48}, 40), withAlpha(rgb(0x9aa0b0), 0.6f));
        iconLock(c, 48, 50, 28);
    });
    e.add("click.png", 110, 44, [](Canvas& c) {
        blob(c, roundRect(6, 6, 98, 32, 16), pal::leaf, 2.5f);
        captionAt(c, "Use", 55, 22, 22, pal::white, rgb(0xe0ffd0));
    });
    e.add("jinbidaoju.png", 40, 40, [](Canvas& c) { coinIcon(c, 20, 20, 16); });
    e.add("number.png", 40, 40, [](Canvas& c) {
        blob(c, circle({20, 20}, 16), pal::berry, 2.5f, false, true);
    });
    e.add("inuse.png", 110, 44, [](Canvas& c) {
        blob(c, roundRect(6, 6, 98, 32, 16), rgb(0xff8a1f), 2.5f);
        captionAt(c, "In use", 55, 22, 20, pal::white, rgb(0xfff0c0));
    });
    e.add("choose.png", 48, 48, [](Canvas& c) { iconCheck(c, 24, 24, 20); });
    e.add("props_background.png", 600, 760, [](Canvas& c) { panel(c, 8, 8, 584, 744); });
    e.add("explain_prop.png", 320, 70,
          [](Canvas& c) { caption(c, "Boosters", 44, rgb(0xfff6a0), rgb(0xffa31a)); });
    e.add("daojushuoming.png", 480, 900, [](Canvas& c) {
        // Row i describes booster i + 1, the number given to boosterIcon below. The names repeat
        // those of boosterNames and have to be changed together with them.
        static const char* lines[4][2] = {{"Line Birds", "Three birds become line birds."},
                                          {"+5000", "Start the level with 5000 points."},
                                          {"+3 Moves", "Three more moves to play."},
                                          {"+20 Sec", "Twenty more seconds on the clock."}};
        for (int i = 0; i < 4; ++i) {
            // Cards start at y 20, 240, 460 and 680 and are 200 high. The last ends at 880, which
            // leaves a 20 px margin in the 900 px picture.
            float y = 20 + i * 220.0f;
            Shape card = roundRect(10, y, 460, 200, 26);
            c.fill(grow(card, 3), withAlpha(pal::wood, 0.7f));
            c.fill(card, vgrad(y, y + 200, rgb(0xffffff), rgb(0xfff0d0)));
            boosterIcon(c, i + 1, 80, y + 100, 44);
            captionAt(c, lines[i][0], 300, y + 60, 34, rgb(0xfff6a0), rgb(0xffa31a));
            TextStyle st;
            st.size = 19;
            // This is an absolute path, so the tool expects the font at this place on the machine
            // that runs it. Size and font must be set before the text is measured below.
            st.font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
            float w = textWidth(lines[i][1], st);
            // Centres the line on x 300 but never starts it left of 150, to stay clear of the icon
            // that ends near 124. A 240 px line starts at 180; a 310 px line would start at 145
            // and is moved to 150.
            c.fillMask(textMask(lines[i][1], st, std::max(150.0f, 300 - w / 2), y + 130),
                       solid(darker(pal::wood, 0.55f)));
        }
    });
    for (int k = 1; k <= 6; ++k)
        // Narrow enough to stand right of the target picture.
        e.add("targettext" + std::to_string(k) + ".png", 300, 60, [k](Canvas& c) {
            caption(c, targetText(k), 28, pal::white, rgb(0xfff0c0), darker(pal::wood, 0.5f));
        });
    e.add("smallheart.png", 44, 44, [](Canvas& c) { heartIcon(c, 22, 23, 18, pal::berry); });
}

// Passes buildEnter to the tool at static initialisation, under the group name "enter".
GroupRegistration reg("enter", buildEnter);

}  // namespace
}  // namespace art
