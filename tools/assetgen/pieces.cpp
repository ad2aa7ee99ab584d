// Icons for buttons and the board's obstacle and collectible pictures.
#include <cmath>

#include "tools/assetgen/kit.h"

namespace art {

namespace {
const float kPi = 3.14159265f;
P pt(float x, float y) {
    return {x, y};
}
}  // namespace

// Icons: white shapes with a thin dark edge so they read on any button.
static void ic(Canvas& c, const Shape& s) {
    // Callers unite their parts before passing them in, so the dark edge follows the whole icon
    // and does not cross the joins. The grown copy must be filled first, since the white body then
    // covers all but a 2 point rim.
    c.fill(grow(s, 2), withAlpha(pal::ink, 0.8f));
    c.fill(s, vgrad(s.y0, s.y1, pal::white, rgb(0xe6ecf5)));
}
void iconPause(Canvas& c, float cx, float cy, float r) {
    // The bars run from -0.6 r to -0.18 r and from 0.18 r to 0.6 r, so the gap of 0.36 r is
    // centred on cx.
    ic(c, unite(roundRect(cx - r * 0.6f, cy - r * 0.7f, r * 0.42f, r * 1.4f, r * 0.12f),
                roundRect(cx + r * 0.18f, cy - r * 0.7f, r * 0.42f, r * 1.4f, r * 0.12f)));
}
void iconPlay(Canvas& c, float cx, float cy, float r) {
    // The triangle reaches further right (0.7 r) than left (0.45 r), because a triangle's weight
    // lies near its flat side and equal distances would look shifted. Growing it rounds the
    // corners.
    ic(c, grow(polygon({pt(cx - r * 0.45f, cy - r * 0.65f), pt(cx + r * 0.7f, cy),
                        pt(cx - r * 0.45f, cy + r * 0.65f)}),
               r * 0.08f));
}
void iconMusic(Canvas& c, float cx, float cy, float r) {
    Shape n = unite(ellipse({cx - r * 0.45f, cy + r * 0.5f}, r * 0.3f, r * 0.22f),
                    ellipse({cx + r * 0.45f, cy + r * 0.35f}, r * 0.3f, r * 0.22f));
    n = unite(n, roundRect(cx - r * 0.25f, cy - r * 0.7f, r * 0.14f, r * 1.2f, 2));
    n = unite(n, roundRect(cx + r * 0.65f, cy - r * 0.85f, r * 0.14f, r * 1.2f, 2));
    // The beam's outer corners at -0.25 r and 0.79 r are the outer sides of the two stems, and its
    // slope joins their different heights. Moving a stem means moving these points as well.
    n = unite(n, polygon({pt(cx - r * 0.25f, cy - r * 0.7f), pt(cx + r * 0.79f, cy - r * 0.85f),
                          pt(cx + r * 0.79f, cy - r * 0.55f), pt(cx - r * 0.25f, cy - r * 0.4f)}));
    ic(c, n);
}
void iconSound(Canvas& c, float cx, float cy, float r) {
    Shape sp = polygon({pt(cx - r * 0.8f, cy - r * 0.3f), pt(cx - r * 0.4f, cy - r * 0.3f),
                        pt(cx + r * 0.1f, cy - r * 0.75f), pt(cx + r * 0.1f, cy + r * 0.75f),
                        pt(cx - r * 0.4f, cy + r * 0.3f), pt(cx - r * 0.8f, cy + r * 0.3f)});
    // A full ring cut by a rectangle that starts to the right of the speaker leaves just the
    // right-hand arc, which reads as a sound wave. The second wave uses the same centre with a
    // larger radius.
    Shape w1 = intersect(ring(circle({cx + r * 0.1f, cy}, r * 0.45f), r * 0.14f),
                         roundRect(cx + r * 0.25f, cy - r, r, 2 * r, 0));
    Shape w2 = intersect(ring(circle({cx + r * 0.1f, cy}, r * 0.78f), r * 0.14f),
                         roundRect(cx + r * 0.3f, cy - r, r, 2 * r, 0));
    ic(c, unite(sp, unite(w1, w2)));
}
void iconReplay(Canvas& c, float cx, float cy, float r) {
    // A wedge from the centre to the upper right is cut out of the ring. The arrowhead below sits
    // at the upper end of that gap, so the two have to be changed together.
    Shape arc = subtract(ring(circle({cx, cy}, r * 0.6f), r * 0.28f),
                         polygon({pt(cx, cy), pt(cx + r, cy - r), pt(cx + r, cy - r * 0.1f)}));
    Shape head = polygon({pt(cx + r * 0.3f, cy - r * 0.95f), pt(cx + r * 0.95f, cy - r * 0.55f),
                          pt(cx + r * 0.3f, cy - r * 0.25f)});
    ic(c, unite(arc, head));
}
void iconHome(Canvas& c, float cx, float cy, float r) {
    Shape roof = polygon(
        {pt(cx - r * 0.9f, cy - r * 0.05f), pt(cx, cy - r * 0.85f), pt(cx + r * 0.9f, cy - r * 0.05f)});
    // The door opening extends to 0.85 r below the centre while the wall ends at 0.75 r. The cut
    // therefore goes through the bottom edge and leaves no threshold line.
    Shape house = subtract(roundRect(cx - r * 0.6f, cy - r * 0.15f, r * 1.2f, r * 0.9f, r * 0.08f),
                           roundRect(cx - r * 0.17f, cy + r * 0.25f, r * 0.34f, r * 0.6f, r * 0.1f));
    ic(c, unite(roof, house));
}
void iconExit(Canvas& c, float cx, float cy, float r) {
    Shape door = subtract(roundRect(cx - r * 0.75f, cy - r * 0.8f, r * 0.9f, r * 1.6f, r * 0.1f),
                          roundRect(cx - r * 0.55f, cy - r * 0.6f, r * 0.5f, r * 1.2f, r * 0.05f));
    // The shaft starts inside the door opening at -0.2 r and crosses the right side of the frame,
    // so the union shows an arrow leaving through it.
    Shape arrow = unite(roundRect(cx - r * 0.2f, cy - r * 0.12f, r * 0.75f, r * 0.24f, r * 0.05f),
                        polygon({pt(cx + r * 0.45f, cy - r * 0.42f), pt(cx + r * 0.95f, cy),
                                 pt(cx + r * 0.45f, cy + r * 0.42f)}));
    ic(c, unite(door, arrow));
}
void iconGear(Canvas& c, float cx, float cy, float r) {
    Shape g = circle({cx, cy}, r * 0.62f);
    // One tooth is built at the top and turned in 45 degree steps about the centre. Teeth reach
    // inwards to 0.45 r, well within the 0.62 r disc, so they join it without gaps and stay clear
    // of the 0.26 r hole cut afterwards.
    for (int i = 0; i < 8; ++i)
        g = unite(g, rotate(roundRect(cx - r * 0.16f, cy - r * 0.95f, r * 0.32f, r * 0.5f, r * 0.06f),
                            {cx, cy}, i * 45.0f));
    ic(c, subtract(g, circle({cx, cy}, r * 0.26f)));
}
void iconClose(Canvas& c, float cx, float cy, float r) {
    ic(c, unite(capsule({cx - r * 0.6f, cy - r * 0.6f}, {cx + r * 0.6f, cy + r * 0.6f}, r * 0.2f),
                capsule({cx + r * 0.6f, cy - r * 0.6f}, {cx - r * 0.6f, cy + r * 0.6f}, r * 0.2f)));
}
void iconPlus(Canvas& c, float cx, float cy, float r) {
    ic(c, unite(roundRect(cx - r * 0.75f, cy - r * 0.2f, r * 1.5f, r * 0.4f, r * 0.12f),
                roundRect(cx - r * 0.2f, cy - r * 0.75f, r * 0.4f, r * 1.5f, r * 0.12f)));
}
void iconMinus(Canvas& c, float cx, float cy, float r) {
    // This is the same bar as the horizontal one in iconPlus, which keeps the two buttons matched
    // in weight and width.
    ic(c, roundRect(cx - r * 0.75f, cy - r * 0.2f, r * 1.5f, r * 0.4f, r * 0.12f));
}
void iconInfo(Canvas& c, float cx, float cy, float r) {
    ic(c, unite(circle({cx, cy - r * 0.6f}, r * 0.2f),
                roundRect(cx - r * 0.17f, cy - r * 0.25f, r * 0.34f, r * 1.05f, r * 0.12f)));
}
void iconBack(Canvas& c, float cx, float cy, float r) {
    ic(c, unite(polygon({pt(cx - r * 0.85f, cy), pt(cx - r * 0.1f, cy - r * 0.7f),
                         pt(cx - r * 0.1f, cy + r * 0.7f)}),
                roundRect(cx - r * 0.2f, cy - r * 0.25f, r * 0.95f, r * 0.5f, r * 0.12f)));
}
void iconNext(Canvas& c, float cx, float cy, float r) {
    // An exact mirror of iconBack about cx: the shaft there runs from -0.2 r to 0.75 r, here from
    // -0.75 r to 0.2 r. A change to one needs the same change in the other.
    ic(c, unite(polygon({pt(cx + r * 0.85f, cy), pt(cx + r * 0.1f, cy - r * 0.7f),
                         pt(cx + r * 0.1f, cy + r * 0.7f)}),
                roundRect(cx - r * 0.75f, cy - r * 0.25f, r * 0.95f, r * 0.5f, r * 0.12f)));
}
void iconPerson(Canvas& c, float cx, float cy, float r) {
    // The shoulders are a large ellipse cut off at 0.85 r below the centre, which gives a bust
    // with a flat lower edge. The ellipse alone would continue to 1.45 r.
    ic(c, unite(circle({cx, cy - r * 0.38f}, r * 0.36f),
                intersect(ellipse({cx, cy + r * 0.75f}, r * 0.75f, r * 0.7f),
                          roundRect(cx - r, cy, 2 * r, r * 0.85f, 0))));
}
void iconLock(Canvas& c, float cx, float cy, float r) {
    // The rectangle ends at the ring's centre line, 0.2 r above cy, so the upper half of the ring
    // remains as the shackle.
    Shape shackle = intersect(ring(circle({cx, cy - r * 0.2f}, r * 0.45f), r * 0.2f),
                              roundRect(cx - r, cy - r, 2 * r, r * 0.8f, 0));
    Shape bodyS = roundRect(cx - r * 0.7f, cy - r * 0.15f, r * 1.4f, r * 1.05f, r * 0.2f);
    // Shackle and body share one rim, filled before either of them. The lock does not go through
    // ic because its two parts need gradients of their own.
    c.fill(grow(unite(shackle, bodyS), 2.5f), pal::ink);
    c.fill(shackle, vgrad(cy - r, cy, rgb(0xe8e8f0), rgb(0x9a9aae)));
    c.fill(bodyS, vgrad(cy - r * 0.15f, cy + r * 0.9f, rgb(0xffd84a), rgb(0xe09a12)));
    c.fill(unite(circle({cx, cy + r * 0.25f}, r * 0.15f),
                 roundRect(cx - r * 0.06f, cy + r * 0.25f, r * 0.12f, r * 0.35f, 1)),
           pal::ink);
}
void iconCheck(Canvas& c, float cx, float cy, float r) {
    // Both strokes share the point (-0.2 r, 0.5 r), and their round ends overlap there to form a
    // smooth corner.
    Shape s = unite(capsule({cx - r * 0.7f, cy}, {cx - r * 0.2f, cy + r * 0.5f}, r * 0.2f),
                    capsule({cx - r * 0.2f, cy + r * 0.5f}, {cx + r * 0.75f, cy - r * 0.6f}, r * 0.2f));
    c.fill(grow(s, 3), pal::ink);
    c.fill(s, vgrad(cy - r, cy + r, rgb(0x9cff6a), rgb(0x2fb52a)));
}
void iconClock(Canvas& c, float cx, float cy, float r) {
    // The face is set 0.08 r below cy to leave space for the knob on top. The white dial and both
    // hands repeat that offset; a hand without it would not start at the dial's centre.
    Shape face = circle({cx, cy + r * 0.08f}, r * 0.82f);
    blob(c, face, rgb(0x4fc2ff), std::max(2.0f, r * 0.1f));
    c.fill(circle({cx, cy + r * 0.08f}, r * 0.62f), pal::white);
    c.fill(capsule({cx, cy + r * 0.08f}, {cx, cy - r * 0.4f}, r * 0.07f), pal::ink);
    c.fill(capsule({cx, cy + r * 0.08f}, {cx + r * 0.32f, cy + r * 0.2f}, r * 0.07f), pal::ink);
    c.fill(roundRect(cx - r * 0.15f, cy - r * 0.98f, r * 0.3f, r * 0.22f, 2), pal::ink);
}
void iconHammer(Canvas& c, float cx, float cy, float r) {
    // Handle and head are laid out upright and then turned about the same point by the same -35
    // degrees, which keeps them joined. Changing the angle in only one of them would pull the
    // hammer apart.
    Shape handle =
        rotate(roundRect(cx - r * 0.1f, cy - r * 0.2f, r * 0.2f, r * 1.15f, r * 0.08f), {cx, cy}, -35);
    Shape head =
        rotate(roundRect(cx - r * 0.6f, cy - r * 0.65f, r * 1.2f, r * 0.5f, r * 0.12f), {cx, cy}, -35);
    // The handle comes first so that the head covers its upper end, which overlaps by 0.05 r
    // before the rotation.
    blob(c, handle, rgb(0xb26a2d), 3, true, false);
    blob(c, head, rgb(0x9fa8c0), 3, true, true);
}
void iconBomb(Canvas& c, float cx, float cy, float r) {
    // The body is moved slightly down and to the left to balance the spark at the upper right.
    // That spark can reach 1.2 r above cy, so a caller must leave more than r free at the top.
    Shape b = circle({cx - r * 0.05f, cy + r * 0.15f}, r * 0.72f);
    blob(c, b, rgb(0x4a4a68), 3);
    c.fill(roundRect(cx + r * 0.15f, cy - r * 0.75f, r * 0.3f, r * 0.3f, 3), pal::ink);
    c.fill(star({cx + r * 0.5f, cy - r * 0.85f}, r * 0.35f, r * 0.14f, 6), rgb(0xffb020));
    c.fill(star({cx + r * 0.5f, cy - r * 0.85f}, r * 0.18f, r * 0.08f, 6), rgb(0xfff2a0));
}
void iconSwap(Canvas& c, float cx, float cy, float r) {
    // The second arrow is this one turned by 180 degrees about the centre: every offset appears
    // with its sign reversed. Keep the pairs in step when editing.
    Shape a1 = unite(roundRect(cx - r * 0.8f, cy - r * 0.5f, r * 1.1f, r * 0.3f, r * 0.1f),
                     polygon({pt(cx + r * 0.25f, cy - r * 0.8f), pt(cx + r * 0.85f, cy - r * 0.35f),
                              pt(cx + r * 0.25f, cy + r * 0.1f)}));
    Shape a2 = unite(roundRect(cx - r * 0.3f, cy + r * 0.2f, r * 1.1f, r * 0.3f, r * 0.1f),
                     polygon({pt(cx - r * 0.25f, cy - r * 0.1f), pt(cx - r * 0.85f, cy + r * 0.35f),
                              pt(cx - r * 0.25f, cy + r * 0.8f)}));
    // The rim is made from both arrows together and laid beneath them. Outlining each in turn
    // would let the second rim cut across the first arrow.
    c.fill(grow(unite(a1, a2), 3), pal::ink);
    c.fill(a1, vgrad(cy - r, cy, rgb(0xffe066), rgb(0xffa31a)));
    c.fill(a2, vgrad(cy, cy + r, rgb(0x8be0ff), rgb(0x2f8ff0)));
}
void iconRefresh(Canvas& c, float cx, float cy, float r) {
    // Two arcs are cut from the same ring, one ending 0.1 r above the centre and the other
    // starting 0.1 r below it. The head on the right points down and the one on the left points
    // up, so both arrows turn clockwise.
    Shape arc1 = intersect(ring(circle({cx, cy}, r * 0.62f), r * 0.26f),
                           roundRect(cx - r, cy - r, 2 * r, r * 0.9f, 0));
    Shape arc2 = intersect(ring(circle({cx, cy}, r * 0.62f), r * 0.26f),
                           roundRect(cx - r, cy + r * 0.1f, 2 * r, r, 0));
    Shape h1 = polygon({pt(cx + r * 0.3f, cy - r * 0.05f), pt(cx + r * 0.95f, cy - r * 0.05f),
                        pt(cx + r * 0.62f, cy + r * 0.4f)});
    Shape h2 = polygon({pt(cx - r * 0.3f, cy + r * 0.05f), pt(cx - r * 0.95f, cy + r * 0.05f),
                        pt(cx - r * 0.62f, cy - r * 0.4f)});
    c.fill(grow(unite(unite(arc1, h1), unite(arc2, h2)), 3), pal::ink);
    c.fill(unite(arc1, h1), rgb(0x6fe05a));
    c.fill(unite(arc2, h2), rgb(0x3ab0ff));
}
void iconFoot(Canvas& c, float cx, float cy, float r) {
    Shape f = ellipse({cx, cy + r * 0.25f}, r * 0.38f, r * 0.5f);
    // Toes stand at -0.35 r, 0 and 0.35 r, with the middle one 0.1 r higher. They are united with
    // the sole first so that blob shades the foot as one shape.
    for (int i = 0; i < 3; ++i)
        f = unite(f, circle({cx + (i - 1) * r * 0.35f, cy - r * 0.45f - (i == 1 ? r * 0.1f : 0)}, r * 0.16f));
    blob(c, f, rgb(0xff9d3a), 3);
}
void iconCross(Canvas& c, float cx, float cy, float r) {
    // One bar from lower left to upper right. Its rim is white instead of the usual ink, so it
    // stands apart from dark-edged art beneath it.
    Shape s = capsule({cx - r * 0.7f, cy + r * 0.7f}, {cx + r * 0.7f, cy - r * 0.7f}, r * 0.16f);
    c.fill(grow(s, 2.5f), pal::white);
    c.fill(s, rgb(0xe8262f));
}

void shellIcon(Canvas& c, float cx, float cy, float r) {
    // The circle's centre and the triangle's tip are the same point, the hinge 0.55 r below cy.
    // Their intersection is therefore a true sector with a curved upper edge, which peaks at 1.15
    // r - 0.55 r = 0.6 r above cy.
    Shape fan = intersect(circle({cx, cy + r * 0.55f}, r * 1.15f),
                          polygon({pt(cx, cy + r * 0.55f), pt(cx - r * 1.3f, cy - r * 0.6f),
                                   pt(cx + r * 1.3f, cy - r * 0.6f)}));
    fan =
        unite(grow(fan, r * 0.05f), roundRect(cx - r * 0.35f, cy + r * 0.4f, r * 0.7f, r * 0.35f, r * 0.1f));
    blob(c, fan, rgb(0xff9fb6), std::max(2.5f, r * 0.08f));
    // Five ribs start near the hinge. Their ends drop by 0.12 r for each step away from the
    // middle, at 0.45 r, 0.33 r and 0.21 r above cy, and so follow the curve of the fan.
    for (int i = -2; i <= 2; ++i)
        c.fill(capsule({cx, cy + r * 0.5f}, {cx + i * r * 0.32f, cy - r * 0.45f + std::abs(i) * r * 0.12f},
                       r * 0.04f),
               withAlpha(rgb(0xc2456a), 0.7f));
}
void bullionIcon(Canvas& c, float cx, float cy, float r) {
    // The bar is a trapezoid, 0.6 r to each side at the top and 0.95 r at the bottom. Growing it
    // by 0.06 r softens the corners but also brings it slightly outside r horizontally.
    Shape bar = polygon({pt(cx - r * 0.95f, cy + r * 0.5f), pt(cx - r * 0.6f, cy - r * 0.35f),
                         pt(cx + r * 0.6f, cy - r * 0.35f), pt(cx + r * 0.95f, cy + r * 0.5f)});
    blob(c, grow(bar, r * 0.06f), rgb(0xffc21a), std::max(2.5f, r * 0.08f));
    c.fill(polygon({pt(cx - r * 0.55f, cy - r * 0.25f), pt(cx + r * 0.55f, cy - r * 0.25f),
                    pt(cx + r * 0.45f, cy), pt(cx - r * 0.45f, cy)}),
           withAlpha(rgb(0xfff3a0), 0.9f));
    c.fill(star({cx + r * 0.55f, cy - r * 0.5f}, r * 0.25f, r * 0.06f, 4), pal::white);
}
void statueIcon(Canvas& c, float cx, float cy, float r) {
    Shape head = unite(
        polygon({pt(cx - r * 0.8f, cy + r * 0.9f), pt(cx - r * 0.55f, cy - r * 0.5f), pt(cx, cy - r * 0.95f),
                 pt(cx + r * 0.55f, cy - r * 0.5f), pt(cx + r * 0.8f, cy + r * 0.9f)}),
        roundRect(cx - r * 0.12f, cy + r * 0.35f, r * 0.24f, r * 0.6f, r * 0.1f));
    blob(c, head, rgb(0x3f6fe0), std::max(2.5f, r * 0.08f));
    // Four gold stripes per side, 0.26 r apart and each moved 0.03 r further inwards. The second
    // loop mirrors the first: 0.45 r is the left offset of 0.7 r less the stripe width of 0.25 r.
    for (int i = 0; i < 4; ++i)
        c.fill(
            roundRect(cx - r * 0.7f + i * 0.03f * r, cy - r * 0.2f + i * r * 0.26f, r * 0.25f, r * 0.1f, 2),
            rgb(0xffc21a));
    for (int i = 0; i < 4; ++i)
        c.fill(
            roundRect(cx + r * 0.45f - i * 0.03f * r, cy - r * 0.2f + i * r * 0.26f, r * 0.25f, r * 0.1f, 2),
            rgb(0xffc21a));
    Shape face = roundRect(cx - r * 0.32f, cy - r * 0.45f, r * 0.64f, r * 0.85f, r * 0.25f);
    // The face gets its own thin ink rim and is painted after the stripes, so it covers whatever
    // reaches under it. The eyes and mouth must follow it.
    c.fill(grow(face, 2), pal::ink);
    c.fill(face, vgrad(cy - r * 0.45f, cy + r * 0.4f, rgb(0xffd98a), rgb(0xe0a040)));
    c.fill(ellipse({cx - r * 0.14f, cy - r * 0.12f}, r * 0.08f, r * 0.05f), pal::ink);
    c.fill(ellipse({cx + r * 0.14f, cy - r * 0.12f}, r * 0.08f, r * 0.05f), pal::ink);
    c.fill(roundRect(cx - r * 0.14f, cy + r * 0.15f, r * 0.28f, r * 0.06f, 2), darker(rgb(0xe0a040), 0.4f));
    c.fill(polygon(
               {pt(cx - r * 0.2f, cy - r * 0.55f), pt(cx, cy - r * 0.8f), pt(cx + r * 0.2f, cy - r * 0.55f)}),
           rgb(0xffc21a));
}
void iceBlock(Canvas& c, float cx, float cy, float r, int layers) {
    Shape s = roundRect(cx - r, cy - r, 2 * r, 2 * r, r * 0.22f);
    // Clear in the middle so the bird under it stays readable; frost gathers at the rim.
    float a = 0.12f + 0.08f * layers;
    // The block fills a square of side 2 r. The strong rim colour goes down first, then the body
    // is laid over it with low alpha so that whatever lies beneath remains visible.
    c.fill(ring(s, 5), withAlpha(rgb(0x2e7fc4), 0.9f));
    // The body's alpha falls from a + 0.2 at the upper left to a at the lower right. For 1, 2 and
    // 3 layers a is 0.20, 0.28 and 0.36, so thicker ice hides more.
    c.fill(s, linear({cx - r, cy - r}, {cx + r, cy + r}, withAlpha(rgb(0xe8fbff), a + 0.2f),
                     withAlpha(rgb(0x7cc8f0), a)));
    c.fill(ring(roundRect(cx - r + 5, cy - r + 5, 2 * r - 10, 2 * r - 10, r * 0.18f), 6),
           withAlpha(rgb(0xe8fbff), 0.35f + 0.1f * layers));
    // Thicker ice shows more frosted bands and cracks.
    for (int i = 0; i < layers; ++i) {
        // Band i is inset by 0.16 r, 0.36 r, 0.56 r and so on. The inset stays below r for up to
        // five layers; a sixth would give 1.16 r and a negative width.
        float in = r * (0.16f + 0.2f * i);
        c.stroke(roundRect(cx - r + in, cy - r + in, 2 * (r - in), 2 * (r - in), r * 0.15f),
                 withAlpha(pal::white, 0.55f), 2.5f);
    }
    c.fill(capsule({cx - r * 0.7f, cy - r * 0.55f}, {cx - r * 0.25f, cy - r * 0.75f}, r * 0.06f),
           withAlpha(pal::white, 0.9f));
    c.fill(capsule({cx - r * 0.75f, cy - r * 0.3f}, {cx - r * 0.65f, cy - r * 0.45f}, r * 0.05f),
           withAlpha(pal::white, 0.9f));
    // Marks add up instead of replacing each other: three layers show these two cracks as well as
    // the sparkle below. Both cracks start at one point so they read as a fork.
    if (layers >= 2) {
        c.fill(capsule({cx + r * 0.2f, cy + r * 0.1f}, {cx + r * 0.55f, cy + r * 0.5f}, 1.5f),
               withAlpha(pal::white, 0.8f));
        c.fill(capsule({cx + r * 0.2f, cy + r * 0.1f}, {cx + r * 0.6f, cy - r * 0.05f}, 1.5f),
               withAlpha(pal::white, 0.8f));
    }
    if (layers >= 3)
        c.fill(star({cx + r * 0.55f, cy - r * 0.55f}, r * 0.22f, r * 0.05f, 4), withAlpha(pal::white, 0.95f));
}
void musBlock(Canvas& c, float cx, float cy, float r, int layers) {
    // A mushroom cap; more layers make it bigger and add bands of spots.
    Color cap = layers >= 3 ? rgb(0x8e44c9) : layers == 2 ? rgb(0xd9485b) : rgb(0xe8833a);
    Shape stem = roundRect(cx - r * 0.38f, cy + r * 0.05f, r * 0.76f, r * 0.85f, r * 0.28f);
    blob(c, stem, rgb(0xfff0d0), std::max(2.5f, r * 0.07f));
    // The cap's height above cy is 0.63 r, 0.71 r and 0.79 r for 1, 2 and 3 layers.
    float ch = r * (0.55f + 0.08f * layers);
    // The ellipse is centred 0.15 r below cy and its vertical radius is enlarged by the same
    // amount, so the top lands at exactly ch above cy. The rectangle cuts it at 0.1 r below cy,
    // which makes the flat underside.
    Shape capS = intersect(ellipse({cx, cy + r * 0.15f}, r * 0.98f, ch + r * 0.15f),
                           roundRect(cx - r, cy - r, 2 * r, r * 1.1f, 0));
    blob(c, grow(capS, r * 0.03f), cap, std::max(2.5f, r * 0.07f));
    for (int i = 0; i < 2 + layers; ++i) {
        // Spreads 2 + layers spots evenly over an arc from 0.15 to 0.85 of a half turn. With one
        // layer the three angles are about 48, 90 and 132 degrees. The minus sign before the
        // cosine makes them run from left to right.
        float a = kPi * (0.15f + 0.7f * (i + 0.5f) / (2 + layers));
        c.fill(circle({cx - std::cos(a) * r * 0.6f, cy + r * 0.1f - std::sin(a) * ch * 0.6f},
                      r * (0.1f + 0.02f * (i % 2))),
               withAlpha(pal::white, 0.92f));
    }
    c.fill(circle({cx - r * 0.13f, cy + r * 0.45f}, r * 0.06f), pal::ink);
    c.fill(circle({cx + r * 0.13f, cy + r * 0.45f}, r * 0.06f), pal::ink);
    // Starting at 1 gives layers - 1 bands, so the thinnest mushroom has none.
    for (int i = 1; i < layers; ++i)
        c.fill(ring(ellipse({cx, cy + r * 0.15f}, r * (0.98f - 0.16f * i), ch * (1 - 0.2f * i)), 2.0f),
               withAlpha(darker(cap, 0.4f), 0.5f));
}
void guardIcon(Canvas& c, float cx, float cy, float r) {
    // A stone turtle guardian with a helmet.
    Shape shell = intersect(ellipse({cx, cy + r * 0.25f}, r * 0.95f, r * 0.8f),
                            roundRect(cx - r, cy - r, 2 * r, r * 1.55f, 0));
    // Feet are painted before the shell so that it hides their inner ends. The order continues
    // outwards from there: shell, plates, head, helmet, eyes.
    for (int side = -1; side <= 1; side += 2)
        blob(c, ellipse({cx + side * r * 0.75f, cy + r * 0.7f}, r * 0.25f, r * 0.18f), rgb(0x7ed27a), 2.5f,
             false, false);
    blob(c, shell, rgb(0x7a8aa8), 3);
    for (int i = -1; i <= 1; ++i)
        c.stroke(
            polygon({pt(cx + i * r * 0.5f - r * 0.2f, cy + r * 0.1f), pt(cx + i * r * 0.5f, cy - r * 0.15f),
                     pt(cx + i * r * 0.5f + r * 0.2f, cy + r * 0.1f), pt(cx + i * r * 0.5f, cy + r * 0.4f)}),
            withAlpha(pal::ink, 0.5f), 2.5f);
    Shape head = circle({cx, cy - r * 0.35f}, r * 0.42f);
    blob(c, head, rgb(0x7ed27a), 3, false, true);
    // The helmet's circle is slightly larger than the head's, 0.47 r against 0.42 r, so it fits
    // over it. It is cut off 0.45 r above cy, which leaves the eyes at 0.28 r uncovered.
    Shape helm =
        intersect(circle({cx, cy - r * 0.4f}, r * 0.47f), roundRect(cx - r, cy - r, 2 * r, r * 0.55f, 0));
    blob(c, grow(helm, 1), rgb(0xc0c8d8), 3, false, true);
    // The plume ends at 1.0 r plus its own radius of 0.09 r, so the figure stands a little taller
    // than r above cy.
    c.fill(capsule({cx, cy - r * 0.88f}, {cx, cy - r * 1.0f}, r * 0.09f), rgb(0xf04438));
    c.fill(circle({cx - r * 0.15f, cy - r * 0.28f}, r * 0.07f), pal::ink);
    c.fill(circle({cx + r * 0.15f, cy - r * 0.28f}, r * 0.07f), pal::ink);
}
void fishGuard(Canvas& c, float cx, float cy, float r) {
    // The fish faces left: the tail's tip lies inside the body ellipse at the right, so their
    // union is one silhouette with a single outline.
    Shape bodyS = unite(ellipse({cx - r * 0.1f, cy}, r * 0.7f, r * 0.5f),
                        polygon({pt(cx + r * 0.45f, cy), pt(cx + r * 0.95f, cy - r * 0.5f),
                                 pt(cx + r * 0.95f, cy + r * 0.5f)}));
    blob(c, bodyS, rgb(0x29c7c0), 3);
    // Three circles at steps of 0.22 r overlap to suggest scales. The eye, mouth and fin are
    // painted afterwards so that no scale line crosses them.
    for (int i = 0; i < 3; ++i)
        c.stroke(circle({cx - r * 0.05f + i * r * 0.22f, cy + r * 0.05f}, r * 0.14f),
                 withAlpha(rgb(0x0e7f7a), 0.6f), 2);
    c.fill(circle({cx - r * 0.45f, cy - r * 0.12f}, r * 0.16f), pal::white);
    c.fill(circle({cx - r * 0.48f, cy - r * 0.1f}, r * 0.08f), pal::ink);
    c.fill(capsule({cx - r * 0.65f, cy + r * 0.2f}, {cx - r * 0.45f, cy + r * 0.25f}, 2), pal::ink);
    c.fill(polygon({pt(cx - r * 0.3f, cy - r * 0.45f), pt(cx, cy - r * 0.8f),
                    pt(cx + r * 0.15f, cy - r * 0.45f)}),
           rgb(0xf04438));
}
void hatGuard(Canvas& c, float cx, float cy, float r) {
    // The crown's lower edge at 0.5 r lies within the brim, which spans 0.23 r to 0.67 r below cy.
    // The two are united so no outline is drawn where they meet.
    Shape brim = ellipse({cx, cy + r * 0.45f}, r * 0.95f, r * 0.22f);
    Shape crown = roundRect(cx - r * 0.55f, cy - r * 0.7f, r * 1.1f, r * 1.2f, r * 0.2f);
    blob(c, unite(brim, crown), rgb(0x5b3fa8), 3);
    // The band is 0.01 r wider than the crown on either side, so it covers the purple right up to
    // the edge.
    c.fill(roundRect(cx - r * 0.56f, cy + r * 0.08f, r * 1.12f, r * 0.22f, 2), rgb(0xffc21a));
    c.fill(circle({cx - r * 0.2f, cy - r * 0.25f}, r * 0.14f), pal::white);
    c.fill(circle({cx + r * 0.2f, cy - r * 0.25f}, r * 0.14f), pal::white);
    // Both pupils are moved to the right and down by the same amounts, not mirrored, so the eyes
    // look in one direction.
    c.fill(circle({cx - r * 0.18f, cy - r * 0.22f}, r * 0.07f), pal::ink);
    c.fill(circle({cx + r * 0.22f, cy - r * 0.22f}, r * 0.07f), pal::ink);
}
void sludgeIcon(Canvas& c, float cx, float cy, float r, int layers) {
    Color col = layers >= 3 ? rgb(0x5a3a1a) : layers == 2 ? rgb(0x7a5428) : rgb(0x9a7038);
    Shape s = roundRect(cx - r, cy - r, 2 * r, 2 * r, r * 0.25f);
    c.fill(s, vgrad(cy - r, cy + r, withAlpha(lighter(col, 0.15f), 0.92f), withAlpha(col, 0.95f)));
    c.stroke(s, withAlpha(darker(col, 0.4f), 0.8f), 3);
    // Draws 5, 7 or 9 bubbles for 1, 2 or 3 layers.
    for (int i = 0; i < 3 + 2 * layers; ++i) {
        // Scatters the bubbles without random numbers, so every run gives the same picture. A step
        // of 2.4 radians, about 137.5 degrees, keeps neighbours apart, and the remainder varies
        // the distance between 0.25 r and 0.75 r: i = 3 gives 1.11, remainder 0.11, distance 0.305
        // r. With the largest bubble, 0.14 r, they stay inside the tile.
        float a = i * 2.4f, rr = r * (0.25f + 0.5f * std::fmod(i * 0.37f, 1.0f));
        c.fill(circle({cx + std::cos(a) * rr, cy + std::sin(a) * rr}, r * (0.08f + 0.03f * (i % 3))),
               withAlpha(lighter(col, 0.3f), 0.7f));
    }
    // Grass tufts on the thinnest layer, dark puddles on the thick ones.
    if (layers == 1)
        for (int i = -1; i <= 1; ++i)
            c.fill(polygon({pt(cx + i * r * 0.5f - 5, cy + r * 0.6f), pt(cx + i * r * 0.5f, cy + r * 0.2f),
                            pt(cx + i * r * 0.5f + 5, cy + r * 0.6f)}),
                   rgb(0x7ed23a));
    // The puddles add up with thickness: this one appears from two layers on, and the one at the
    // upper right joins it from three.
    if (layers >= 2)
        c.fill(ellipse({cx - r * 0.3f, cy + r * 0.35f}, r * 0.3f, r * 0.14f),
               withAlpha(darker(col, 0.45f), 0.8f));
    if (layers >= 3)
        c.fill(ellipse({cx + r * 0.35f, cy - r * 0.35f}, r * 0.25f, r * 0.12f),
               withAlpha(darker(col, 0.45f), 0.8f));
}
void superEgg(Canvas& c, float cx, float cy, float r) {
    Shape egg = ellipse({cx, cy + r * 0.08f}, r * 0.72f, r * 0.9f);
    // The halo has to be painted before the ink rim and the egg, otherwise it would wash over
    // them.
    c.soft(egg, withAlpha(rgb(0xffffff), 0.8f), r * 0.3f);
    c.fill(grow(egg, 3), pal::ink);
    c.fill(egg, linear({cx - r, cy - r}, {cx + r, cy + r}, rgb(0xff6b6b), rgb(0x6b8bff)));
    // The six bands are each 0.3 r high and stacked from 0.85 r above cy to 0.95 r below it. Each
    // is intersected with the egg, so they follow its curve, and their alpha of 0.85 lets the
    // diagonal gradient beneath tint them.
    static const uint32_t bands[6] = {0xff5252, 0xffa726, 0xffee58, 0x66bb6a, 0x42a5f5, 0xab47bc};
    for (int i = 0; i < 6; ++i)
        c.fill(intersect(egg, roundRect(cx - r, cy - r * 0.85f + i * r * 0.3f, 2 * r, r * 0.3f, 0)),
               withAlpha(rgb(bands[i]), 0.85f));
    c.fill(intersect(egg, capsule({cx - r, cy - r * 0.1f}, {cx + r, cy + r * 0.2f}, r * 0.08f)),
           withAlpha(pal::white, 0.5f));
    // Gloss goes over the bands and the white streak to bind them into one surface. The star
    // follows it and therefore stays pure white.
    c.gloss(egg, 0.6f);
    c.fill(star({cx, cy + r * 0.1f}, r * 0.32f, r * 0.14f, 5), pal::white);
}
void bossIcon(Canvas& c, float cx, float cy, float r) {
    // A grumpy crab king.
    for (int side = -1; side <= 1; side += 2) {
        // Claws are painted before the body, which covers their inner parts. They reach 0.8 r +
        // 0.3 r = 1.1 r sideways plus the outline, so a frame needs more than 2.2 r of width: the
        // 240 point frame takes r = 96 with about 11 points to spare on each side.
        blob(c, circle({cx + side * r * 0.8f, cy - r * 0.3f}, r * 0.3f), rgb(0xe8462f), 3, false, false);
        c.fill(polygon({pt(cx + side * r * 0.8f, cy - r * 0.3f), pt(cx + side * r * 1.1f, cy - r * 0.55f),
                        pt(cx + side * r * 0.95f, cy - r * 0.1f)}),
               rgb(0xfff3d6));
    }
    Shape bodyS = ellipse({cx, cy + r * 0.2f}, r * 0.75f, r * 0.58f);
    blob(c, bodyS, rgb(0xe8462f), 3);
    // The crown's base at 0.3 r above cy lies below the top of the body at 0.38 r, so it sits on
    // the head without a gap.
    Shape crown =
        polygon({pt(cx - r * 0.4f, cy - r * 0.3f), pt(cx - r * 0.45f, cy - r * 0.75f),
                 pt(cx - r * 0.2f, cy - r * 0.5f), pt(cx, cy - r * 0.85f), pt(cx + r * 0.2f, cy - r * 0.5f),
                 pt(cx + r * 0.45f, cy - r * 0.75f), pt(cx + r * 0.4f, cy - r * 0.3f)});
    blob(c, crown, rgb(0xffc21a), 3, false, true);
    // The brow's inner end is lower than its outer end, which gives the scowl. Pupils are set at
    // 0.22 r against 0.25 r for the whites, so they turn slightly towards the middle.
    for (int side = -1; side <= 1; side += 2) {
        c.fill(circle({cx + side * r * 0.25f, cy + r * 0.05f}, r * 0.15f), pal::white);
        c.fill(circle({cx + side * r * 0.22f, cy + r * 0.08f}, r * 0.07f), pal::ink);
        c.fill(capsule({cx + side * r * 0.42f, cy - r * 0.14f}, {cx + side * r * 0.1f, cy - r * 0.04f}, 2.5f),
               pal::ink);
    }
    // The clip starts above the ring and stops just short of its centre at 0.55 r below cy, so the
    // upper arc remains and the mouth curves downwards.
    c.fill(intersect(ring(circle({cx, cy + r * 0.55f}, r * 0.22f), 4),
                     roundRect(cx - r, cy + r * 0.3f, 2 * r, r * 0.22f, 0)),
           pal::ink);
}

const char* targetText(int kind) {
    static const char* texts[6] = {"Reach the target score!",   "Clear all the targets!",
                                   "Bring the treasures down!", "Defeat the boss!",
                                   "Clean up all the mud!",     "Knock out the guards!"};
    // Kinds count from 1 while the table counts from 0, so kind 4 reads entry 3, "Defeat the
    // boss!". Any value outside 1 to 6 falls back to "Clear all the targets!". The returned text
    // is static and must not be freed.
    return texts[(kind >= 1 && kind <= 6) ? kind - 1 : 1];
}

// The coin boosters: 1 line birds, 2 score, 3 moves, 4 time.
void boosterIcon(Canvas& c, int type, float cx, float cy, float r) {
    // Only 1, 2 and 3 have their own cases; the clock serves 4 and any other value.
    switch (type) {
        case 1:
            // birdIcon expects the size of a box, not a radius, hence 1.8 r. The arrowheads then
            // point outwards with their tips at r on either side and are painted over the bird.
            birdIcon(c, 4, cx, cy, r * 1.8f, 2);
            for (int side = -1; side <= 1; side += 2)
                c.fill(polygon({{cx + side * r * 1.0f, cy},
                                {cx + side * r * 0.7f, cy - r * 0.25f},
                                {cx + side * r * 0.7f, cy + r * 0.25f}}),
                       pal::white);
            break;
        case 2:
            blob(c, circle({cx, cy}, r * 0.85f), rgb(0xffc21a), 3);
            // The plus sign is real text, so captionAt may reduce it when the canvas leaves too
            // little room around cx.
            captionAt(c, "+", cx, cy, r, pal::white, rgb(0xfff0b0));
            break;
        case 3:
            iconFoot(c, cx, cy, r * 0.9f);
            break;
        default:
            iconClock(c, cx, cy, r * 0.95f);
            break;
    }
}

}  // namespace art
