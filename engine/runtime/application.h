// The game's application object: what a platform runner (window or headless)
// calls when the program has started, goes to the background and comes back.
#pragma once

namespace vx {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    Application();
    virtual ~Application();
    // The one application object, or null before it is made.
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    // Set up and show the first scene; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // The device language as the platform reports it.
    enum class Language { English, Chinese, Other };
    virtual Language getCurrentLanguage() const;

    // Platform runners fill these in: whether a view (window or headless
    // framebuffer) has been made, and the title it was given.
    bool hasView() const { return hasView_; }
    void setHasView(bool v) { hasView_ = v; }

    // Asks the runner to end its loop after the current frame.
    void quit() { quit_ = true; }
    bool isQuitRequested() const { return quit_; }

protected:
    GLContextAttrs contextAttrs_;

private:
    bool hasView_ = false;
    bool quit_ = false;
};

}  // namespace vx
