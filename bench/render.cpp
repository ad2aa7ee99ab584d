// One frame of a game-like scene at 640×960 (full background, 81 birds of
// which some turn and scale, 20 panels, 100 additive particles, 120 glyphs),
// drawn by our rasterizer (widest loops, SSE2, plain loops; and each kind of
// quad alone) and, in the same run, by
// SDL2's software renderer as the baseline. Reported: time per frame, and
// SDL's time over ours as `sdl_over_vexa`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/rasterizer.h"
#include "engine/render/span_ops.h"
#include "engine/render/ttf_text.h"
#include "vexa_config.h"

#if VEXA_HAVE_SDL && __has_include(<SDL.h>)
#include <SDL.h>
#define BENCH_SDL 1
#else
#define BENCH_SDL 0
#endif

namespace {

constexpr int kW = 640, kH = 960;
constexpr float kScale = 2;  // texture pixels per design point

// The callback gives straight-alpha colours and each one is premultiplied here, so callers must
// not premultiply them themselves.
template <class F>
vx::Texture* texture(int w, int h, F straight) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = vx::premultiply(straight(x, y));
    return vx::Texture::create(w, h, std::move(px));
}

// Coverage of a pixel by a disc with an edge one pixel wide. With r = 40, a distance of 39 or less
// gives 255, 39.5 gives 128, and 40 or more gives 0.
uint8_t disc(float x, float y, float cx, float cy, float r) {
    float d = std::hypot(x - cx, y - cy);
    return uint8_t(std::lround(std::clamp(r - d, 0.0f, 1.0f) * 255));
}

// The scene as quads in design points, kept alongside the textures it uses.
struct Scene {
    // These references keep the textures alive for the raw pointers in `placed`.
    vx::RefPtr<vx::Texture> background, birds, panel, glow, glyphs;
    vx::DrawList list;
    // The same quads split by kind, to see where a frame's time goes.
    static constexpr const char* kLayerNames[5] = {"background", "birds", "panels", "particles", "glyphs"};
    vx::DrawList layers[5];
    // Index into `layers` that add() files the next quad under. The builder sets it before each
    // group, and it must stay below 5.
    int layer = 0;
    // For the SDL baseline: pixel-space placement of each quad.
    struct Placed {
        vx::Texture* tex;
        vx::Rect src;  // upright source in texture pixels (rotated frames: see `rotated`)
        bool rotated;
        float x, y, w, h, angle;  // pixel centre, size, degrees clockwise on screen
        vx::Color4B color;
        vx::BlendMode blend;
    };
    std::vector<Placed> placed;

    // Records one quad three times, in its layer, in the full list and in `placed`, so that both
    // renderers draw the same scene in the same order. Pixel y runs downwards, so y is flipped and
    // the angle changes sign: the centre (160, 240) becomes pixel (320, 480).
    void add(vx::Texture* tex, vx::Rect src, bool rotated, float cx, float cy, float w, float h,
             float degrees, vx::Color4B color, vx::BlendMode blend) {
        // Centre (cx, cy) and size in points, turned counter-clockwise by `degrees`.
        float r = vx::degToRad(degrees), c = std::cos(r), s = std::sin(r);
        vx::QuadCommand q;
        q.texture = tex;
        q.texRect = src;
        q.rotated = rotated;
        q.size = {w, h};
        // The right-hand factor applies first: it moves the quad's centre to the origin, so the
        // turn is about the centre, and the left one then turns it and places it at (cx, cy).
        q.transform = vx::Affine{c, s, -s, c, cx, cy} * vx::Affine::translation(-w / 2, -h / 2);
        q.color = color;
        q.blend = blend;
        layers[layer].addQuad(q);
        list.addQuad(q);
        placed.push_back({tex, src, rotated, cx * kScale, kH - cy * kScale, w * kScale, h * kScale, -degrees,
                          color, blend});
    }
};

