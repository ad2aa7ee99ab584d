// Bitmap-font text from arbitrary bytes: the parser, then the layout of a
// fixed string and of the input itself as text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/log.h"
#include "engine/runtime/bmfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (vx::setLogQuiet(true), true);
    (void)quiet;
    vx::BMFontData font;
    if (!font.parse(reinterpret_cast<const char*>(data), size)) return 0;
    vx::layoutText(font, "12 AV\n\xe5\x88\x86 x", vx::BMFontAlign::Center, 40);
    std::string asText(reinterpret_cast<const char*>(data), size < 512 ? size : 512);
    vx::layoutText(font, asText, vx::BMFontAlign::Right, static_cast<float>(size % 97));
    return 0;
}
