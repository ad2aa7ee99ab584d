// The scenery behind the board in each chapter: a full-screen background and the
// decoration sprites of the chapter's sheet ("level" + N + "/level" + N + ".plist").
#include <cmath>
#include <string>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/scenery.h"

namespace art {
namespace {

const int W = 720, H = 1280;

// The letters A, B and C in the file names go with level1, level2 and level3. Backgrounds are
// separate images, while the decorations go into one sheet for each chapter.
void buildScenery(Build& b) {
    b.image("level1/A_background_layer1.png", W, H, [](Canvas& c) {
        chapterGround(c, 1, 0.5f);
        cloud(c, 120, 120, 180);
        cloud(c, 560, 210, 150);
    });
    b.image("level2/B_background_layer1.png", W, H, [](Canvas& c) {
        chapterGround(c, 2, 1.5f);
        cloud(c, 580, 120, 170, 0.9f);
    });
    b.image("level3/C_background_layer1.png", W, H, [](Canvas& c) {
        chapterGround(c, 3, 2.5f);
        // The circle and its gradient share centre and radius, so the outer colour is reached
        // exactly at the rim.
        c.fill(circle({600, 150}, 70), radial({600, 150}, 70, rgb(0xfff6c0), rgb(0xffc040)));
    });

    Sheet& a = b.sheet("level1", "level1");
    a.add("A_layer3_1.png", 260, 320, [](Canvas& c) { palm(c, 130, 316, 300); });
    // Each wave is a ring of radius 40, its band running from 36 to 44. The rectangle keeps only y
    // 40 to 80, above the centres at y = 90, which leaves three arcs.
    a.add("A_layer3_2.png", 300, 120, [](Canvas& c) {
        for (int i = 0; i < 3; ++i)
            c.fill(intersect(ring(circle({60.0f + i * 90, 90}, 40), 8), roundRect(0, 40, 300, 40, 0)),
                   withAlpha(pal::white, 0.8f));
    });
    a.add("A_layer3_3.png", 180, 120, [](Canvas& c) {
        shellIcon(c, 60, 70, 36);
        rock(c, 130, 110, 40);
    });
    // Two arches cut from rings in the same way. Their centres are 32 px apart, less than two
    // radii of 18, so the wings cross at x = 40, above the cut at y = 30.
    a.add("A_seagull.png", 80, 40, [](Canvas& c) {
        c.fill(intersect(ring(circle({24, 34}, 18), 5), roundRect(0, 0, 80, 30, 0)), pal::white);
        c.fill(intersect(ring(circle({56, 34}, 18), 5), roundRect(0, 0, 80, 30, 0)), pal::white);
    });

    Sheet& bb = b.sheet("level2", "level2");
    // Odd numbers give pines with a last argument of 260 and 220, even ones the same bush twice.
    // The comma operators keep the bush and both flowers inside the single else statement.
    for (int i = 1; i <= 4; ++i)
        bb.add("B_layer3_" + std::to_string(i) + ".png", 220, 300, [i](Canvas& c) {
            if (i % 2)
                pine(c, 110, 296, 280 - i * 20.0f);
            else
                bush(c, 110, 290, 70, rgb(0x3f9a3a)), flower(c, 60, 250, 14, rgb(0xff7ec0)),
                    flower(c, 160, 240, 14, rgb(0xffffff));
        });
    bb.add("B_leaf.png", 40, 40, [](Canvas& c) {
        blob(c, rotate(ellipse({20, 20}, 8, 16), {20, 20}, 40), rgb(0x7ed23a), 2, false, true);
    });

    // Heights are chosen close to the canvas: the cactus and the pyramid are placed 4 px above the
    // bottom edge of their pictures.
    Sheet& cc = b.sheet("level3", "level3");
    cc.add("C_layer3_1.png", 240, 300, [](Canvas& c) { cactus(c, 120, 296, 260); });
    cc.add("C_layer3_2.png", 360, 240, [](Canvas& c) { pyramid(c, 180, 236, 340); });
    cc.add("C_layer3_3.png", 200, 200, [](Canvas& c) { statueIcon(c, 100, 100, 90); });
    // Only the alpha changes towards the rim, from 0.9 to 0, so the grain has a soft edge of the
    // same colour.
    cc.add("C_sand.png", 40, 40, [](Canvas& c) {
        c.fill(circle({20, 20}, 16),
               radial({20, 20}, 16, withAlpha(rgb(0xf0c878), 0.9f), withAlpha(rgb(0xf0c878), 0)));
    });
}

GroupRegistration reg("scenery", buildScenery);

}  // namespace
}  // namespace art