Scene& scene() {
    // Built on the first call and never freed, so the benchmarks share one scene and its setup
    // stays outside their timed loops.
    static Scene* s = [] {
        auto* sc = new Scene();
        sc->background = texture(kW, kH, [](int x, int y) {
            return vx::Color4B{uint8_t(40 + y / 8), uint8_t(90 + x / 8), uint8_t(160 - y / 12), 255};
        });
        // Six kinds of bird, 84×84 each; the last three stored turned in the atlas.
        sc->birds = texture(512, 256, [](int x, int y) {
            // Cells are 86 x 88 pixels and hold 84 x 84 frames, which leaves a gap between
            // neighbours. Columns past the third also get painted, which is why the colour index
            // wraps, but the quads below take frames from the first three columns only.
            int kind = (x / 86) + (y >= 88 ? 3 : 0);
            float lx = float(x % 86), ly = float(y % 88);
            uint8_t a = disc(lx + 0.5f, ly + 0.5f, 42, 42, 40);
            static const vx::Color4B c[6] = {{230, 60, 50, 0},  {60, 200, 80, 0},  {70, 110, 240, 0},
                                             {240, 210, 60, 0}, {180, 80, 220, 0}, {250, 140, 40, 0}};
            vx::Color4B col = c[kind % 6];
            // Any coverage at all turns the pixel white, so this spot has a hard edge, while the
            // alpha still comes from the large disc.
            if (disc(lx + 0.5f, ly + 0.5f, 30, 30, 10)) col = {255, 255, 255, 0};
            col.a = a;
            return col;
        });
        sc->panel = texture(200, 120, [](int x, int y) {
            // The border is 7 pixels wide on each side. Neither alpha reaches 255, so the whole
            // panel has to be blended.
            bool inside = x > 6 && x < 193 && y > 6 && y < 113;
            return vx::Color4B{250, 230, 200, uint8_t(inside ? 230 : 120)};
        });
        sc->glow = texture(32, 32, [](int x, int y) {
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
            return vx::Color4B{255, 255, 255, uint8_t(std::lround(std::clamp(1 - d, 0.0f, 1.0f) * 255))};
        });
        sc->glyphs = vx::renderTtfText("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", "", 28);

        const vx::Color4B white{255, 255, 255, 255};
        sc->add(sc->background.get(), vx::Rect(0, 0, kW, kH), false, 160, 240, 320, 480, 0, white,
                vx::BlendMode::Normal);
        // The fixed seed repeats the scene from run to run. Adding, removing or reordering a draw
        // changes every random value after it, and so the work being measured.
        vx::Rand48 rng;
        rng.seed(42);
        sc->layer = 1;
        for (int i = 0; i < 81; ++i) {
            int kind = int(rng.next() % 6);
            bool rotated = kind >= 3;
            // Kinds 0 to 2 lie in the upper row and 3 to 5 in the lower, turned one. Kind 4, for
            // example, reads from (86, 88).
            vx::Rect src(float((kind % 3) * 86), rotated ? 88.0f : 0.0f, 84, 84);
            float cx = 20 + (i % 9) * 35.0f, cy = 100 + (i / 9) * 35.0f;
            bool moving = i % 5 == 0;  // some birds turn and swell as they clear or swap
            float angle = moving ? float(rng.next() % 360) : 0;
            float s = moving ? 1.0f + float(rng.next() % 30) / 100 : 1;
            // A bird at rest is 42 points, or 84 pixels, wide, so its texels map one to one to
            // pixels. Each fifth bird is turned and enlarged up to 1.29 times and has to be
            // resampled.
            sc->add(sc->birds.get(), src, rotated, cx, cy, 42 * s, 42 * s, angle, white,
                    vx::BlendMode::Normal);
        }
        sc->layer = 2;
        for (int i = 0; i < 20; ++i)
            sc->add(sc->panel.get(), vx::Rect(0, 0, 200, 120), false, 55 + (i % 4) * 70.0f,
                    30 + (i / 4) * 90.0f, 100, 60, 0, {255, 255, 255, 255}, vx::BlendMode::Normal);
        sc->layer = 3;
        for (int i = 0; i < 100; ++i) {
            // The size factor runs from 0.5 to 2.0. As 16 points are 32 pixels, the 32-pixel glow
            // is drawn at between half and twice its stored size.
            float s = 0.5f + float(rng.next() % 100) / 66;
            vx::Color4B tint{uint8_t(150 + rng.next() % 100), uint8_t(100 + rng.next() % 150), 80,
                             uint8_t(120 + rng.next() % 130)};
            sc->add(sc->glow.get(), vx::Rect(0, 0, 32, 32), false, float(rng.next() % 320),
                    float(rng.next() % 480), 16 * s, 16 * s, float(rng.next() % 360), tint,
                    vx::BlendMode::Additive);
        }
        sc->layer = 4;
        // Without a glyph texture this layer stays empty and the rest of the scene is still drawn.
        if (vx::Texture* g = sc->glyphs.get()) {
            float cell = float(g->width()) / 36;
            for (int i = 0; i < 120; ++i) {
                // The strip is cut into 36 equal cells, one per character of the string, not at
                // the real glyph bounds. Rounding down keeps each source on whole texels.
                vx::Rect src(std::floor((i % 36) * cell), 0, std::floor(cell), float(g->height()));
                // Laid out on whole pixels, as label layout places glyphs.
                float w = src.size.width / 2, h = src.size.height / 2;
                float x = 10 + (i % 30) * 10.0f, y = 440 - (i / 30) * 20.0f;
                // Adding half the size turns the lower left corner (x, y) into the centre that
                // add() expects.
                sc->add(g, src, false, x + w / 2, y + h / 2, w, h, 0, {255, 240, 120, 255},
                        vx::BlendMode::Normal);
            }
        }
        return sc;
    }();
    return *s;
}

