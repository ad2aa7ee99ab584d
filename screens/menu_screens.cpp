/*
 * Registers the factory that makes the main menu scene.
 */
#include "screens/menu_screens.h"

#include "app/navigation.h"
#include "screens/main_scene.h"

void registerMenuScreens() {
    Navigation::registerScene("mainMenu", [] { return static_cast<vx::Scene*>(MainScene::create()); });
}
