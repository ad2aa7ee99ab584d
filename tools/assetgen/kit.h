// The game's look in one place: palette, and the cartoon pieces every screen is
// built from (panels, buttons, stars, coins, birds, icons), all with the same
// dark outline, top-lit gradients and soft drop shadows.
#pragma once

#include <string>

#include "tools/assetgen/canvas.h"

namespace art {

namespace pal {
extern const Color ink;    // outline
extern const Color cream;  // panel face
extern const Color wood;   // panel rim
extern const Color sky;    // blue accent
extern const Color leaf;   // green buttons
extern const Color sun;    // yellow / gold
extern const Color berry;  // red / pink buttons
extern const Color grape;  // purple
extern const Color white;
Color bird(int colour);  // the seven bird colours
}  // namespace pal

// A raised, outlined shape with gradient, shadow and gloss.
void blob(Canvas& c, const Shape& s, Color base, float outline = 4, bool shadow = true, bool shine = true);
// A dialog panel filling most of the canvas: rim, cream face, inner border.
void panel(Canvas& c, float x, float y, float w, float h, Color rim = pal::wood, Color face = pal::cream);
// A pill button with a caption; pressed is darker and sits lower.
void button(Canvas& c, const std::string& text, Color base, bool pressed, float textSize = 0);
// A round button with an icon drawn by `icon` inside the given radius around the centre.
using IconFn = void (*)(Canvas&, float cx, float cy, float r);
void roundButton(Canvas& c, Color base, bool pressed, IconFn icon);
void starIcon(Canvas& c, float cx, float cy, float r, bool lit);
void coinIcon(Canvas& c, float cx, float cy, float r, float turn = 0);  // turn 0..1 spins the coin
void diamondIcon(Canvas& c, float cx, float cy, float r);
void heartIcon(Canvas& c, float cx, float cy, float r, Color col);
// A bird of colour 0..6 filling a box of `size` around (cx, cy). Each colour has its own body
// shape and head mark. mood: 0 normal, 1 blinking, 2 happy.
void birdIcon(Canvas& c, int colour, float cx, float cy, float size, int mood = 0);
Shape birdBody(int colour, float cx, float cy, float size);
// Caption text with the game's label style.
void caption(Canvas& c, const std::string& text, float size, Color top, Color bottom,
             Color outline = pal::ink);
void captionAt(Canvas& c, const std::string& text, float cx, float cy, float size, Color top, Color bottom,
               Color outline = pal::ink);

// Icons (drawn white-on-nothing, for buttons).
void iconPause(Canvas& c, float cx, float cy, float r);
void iconPlay(Canvas& c, float cx, float cy, float r);
void iconMusic(Canvas& c, float cx, float cy, float r);
void iconSound(Canvas& c, float cx, float cy, float r);
void iconReplay(Canvas& c, float cx, float cy, float r);
void iconHome(Canvas& c, float cx, float cy, float r);
void iconExit(Canvas& c, float cx, float cy, float r);
void iconGear(Canvas& c, float cx, float cy, float r);
void iconClose(Canvas& c, float cx, float cy, float r);
void iconPlus(Canvas& c, float cx, float cy, float r);
void iconMinus(Canvas& c, float cx, float cy, float r);
void iconInfo(Canvas& c, float cx, float cy, float r);
void iconBack(Canvas& c, float cx, float cy, float r);
void iconNext(Canvas& c, float cx, float cy, float r);
void iconPerson(Canvas& c, float cx, float cy, float r);
void iconLock(Canvas& c, float cx, float cy, float r);
void iconCheck(Canvas& c, float cx, float cy, float r);
void iconClock(Canvas& c, float cx, float cy, float r);
void iconHammer(Canvas& c, float cx, float cy, float r);
void iconBomb(Canvas& c, float cx, float cy, float r);
void iconSwap(Canvas& c, float cx, float cy, float r);
void iconRefresh(Canvas& c, float cx, float cy, float r);
void iconFoot(Canvas& c, float cx, float cy, float r);
void iconCross(Canvas& c, float cx, float cy, float r);  // red "off" mark

// Board pieces that also appear as target and reward icons.
void shellIcon(Canvas& c, float cx, float cy, float r);
void bullionIcon(Canvas& c, float cx, float cy, float r);
void statueIcon(Canvas& c, float cx, float cy, float r);
void iceBlock(Canvas& c, float cx, float cy, float r, int layers);
void musBlock(Canvas& c, float cx, float cy, float r, int layers);
void guardIcon(Canvas& c, float cx, float cy, float r);
void fishGuard(Canvas& c, float cx, float cy, float r);
void hatGuard(Canvas& c, float cx, float cy, float r);
void sludgeIcon(Canvas& c, float cx, float cy, float r, int layers);
void superEgg(Canvas& c, float cx, float cy, float r);
void bossIcon(Canvas& c, float cx, float cy, float r);
void boosterIcon(Canvas& c, int type, float cx, float cy, float r);  // coin boosters 1..4
// What a level of kind 1..6 asks for, as a caption ("targettext" + kind + ".png").
const char* targetText(int levelKind);

}  // namespace art
