// The desktop window: shows the game's framebuffer every frame, turns mouse
// and touch input into single touches, and tells the application when the
// window is closed, minimised or restored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx {

class Application;

struct WindowOptions {
    int width = 540;
    int height = 888;
    std::string title = "My Game";
    // Stop after this many seconds of game time (< 0: run until closed).
    double seconds = -1;
    // When set, what the window shows at the end is read back and saved here as a PNG.
    std::string shotPath;
};

// Draws the running scene at the frame size and returns its pixels
// (premultiplied RGBA, row 0 at the top, width × height).
using FrameSource = std::function<const uint32_t*(int width, int height)>;

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (with the reason in error()) when there is no display.
    bool open(const WindowOptions& options);
    const std::string& error() const { return error_; }

    // The frame loop: input, director step at the animation interval, draw,
    // present; paced to real time. Returns when the window is closed, the
    // application asks to quit, or options.seconds have passed.
    void run(Application& app, const FrameSource& render);

    // Saves what the window shows now (premultiplied pixels read back from the last frame).
    const uint32_t* lastFrame() const { return last_; }

private:
    void close();
    bool saveWindowShot();

    WindowOptions options_;
    std::string error_;
    void* window_ = nullptr;    // SDL_Window*
    void* renderer_ = nullptr;  // SDL_Renderer*
    void* texture_ = nullptr;   // SDL_Texture*
    const uint32_t* last_ = nullptr;
    bool videoInit_ = false;
};

}  // namespace vx
