// The main menu: background with the title, the big start button, the settings
// column (sound, music, customer service, leave) and the customer-service panel.
#include <cmath>
#include <string>

#include "tools/assetgen/fx.h"
#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/scenery.h"

namespace art {

// Must stay outside the unnamed namespace below. Inside it the name would have internal linkage
// and could not reach a definition in another source file.
void logo(Canvas& c, float cx, float cy, float size);

namespace {

// Paints back to front, because each call lands over what is already there. The palm and the bush
// go in before the last hills call, so whatever that call paints covers them.
void background(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    sky(c, rgb(0x4fc0ff), rgb(0xc8f0ff));
    sunRays(c, w / 2, h * 0.25f, 16, 1300, 0.18f, 0.13f);
    cloud(c, 120, 150, 200);
    cloud(c, 620, 260, 170);
    cloud(c, 380, 470, 120, 0.7f);
    hills(c, h * 0.62f, 34, 0.007f, 2, rgb(0x8fd870));
    hills(c, h * 0.72f, 26, 0.01f, 4, rgb(0x62c93a));
    palm(c, 80, h * 0.8f, 260);
    bush(c, 640, h * 0.8f, 60, rgb(0x3f9a3a));
    hills(c, h * 0.82f, 16, 0.013f, 1, rgb(0x4fb83a));
    // A branch with the seven birds along the lower part of the screen.
    c.fill(grow(capsule({-20, h * 0.88f}, {740, h * 0.86f}, 14), 3), pal::ink);
    c.fill(capsule({-20, h * 0.88f}, {740, h * 0.86f}, 14),
           vgrad(h * 0.86f - 14, h * 0.88f + 14, rgb(0xb8783a), rgb(0x7a4a24)));
    // Birds stand 96 px apart, from x = 70 to x = 646, with odd ones 6 px higher to break up the
    // row. The middle one (n = 3) gets a different last argument.
    for (int n = 0; n < 7; ++n)
        birdIcon(c, n, 70.0f + n * 96, h * 0.87f - 50 - (n % 2) * 6, 96, n == 3 ? 2 : 0);
}

void buildMenu(Build& b) {
    Sheet& s = b.sheet("main", "main");
    s.add("MainMenuFight_BG.png", 720, 1280, background, true);
    s.add("title_logo.png", 560, 260, [](Canvas& c) { logo(c, 280, 140, 1.0f); });
    s.add("title_star.png", 48, 48, [](Canvas& c) { c.fill(star({24, 24}, 22, 7, 4), pal::white); });
    // Inner and outer colour differ in alpha alone, so the glow fades out without a shift in hue.
    s.add("title_sparkle.png", 64, 64, [](Canvas& c) {
        c.fill(circle({32, 32}, 30),
               radial({32, 32}, 30, withAlpha(rgb(0xfff8c0), 1), withAlpha(rgb(0xfff8c0), 0)));
    });
    // Icon and caption both drop by 3 px in the pressed picture (y 66 becomes 69). Keep the two
    // offsets equal or the content will shift against itself when the button is pressed.
    for (int pressed = 0; pressed < 2; ++pressed)
        s.add(pressed ? "MainMenu_Beginning2.png" : "MainMenuFight_Beginning_B.png", 340, 150,
              [pressed](Canvas& c) {
                  button(c, "", rgb(0x3fc23a), pressed != 0);
                  iconPlay(c, 80, 66 + pressed * 3.0f, 30);
                  captionAt(c, "Play", 200, 66 + pressed * 3.0f, 64, pal::white, rgb(0xe0ffd0),
                            rgb(0x1a5a0a));
              });
    struct Btn {
        const char* normal;
        const char* pressed;
        Color col;
        IconFn icon;
    };
    // Each row ties a normal picture to its pressed one. The file names follow no common pattern,
    // so neither can be derived from the other and both are written out.
    for (const Btn& bt :
         {Btn{"MainMenuFight_Constitution.png", "MainMenu_constitution2.png", rgb(0xff8a1f), iconGear},
          Btn{"MainMenuFight_Soundeffect.png", "MainMenu_Sound_Effect2.png", rgb(0x3fb6f2), iconSound},
          Btn{"MainMenuFight_Music.png", "MainMenu_Sound2.png", rgb(0xa35ce8), iconMusic},
          Btn{"MainMenuFight_Actor.png", "MainMenu_Actor2.png", pal::leaf, iconPerson},
          Btn{"tuichu.png", "tuivhu2.png", pal::berry, iconExit}}) {
        // bt is captured by value: the row it refers to belongs to a temporary list that is gone
        // after the loop.
        s.add(bt.normal, 90, 90, [bt](Canvas& c) { roundButton(c, bt.col, false, bt.icon); });
        s.add(bt.pressed, 90, 90, [bt](Canvas& c) { roundButton(c, bt.col, true, bt.icon); });
    }
    addEffectFrames(s);

    // Only the cross is drawn and the rest stays transparent, at the same 90 x 90 size as the
    // round buttons, so it can lie over one.
    s.add("MainMenu_Sound3.png", 90, 90, [](Canvas& c) { iconCross(c, 45, 43, 34); });
    s.add("MainMenu_Sound_Effect3.png", 90, 90, [](Canvas& c) { iconCross(c, 45, 43, 34); });
    // The radius of 45 is half the width of 90, which makes both ends half circles. The ink also
    // lies beneath the translucent cream, so the inside ends up with alpha 0.85 + 0.7 * 0.15 =
    // 0.955.
    s.add("settings_column.png", 110, 420, [](Canvas& c) {
        Shape col = roundRect(10, 10, 90, 400, 45);
        c.fill(grow(col, 3), withAlpha(pal::ink, 0.7f));
        c.fill(col, withAlpha(rgb(0xfff3d6), 0.85f));
    });
    s.add("Customer-service.png", 580, 420, [](Canvas& c) {
        panel(c, 8, 8, 564, 404);
        captionAt(c, "Customer Service", 290, 70, 40, pal::white, rgb(0xfff0c0), darker(pal::wood, 0.4f));
        TextStyle st;
        st.size = 24;
        // Replaces the bold default of TextStyle. Measuring and drawing share this style; with
        // different ones the centring below would be off.
        st.font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        const char* lines[2] = {"Questions about the game or a purchase?",
                                "Write to us from the game's store page."};
        // Centres each line on x = 290, half the picture width, with baselines at y = 160 and 204.
        for (int i = 0; i < 2; ++i) {
            float w = textWidth(lines[i], st);
            c.fillMask(textMask(lines[i], st, 290 - w / 2, 160.0f + i * 44), solid(darker(pal::wood, 0.5f)));
        }
        // The game writes its version number just right of this word, low on the panel.
        float w = textWidth("Version", st);
        // Subtracting the measured width makes the word end at x = 292 whatever the font or size,
        // so the place where the number begins stays put.
        c.fillMask(textMask("Version", st, 292 - w, 333), solid(darker(pal::wood, 0.5f)));
        birdIcon(c, 1, 100, 320, 110, 2);
    });
}

// The constructor runs during static initialization and receives buildMenu, so nothing here has to
// call it directly.
GroupRegistration reg("menu", buildMenu);

}  // namespace
}  // namespace art
