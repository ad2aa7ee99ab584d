// The application object: loads the player's data before anything is drawn,
// adapts to the screen, shows the first scene and starts the message pump;
// pauses and resumes the game around the background.
#pragma once

#include "engine/runtime/application.h"

class GameApp : public vx::Application {
  public:
    // Loads the save and creates the heart timer.
    GameApp();
    // Saves the hearts and releases the singletons.
    ~GameApp() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // "nationType": 0 English, 1 Chinese, 2 any other language.
    static int nationType(Language language);
};
