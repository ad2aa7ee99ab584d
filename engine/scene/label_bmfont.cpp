/*
 * Turns a string into positioned glyph quads and draws them as textured rectangles. Text,
 * alignment and width feed relayout, which rebuilds the glyph list and the content size; draw
 * reuses that list without measuring again. Layout runs in font pixels, while the node works in
 * points.
 */
#include "engine/base/log.h"
#include "engine/runtime/bmfont.h"
#include "engine/runtime/director.h"
#include "engine/scene/label.h"

namespace vx {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width, TextAlign align) {
    return createWith<LabelBMFont>(&LabelBMFont::initWithString, text, fntFile, width, align);
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width, TextAlign align) {
    font_ = BMFontCache::instance().font(fntFile);
    if (!font_) return false;
    fntFile_ = fntFile;
    width_ = width;
    align_ = align;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Set directly, because setString would return early for an empty text and leave the layout
    // undone.
    text_ = text;
    relayout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelBMFont::setAlignment(TextAlign a) {
    align_ = a;
    relayout();
}

void LabelBMFont::relayout() {
    glyphs_.clear();
    if (!font_) return;
    float csf = Director::instance().getContentScaleFactor();
    BMFontAlign a = align_ == TextAlign::Left ? BMFontAlign::Left
                    : align_ == TextAlign::Right ? BMFontAlign::Right
                                                 : BMFontAlign::Center;
    // The width goes in as pixels too: 100 points at a scale factor of 2 become 200.
    TextLayout layout = layoutText(*font_, text_, a, width_ * csf);
    // Font pixels, y down from the top of the block → points, y up from the bottom.
    float h = layout.size.height;
    for (const GlyphQuad& q : layout.quads) {
        Glyph g;
        g.page = q.page;
        g.src = q.source;
        // In a block 40 pixels high at scale factor 2, a glyph whose lower edge is at 30 lands at
        // y = (40 - 30) / 2 = 5 points.
        g.dest = Rect(q.dest.minX() / csf, (h - q.dest.maxY()) / csf, q.dest.size.width / csf,
                      q.dest.size.height / csf);
        glyphs_.push_back(std::move(g));
    }
    setContentSize(layout.size * (1.0f / csf));
}

void LabelBMFont::draw(RenderContext& ctx, const Affine& world) {
    if (!ctx.list || displayedOpacity_ == 0) return;
    for (const Glyph& g : glyphs_) {
        if (!g.page) continue;
        QuadCommand q;
        q.texture = g.page;
        q.texRect = g.src;
        // The glyph's offset applies first, in label space, then the world transform. The source
        // rectangle stays in texture pixels while the size is in points.
        q.transform = world * Affine::translation(g.dest.minX(), g.dest.minY());
        q.size = g.dest.size;
        q.color = {displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_};
        ctx.list->addQuad(std::move(q));
    }
}

}  // namespace vx
