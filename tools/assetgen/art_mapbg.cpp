// The world map's tall chapter pictures (three stacked pictures per chapter)
// with the road through the thirty level places of assets/map-positions.txt,
// and the cloud pictures at the chapter edges and of the chapter-switch curtain.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/scenery.h"

namespace art {
namespace {

// Paints the tall chapter backgrounds of the world map and the cloud pictures. The level places
// read from a text file steer a chapter: drawChapter lays the ground, the road and the pads along
// them, and the scattered plants and marks measure their distance from that road. A chapter is
// painted once on a 768 by 2400 canvas and kept in a cache, from which crop takes three parts of
// 800 rows, so the parts join without a seam. Scatter comes from a hash of fixed numbers.
const int kW = 768, kPartH = 800, kParts = 3, kH = kPartH * kParts;
// One authoring unit of the map is 2/2.133 pixels; the pictures are 24 px wider
// than the 720 px authoring canvas on each side... split evenly.
const float kUnit = 2.0f / 2.133f;
// Half of the 48 extra pixels, so 24 on each side.
const float kLeft = (kW - 720) / 2.0f;

// Reads the places of one chapter and keeps them in file order, which becomes the order of the
// road; the level number is read but not used for sorting. Blank lines, lines starting with # and
// lines without four readable numbers are skipped. A file that can't be opened gives an empty
// list.
std::vector<P> levelPlaces(int chapter) {
    std::vector<P> out;
    std::ifstream in(VEXA_MAP_POSITIONS);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        int ch = 0, level = 0;
        float x = 0, y = 0;
        // The file counts y upwards from the bottom, while the canvas counts downwards, hence the
        // subtraction. An entry of x 100 and y 1000 lands at about (117.8, 1462.4).
        if (ss >> ch >> level >> x >> y && ch == chapter) out.push_back({kLeft + x * kUnit, kH - y * kUnit});
    }
    // A wrong count is reported but doesn't stop the build; the caller works with the places that
    // were found.
    if (out.size() != 30)
        std::fprintf(stderr, "assetgen: chapter %d has %zu level places\n", chapter, out.size());
    return out;
}

// Deterministic scatter: the same picture every build.
float hash(int i, int salt) {
    uint32_t h = uint32_t(i) * 2654435761u ^ uint32_t(salt) * 40503u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    // The low 24 bits are divided by 2 to the 24th, so the result is at least 0 and always below
    // 1. A float holds 24 bits exactly, so rounding can't lift it to 1.
    return (h & 0xffffff) / float(0x1000000);
}

// Joins one round-ended capsule per segment, so bends have no gaps. It needs at least two points,
// which drawChapter checks first; r is half the width of the road.
Shape roadShape(const std::vector<P>& pts, float r) {
    Shape s = capsule(pts[0], pts[1], r);
    for (size_t i = 1; i + 1 < pts.size(); ++i) s = unite(s, capsule(pts[i], pts[i + 1], r));
    return s;
}

// Returns the shortest distance from a point to the road's centre line. The clamp on t keeps the
// nearest point within the segment: for a segment from (0, 0) to (10, 0) and the point (13, 4), t
// falls from 1.3 to 1 and the distance is 5.
float roadDistance(const std::vector<P>& pts, float x, float y) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        float ex = pts[i + 1].x - pts[i].x, ey = pts[i + 1].y - pts[i].y, wx = x - pts[i].x,
              wy = y - pts[i].y;
        float t = std::max(0.0f, std::min(1.0f, (wx * ex + wy * ey) / (ex * ex + ey * ey)));
        best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
    }
    return best;
}

// Small marks that give the ground some grain: grass tufts or sand ripples.
void groundGrain(Canvas& c, int chapter, const std::vector<P>& pts) {
    for (int i = 0; i < 700; ++i) {
        // Different salts for x and y keep the two independent; sharing one would put the marks on
        // a diagonal.
        float x = hash(i, chapter * 13 + 5) * kW, y = hash(i, chapter * 13 + 6) * kH;
        if (roadDistance(pts, x, y) < 40) continue;
        // Chapters 2 and 3 get marks over the whole ground. Chapter 1 gets them just within 100
        // pixels of the road, because its grass strip reaches out to 112.
        if (chapter == 3) {
            c.fill(intersect(ring(ellipse({x, y}, 16, 5), 2), roundRect(x - 20, y - 8, 40, 8, 0)),
                   withAlpha(rgb(0xc89048), 0.45f));
        } else if (chapter == 2 || roadDistance(pts, x, y) < 100) {
            Color g = withAlpha(darker(rgb(chapter == 2 ? 0x6ac04a : 0x8fd870), 0.25f), 0.7f);
            for (int k = -1; k <= 1; ++k)
                c.fill(capsule({x + k * 4.0f, y}, {x + k * 6.0f, y - 9 + std::abs(k) * 3.0f}, 1.3f), g);
        }
    }
}

