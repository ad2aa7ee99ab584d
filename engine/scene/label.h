// Text on screen: bitmap-font labels (the game's styled numbers and titles)
// and system-font labels (TrueType, for any language).
#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/sprite.h"

namespace vx {

enum class TextAlign { Left, Center, Right };

// Anything that shows a string (tests read it back).
class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

class BMFontData;

class LabelBMFont : public Node, public TextHolder {
public:
    // Null when the font file cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextAlign align = TextAlign::Left);
    bool initWithString(const std::string& text, const std::string& fntFile, float width, TextAlign align);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setAlignment(TextAlign a);
    const std::string& getFntFile() const { return fntFile_; }
    void draw(RenderContext& ctx, const Affine& world) override;

private:
    void relayout();
    struct Glyph {
        RefPtr<Texture> page;
        Rect src;   // texture pixels
        Rect dest;  // points, in the label's space
    };
    std::string text_, fntFile_;
    const BMFontData* font_ = nullptr;  // owned by the font cache
    float width_ = 0;
    TextAlign align_ = TextAlign::Left;
    std::vector<Glyph> glyphs_;
};

// A TrueType label rendered to a texture whenever its text changes.
class LabelTTF : public Sprite, public TextHolder {
public:
    // fontName: a font file found through the search paths or an absolute
    // path, or "" for the game's system font. dimensions width 0 = one line.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions = Size(), TextAlign align = TextAlign::Center);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                        TextAlign align);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

private:
    void rerender();
    std::string text_, fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlign align_ = TextAlign::Center;
};

}  // namespace vx
