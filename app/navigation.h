// The one place screens are reached by name ("mainMenu", "levelMap", ...):
// each screen registers a factory, and lower layers ask for a scene without
// including the screen. A name nobody registered yields an empty scene.
#pragma once

#include <functional>
#include <string>

namespace vx {
class Scene;
}

class Navigation {
  public:
    using Factory = std::function<vx::Scene*()>;

    static void registerScene(const std::string& name, Factory factory);
    static void unregisterScene(const std::string& name);
    static bool hasScene(const std::string& name);

    // The registered screen's scene (null if its set-up failed), or an empty
    // placeholder scene when no screen of that name exists yet.
    static vx::Scene* createScene(const std::string& name);
    // createScene + replace the running scene; false when no scene was made.
    static bool replaceScene(const std::string& name);
};