void decorate(Canvas& c, int chapter, const std::vector<P>& pts) {
    // These are attempts, not plants: many are dropped for being near the road or for drawing a k
    // that selects nothing.
    int tries = chapter == 1 ? 200 : 420;
    for (int i = 0; i < tries; ++i) {
        float x = hash(i, chapter * 7 + 1) * kW, y = 60 + hash(i, chapter * 7 + 2) * (kH - 120);
        float d = roadDistance(pts, x, y);
        if (d < 110) continue;
        float k = hash(i, chapter * 7 + 3);
        // Trees reach up: keep their crowns off the road too.
        if (roadDistance(pts, x, y - 140) < 100) continue;
        if (chapter == 1) {
            // Beyond 190 is open water, past the land's half width of 150 and its pale rim of 14,
            // so rocks and fish go there. Since k selects the kind as well as the size, rocks stay
            // between 22 and about 26.
            if (d > 190) {
                if (k < 0.3f)
                    rock(c, x, y, 22 + 14 * k);
                else if (k < 0.4f)
                    fishGuard(c, x, y, 14);
            } else if (k < 0.5f)
                palm(c, x, y, 120 + 60 * k);
            else
                bush(c, x, y, 22, rgb(0x4fb83a));
        } else if (chapter == 2) {
            if (k < 0.55f)
                pine(c, x, y, 90 + 70 * k);
            else if (k < 0.8f)
                bush(c, x, y, 26, rgb(0x3f9a3a));
            else
                flower(c, x, y, 9, k < 0.9f ? rgb(0xff7ec0) : pal::white);
        } else {
            if (k < 0.25f)
                cactus(c, x, y, 70 + 50 * k);
            else if (k < 0.35f)
                pyramid(c, x, y, 150);
            else if (k < 0.6f)
                rock(c, x, y, 18 + 10 * k);
        }
    }
}

Canvas drawChapter(int chapter) {
    std::vector<P> pts = levelPlaces(chapter);
    Canvas c(kW, kH);
    // Without two places there is no segment to draw, so the canvas is returned unpainted.
    if (pts.size() < 2) return c;
    if (chapter == 1) {
        water(c, 0, kH);
        // From outside to inside: a pale rim, sand to 150 pixels from the road, then grass to 112,
        // each covering the middle of the last.
        Shape land = roadShape(pts, 150);
        c.fill(grow(land, 14), withAlpha(pal::white, 0.5f), 6);
        c.fill(land, rgb(0xf3dc9a));
        c.fill(roadShape(pts, 112), rgb(0x8fd870), 10);
    } else if (chapter == 2) {
        sky(c, rgb(0x7ed06a), rgb(0x62c04a));
        // The frog's pond.
        P pond{kLeft + 598 * kUnit + 50, kH - 1233 * kUnit + 14};
        c.fill(ellipse(pond, 128, 66), rgb(0x8a6a3a));
        c.fill(ellipse(pond, 120, 60), vgrad(pond.y - 60, pond.y + 60, rgb(0x7fdcf8), rgb(0x2a90d8)));
        for (int i = 0; i < 3; ++i)
            c.fill(subtract(ellipse({pond.x - 60 + i * 55.0f, pond.y - 10 + (i % 2) * 24.0f}, 20, 11),
                            polygon({{pond.x - 60 + i * 55.0f, pond.y - 10 + (i % 2) * 24.0f},
                                     {pond.x - 30 + i * 55.0f, pond.y - 20 + (i % 2) * 24.0f},
                                     {pond.x - 30 + i * 55.0f, pond.y - 4 + (i % 2) * 24.0f}})),
                   rgb(0x4fb83a));
    } else {
        sky(c, rgb(0xf6d48a), rgb(0xf0c070));
        for (int i = 0; i < 40; ++i)
            c.fill(intersect(ring(ellipse({hash(i, 91) * kW, hash(i, 92) * kH}, 60, 16), 3),
                             roundRect(0, 0, kW, kH, 0)),
                   withAlpha(rgb(0xd8a050), 0.5f));
        // An oasis where the road stays farthest away.
        P best{0, 0};
        // Starting below zero lets the first grid point win. The search steps by 20 and stays 80
        // or more pixels from the sides, leaving room for the pool.
        float far = -1;
        for (float y = 900; y < 1700; y += 20)
            for (float x = 80; x < kW - 80; x += 20)
                if (float d = roadDistance(pts, x, y); d > far) far = d, best = {x, y};
        c.fill(ellipse(best, 96, 48), rgb(0xc89048));
        c.fill(ellipse(best, 88, 42), vgrad(best.y - 42, best.y + 42, rgb(0x7fdcf8), rgb(0x2a90d8)));
        palm(c, best.x - 70, best.y - 10, 140);
        palm(c, best.x + 76, best.y + 4, 120);
    }
    groundGrain(c, chapter, pts);
    // The road: a dark rim, a light top and stepping stones along it.
    Color road = chapter == 1 ? rgb(0xfff0c0) : chapter == 2 ? rgb(0xe0b070) : rgb(0xf4e6c8);
    Shape roadBand = roadShape(pts, 24);
    c.soft(roadBand, withAlpha(pal::ink, 0.25f), 10, 0, 5);
    c.fill(grow(roadBand, 3), withAlpha(darker(road, 0.55f), 0.95f), 1.5f);
    c.fill(roadBand, road, 1.5f);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        float len = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
        // Stones keep 30 pixels away from both level places. A 200 pixel segment gets five, at 30,
        // 64, 98, 132 and 166; one of 60 or less gets none.
        for (float t = 30; t < len - 30; t += 34) {
            float x = pts[i].x + (pts[i + 1].x - pts[i].x) * t / len,
                  y = pts[i].y + (pts[i + 1].y - pts[i].y) * t / len;
            c.fill(ellipse({x, y}, 7, 5), withAlpha(darker(road, 0.25f), 0.8f));
        }
    }
    // A pad under every level place.
    for (auto& p : pts) c.fill(ellipse({p.x, p.y + 26}, 46, 20), withAlpha(pal::ink, 0.18f), 4);
    // Plants come last so that they stand in front of the ground marks and the road's shadow.
    decorate(c, chapter, pts);
    return c;
}

