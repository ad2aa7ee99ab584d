// The bitmap fonts of the labels: one style per use, all from DejaVu Sans Bold
// with the game's dark outline and a top-lit gradient.
#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"

namespace art {
namespace {

// Digits and the signs the labels put between them, plus letters for labels
// that may show words (version text, "Tip" boxes drawn in a bitmap font).
const char* kDigits = "0123456789/:+-x×.,% ";
const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!?'()";

FontStyle style(const char* name, float size, uint32_t top, uint32_t bottom, uint32_t outline, float ow,
                bool letters) {
    FontStyle f;
    f.name = name;
    f.size = size;
    f.top = rgb(top), f.bottom = rgb(bottom), f.outline = rgb(outline);
    f.outlineWidth = ow;
    f.chars = std::string(kDigits) + (letters ? kLetters : "");
    return f;
}

void buildFonts(Build& b) {
    auto& f = b.fonts;
    f.push_back(style("xiantiao", 52, 0xffffff, 0xffe07a, 0x3a2144, 4, false));  // moves / seconds
    f.push_back(style("fenshu", 34, 0xffffff, 0xbfe8ff, 0x1a4f8a, 3, false));    // score, target counts
    f.push_back(style("mubiao", 32, 0xfff6c0, 0xffb52a, 0x5a2a0a, 3, false));    // prop counter
    f.push_back(style("xiaofen", 30, 0xffffff, 0xfff08a, 0x6a3a0a, 3, true));  // points over a cleared piece
    f.push_back(style("Customerservice", 28, 0x7a4a24, 0x5a3014, 0xfff3d6, 2, true));
    f.push_back(style("buyprices", 40, 0xfff6c0, 0xffa31a, 0x5a2a0a, 3, true));
    f.push_back(style("challengeAddCount", 44, 0xd0ffb0, 0x3fb52a, 0x1a4a0a, 3, false));
    f.push_back(style("daguanka1", 30, 0xffffff, 0xe0f0ff, 0x3a2144, 3, false));  // map top bar counters
    f.push_back(style("guankashu", 48, 0xffffff, 0xffe0a0, 0x8a3a0a, 4, true));   // pre-level level number
    f.push_back(style("jinbijiage", 28, 0xfff6c0, 0xffb52a, 0x5a2a0a, 2.5f, false));
    f.push_back(style("propnumber", 24, 0xffffff, 0xffffff, 0xa8262f, 2.5f, false));
    f.push_back(style("shengli_fenshu", 56, 0xfff6a0, 0xff9a1a, 0x6a2a0a, 4, false));
    f.push_back(style("shengli_guanka", 44, 0xffffff, 0xd0e8ff, 0x2a4a8a, 3.5f, true));
    f.push_back(style("shengli_zuijiachengji", 32, 0xffffff, 0xfff0c0, 0x6a3a0a, 3, false));
    f.push_back(style("xiaoguanka", 30, 0xffffff, 0xfff6c0, 0x6a3a0a, 3, false));  // unlocked level numbers
    f.push_back(style("xiaoguanka1", 26, 0xe0e0ea, 0xa0a0b4, 0x3a3a4a, 2.5f, false));  // locked level numbers
}

GroupRegistration reg("fonts", buildFonts);

}  // namespace
}  // namespace art
