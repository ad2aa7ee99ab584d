// The level's HUD: top bar with moves, score bar and targets, bottom bar with
// the tools and the pause menu, message boxes and the tool purchase dialog.
#include <cmath>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"

namespace art {
namespace {

// Paints the pictures seen around the playing field and sorts them into four sheets: top bar,
// bottom bar, message boxes and tool purchase. buildHud, handed over by the registration object at
// the end, adds named paint callbacks, and the functions before it do the drawing that is shared
// or too long to write inline. Tools are numbered 1 to 5, and that number links toolIcon, this
// name table and the picture names. targetIcon and propIcon sit outside the unnamed namespace
// because art_enter.cpp calls them too.
const char* kToolNames[5] = {"Hammer", "Bomb", "Swap", "Super Bird", "Shuffle"};

// The cases follow the order of kToolNames. Tool 5, the shuffle, has no case of its own and is
// drawn by the default branch, as any unknown number would be. A new tool therefore needs both a
// case here and a name in the table.
void toolIcon(Canvas& c, int type, float cx, float cy, float r) {
    switch (type) {
        case 1:
            iconHammer(c, cx, cy, r);
            break;
        case 2:
            iconBomb(c, cx, cy, r);
            break;
        case 3:
            iconSwap(c, cx, cy, r);
            break;
        case 4:
            superEgg(c, cx, cy, r * 0.9f);
            break;
        default:
            iconRefresh(c, cx, cy, r);
            break;
    }
}

}  // namespace

// Shared with the pre-level dialog: the picture of a level target kind.
// The pre-level dialog uses a few numbers for whole level kinds (12 any target,
// 13 boss, 14 guards) where the HUD means a bird colour or a guard kind.
void targetIcon(Canvas& c, int kind, float cx, float cy, float r, bool levelKind) {
    // Handled before the switch because case 12 there is the fish guard. The discs are painted
    // from large to small, so each leaves a ring of the one below: at r 48 the radii are about 43,
    // 30, 18 and 7.
    if (levelKind && kind == 12) {
        blob(c, circle({cx, cy}, r * 0.9f), rgb(0xf2506a), 3);
        c.fill(circle({cx, cy}, r * 0.62f), pal::white);
        c.fill(circle({cx, cy}, r * 0.38f), rgb(0xf2506a));
        c.fill(circle({cx, cy}, r * 0.15f), pal::white);
        return;
    }
    // In the switch, 14 shares the guard's case. Renaming it to 99, which has no case, sends the
    // HUD's 14 to the default branch and so to a bird.
    if (!levelKind && kind == 14) kind = 99;  // a pink bird
    switch (kind) {
        case 1: {  // score: a medal with a star
            blob(c, circle({cx, cy}, r * 0.85f), rgb(0xffc21a), 3);
            starIcon(c, cx, cy, r * 0.55f, true);
            break;
        }
        case 2:
            sludgeIcon(c, cx, cy, r * 0.8f, 2);
            break;
        // Kind 14 arrives here only when levelKind is true, since the line above the switch has
        // already replaced it otherwise.
        case 3:
        case 14:
            guardIcon(c, cx, cy + r * 0.1f, r * 0.85f);
            break;
        case 12:
            fishGuard(c, cx, cy, r * 0.9f);
            break;
        case 13:
            bossIcon(c, cx, cy + r * 0.1f, r * 0.75f);
            break;
        case 16:
            iceBlock(c, cx, cy, r * 0.8f, 2);
            break;
        // The ring is painted after the bird, so it stays whole where the bird reaches under it.
        case 17: {
            birdIcon(c, 3, cx, cy, r * 1.8f, 2);
            c.fill(ring(circle({cx, cy}, r * 0.9f), 4), withAlpha(rgb(0xffc21a), 0.9f));
            break;
        }
        default: {
            // Kinds 7 to 11 become colours 0 to 4, the replaced 14 becomes 5, and 15 becomes 15 -
            // 9 = 6. A new kind without a case would also land here, so give it one unless it is
            // meant to be a bird.
            int colour = kind == 99 ? 5 : kind <= 11 ? kind - 7 : kind - 9;  // 7..11, 14, 15: bird colours
            birdIcon(c, colour, cx, cy, r * 1.9f, 0);
        }
    }
}
// Types 1 and 2 have their own pictures, and any other number gives the statue. The differing
// factors scale each drawing within the same radius r, so callers need not know which prop they
// ask for.
void propIcon(Canvas& c, int type, float cx, float cy, float r) {
    if (type == 1)
        shellIcon(c, cx, cy, r * 0.8f);
    else if (type == 2)
        bullionIcon(c, cx, cy, r * 0.9f);
    else
        statueIcon(c, cx, cy, r * 0.9f);
}

namespace {

// The shape runs from x -20 to 740 and from y -30 on a 720x150 canvas, so its top and side rims
// fall outside the picture. It ends at y 140, which leaves 10 px for the lower rim and the soft
// shadow.
void topBar(Canvas& c) {
    Shape s = roundRect(-20, -30, 760, 170, 40);
    c.soft(s, withAlpha(pal::ink, 0.45f), 14, 0, 6);
    c.fill(grow(s, 4), pal::ink);
    c.fill(s, vgrad(0, 140, rgb(0x6fd0ff), rgb(0x2a8fe0)));
    c.fill(roundRect(-10, 112, 740, 18, 9), withAlpha(rgb(0x1a5fa8), 0.6f));
    // Moves bubble in the middle.
    Shape bub = circle({361, 62}, 58);
    blob(c, bub, rgb(0xfff3d6), 4);
    c.stroke(circle({361, 62}, 50), withAlpha(pal::wood, 0.6f), 3);
    for (int i = 0; i < 9; ++i) c.fill(circle({30.0f + i * 80, 8}, 3), withAlpha(pal::white, 0.35f));
}

// Draws an empty track with a 3 px margin for the rim. w and h have to equal the canvas size given
// to add, because they are not read from the canvas. Corner radii are half the height of their
// shape, so the ends stay round at any size: a 34 px bar has a 28 px body and radius 14.
void bar(Canvas& c, float w, float h) {
    Shape s = roundRect(3, 3, w - 6, h - 6, (h - 6) / 2);
    c.fill(grow(s, 2.5f), pal::ink);
    c.fill(s, vgrad(3, h, rgb(0x4a2a5a), rgb(0x6a4a7a)));
    c.fill(roundRect(6, 5, w - 12, (h - 10) * 0.4f, (h - 10) * 0.2f), withAlpha(pal::white, 0.12f));
}

// Covers the whole canvas without margin or rim, as it is made to lie inside a track from bar. The
// 258x22 score fill leaves 6 px on every side of the 270x34 track.
void fill(Canvas& c, Color col) {
    float w = c.width(), h = c.height();
    Shape s = roundRect(0, 0, w, h, h / 2);
    c.fill(s, vgrad(0, h, lighter(col, 0.4f), darker(col, 0.1f)));
    c.gloss(s, 0.5f);
}

// The mirror case of topBar: the shape begins at y 40 and runs to 180 on a 150 px canvas, so its
// sides and bottom rim are cut off and the upper rim remains visible.
void bottomBar(Canvas& c) {
    Shape s = roundRect(-20, 40, 760, 140, 40);
    c.soft(s, withAlpha(pal::ink, 0.45f), 14, 0, -4);
    c.fill(grow(s, 4), pal::ink);
    c.fill(s, vgrad(40, 150, rgb(0xe0a060), rgb(0xa8642a)));
    // Seven thin lines from y 60 to 138, painted before the slots so that the slots cover them.
    for (int i = 0; i < 7; ++i)
        c.fill(roundRect(-10, 60.0f + i * 13, 740, 2, 1), withAlpha(darker(pal::wood, 0.4f), 0.25f));
    // Tool slots, centred where the tool buttons stand (32 px above the bottom edge).
    for (int i = 0; i < 5; ++i) {
        // Gives centres near x 88, 199, 309, 419 and 529, about 110 px apart. The formula has to
        // change together with the place of the tool buttons, or the buttons will stand beside
        // their slots.
        float x = (94.25f + 117.5f * i) / 2.133f * 2;
        Shape slot = circle({x, 118}, 38);
        c.fill(grow(slot, 3), pal::ink);
        c.fill(slot, vgrad(52, 144, rgb(0x7a4a24), rgb(0x5a3014)));
    }
}

// Takes its size from the canvas and keeps a 6 px margin, so the 290x300 picture gets a 278x288
// panel.
void pausePanel(Canvas& c) {
    panel(c, 6, 6, c.width() - 12.0f, c.height() - 12.0f, rgb(0x2a8fe0), rgb(0xe8f6ff));
}

// Names are repeated between sheets, for example "target1.png" here and in the pre-level sheet,
// where it is larger. Changing a shared helper changes both.
void buildHud(Build& b) {
    Sheet& t = b.sheet("game/topUI", "topUI");
    t.add("top.png", 720, 150, topBar);
    t.add("lantiao.png", 270, 34, [](Canvas& c) { bar(c, 270, 34); });
    t.add("lantiao2.png", 130, 30, [](Canvas& c) { bar(c, 130, 30); });
    t.add("jdt.png", 116, 20, [](Canvas& c) { fill(c, rgb(0x62c93a)); });
    t.add("jdt_score.png", 258, 22, [](Canvas& c) { fill(c, rgb(0xffc21a)); });
    t.add("score.png", 120, 40, [](Canvas& c) { caption(c, "Score", 30, pal::white, rgb(0xfff0b0)); });
    t.add("bushu.png", 120, 40, [](Canvas& c) { caption(c, "Moves", 30, pal::white, rgb(0xfff0b0)); });
    t.add("shijian.png", 60, 60, [](Canvas& c) { iconClock(c, 30, 31, 26); });
    t.add("shuxian.png", 8, 34, [](Canvas& c) { c.fill(roundRect(1, 1, 6, 32, 3), pal::white); });
    t.add("xingxing.png", 44, 44, [](Canvas& c) { starIcon(c, 22, 23, 18, false); });
    // The head of the short score bar plays "loading_progress.json", whose star
    // also lives in the loading screen's sheet; the level keeps its own copy.
    t.add("loading_star.png", 32, 32, [](Canvas& c) { c.fill(star({16, 16}, 15, 5, 4), pal::white); });
    // Same centre and radius as the unlit star in "xingxing.png", so lighting a star does not move
    // it.
    t.add("xing1.png", 44, 44, [](Canvas& c) { starIcon(c, 22, 23, 18, true); });
    t.add("monsterback.png", 215, 64, [](Canvas& c) {
        Shape s = roundRect(4, 4, 207, 56, 22);
        c.fill(grow(s, 3), pal::ink);
        c.fill(s, vgrad(4, 60, rgb(0x1e6fb8, 0.95f), rgb(0x175a96, 0.95f)));
    });
    t.add("mubiaoshu.png", 150, 50, [](Canvas& c) { bar(c, 150, 50); });
    t.add("targetgame.png", 120, 40, [](Canvas& c) { caption(c, "Target", 30, pal::white, rgb(0xfff0b0)); });
    t.add("success.png", 48, 48, [](Canvas& c) { iconCheck(c, 24, 24, 20); });
    t.add("eliminate_target.png", 560, 400, [](Canvas& c) {
        panel(c, 8, 40, 544, 352);
        // The heading spans y 8 to 78 and the panel starts at 40, so it must be painted after the
        // panel to lie across its upper edge.
        Shape rib = roundRect(110, 8, 340, 70, 26);
        blob(c, rib, pal::berry, 4);
        captionAt(c, "Targets", 280, 42, 40, pal::white, rgb(0xffe0e6));
    });
    for (int k = 1; k <= 6; ++k)
        t.add("targettext" + std::to_string(k) + ".png", 440, 60, [k](Canvas& c) {
            caption(c, targetText(k), 34, pal::white, rgb(0xfff0c0), darker(pal::wood, 0.5f));
        });
    t.add("scoreTarget.png", 64, 64, [](Canvas& c) { targetIcon(c, 1, 32, 32, 28, false); });
    // Passing false selects the HUD meaning of the numbers: 12 is the fish guard and 14 a bird.
    // The numbers 4 to 6 are left out, as targetIcon has no case for them.
    for (int k : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        t.add("target" + std::to_string(k) + ".png", 64, 64,
              [k](Canvas& c) { targetIcon(c, k, 32, 32, 28, false); });
    for (int p = 1; p <= 3; ++p)
        t.add("prop" + std::to_string(p) + ".png", 64, 64, [p](Canvas& c) { propIcon(c, p, 32, 32, 28); });

    Sheet& d = b.sheet("game/bottom", "bottom");
    d.add("bottom.png", 720, 150, bottomBar);
    d.add("zanting1.png", 84, 84, [](Canvas& c) { roundButton(c, rgb(0x3fb6f2), false, iconPause); });
    d.add("zanting2.png", 84, 84, [](Canvas& c) { roundButton(c, rgb(0x3fb6f2), true, iconPause); });
    d.add("zanting_diban.png", 290, 300, pausePanel);
    // One record per button of the pause menu. The name is a stem that gets 1 for the normal and 2
    // for the pressed picture, while the other button pairs in this function do not share one
    // suffix rule.
    struct Btn {
        const char* name;
        Color col;
        IconFn icon;
    };
    for (const Btn& bt :
         {Btn{"zanting_chongwan", pal::leaf, iconReplay}, Btn{"zanting_yinyue", rgb(0xa35ce8), iconMusic},
          Btn{"zanting_yinxiao", rgb(0xff8a1f), iconSound}, Btn{"zanting_tuichu", pal::berry, iconExit}}) {
        // bt is copied into the callback, since the list it refers to ends with the loop.
        d.add(std::string(bt.name) + "1.png", 80, 80,
              [bt](Canvas& c) { roundButton(c, bt.col, false, bt.icon); });
        d.add(std::string(bt.name) + "2.png", 80, 80,
              [bt](Canvas& c) { roundButton(c, bt.col, true, bt.icon); });
    }
    d.add("MainMenu_Sound3.png", 80, 80, [](Canvas& c) { iconCross(c, 40, 38, 30); });
    d.add("MainMenu_Sound_Effect3.png", 80, 80, [](Canvas& c) { iconCross(c, 40, 38, 30); });
    for (int i = 1; i <= 5; ++i)
        d.add("game_item_" + std::to_string(i) + ".png", 92, 92, [i](Canvas& c) {
            // Drawn small inside the frame: the button stands 32 px above the screen's edge.
            blob(c, circle({46, 46}, 33), rgb(0xfff3d6), 3.5f);
            toolIcon(c, i, 46, 46, 24);
        });
    d.add("bukeyong.png", 92, 92, [](Canvas& c) {
        // Centred like the tool pictures on the same 92 px canvas and 2 px wider than their disc
        // of radius 33, so it dims the tool beneath while the lock stays clear.
        c.fill(circle({46, 46}, 35), withAlpha(rgb(0x3a2144), 0.6f));
        iconLock(c, 46, 48, 21);
    });
    d.add("game_item_badge.png", 40, 40, [](Canvas& c) {
        blob(c, circle({20, 20}, 16), pal::berry, 2.5f, false, true);
    });
    d.add("game_item_hint.png", 100, 100, [](Canvas& c) {
        // The ring's radius of 42 exceeds the tool disc's 33, so the glow stands around the
        // button. The canvas is 100 px instead of 92 to give it room.
        c.soft(ring(circle({50, 50}, 42), 6), rgb(0xfff3a0), 8);
    });

    Sheet& tp = b.sheet("tip", "tip");
    tp.add("promptback.png", 520, 340, [](Canvas& c) { panel(c, 8, 8, 504, 324); });
    tp.add("shopclose.png", 80, 80, [](Canvas& c) { roundButton(c, pal::berry, false, iconClose); });
    tp.add("shopclose2.png", 80, 80, [](Canvas& c) { roundButton(c, pal::berry, true, iconClose); });
    tp.add("rearrange.png", 440, 130, [](Canvas& c) {
        Shape s = roundRect(10, 14, 420, 100, 50);
        blob(c, s, rgb(0xa35ce8), 4);
        captionAt(c, "Shuffle!", 220, 62, 56, pal::white, rgb(0xf0e0ff));
    });
    tp.add("tip_ok.png", 200, 84, [](Canvas& c) { button(c, "OK", pal::leaf, false); });
    // The waiting indicator shown while the server answers: a ring of dots the layer spins.
    tp.add("waiting_spinner.png", 96, 96, [](Canvas& c) {
        // Eight dots 45 degrees apart on a circle of radius 34. Size grows from 4 to 10.3 and
        // alpha from 0.3 to 0.93, which gives the ring a head and a tail, so that its turning can
        // be seen. The largest dot reaches 44.3 px from the centre, within the 48 available.
        for (int i = 0; i < 8; ++i) {
            float a = i * 3.14159265f / 4;
            c.fill(circle({48 + 34 * std::cos(a), 48 + 34 * std::sin(a)}, 4.0f + i * 0.9f),
                   withAlpha(pal::white, 0.3f + i * 0.09f));
        }
    });
    tp.add("waiting_back.png", 200, 200,
           [](Canvas& c) { c.fill(roundRect(4, 4, 192, 192, 36), withAlpha(pal::ink, 0.75f)); });
    tp.add("tip_ok1.png", 200, 84, [](Canvas& c) { button(c, "OK", pal::leaf, true); });

    Sheet& bd = b.sheet("game/buyDiamondItem", "buyDiamondItem");
    bd.add("buyDiamondItem_back.png", 560, 520, [](Canvas& c) { panel(c, 8, 8, 544, 504); });
    for (int i = 1; i <= 5; ++i) {
        bd.add("buyDiamondItem_" + std::to_string(i) + ".png", 160, 160, [i](Canvas& c) {
            // The soft disc is painted first and serves as a glow behind the tool.
            c.soft(circle({80, 80}, 60), withAlpha(rgb(0xfff3a0), 0.9f), 20);
            toolIcon(c, i, 80, 80, 60);
        });
        // The table counts from 0 and the tools from 1, hence i - 1. The title and the picture
        // with the same number then show the same tool.
        bd.add("buyDiamondItem_title_" + std::to_string(i) + ".png", 320, 70,
               [i](Canvas& c) { caption(c, kToolNames[i - 1], 44, rgb(0xfff6a0), rgb(0xffa31a)); });
    }
    bd.add("rising.png", 72, 72, [](Canvas& c) { roundButton(c, pal::leaf, false, iconPlus); });
    bd.add("reduce.png", 72, 72, [](Canvas& c) { roundButton(c, pal::berry, false, iconMinus); });
    bd.add("diamonds_buy.png", 230, 90, [](Canvas& c) {
        button(c, "Buy", rgb(0x2fb52a), false, 40);
        diamondIcon(c, 50, 40, 20);
    });
    bd.add("diamonds_buy1.png", 230, 90, [](Canvas& c) {
        button(c, "Buy", rgb(0x2fb52a), true, 40);
        // The diamond sits 3 px lower than on the normal button, to follow the pressed face.
        diamondIcon(c, 50, 43, 20);
    });
    bd.add("diamond_small.png", 48, 48, [](Canvas& c) { diamondIcon(c, 24, 24, 20); });
    bd.add("quantity_back.png", 140, 60, [](Canvas& c) { bar(c, 140, 60); });
}

// Hands buildHud to the tool during static initialisation, under the group name "hud".
GroupRegistration reg("hud", buildHud);

}  // namespace
}  // namespace art
