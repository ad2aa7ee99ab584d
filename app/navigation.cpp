/*
 * Maps screen names to factories in one shared table and calls the matching factory on each
 * request. An unknown name and a failed set-up take different paths: the first gives an empty
 * scene, the second null, and replaceScene then leaves the running scene in place.
 */
#include "app/navigation.h"

#include <map>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"

namespace {
// Created on first use, so a screen may register during static initialization.
std::map<std::string, Navigation::Factory>& factories() {
    static std::map<std::string, Navigation::Factory> f;
    return f;
}
}  // namespace

void Navigation::registerScene(const std::string& name, Factory factory) {
    // A later registration under the same name replaces the earlier one.
    factories()[name] = std::move(factory);
}

void Navigation::unregisterScene(const std::string& name) {
    factories().erase(name);
}

bool Navigation::hasScene(const std::string& name) {
    return factories().count(name) != 0;
}

vx::Scene* Navigation::createScene(const std::string& name) {
    auto it = factories().find(name);
    if (it == factories().end() || !it->second) {
        vx::log("navigation: no screen '%s' yet, showing an empty scene", name.c_str());
        return vx::Scene::create();
    }
    vx::Scene* scene = it->second();
    if (!scene) vx::log("navigation: screen '%s' failed to set up", name.c_str());
    return scene;
}

bool Navigation::replaceScene(const std::string& name) {
    vx::Scene* scene = createScene(name);
    if (!scene) return false;
    vx::Director::instance().replaceScene(scene);
    return true;
}
