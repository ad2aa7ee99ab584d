// The small scene the game shows until its main menu exists: a bird that
// flies a path of actions, a button, and a press counter kept in the settings.
#pragma once

#include <functional>
#include <string>

namespace vx {
class Scene;
}

namespace vexa {

// `report` receives a line for everything that happens (the headless run prints them).
vx::Scene* createDemoScene(std::function<void(const std::string&)> report);
// Name of the demo's button node, for injected taps.
constexpr const char* kDemoButtonName = "demoButton";

}  // namespace vexa
