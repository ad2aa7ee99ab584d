// Sprite-sheet lists from arbitrary bytes: parsing, frame checks against a
// texture and the cache's bookkeeping must never crash or leak.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/runtime/sprite_frame_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vx::RefPtr<vx::Texture> texture = [] {
        vx::setLogQuiet(true);
        return vx::RefPtr<vx::Texture>(vx::Texture::create(256, 128, std::vector<uint32_t>(256 * 128, 0)));
    }();
    auto& cache = vx::SpriteFrameCache::instance();
    if (cache.addSheetData("fuzz", reinterpret_cast<const char*>(data), size, texture.get())) {
        cache.removeUnused();
        cache.removeSheet("fuzz");
    }
    cache.removeAll();
    vx::AutoreleasePool::current().drain();
    return 0;
}
