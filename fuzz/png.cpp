// PNG decoding of untrusted bytes: any input gives a picture or false, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/log.h"
#include "engine/runtime/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (vx::setLogQuiet(true), true);
    (void)quiet;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    if (vx::decodePng(data, size, w, h, px) && px.size() != size_t(w) * size_t(h)) __builtin_trap();
    return 0;
}
