// A small RGBA drawing surface for the asset builder: anti-aliased shapes given
// as signed distance functions, gradient paints, soft shadows and coverage masks.
// Pixels are premultiplied floats; y grows downwards as in the written PNGs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};
// 0xRRGGBB, optional alpha.
Color rgb(uint32_t hex, float alpha = 1.0f);
Color mix(Color a, Color b, float t);
Color lighter(Color c, float t);  // towards white
Color darker(Color c, float t);   // towards black
Color withAlpha(Color c, float a);

struct P {
    float x = 0, y = 0;
};

// Where a colour comes from at a pixel.
struct Paint {
    enum Kind { Solid, Linear, Radial } kind = Solid;
    Color c0, c1, c2;
    bool three = false;  // c0 -> c1 -> c2 with c1 at `mid`
    float mid = 0.5f;
    P p0, p1;  // linear: from p0 to p1; radial: centre p0, p1.x = radius
    Color at(float x, float y) const;
};
Paint solid(Color c);
Paint linear(P from, P to, Color a, Color b);
Paint linear3(P from, P to, Color a, Color m, Color b, float mid = 0.5f);
Paint radial(P centre, float radius, Color inner, Color outer);
// Top-to-bottom gradient over a box.
Paint vgrad(float top, float bottom, Color a, Color b);

// A shape: signed distance in pixels (negative inside) and a bounding box.
struct Shape {
    std::function<float(float, float)> d;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Shape circle(P c, float r);
Shape ellipse(P c, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float radius);
Shape polygon(std::vector<P> pts);
Shape capsule(P a, P b, float r);  // a thick line with round ends
Shape star(P c, float rOuter, float rInner, int points, float rotation = 0);
Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape grow(const Shape& s, float by);     // outline offset
Shape ring(const Shape& s, float width);  // a band of the given width centred on the edge
Shape translate(const Shape& s, float dx, float dy);
// Rotation by `deg` about point c (degrees, clockwise on screen).
Shape rotate(const Shape& s, P c, float deg);

// Coverage over an area of the canvas, used for text and other non-distance art.
struct Mask {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<float> a;
    float at(int px, int py) const;
};
Mask dilate(const Mask& m, float radius);
Mask shift(const Mask& m, int dx, int dy);

class Canvas {
  public:
    Canvas() = default;
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Shape& s, const Paint& p, float feather = 1.0f);
    void fill(const Shape& s, Color c, float feather = 1.0f) { fill(s, solid(c), feather); }
    // Outline band of width `w` drawn outside the shape edge, then the shape.
    void fillOutlined(const Shape& s, const Paint& p, Color outline, float w);
    void stroke(const Shape& s, Color c, float width);
    // A blurred copy of the shape (offset by dx, dy), e.g. a drop shadow or a glow.
    void soft(const Shape& s, Color c, float blur, float dx = 0, float dy = 0);
    // Glossy highlight over the upper part of the shape (an inner ellipse of white).
    void gloss(const Shape& s, float strength = 0.55f);
    void fillMask(const Mask& m, const Paint& p);
    void blendPixel(int x, int y, Color c);  // straight colour, alpha over
    void clear(Color c);
    // Copies another canvas (premultiplied) with alpha over at (x, y).
    void draw(const Canvas& src, int x, int y);
    // Multiplies the alpha of everything drawn so far by a shape's coverage.
    void clip(const Shape& s);

    Color pixel(int x, int y) const;     // straight colour
    std::vector<uint8_t> rgba8() const;  // straight alpha, rows top to bottom
    const std::vector<float>& data() const { return px_; }

  private:
    int w_ = 0, h_ = 0;
    std::vector<float> px_;  // premultiplied rgba
};

// Text through FreeType, as a coverage mask whose baseline-left sits at (x, y).
struct TextStyle {
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    float size = 24;  // pixel height of the em
    float tracking = 0;
};
Mask textMask(const std::string& utf8, const TextStyle& st, float x, float y);
float textWidth(const std::string& utf8, const TextStyle& st);
// Cartoon label: an outline, a drop shadow and a gradient fill, centred on (cx, cy).
void label(Canvas& c, const std::string& utf8, float cx, float cy, float size, Color top, Color bottom,
           Color outline, float outlineWidth = 3, const std::string& font = "");

bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);

}  // namespace art
