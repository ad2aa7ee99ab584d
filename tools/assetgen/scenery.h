// Landscape pieces shared by the backgrounds, the loading screen and the world
// map: sky, clouds, hills, water, trees, rocks and the three chapter worlds.
#pragma once

#include "tools/assetgen/canvas.h"

namespace art {

void sky(Canvas& c, Color top, Color bottom);
// A fan of `count` pale rays around (cx, cy), each `spread` radians wide.
void sunRays(Canvas& c, float cx, float cy, int count, float reach, float spread, float alpha);
void cloud(Canvas& c, float cx, float cy, float w, float alpha = 1.0f);
// A rolling hill line across the canvas: y = base + amp * sin(...); filled below.
void hills(Canvas& c, float base, float amp, float freq, float phase, Color col);
void water(Canvas& c, float top, float bottom);
void palm(Canvas& c, float x, float y, float h);
void pine(Canvas& c, float x, float y, float h);
void bush(Canvas& c, float x, float y, float r, Color col);
void cactus(Canvas& c, float x, float y, float h);
void pyramid(Canvas& c, float x, float y, float w);
void rock(Canvas& c, float x, float y, float r);
void flower(Canvas& c, float x, float y, float r, Color col);
// Chapter worlds: 1 sea coast, 2 forest, 3 desert.
void chapterGround(Canvas& c, int chapter, float seed);

}  // namespace art
