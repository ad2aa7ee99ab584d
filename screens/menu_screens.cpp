#include "screens/menu_screens.h"

#include "app/navigation.h"
#include "level/game_scene.h"
#include "screens/loading_layer.h"
#include "screens/main_scene.h"

void registerMenuScreens() {
    Navigation::registerScene("mainMenu", [] { return static_cast<vx::Scene*>(MainScene::create()); });
    // The level scene sits below the screens and cannot make the loading screen itself.
    GameScene::setLoadingStarter([](vx::Scene* scene, int type, std::function<void()> done) -> vx::Node* {
        auto* level = dynamic_cast<GameScene*>(scene);
        if (!level) return nullptr;
        return LoadingLayer::startOn(level, static_cast<LoadingType>(type), level->getBigLevel(),
                                     level->getSmallLevel(), std::move(done));
    });
}