// Time per frame of the widest loops, left by runVexa for BM_SdlSoftwareFrame. It stays 0 if no
// such run came first, for example when a filter leaves it out, and the ratio is then not
// reported.
double g_vexaNs = 0;

void runVexa(benchmark::State& state, vx::span::SimdLevel level) {
    Scene& sc = scene();
    vx::Framebuffer fb(kW, kH);
    vx::Rasterizer r;
    // Maps design points to pixels with y flipped: (0, 0) goes to (0, 960) and (160, 480) to (320,
    // 0).
    const vx::Affine d2p{kScale, 0, 0, -kScale, 0, float(kH)};
    // The level is a global setting, so the previous one is kept and put back after the loop. An
    // early return in between would leave later benchmarks on the wrong loops.
    vx::span::SimdLevel was = vx::span::setSimdLevel(level);
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        r.draw(sc.list, d2p, fb);
        benchmark::DoNotOptimize(fb.pixels());
        benchmark::ClobberMemory();
    }
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    // The widest loops' figure is what the baseline is compared with.
    if (level == vx::span::bestSimdLevel() && state.iterations()) g_vexaNs = ns / double(state.iterations());
    state.SetLabel(level == vx::span::SimdLevel::Avx2   ? "avx2"
                   : level == vx::span::SimdLevel::Sse2 ? "sse2"
                                                        : "plain");
    vx::span::setSimdLevel(was);
    state.counters["blits"] = r.stats().blits;
    state.counters["aligned"] = r.stats().aligned;
    state.counters["sampled"] = r.stats().sampled;
    state.counters["quads"] = r.stats().quads;
}