// Draws a chapter at the first request and afterwards returns the stored canvas, so its three
// parts share one painting. The returned reference stays valid when other chapters are added,
// because a std::map doesn't move its elements.
const Canvas& chapterPicture(int chapter) {
    static std::map<int, Canvas> cache;
    auto it = cache.find(chapter);
    if (it == cache.end()) it = cache.emplace(chapter, drawChapter(chapter)).first;
    return it->second;
}

// Part 0 is the top picture ("smallBg.png"), part 2 the bottom one ("smallBg3.png").
void crop(Canvas& c, int chapter, int part) {
    // The shift brings the wanted rows into view: part 1 moves the picture up by 800, showing rows
    // 800 to 1599.
    c.draw(chapterPicture(chapter), 0, -part * kPartH);
}

void cloudBank(Canvas& c, bool hangsDown) {
    float w = float(c.width()), h = float(c.height());
    float edge = hangsDown ? h - 70 : 70;
    c.fill(roundRect(0, hangsDown ? 0 : edge, w, hangsDown ? edge : h - edge, 0),
           vgrad(0, h, pal::white, rgb(0xeaf4ff)));
    for (int i = 0; i < 9; ++i) {
        // Nine circles stand at eighths of the width, 96 pixels apart on a 768 canvas. Their
        // radius is at least 60, so neighbours overlap and hide the straight edge.
        float x = i * w / 8, r = 60 + 20 * hash(i, 5);
        c.fill(circle({x, edge}, r), hangsDown ? vgrad(edge - r, edge + r, rgb(0xf4f9ff), rgb(0xd8e8fa))
                                               : vgrad(edge - r, edge + r, pal::white, rgb(0xf4f9ff)));
    }
}

void buildMapBg(Build& b) {
    static const char* names[3] = {"smallBg.png", "smallBg2.png", "smallBg3.png"};
    for (int ch = 1; ch <= 3; ++ch)
        for (int part = 0; part < kParts; ++part)
            b.image("level" + std::to_string(ch) + "/" + names[part], kW, kPartH,
                    [ch, part](Canvas& c) { crop(c, ch, part); });
    b.image("mapImage/cloud4.png", kW, 260, [](Canvas& c) { cloudBank(c, true); });
    b.image("mapImage/cloud1.png", kW, 240, [](Canvas& c) { cloudBank(c, false); });
    b.image("mapImage/cloud2.png", kW, 300, [](Canvas& c) { cloudBank(c, false); });
    b.image("mapImage/cloud3.png", kW, 1300, [](Canvas& c) {
        // The solid fill makes the curtain opaque even where the fourteen scattered clouds leave
        // gaps.
        c.clear(rgb(0xf4f9ff));
        for (int i = 0; i < 14; ++i)
            cloud(c, hash(i, 11) * kW, 80 + hash(i, 12) * 1140, 200 + 100 * hash(i, 13), 0.8f);
    });
}

GroupRegistration reg("mapbg", buildMapBg);

}  // namespace
}  // namespace art
