/*
 * Opens a window with a renderer and a streaming texture, then run() repeats one cycle: drain the
 * event queue, step the director by a fixed interval, upload the frame source's pixels and present
 * them, sleep until the next deadline. Being in the background only suppresses drawing; events and
 * director steps carry on. open() must succeed before run(), because the loop uses the texture and
 * renderer it made. close() undoes whatever part of open() was reached and also serves the
 * destructor.
 */
#include "engine/platform/sdl/window_sdl.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/render/png_writer.h"
#include "engine/runtime/application.h"
#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"

namespace vx {

SdlWindow::~SdlWindow() { close(); }

bool SdlWindow::open(const WindowOptions& options) {
    options_ = options;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    videoInit_ = true;
    auto* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_SHOWN);
    if (!w) {
        // Keep the message before close(), whose own SDL calls could replace it.
        error_ = SDL_GetError();
        close();
        return false;
    }
    window_ = w;
    auto* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one still works, but it is not asked for vsync,
    // so the pacing in run() alone sets the rate.
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error_ = SDL_GetError();
        close();
        return false;
    }
    renderer_ = r;
    // Bytes in memory r, g, b, a: what the framebuffer holds.
    texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, options.width,
                                 options.height);
    if (!texture_) {
        error_ = SDL_GetError();
        close();
        return false;
    }
    return true;
}

void SdlWindow::close() {
    // Children go before parents: SDL frees a renderer's textures along with it, so destroying the
    // texture afterwards would touch a dead handle. The null checks and resets let this run after
    // a partial open() and again from the destructor.
    if (texture_) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture_));
    if (renderer_) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    texture_ = renderer_ = window_ = nullptr;
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInit_ = false;
}

void SdlWindow::run(Application& app, const FrameSource& render) {
    Director& director = Director::instance();
    TouchDispatcher& touches = director.getTouchDispatcher();
    bool running = true, pressed = false, background = false;
    double gameTime = 0;
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t next = SDL_GetPerformanceCounter();

    auto toDesign = [&](float px, float py) { return director.pixelToDesign({px, py}); };
    // Several events can report the same change, such as minimised and then hidden, so the flag
    // passes on just the first one.
    auto goBackground = [&] {
        if (!background) {
            background = true;
            app.applicationDidEnterBackground();
        }
    };
    auto goForeground = [&] {
        if (background) {
            background = false;
            app.applicationWillEnterForeground();
        }
    };

    while (running && !app.isQuitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // SDL also sends touches as synthetic mouse events; those are skipped because
                    // the finger cases below already deliver them.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    pressed = true;
                    touches.touchBegan(toDesign(float(e.button.x), float(e.button.y)));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !pressed) break;
                    touches.touchMoved(toDesign(float(e.motion.x), float(e.motion.y)));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !pressed) break;
                    pressed = false;
                    touches.touchEnded(toDesign(float(e.button.x), float(e.button.y)));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // Single touch: the first finger only.
                    if (e.tfinger.fingerId != 0 && e.type != SDL_FINGERUP) break;
                    // Finger positions run from 0 to 1 across the window, so 0.5 on a 540 wide
                    // window becomes pixel 270 before the design mapping.
                    Vec2 p = toDesign(e.tfinger.x * float(options_.width), e.tfinger.y * float(options_.height));
                    if (e.type == SDL_FINGERDOWN) touches.touchBegan(p, 1);
                    if (e.type == SDL_FINGERMOTION) touches.touchMoved(p, 1);
                    if (e.type == SDL_FINGERUP) touches.touchEnded(p, 1);
                    break;
                }
                case SDL_APP_WILLENTERBACKGROUND:
                    goBackground();
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    goForeground();
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                        goBackground();
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                        goForeground();
                    break;
                default:
                    break;
            }
        }
        if (!running) break;

        double interval = director.getAnimationInterval();
        if (interval <= 0) interval = 1.0 / 60;
        // The step is the nominal interval, not the measured time, so a slow frame does not turn
        // into one large step.
        director.step(float(interval));
        gameTime += interval;
        if (director.isAnimating() && !background) {
            last_ = render(options_.width, options_.height);
            if (last_) {
                auto* tex = static_cast<SDL_Texture*>(texture_);
                auto* ren = static_cast<SDL_Renderer*>(renderer_);
                SDL_UpdateTexture(tex, nullptr, last_, options_.width * 4);
                SDL_RenderClear(ren);
                SDL_RenderCopy(ren, tex, nullptr, nullptr);
                SDL_RenderPresent(ren);
            }
        }
        // The tolerance absorbs rounding when intervals are summed, so sixty steps of 1/60 reach a
        // limit of 1. Testing after the step means a limit of 0 still runs one step.
        if (options_.seconds >= 0 && gameTime + 1e-9 >= options_.seconds) break;

        // Pace to real time; after a long stall, start counting afresh.
        next += uint64_t(interval * double(freq));
        uint64_t now = SDL_GetPerformanceCounter();
        if (now < next) {
            // Whole milliseconds, rounded down: 16.67 ms left sleeps 16. The remainder is not
            // lost, since next is an absolute deadline.
            SDL_Delay(uint32_t((next - now) * 1000 / freq));
        } else if (now - next > freq / 4) {
            // Shorter delays are kept as debt and made up by frames that skip the sleep; past a
            // quarter second the debt is dropped.
            next = now;
        }
    }
    if (!options_.shotPath.empty()) saveWindowShot();
}

bool SdlWindow::saveWindowShot() {
    // Read back from the window's renderer: what was really presented.
    std::vector<uint32_t> px(size_t(options_.width) * options_.height);
    auto* ren = static_cast<SDL_Renderer*>(renderer_);
    if (SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), options_.width * 4) != 0) {
        log("window: cannot read the window back: %s", SDL_GetError());
        return false;
    }
    for (auto& p : px) p |= 0xFF000000u;  // the window is opaque
    return writePng(options_.shotPath, options_.width, options_.height, px.data());
}

}  // namespace vx
