// The loading screen: background, the "LOADING" letters, the progress bar and
// the little creatures that run along it.
#include <cmath>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/scenery.h"

namespace art {

// Paints the loading screen's pictures from simple shapes and registers them as one group.
// buildLoading adds each picture to a single sheet with a file name, a canvas size and a paint
// function; several painters then read their measures back from the canvas, so a size is changed
// in buildLoading. logo is defined outside the unnamed namespace, which lets other sources link to
// it, and it is declared up here because background calls it before its definition.
void logo(Canvas& c, float cx, float cy, float size);

namespace {

void background(Canvas& c) {
    float w = float(c.width()), h = float(c.height());
    sky(c, rgb(0x5fc8ff), rgb(0xd8f4ff));
    sunRays(c, w / 2, h * 0.3f, 14, 1200, 0.2f, 0.12f);
    cloud(c, 140, 200, 220);
    cloud(c, 600, 320, 180);
    cloud(c, 420, 90, 140, 0.8f);
    hills(c, h * 0.68f, 30, 0.008f, 1, rgb(0x8fd870));
    logo(c, w / 2, h * 0.34f, 1.0f);
    // The birds sit on the crest of the first hill.
    for (int n = 0; n < 7; ++n) {
        float x = 90.0f + n * 90;
        // The 30, 0.008 and 1 repeat the arguments of the first hills call and must change with
        // them, or the birds leave the crest. For n = 0 on the 1280 high canvas, x is 90 and y is
        // about 870.4 + 29.7 - 34 = 866.
        birdIcon(c, n, x, h * 0.68f + 30 * std::sin(x * 0.008f + 1) - 34, 84, n % 3 == 0 ? 2 : 0);
    }
    hills(c, h * 0.76f, 22, 0.011f, 3, rgb(0x62c93a));
    hills(c, h * 0.86f, 18, 0.014f, 5, rgb(0x4fb83a));
}

void letter(Canvas& c, const std::string& ch, Color col) {
    captionAt(c, ch, c.width() / 2.0f, c.height() / 2.0f, 60, lighter(col, 0.6f), col, pal::ink);
}

void barBack(Canvas& c) {
    // The radius is half the inner height, so both ends are half circles: a 44 high canvas gives a
    // 36 high bar with radius 18. The inset of 4 leaves room for the dark rim of 3.
    Shape s = roundRect(4, 4, c.width() - 8.0f, c.height() - 8.0f, (c.height() - 8) / 2.0f);
    c.fill(grow(s, 3), pal::ink);
    c.fill(s, vgrad(4, float(c.height()), rgb(0x5a3a6a), rgb(0x7a5a8a)));
}

void monster(Canvas& c, int k) {
    Color col = k == 0 ? rgb(0xff8a1f) : k == 1 ? rgb(0x3a8ff2) : rgb(0xa35ce8);
    Shape body = k == 0   ? circle({48, 54}, 34)
                 : k == 1 ? roundRect(16, 22, 64, 64, 20)
                          : ellipse({48, 56}, 38, 30);
    for (int side = -1; side <= 1; side += 2)
        blob(c, ellipse({48 + side * 16.0f, 88}, 10, 6), darker(col, 0.2f), 2.5f, false, false);
    blob(c, body, col, 3);
    c.fill(circle({38, 48}, 9), pal::white);
    c.fill(circle({58, 48}, 9), pal::white);
    c.fill(circle({40, 50}, 4.5f), pal::ink);
    c.fill(circle({60, 50}, 4.5f), pal::ink);
    // The clip starts at y 62, below the ring's centre at 60, so just the lower arc remains as a
    // smile.
    c.fill(intersect(ring(circle({48, 60}, 10), 3), roundRect(30, 62, 36, 14, 0)), pal::ink);
    // The comma joins both fills into one statement, so the two triangles both depend on the if.
    if (k == 2)
        c.fill(polygon({{36, 30}, {42, 12}, {48, 30}}), darker(col, 0.3f)),
            c.fill(polygon({{50, 30}, {56, 12}, {62, 30}}), darker(col, 0.3f));
}

void buildLoading(Build& b) {
    Sheet& s = b.sheet("loading", "loadingS");
    const int W = 720, H = 1280;
    s.add("Loading.png", W, H, background, true);
    static const char* letters[7] = {"L", "O", "A", "D", "I", "N", "G"};
    // Each index from 0 to 6 occurs once, so no two letters share a palette entry.
    static const int cols[7] = {3, 6, 1, 0, 4, 2, 5};
    for (int i = 0; i < 7; ++i) {
        int col = cols[i];
        s.add(
            std::string("Loading_") + letters[i] + ".png", 64, 76,
            [i, col](Canvas& c) { letter(c, letters[i], pal::bird(col)); }, true);
    }
    s.add(
        "Loading_0.png", 96, 40,
        [](Canvas& c) {
            for (int i = 0; i < 3; ++i)
                blob(c, circle({20.0f + i * 28, 22}, 9), pal::bird(i * 2), 2.5f, false, true);
        },
        true);
    s.add("LoadingProgress_1.png", 480, 44, barBack, true);
    s.add(
        "LoadingProgress_2.png", 468, 30,
        [](Canvas& c) {
            Shape f = roundRect(0, 0, 468, 30, 15);
            c.fill(f, vgrad(0, 30, rgb(0xa8f06a), rgb(0x3fb52a)));
            // Stripes start every 26 pixels and run past the right end; the intersection trims
            // them to the bar. They are 50 long so that their slanted ends stay outside the 30
            // high bar.
            for (int i = 0; i < 20; ++i)
                c.fill(intersect(f, rotate(roundRect(i * 26.0f, -10, 10, 50, 0), {i * 26.0f + 5, 15}, 25)),
                       withAlpha(pal::white, 0.25f));
            c.gloss(f, 0.4f);
        },
        true);
    // Slides right as loading proceeds, uncovering the fill; also the stencil of the runners.
    s.add("LoadingProgress_3.png", 480, 44, barBack, true);
    for (int k = 0; k < 3; ++k)
        s.add(
            std::string("Monster") + char('A' + k) + ".png", 96, 100, [k](Canvas& c) { monster(c, k); },
            true);
    s.add("loading_star.png", 32, 32, [](Canvas& c) { c.fill(star({16, 16}, 15, 5, 4), pal::white); });
}

GroupRegistration reg("loading", buildLoading);

}  // namespace

// The game's title: "Vexa" in fat letters with a bird perched on the x.
void logo(Canvas& c, float cx, float cy, float k) {
    float size = 150 * k;
    Shape plate = roundRect(cx - 250 * k, cy - 90 * k, 500 * k, 180 * k, 70 * k);
    c.soft(plate, withAlpha(pal::white, 0.6f), 30 * k);
    TextStyle st;
    st.size = size;
    float w = textWidth("Vexa", st);
    Mask m = textMask("Vexa", st, cx - w / 2, cy + size * 0.36f);
    // The layers go from widest to narrowest: shadow and ink grown by 12, white by 6, then the
    // bare letters. Each leaves a rim of the one below, so the order matters.
    c.fillMask(shift(dilate(m, 12 * k), 0, int(8 * k)), solid(withAlpha(pal::ink, 0.5f)));
    c.fillMask(dilate(m, 12 * k), solid(pal::ink));
    c.fillMask(dilate(m, 6 * k), solid(rgb(0xffffff)));
    c.fillMask(m, linear3({0, cy - size * 0.5f}, {0, cy + size * 0.4f}, rgb(0xfff07a), rgb(0xffa31a),
                          rgb(0xf2506a)));
    birdIcon(c, 3, cx + w * 0.3f, cy - size * 0.55f, 80 * k, 2);
}

}  // namespace art
