/*
 * Rasterises shapes, masks and other canvases into a float RGBA buffer with smooth edges. Shape
 * builders return a distance function with a bounding box, and the combinators capture copies of
 * their operands, so a composed shape does not depend on the originals. Canvas::fill walks the
 * box, turns distance into coverage, asks the Paint for a colour and passes it to blendPixel,
 * which soft and fillMask use as well. Colours come in straight, are stored premultiplied, and are
 * divided by alpha again in pixel and rgba8. Drawing blends over what is there, so call order is
 * layer order.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float len(float x, float y) {
    return std::sqrt(x * x + y * y);
}
}  // namespace

Color rgb(uint32_t hex, float alpha) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The target white takes the alpha of c, so only the colour moves and the opacity stays as it was.
Color lighter(Color c, float t) {
    return mix(c, {1, 1, 1, c.a}, t);
}
Color darker(Color c, float t) {
    return mix(c, {0, 0, 0, c.a}, t);
}
Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Reduces the point to a position t along the gradient and clamps it, so the end colours continue
// beyond both ends. A linear gradient projects onto p0-p1: for vgrad(10, 30), y = 15 gives 5 * 20
// / 400 = 0.25. A zero length or radius gives t = 0, which is c0.
Color Paint::at(float x, float y) const {
    if (kind == Solid) return c0;
    float t = 0;
    if (kind == Linear) {
        float dx = p1.x - p0.x, dy = p1.y - p0.y, l2 = dx * dx + dy * dy;
        t = l2 > 0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / l2 : 0;
    } else {
        t = p1.x > 0 ? len(x - p0.x, y - p0.y) / p1.x : 0;
    }
    t = clamp01(t);
    if (!three) return mix(c0, c1, t);
    // Each half is stretched back to 0..1. mid must be below 1, since the second half divides by 1
    // - mid.
    return t < mid ? mix(c0, c1, t / mid) : mix(c1, c2, (t - mid) / (1 - mid));
}
Paint solid(Color c) {
    Paint p;
    p.c0 = c;
    return p;
}
Paint linear(P from, P to, Color a, Color b) {
    Paint p;
    p.kind = Paint::Linear;
    p.p0 = from, p.p1 = to, p.c0 = a, p.c1 = b;
    return p;
}
Paint linear3(P from, P to, Color a, Color m, Color b, float mid) {
    Paint p = linear(from, to, a, m);
    p.three = true, p.c2 = b, p.mid = mid;
    return p;
}
// The radius travels in p1.x, where Paint::at reads it; p1 is not a point here.
Paint radial(P centre, float radius, Color inner, Color outer) {
    Paint p;
    p.kind = Paint::Radial;
    p.p0 = centre, p.p1 = {radius, 0}, p.c0 = inner, p.c1 = outer;
    return p;
}
Paint vgrad(float top, float bottom, Color a, Color b) {
    return linear({0, top}, {0, bottom}, a, b);
}

Shape circle(P c, float r) {
    return {[=](float x, float y) { return len(x - c.x, y - c.y) - r; }, c.x - r, c.y - r, c.x + r, c.y + r};
}
Shape ellipse(P c, float rx, float ry) {
    float m = std::min(rx, ry);
    return {[=](float x, float y) {
                float u = (x - c.x) / rx, v = (y - c.y) / ry;
                // First-order distance estimate f / |grad f|: exact on circles, close at the edge.
                float g = len(u / rx, v / ry);
                // The gradient vanishes at the centre, so dividing there is avoided. The depth is
                // -m, the shorter radius, which also bounds the estimate nearby.
                return g > 1e-6f ? std::max((u * u + v * v - 1) / (2 * g), -m) : -m;
            },
            c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}
Shape roundRect(float x, float y, float w, float h, float radius) {
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
    // A radius above half the shorter side is cut to it, so an oversized value gives a pill or a
    // circle.
    float r = std::min({radius, hx, hy});
    return {[=](float px, float py) {
                // Folds the four corners into one and measures from the centre of its arc. The
                // length term counts outside the inner box, the min term inside it.
                float qx = std::fabs(px - cx) - (hx - r), qy = std::fabs(py - cy) - (hy - r);
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                return len(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            x, y, x + w, y + h};
}
// With no points the box stays inverted, so Canvas::fill visits no pixels.
Shape polygon(std::vector<P> v) {
    Shape s;
    s.x0 = s.y0 = 1e9f, s.x1 = s.y1 = -1e9f;
    for (auto& p : v) {
        s.x0 = std::min(s.x0, p.x), s.y0 = std::min(s.y0, p.y);
        s.x1 = std::max(s.x1, p.x), s.y1 = std::max(s.y1, p.y);
    }
    s.d = [v](float x, float y) {
        float d = 1e18f;
        bool inside = false;
        size_t n = v.size();
        // j trails i and starts at the last vertex, which closes the outline without repeating a
        // point.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            float l2 = ex * ex + ey * ey;
            float t = l2 > 0 ? clamp01((wx * ex + wy * ey) / l2) : 0;
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            // Even-odd test: each edge crossed by a ray to the right flips the state. The first
            // condition fails for horizontal edges, so ey is not zero in the division.
            if ((v[i].y > y) != (v[j].y > y) && x < ex * (y - v[i].y) / ey + v[i].x) inside = !inside;
        }
        return inside ? -std::sqrt(d) : std::sqrt(d);
    };
    return s;
}
Shape capsule(P a, P b, float r) {
    return {[=](float x, float y) {
                float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
                float l2 = ex * ex + ey * ey;
                // Clamping t to the segment is what rounds the ends. If a and b coincide, t is 0
                // and the result is a circle.
                float t = l2 > 0 ? clamp01((wx * ex + wy * ey) / l2) : 0;
                return len(wx - ex * t, wy - ey * t) - r;
            },
            std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
}
// Alternates outer and inner vertices, 2 * n in all. The -90 puts the first tip at the top, as y
// grows downwards: centre (24, 24) with ro = 22 starts at (24, 2).
Shape star(P c, float ro, float ri, int n, float rot) {
    std::vector<P> pts;
    for (int i = 0; i < 2 * n; ++i) {
        float ang = (rot - 90 + 180.0f * i / n) * 3.14159265f / 180;
        float r = (i % 2) ? ri : ro;
        pts.push_back({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
    }
    return polygon(pts);
}
Shape unite(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::min(a.d(x, y), b.d(x, y)); }, std::min(a.x0, b.x0),
            std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// A point must be inside both, hence the larger distance. Boxes that do not overlap give an
// inverted box, and fill then draws nothing.
Shape intersect(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::max(a.d(x, y), b.d(x, y)); }, std::max(a.x0, b.x0),
            std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
// Negating b turns its inside out. Cutting never extends a, so the box of a is enough.
Shape subtract(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::max(a.d(x, y), -b.d(x, y)); }, a.x0, a.y0, a.x1, a.y1};
}
Shape grow(const Shape& s, float by) {
    return {[s, by](float x, float y) { return s.d(x, y) - by; }, s.x0 - by, s.y0 - by, s.x1 + by, s.y1 + by};
}
// Half the width falls on each side of the edge: a circle of radius 40 with w = 8 covers radii 36
// to 44.
Shape ring(const Shape& s, float w) {
    float h = w / 2;
    return {[s, h](float x, float y) { return std::fabs(s.d(x, y)) - h; }, s.x0 - h, s.y0 - h, s.x1 + h,
            s.y1 + h};
}
Shape translate(const Shape& s, float dx, float dy) {
    return {[s, dx, dy](float x, float y) { return s.d(x - dx, y - dy); }, s.x0 + dx, s.y0 + dy, s.x1 + dx,
            s.y1 + dy};
}
// The box is turned forwards, but the distance function turns the sample point backwards and asks
// the unrotated shape. Rotation preserves lengths, so the distances need no correction.
Shape rotate(const Shape& s, P c, float deg) {
    float a = deg * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
    // Bounding box of the rotated box corners.
    float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
    for (P q : {P{s.x0, s.y0}, P{s.x1, s.y0}, P{s.x0, s.y1}, P{s.x1, s.y1}}) {
        float x = c.x + (q.x - c.x) * cs - (q.y - c.y) * sn, y = c.y + (q.x - c.x) * sn + (q.y - c.y) * cs;
        bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
    }
    return {[s, c, cs, sn](float x, float y) {
                float dx = x - c.x, dy = y - c.y;
                return s.d(c.x + dx * cs + dy * sn, c.y - dx * sn + dy * cs);
            },
            bx0, by0, bx1, by1};
}

// Takes canvas coordinates; anywhere outside the mask counts as uncovered.
float Mask::at(int px, int py) const {
    px -= x, py -= y;
    if (px < 0 || py < 0 || px >= w || py >= h) return 0;
    return a[size_t(py) * w + px];
}
// Spreads each covered pixel over a disc with a soft rim. For r = 3, offsets up to 2.5 px away
// weigh 1, one at distance 3 weighs 0.5, and (3, 1) weighs about 0.34.
Mask dilate(const Mask& m, float r) {
    int ri = int(std::ceil(r));
    Mask o;
    o.x = m.x - ri, o.y = m.y - ri, o.w = m.w + 2 * ri, o.h = m.h + 2 * ri;
    o.a.assign(size_t(o.w) * o.h, 0);
    std::vector<std::pair<int, int>> offs;
    std::vector<float> wts;
    for (int dy = -ri; dy <= ri; ++dy)
        for (int dx = -ri; dx <= ri; ++dx) {
            float d = len(float(dx), float(dy));
            if (d <= r + 0.5f) offs.push_back({dx, dy}), wts.push_back(clamp01(r + 0.5f - d));
        }
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float v = m.a[size_t(y) * m.w + x];
            if (v <= 0) continue;
            for (size_t k = 0; k < offs.size(); ++k) {
                // The output is ri larger on every side, so even the farthest offset from a border
                // pixel stays in range.
                float& t = o.a[size_t(y + ri + offs[k].second) * o.w + (x + ri + offs[k].first)];
                // Taking the maximum rather than the sum keeps overlapping discs from building up
                // beyond full coverage.
                t = std::max(t, v * wts[k]);
            }
        }
    return o;
}
Mask shift(const Mask& m, int dx, int dy) {
    Mask o = m;
    o.x += dx, o.y += dy;
    return o;
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0.0f) {}

// Pixels off the canvas are ignored, so callers may draw across the edges. The incoming straight
// colour is multiplied by its alpha here, the stored one already is.
void Canvas::blendPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a <= 0) return;
    float* p = &px_[(size_t(y) * w_ + x) * 4];
    float ia = 1 - c.a;
    p[0] = c.r * c.a + p[0] * ia;
    p[1] = c.g * c.a + p[1] * ia;
    p[2] = c.b * c.a + p[2] * ia;
    p[3] = c.a + p[3] * ia;
}

// Coverage falls from 1 to 0 across a band of feather pixels centred on the edge: with 1, a
// distance of -0.5 is full, 0 is half and 0.5 is nothing. feather must be above zero. The box is
// widened to include that band.
void Canvas::fill(const Shape& s, const Paint& p, float feather) {
    int x0 = std::max(0, int(std::floor(s.x0 - feather - 1))),
        y0 = std::max(0, int(std::floor(s.y0 - feather - 1)));
    int x1 = std::min(w_ - 1, int(std::ceil(s.x1 + feather + 1)));
    int y1 = std::min(h_ - 1, int(std::ceil(s.y1 + feather + 1)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float cov = clamp01(0.5f - s.d(fx, fy) / feather);
            if (cov <= 0) continue;
            Color c = p.at(fx, fy);
            c.a *= cov;
            blendPixel(x, y, c);
        }
}
// The outline is a full enlarged shape beneath the fill, so a translucent paint lets it show
// through.
void Canvas::fillOutlined(const Shape& s, const Paint& p, Color outline, float w) {
    fill(grow(s, w), outline);
    fill(s, p);
}
void Canvas::stroke(const Shape& s, Color c, float width) {
    fill(ring(s, width), c);
}
void Canvas::soft(const Shape& s, Color c, float blur, float dx, float dy) {
    // Growing by a quarter of the blur makes up for part of the edge lost to the fade, which
    // reaches half a blur to either side.
    Shape t = translate(grow(s, blur * 0.25f), dx, dy);
    int x0 = std::max(0, int(t.x0 - blur - 1)), y0 = std::max(0, int(t.y0 - blur - 1));
    int x1 = std::min(w_ - 1, int(t.x1 + blur + 1)), y1 = std::min(h_ - 1, int(t.y1 + blur + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = t.d(x + 0.5f, y + 0.5f);
            float u = clamp01(0.5f - d / blur);
            float cov = u * u * (3 - 2 * u);  // smooth falloff
            if (cov <= 0) continue;
            blendPixel(x, y, withAlpha(c, c.a * cov));
        }
}
void Canvas::gloss(const Shape& s, float strength) {
    float w = s.x1 - s.x0, h = s.y1 - s.y0;
    // Intersecting with s keeps the highlight inside the outline. The ellipse ends at 0.52 of the
    // height, just before the white fades out at 0.55.
    Shape hi = intersect(s, ellipse({s.x0 + w * 0.5f, s.y0 + h * 0.28f}, w * 0.42f, h * 0.24f));
    fill(hi, vgrad(s.y0, s.y0 + h * 0.55f, {1, 1, 1, strength}, {1, 1, 1, 0}), 1.5f);
}
void Canvas::fillMask(const Mask& m, const Paint& p) {
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float v = m.a[size_t(y) * m.w + x];
            if (v <= 0) continue;
            int px = m.x + x, py = m.y + y;
            // The paint is sampled in canvas coordinates, so moving a mask moves it through the
            // gradient.
            Color c = p.at(px + 0.5f, py + 0.5f);
            c.a *= v;
            blendPixel(px, py, c);
        }
}
// Overwrites every pixel instead of blending, so a translucent colour replaces what was there.
void Canvas::clear(Color c) {
    for (size_t i = 0; i < px_.size(); i += 4)
        px_[i] = c.r * c.a, px_[i + 1] = c.g * c.a, px_[i + 2] = c.b * c.a, px_[i + 3] = c.a;
}
void Canvas::draw(const Canvas& src, int ox, int oy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            const float* s = &src.px_[(size_t(y) * src.w_ + x) * 4];
            float* d = &px_[(size_t(ty) * w_ + tx) * 4];
            float ia = 1 - s[3];
            // Both canvases are premultiplied, so the source is added as it is; multiplying by its
            // alpha again would darken soft edges.
            for (int k = 0; k < 4; ++k) d[k] = s[k] + d[k] * ia;
        }
}
// Walks the whole canvas, not just the box of s, because everything outside the shape has to be
// erased. Scaling all four channels keeps the pixels premultiplied.
void Canvas::clip(const Shape& s) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float cov = clamp01(0.5f - s.d(x + 0.5f, y + 0.5f));
            float* d = &px_[(size_t(y) * w_ + x) * 4];
            for (int k = 0; k < 4; ++k) d[k] *= cov;
        }
}
// There is no range check, so x and y must lie on the canvas. Zero alpha returns transparent black
// instead of dividing by zero.
Color Canvas::pixel(int x, int y) const {
    const float* p = &px_[(size_t(y) * w_ + x) * 4];
    if (p[3] <= 0) return {};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}
std::vector<uint8_t> Canvas::rgba8() const {
    std::vector<uint8_t> out(size_t(w_) * h_ * 4);
    for (size_t i = 0; i < size_t(w_) * h_; ++i) {
        const float* p = &px_[i * 4];
        float a = clamp01(p[3]);
        // Divides out the alpha, clamps, and adds 0.5 so the cast rounds to the nearest value: 0.5
        // becomes 128.
        for (int k = 0; k < 3; ++k) out[i * 4 + k] = uint8_t(a > 0 ? clamp01(p[k] / a) * 255 + 0.5f : 0);
        out[i * 4 + 3] = uint8_t(a * 255 + 0.5f);
    }
    return out;
}

}  // namespace art