// The widest loops this machine has (AVX2 where the CPU has it).
void BM_VexaFrame(benchmark::State& state) {
    runVexa(state, vx::span::bestSimdLevel());
}
BENCHMARK(BM_VexaFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VexaFrameSse2(benchmark::State& state) {
    runVexa(state, vx::span::SimdLevel::Sse2);
}
BENCHMARK(BM_VexaFrameSse2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VexaFramePlainLoops(benchmark::State& state) {
    runVexa(state, vx::span::SimdLevel::Plain);
}
BENCHMARK(BM_VexaFramePlainLoops)->Unit(benchmark::kMillisecond)->UseRealTime();

// One kind of quad at a time, drawn over the finished frame.
void BM_VexaLayer(benchmark::State& state) {
    Scene& sc = scene();
    const vx::DrawList& layer = sc.layers[state.range(0)];
    vx::Framebuffer fb(kW, kH);
    vx::Rasterizer r;
    const vx::Affine d2p{kScale, 0, 0, -kScale, 0, float(kH)};
    // The layer needs a finished frame beneath it. The loop never clears, so each pass blends over
    // the result of the pass before.
    r.draw(sc.list, d2p, fb);
    for (auto _ : state) {
        r.draw(layer, d2p, fb);
        benchmark::DoNotOptimize(fb.pixels());
        benchmark::ClobberMemory();
    }
    state.SetLabel(Scene::kLayerNames[state.range(0)]);
}
// The range must match the number of entries in `layers` and `kLayerNames`.
BENCHMARK(BM_VexaLayer)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();

#if BENCH_SDL

// Straight-alpha copies of our textures, the form SDL's blending expects.
SDL_Texture* sdlTexture(SDL_Renderer* r, const vx::Texture* t) {
    std::vector<uint32_t> straight(size_t(t->width()) * t->height());
    for (size_t i = 0; i < straight.size(); ++i) {
        uint32_t p = t->pixels()[i], a = p >> 24;
        // A clear pixel stays 0, which also avoids dividing by a zero alpha.
        if (!a) continue;
        // Undoes the premultiplication with rounding: a channel of 64 at alpha 128 gives (64 * 255
        // + 64) / 128 = 128. The limit of 255 catches a channel larger than its alpha.
        auto un = [&](int sh) { return std::min(255u, (((p >> sh) & 255) * 255 + a / 2) / a); };
        straight[i] = vx::packPixel(un(0), un(8), un(16), a);
    }
    SDL_Texture* tex =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
    if (tex) SDL_UpdateTexture(tex, nullptr, straight.data(), t->width() * 4);
    return tex;
}

void BM_SdlSoftwareFrame(benchmark::State& state) {
    Scene& sc = scene();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        state.SkipWithError(SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    std::vector<std::pair<const vx::Texture*, SDL_Texture*>> made;
    // Returns the SDL copy of a texture and makes it on first use. A failed copy is remembered as
    // null, so it is not retried and its quads are skipped.
    auto find = [&](const vx::Texture* t) {
        for (auto& [k, v] : made)
            if (k == t) return v;
        made.push_back({t, sdlTexture(r, t)});
        return made.back().second;
    };
    for (const Scene::Placed& p : sc.placed) find(p.tex);  // uploads are not part of a frame
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const Scene::Placed& p : sc.placed) {
            SDL_Texture* tex = find(p.tex);
            if (!tex) continue;
            // The background has alpha 255 everywhere, so a plain copy gives the same picture as
            // blending.
            bool opaque = p.tex == sc.background.get();
            SDL_SetTextureBlendMode(tex, opaque                               ? SDL_BLENDMODE_NONE
                                         : p.blend == vx::BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                              : SDL_BLENDMODE_BLEND);
            // Tint and alpha belong to the SDL texture, not to the draw call. Quads with different
            // tints share a texture, so both are set again for each quad.
            SDL_SetTextureColorMod(tex, p.color.r, p.color.g, p.color.b);
            SDL_SetTextureAlphaMod(tex, p.color.a);
            SDL_Rect src{int(p.src.origin.x), int(p.src.origin.y), int(p.src.size.width),
                         int(p.src.size.height)};
            SDL_FRect dst{p.x - p.w / 2, p.y - p.h / 2, p.w, p.h};
            // A turned atlas frame is drawn from its stored region, turned back.
            double angle = p.angle;
            // An upright 40 x 80 frame is stored as 80 x 40. It is drawn at 80 x 40 about the same
            // centre, and the extra quarter turn anticlockwise brings it back to 40 x 80.
            if (p.rotated) {
                angle -= 90;
                std::swap(src.w, src.h);
                std::swap(dst.w, dst.h);
                dst.x = p.x - dst.w / 2;
                dst.y = p.y - dst.h / 2;
            }
            if (angle == 0)
                SDL_RenderCopyF(r, tex, &src, &dst);
            else
                SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
        // SDL may queue draw calls until the present, so it has to be inside the timed loop for
        // the drawing to be counted.
        SDL_RenderPresent(r);
        benchmark::DoNotOptimize(surface->pixels);
        benchmark::ClobberMemory();
    }
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    // Textures go before their renderer, and the surface goes last because the renderer draws into
    // it.
    for (auto& [k, v] : made)
        if (v) SDL_DestroyTexture(v);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    // Above 1 means SDL took longer: 12 ms against 4 ms gives 3.
    if (g_vexaNs > 0 && state.iterations())
        state.counters["sdl_over_vexa"] = ns / double(state.iterations()) / g_vexaNs;
}
BENCHMARK(BM_SdlSoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

#endif

}  // namespace
