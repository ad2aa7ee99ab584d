// The main menu: the animated title with its start button, the settings
// button that unfolds sound, music, customer service and leave game, and the
// customer-service panel with the version.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "timeline/aa_object.h"

namespace vx {
class ColorLayer;
class Menu;
class MenuItemSprite;
class Sprite;
class TouchListener;
}  // namespace vx

// Plays an animation document (through the search paths) under `parent`; null when it cannot be read.
std::unique_ptr<AAObject> playMenuAnimation(const std::string& file, vx::Node* parent, const vx::Vec2& at,
                                            int z, AAObjectDelegate* delegate);
// Stops the animation, takes it off the screen and deletes it.
void dropMenuAnimation(std::unique_ptr<AAObject>& object);

class MainLayer : public vx::Layer, public AAObjectDelegate {
  public:
    static constexpr const char* kStartNodeName = "MainMenuFight_Beginning_B.png";
    static constexpr const char* kStartPressedFrame = "MainMenu_Beginning2.png";
    static constexpr float kSettingAnimationTime = 0.68f;

    static MainLayer* create();
    bool init() override;
    ~MainLayer() override;

    virtual bool getIsSettingState() const { return isSettingState_; }
    virtual void setIsSettingState(bool state);

    void settingItemCB(vx::Ref* sender);
    void soundItemCB(vx::Ref* sender);
    void musicItemCB(vx::Ref* sender);
    void kefuItemCB(vx::Ref* sender);
    void leaveGameItemCB(vx::Ref* sender);
    void startItemCB(vx::Ref* sender);

    // Messages an animation may send; the menu has no use for them.
    void didMessageTellYouOpenURL(AAObject*, const std::string&) {}
    void didMessageTellYouDoCustom(AAObject*, const std::string&) {}

    // For the screen's users and tests.
    vx::Menu* getMenu() const { return menu_; }
    vx::MenuItemSprite* getSettingItem() const { return settingItem_; }
    vx::MenuItemSprite* getSoundItem() const { return soundItem_; }
    vx::MenuItemSprite* getMusicItem() const { return musicItem_; }
    vx::MenuItemSprite* getKefuItem() const { return kefuItem_; }
    vx::MenuItemSprite* getLeaveGameItem() const { return leaveItem_; }
    vx::Sprite* getSoundOffMark() const { return soundOff_; }
    vx::Sprite* getMusicOffMark() const { return musicOff_; }
    vx::Node* getKefuPanel() const { return kefuPanel_; }
    vx::ColorLayer* getKefuDarkLayer() const { return kefuDark_; }
    AAObject* getSettingOpenAnimation() const { return settingOpen_.get(); }
    AAObject* getSettingCloseAnimation() const { return settingClose_.get(); }
    AAObject* getStartAnimation() const { return start_.get(); }
    vx::Sprite* getStartButton() const;
    vx::TouchListener* getStartListener() const { return startListener_.get(); }

  private:
    void addMenu();
    void addAeAnimate();
    void addKefuPanel();
    void addStartListener();
    void playSettingAnimation(bool open);
    bool isOnStartButton(const vx::Vec2& world) const;
    void closeKefuPanel();

    bool isSettingState_ = false;
    vx::Menu* menu_ = nullptr;  // children of this layer and of the menu
    vx::MenuItemSprite* settingItem_ = nullptr;
    vx::MenuItemSprite* soundItem_ = nullptr;
    vx::MenuItemSprite* musicItem_ = nullptr;
    vx::MenuItemSprite* kefuItem_ = nullptr;
    vx::MenuItemSprite* leaveItem_ = nullptr;
    vx::Sprite* soundOff_ = nullptr;
    vx::Sprite* musicOff_ = nullptr;
    vx::Node* kefuPanel_ = nullptr;
    vx::ColorLayer* kefuDark_ = nullptr;
    std::unique_ptr<AAObject> settingOpen_, settingClose_;
    std::unique_ptr<AAObject> star_, start_;
    vx::RefPtr<vx::TouchListener> startListener_;
};
