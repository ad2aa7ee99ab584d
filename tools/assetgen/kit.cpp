/*
 * Defines the shared colours and the drawing helpers that give shapes, buttons, birds and captions
 * one common look. Much of the shading goes through blob, which stacks shadow, outline, gradient
 * and gloss; panels and buttons lay similar layers themselves because they need extra edges. A
 * bird is made in two steps: birdBody returns the silhouette, and birdIcon shades it and places
 * the face from the same centre and size. Text ends in captionAt, which settles the font size
 * before it draws. The helpers keep no state between calls, so the result depends on the
 * arguments, the canvas and the order of painting.
 */
#include "tools/assetgen/kit.h"

#include <cmath>

namespace art {

namespace pal {
// A const at namespace scope is private to its source file by default. The extern declarations in
// kit.h, included above, are what let other files link to these colours.
const Color ink = rgb(0x3a2144);
const Color cream = rgb(0xfff3d6);
const Color wood = rgb(0xc9803c);
const Color sky = rgb(0x3fb6f2);
const Color leaf = rgb(0x62c93a);
const Color sun = rgb(0xffc928);
const Color berry = rgb(0xf2506a);
const Color grape = rgb(0x9a5ae0);
const Color white = rgb(0xffffff);
Color bird(int colour) {
    static const uint32_t cols[7] = {0x5ccf3a, 0xffd21f, 0xa35ce8, 0xf0413a, 0x3a8ff2, 0xff7ec0, 0xff8a1f};
    // The double remainder wraps any number into 0 to 6, negatives included: -1 gives -1 + 7 = 6,
    // and 9 gives 2. A single % would leave -1 and read before the table.
    return rgb(cols[(colour % 7 + 7) % 7]);
}
}  // namespace pal

namespace {
const float kPi = 3.14159265f;
P pt(float x, float y) {
    return {x, y};
}
}  // namespace

// Paints from back to front: shadow, outline, body, gloss. Shadow blur and drop follow the shape's
// height with a floor, so a height of 100 gives 8 and 5 while a height of 20 still gets 4 and 2.
void blob(Canvas& c, const Shape& s, Color base, float outline, bool shadow, bool shine) {
    float h = s.y1 - s.y0;
    if (shadow)
        c.soft(s, withAlpha(pal::ink, 0.35f), std::max(4.0f, h * 0.08f), 0, std::max(2.0f, h * 0.05f));
    // The whole grown shape is filled with ink and then covered by the body, which leaves a rim as
    // wide as `outline`. Zero or less skips the rim.
    if (outline > 0) c.fill(grow(s, outline), pal::ink);
    // The gradient is tied to the shape's own top and bottom, so a shape of any size runs through
    // the full range from light to dark.
    c.fill(s, linear3({0, s.y0}, {0, s.y1}, lighter(base, 0.35f), base, darker(base, 0.22f), 0.45f));
    if (shine) c.gloss(s, 0.5f);
}

void panel(Canvas& c, float x, float y, float w, float h, Color rim, Color face) {
    Shape outer = roundRect(x, y, w, h, std::min(w, h) * 0.09f);
    c.soft(outer, withAlpha(pal::ink, 0.4f), 14, 0, 6);
    c.fill(grow(outer, 4), pal::ink);
    c.fill(outer, vgrad(y, y + h, lighter(rim, 0.25f), darker(rim, 0.15f)));
    // The rim is 4.5% of the shorter side but at least 10. A 600 by 400 panel gets 18, and below a
    // short side of about 222 the floor takes over.
    float m = std::max(10.0f, std::min(w, h) * 0.045f);
    Shape inner = roundRect(x + m, y + m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.07f);
    c.fill(grow(inner, 2.5f), darker(rim, 0.45f));
    c.fill(inner, vgrad(y + m, y + h - m, lighter(face, 0.4f), face));
    // A faint dotted band near the rim, like stitching.
    for (float t = x + m + 14; t < x + w - m - 10; t += 18)
        c.fill(circle({t, y + m + 9}, 2.2f), withAlpha(rim, 0.45f));
}

// Fills the whole canvas, so its size sets the button's size. Pressing moves the face down by 3,
// darkens it and cuts the shadow drop from 4 to 1, which together read as sinking.
void button(Canvas& c, const std::string& text, Color base, bool pressed, float ts) {
    float w = c.width(), h = c.height();
    float dy = pressed ? 3.0f : 0.0f;
    Color b = pressed ? darker(base, 0.18f) : base;
    Shape s = roundRect(5, 4 + dy, w - 10, h - 12, (h - 12) / 2);
    c.soft(s, withAlpha(pal::ink, 0.4f), 6, 0, pressed ? 1.0f : 4.0f);
    c.fill(grow(s, 3.5f), pal::ink);
    // This dark copy, shifted 4 down, forms the lower edge of the button. The lit face below is 4
    // shorter than the base shape, so the edge stays visible: with h = 52 the face ends at 40 and
    // the dark lip at 48.
    c.fill(translate(s, 0, 4), darker(b, 0.35f));
    Shape top = roundRect(5, 4 + dy, w - 10, h - 16, (h - 16) / 2);
    c.fill(top, linear3({0, 4 + dy}, {0, h - 12 + dy}, lighter(b, 0.45f), b, darker(b, 0.1f), 0.5f));
    c.gloss(top, 0.45f);
    // Without a positive text size the caption takes half the face height. Its centre follows dy,
    // so the text sinks together with the face.
    if (!text.empty())
        captionAt(c, text, w / 2, (h - 12) / 2 + 4 + dy, ts > 0 ? ts : (h - 16) * 0.5f, pal::white,
                  lighter(b, 0.7f), darker(b, 0.55f));
}

void roundButton(Canvas& c, Color base, bool pressed, IconFn icon) {
    float w = c.width(), h = c.height();
    // The 6 points taken off the radius leave room for outline, lower edge and shadow. On a 100 by
    // 100 canvas r is 44 and the centre is at y 48, or 50 when pressed.
    float r = std::min(w, h) / 2 - 6, cx = w / 2, cy = h / 2 - 2 + (pressed ? 2.0f : 0.0f);
    Color b = pressed ? darker(base, 0.2f) : base;
    Shape s = circle({cx, cy}, r);
    c.soft(s, withAlpha(pal::ink, 0.4f), 6, 0, 3);
    c.fill(grow(s, 3.5f), pal::ink);
    c.fill(translate(s, 0, 3), darker(b, 0.35f));
    c.fill(s, linear3({0, cy - r}, {0, cy + r}, lighter(b, 0.45f), b, darker(b, 0.1f)));
    c.gloss(s, 0.45f);
    // The icon gets 0.58 of the radius and the shifted centre, so it moves with the button. A null
    // icon leaves the button blank.
    if (icon) icon(c, cx, cy, r * 0.58f);
}

void starIcon(Canvas& c, float cx, float cy, float r, bool lit) {
    // The star is built at 0.92 r and grown by 0.08 r, which softens the corners while keeping the
    // overall reach close to r.
    Shape s = grow(star({cx, cy}, r * 0.92f, r * 0.46f, 5), r * 0.08f);
    Color base = lit ? rgb(0xffcf1f) : rgb(0x9b8fa8);
    blob(c, s, base, std::max(2.5f, r * 0.1f), true, true);
    if (lit) c.fill(star({cx, cy + r * 0.05f}, r * 0.4f, r * 0.2f, 5), withAlpha(rgb(0xfff7b0), 0.7f));
}

void coinIcon(Canvas& c, float cx, float cy, float r, float turn) {
    // The cosine gives the visible width: turn 0 and 1 show the full face and 0.5 the edge. The
    // absolute value makes the back look like the front.
    float sx = std::fabs(std::cos(turn * kPi));
    // A floor of 12% of the radius keeps the coin visible as a thin edge when the cosine reaches
    // zero.
    float rx = std::max(r * 0.12f, r * sx);
    Shape s = ellipse({cx, cy}, rx, r);
    blob(c, s, rgb(0xffc21a), std::max(2.0f, r * 0.12f));
    c.fill(ellipse({cx, cy}, rx * 0.72f, r * 0.72f), withAlpha(rgb(0xe89a0c), 0.9f));
    c.fill(ellipse({cx, cy - r * 0.05f}, rx * 0.62f, r * 0.62f),
           vgrad(cy - r, cy + r, rgb(0xffe680), rgb(0xffb400)));
    // The star narrows with the coin and is dropped once the face is too thin, roughly for turn
    // between 0.35 and 0.65.
    if (sx > 0.45f) c.fill(star({cx, cy}, r * 0.42f * sx, r * 0.2f * sx, 5), withAlpha(rgb(0xfff6c0), 0.9f));
}

void diamondIcon(Canvas& c, float cx, float cy, float r) {
    Shape s = polygon({pt(cx - r, cy - r * 0.3f), pt(cx - r * 0.55f, cy - r * 0.8f),
                       pt(cx + r * 0.55f, cy - r * 0.8f), pt(cx + r, cy - r * 0.3f), pt(cx, cy + r * 0.95f)});
    blob(c, s, rgb(0x3fd0ff), std::max(2.0f, r * 0.1f), true, false);
    // The facet reuses four corners of the silhouette, so its edges meet the outline exactly.
    // These facets take the place of the gloss that is switched off in the blob call.
    c.fill(polygon({pt(cx - r * 0.55f, cy - r * 0.8f), pt(cx + r * 0.55f, cy - r * 0.8f),
                    pt(cx + r, cy - r * 0.3f), pt(cx - r, cy - r * 0.3f)}),
           withAlpha(rgb(0xc8f4ff), 0.85f));
    c.fill(
        polygon({pt(cx - r * 0.3f, cy - r * 0.3f), pt(cx + r * 0.3f, cy - r * 0.3f), pt(cx, cy + r * 0.85f)}),
        withAlpha(rgb(0x88e6ff), 0.8f));
    c.fill(star({cx - r * 0.45f, cy - r * 0.5f}, r * 0.22f, r * 0.06f, 4), withAlpha(pal::white, 0.95f));
}

// Two circles make the lobes and a triangle the point. The circles reach 0.45 + 0.52 = 0.97 r
// sideways, and the final growth by 0.02 r smooths the joins and brings the width to about r.
static Shape heartShape(float cx, float cy, float r) {
    Shape a = circle({cx - r * 0.45f, cy - r * 0.25f}, r * 0.52f);
    Shape b = circle({cx + r * 0.45f, cy - r * 0.25f}, r * 0.52f);
    Shape t = polygon(
        {pt(cx - r * 0.93f, cy - r * 0.05f), pt(cx + r * 0.93f, cy - r * 0.05f), pt(cx, cy + r * 0.9f)});
    return grow(unite(unite(a, b), t), r * 0.02f);
}

void heartIcon(Canvas& c, float cx, float cy, float r, Color col) {
    blob(c, heartShape(cx, cy, r), col, std::max(2.0f, r * 0.1f));
}

// Returns only the silhouette, with all measures as fractions of the box size. Head marks overlap
// the body so the union is one piece and the outline runs round both. Number 6 is handled by the
// default branch, since the wrapped value cannot be anything else there.
Shape birdBody(int colour, float cx, float cy, float sz) {
    float s = sz;
    switch ((colour % 7 + 7) % 7) {
        case 0:  // round, with a sprout of leaves on top
            return unite(circle({cx, cy + s * 0.05f}, s * 0.39f),
                         unite(ellipse({cx - s * 0.09f, cy - s * 0.38f}, s * 0.1f, s * 0.06f),
                               ellipse({cx + s * 0.09f, cy - s * 0.4f}, s * 0.1f, s * 0.06f)));
        case 1:  // a chick: rounded triangle pointing up
            return grow(polygon({pt(cx, cy - s * 0.34f), pt(cx - s * 0.34f, cy + s * 0.3f),
                                 pt(cx + s * 0.34f, cy + s * 0.3f)}),
                        s * 0.1f);
        case 2:  // an owl: rounded square with two ear tufts
            return unite(roundRect(cx - s * 0.36f, cy - s * 0.28f, s * 0.72f, s * 0.7f, s * 0.16f),
                         unite(polygon({pt(cx - s * 0.36f, cy - s * 0.1f), pt(cx - s * 0.36f, cy - s * 0.45f),
                                        pt(cx - s * 0.12f, cy - s * 0.26f)}),
                               polygon({pt(cx + s * 0.36f, cy - s * 0.1f), pt(cx + s * 0.36f, cy - s * 0.45f),
                                        pt(cx + s * 0.12f, cy - s * 0.26f)})));
        case 3:  // plump and wide, with a three-feather crest
            return unite(ellipse({cx, cy + s * 0.1f}, s * 0.47f, s * 0.29f),
                         unite(capsule({cx, cy - s * 0.2f}, {cx, cy - s * 0.42f}, s * 0.055f),
                               unite(capsule({cx - s * 0.04f, cy - s * 0.2f},
                                             {cx - s * 0.15f, cy - s * 0.38f}, s * 0.05f),
                                     capsule({cx + s * 0.04f, cy - s * 0.2f},
                                             {cx + s * 0.15f, cy - s * 0.38f}, s * 0.05f))));
        case 4:  // tall and slim, with a long tail to the side
            return unite(ellipse({cx - s * 0.04f, cy + s * 0.02f}, s * 0.28f, s * 0.42f),
                         grow(polygon({pt(cx + s * 0.15f, cy + s * 0.1f), pt(cx + s * 0.44f, cy + s * 0.3f),
                                       pt(cx + s * 0.18f, cy + s * 0.34f)}),
                              s * 0.03f));
        case 5:  // heart-shaped
            return heartShape(cx, cy + s * 0.04f, s * 0.46f);
        default:  // a diamond standing on its point, with a spiky mohawk
        {
            Shape h = grow(polygon({pt(cx, cy - s * 0.36f), pt(cx + s * 0.4f, cy + s * 0.06f),
                                    pt(cx, cy + s * 0.42f), pt(cx - s * 0.4f, cy + s * 0.06f)}),
                           s * 0.05f);
            // The base of the mohawk at 0.22 s above the centre lies inside the diamond, so the
            // union hides it and only the spikes stick out.
            Shape m = polygon({pt(cx - s * 0.12f, cy - s * 0.22f), pt(cx - s * 0.12f, cy - s * 0.44f),
                               pt(cx - s * 0.03f, cy - s * 0.34f), pt(cx + s * 0.04f, cy - s * 0.48f),
                               pt(cx + s * 0.09f, cy - s * 0.34f), pt(cx + s * 0.18f, cy - s * 0.44f),
                               pt(cx + s * 0.14f, cy - s * 0.22f)});
            return unite(h, m);
        }
    }
}

void birdIcon(Canvas& c, int colour, float cx, float cy, float s, int mood) {
    // Wrapped once here because the comparisons with 1, 2 and 3 further down need the plain index,
    // not just the palette lookup.
    colour = (colour % 7 + 7) % 7;
    Color base = pal::bird(colour);
    Shape body = birdBody(colour, cx, cy, s);
    float ow = std::max(2.5f, s * 0.045f);
    // Gloss is left out here and added after the belly patch, so that the shine lies over the
    // patch too. The patch is clipped to the body and cannot spill over the outline.
    blob(c, body, base, ow, true, false);
    // Belly: a lighter patch low on the body.
    c.fill(intersect(body, ellipse({cx, cy + s * 0.28f}, s * 0.26f, s * 0.2f)),
           withAlpha(lighter(base, 0.55f), 0.9f));
    c.gloss(body, 0.45f);
    // Eyes.
    float ey = cy - s * 0.04f, ex = s * 0.13f, er = s * 0.1f;
    // The comma joins both assignments under the one condition, so eye size and eye height change
    // together for this bird.
    if (colour == 2) er = s * 0.125f, ey = cy - s * 0.06f;  // the owl's big eyes
    if (colour == 1) ey = cy + s * 0.02f, ex = s * 0.11f;
    for (int side = -1; side <= 1; side += 2) {
        float x = cx + side * ex;
        // Mood 1 draws each eye as a flat line. Mood 2 uses two strokes meeting at a raised middle
        // point, and any other value gets open eyes.
        if (mood == 1) {
            c.fill(capsule({x - er * 0.8f, ey + er * 0.1f}, {x + er * 0.8f, ey + er * 0.1f}, ow * 0.55f),
                   pal::ink);
        } else if (mood == 2) {
            c.fill(capsule({x - er * 0.8f, ey + er * 0.3f}, {x, ey - er * 0.4f}, ow * 0.55f), pal::ink);
            c.fill(capsule({x, ey - er * 0.4f}, {x + er * 0.8f, ey + er * 0.3f}, ow * 0.55f), pal::ink);
        } else {
            c.fill(circle({x, ey}, er + ow * 0.6f), pal::ink);
            c.fill(circle({x, ey}, er), pal::white);
            c.fill(circle({x + side * er * 0.15f, ey + er * 0.15f}, er * 0.55f), pal::ink);
            // The white glint is shifted to the left in both eyes, unlike the pupil offset, which
            // is mirrored. That keeps the light coming from one side.
            c.fill(circle({x + side * er * 0.05f - er * 0.2f, ey - er * 0.15f}, er * 0.2f), pal::white);
        }
        if (colour == 3)  // the red bird frowns
            c.fill(capsule({x - side * er * 1.0f, ey - er * 1.5f}, {x + side * er * 0.6f, ey - er * 1.05f},
                           ow * 0.6f),
                   pal::ink);
    }
    // Beak.
    float by = ey + er * 1.3f;
    // The beak hangs from the eye line, so birds with lower or larger eyes get a lower beak. With
    // size 80 and usual eyes, ey is 3.2 above the centre, er is 8, and the beak's base line is 7.2
    // below the centre.
    Shape beak = polygon(
        {pt(cx - s * 0.07f, by - s * 0.02f), pt(cx + s * 0.07f, by - s * 0.02f), pt(cx, by + s * 0.1f)});
    c.fill(grow(beak, ow * 0.6f), pal::ink);
    c.fill(beak, vgrad(by, by + s * 0.1f, rgb(0xffd56a), rgb(0xff9a1a)));
    if (mood == 2) c.fill(ellipse({cx, by + s * 0.06f}, s * 0.04f, s * 0.025f), rgb(0xc0392b));
    // Cheeks.
    c.fill(ellipse({cx - s * 0.22f, by}, s * 0.05f, s * 0.03f), withAlpha(rgb(0xff6f91), 0.55f));
    c.fill(ellipse({cx + s * 0.22f, by}, s * 0.05f, s * 0.03f), withAlpha(rgb(0xff6f91), 0.55f));
}

void caption(Canvas& c, const std::string& text, float size, Color top, Color bottom, Color outline) {
    captionAt(c, text, c.width() / 2.0f, c.height() / 2.0f, size, top, bottom, outline);
}
// The size passed in is an upper limit: text is measured and reduced before drawing, never
// enlarged.
void captionAt(Canvas& c, const std::string& text, float cx, float cy, float size, Color top, Color bottom,
               Color outline) {
    // Shrink the text until it fits inside the picture around its centre, outline included.
    TextStyle st;
    st.size = size;
    // Text is centred on cx, so the nearer side sets the limit. On a 280 wide canvas with cx 136
    // the room is 2 * 136 - 10 = 262.
    float room = 2 * std::min(cx, c.width() - cx) - 10;
    for (int i = 0; i < 12; ++i) {
        float w = textWidth(text, st) + 2.5f * std::max(2.0f, st.size * 0.12f);
        // Size is given up on below 10 even if the text is still too wide, which together with the
        // 12 rounds guarantees that the loop ends.
        if (w <= room || st.size < 10) break;
        // One round shrinks by at most 30%, and the width is then measured again because the
        // outline has a fixed minimum and does not scale exactly. Text twice too wide goes from 34
        // to 23.8, not straight to 17.
        st.size *= std::max(0.7f, room / w);
    }
    size = st.size;
    label(c, text, cx, cy, size, top, bottom, outline, std::max(2.0f, size * 0.12f));
}

}  // namespace art
