/*
 * Builds the main menu layer and handles its touches. init adds the background, the button column,
 * the title animations and the hidden customer-service panel, then folds the column through
 * setIsSettingState. The column's buttons are menu items with callbacks, but the start button is a
 * node inside an animation, so a touch listener does its hit test and picture changes. That
 * listener also closes the panel, and while the panel is open the menu is disabled. Items and
 * marks may be null when the menu could not be built.
 */
#include "screens/main_layer.h"

#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"

namespace {

// Over the background (0), the menu (1), the off marks (2) and the animations (3).
constexpr int kPanelZ = 100;
// main_layer_actions.cpp has the same two keys; they must stay equal, or the marks set up here
// would not follow the switches stored there.
const char* const kSoundKey = "isSoundOpen";
const char* const kMusicKey = "isMusicOpen";

vx::Vec2 fromWin(float x, float y) {
    return WinResolutionUtil::getPositionFromWin({x, y});
}

// The column under the settings button sits on the bottom edge of the screen.
vx::Vec2 onBottom(float x, float y) {
    return WinResolutionUtil::getPositionWithRelative(fromWin(x, y), WinResolutionUtil::kEdgeBottom);
}

// A key that was never stored reads as on, so a first run has sound and music.
bool isOn(const char* key) {
    return vx::Settings::instance().getBool(key, true);
}

// Prefers a frame from a loaded sheet and falls back to a file of that name. A missing picture is
// logged and replaced by an empty sprite, because callers position the result without testing it.
vx::Sprite* picture(const std::string& name) {
    vx::Sprite* s = vx::SpriteFrameCache::instance().hasFrame(name)
                        ? vx::Sprite::createWithSpriteFrameName(name)
                        : vx::Sprite::create(name);
    if (!s) {
        vx::log("main menu: no picture \"%s\"", name.c_str());
        s = vx::Sprite::create();
    }
    return s;
}

vx::MenuItemSprite* button(const std::string& normal, const std::string& pressed, vx::MenuItem::Callback cb) {
    return vx::MenuItemSprite::create(picture(normal), picture(pressed), std::move(cb));
}

}  // namespace

// The caller owns the returned object, while its root node is a child of the parent.
// dropMenuAnimation undoes both.
std::unique_ptr<AAObject> playMenuAnimation(const std::string& file, vx::Node* parent, const vx::Vec2& at,
                                            int z, AAObjectDelegate* delegate) {
    auto object = std::make_unique<AAObject>();
    if (!object->initWithContentsOfFileAndSheetFileSoundFolderDelegate(file, "", delegate)) return nullptr;
    object->getRootNode()->setPosition(at);
    parent->addChild(object->getRootNode(), z);
    object->runDefaultAction();
    return object;
}

// An empty pointer is accepted and the pointer is empty afterwards, so repeated calls do no harm.
// The root node has to be fetched before the reset, since only the object leads to it.
void dropMenuAnimation(std::unique_ptr<AAObject>& object) {
    if (!object) return;
    object->stopDefaultAction();
    if (vx::Node* root = object->getRootNode()) root->removeFromParent();
    object.reset();
}

MainLayer* MainLayer::create() {
    return vx::createAuto<MainLayer>();
}

// The animations have this layer as their delegate and the listener's handlers capture it, so both
// are taken down before the layer goes.
MainLayer::~MainLayer() {
    dropMenuAnimation(settingOpen_);
    dropMenuAnimation(settingClose_);
    dropMenuAnimation(star_);
    dropMenuAnimation(start_);
    if (startListener_) vx::Director::instance().getTouchDispatcher().removeListener(startListener_.get());
}

bool MainLayer::init() {
    if (!vx::Layer::init()) return false;
    auto& audio = vx::AudioEngine::instance();
    // Back from the map with the menu's music still on: let it play on.
    if (!audio.isMusicPlaying()) audio.playMusic("MainBG.mp3", true);

    vx::Sprite* background = picture("MainMenuFight_BG.png");
    background->setPosition(fromWin(384, 512));
    addChild(background, 0);

    addMenu();
    addAeAnimate();
    addKefuPanel();
    vx::Settings::instance().setInt("user_show_ad", 1);
    vx::Settings::instance().flush();
    // Comes last because it works on what addMenu made: it hides the column and also the off marks
    // that addMenu may just have shown.
    setIsSettingState(false);
    return true;
}

void MainLayer::addMenu() {
    using namespace std::placeholders;
    settingItem_ = button("MainMenuFight_Constitution.png", "MainMenu_constitution2.png",
                          std::bind(&MainLayer::settingItemCB, this, _1));
    soundItem_ = button("MainMenuFight_Soundeffect.png", "MainMenu_Sound_Effect2.png",
                        std::bind(&MainLayer::soundItemCB, this, _1));
    musicItem_ = button("MainMenuFight_Music.png", "MainMenu_Sound2.png",
                        std::bind(&MainLayer::musicItemCB, this, _1));
    kefuItem_ =
        button("MainMenuFight_Actor.png", "MainMenu_Actor2.png", std::bind(&MainLayer::kefuItemCB, this, _1));
    leaveItem_ = button("tuichu.png", "tuivhu2.png", std::bind(&MainLayer::leaveGameItemCB, this, _1));
    menu_ = vx::Menu::create();
    // All or nothing: if one item is missing the method returns before the off marks are made, so
    // those stay null too. The other methods therefore test these pointers before use.
    if (!menu_ || !settingItem_ || !soundItem_ || !musicItem_ || !kefuItem_ || !leaveItem_) {
        vx::log("main menu: the menu cannot be built");
        // Nothing holds the items made so far: forget them before they go.
        settingItem_ = soundItem_ = musicItem_ = kefuItem_ = leaveItem_ = nullptr;
        menu_ = nullptr;
        return;
    }
    struct Place {
        vx::MenuItemSprite* item;
        float x, y;
        const char* name;
    };
    for (const Place& p :
         {Place{settingItem_, 682.25f, 73, "settingItem"}, Place{soundItem_, 685.75f, 245, "soundItem"},
          Place{musicItem_, 684.75f, 164, "musicItem"}, Place{kefuItem_, 685.75f, 330, "kefuItem"},
          Place{leaveItem_, 684.75f, 415, "leaveGameItem"}}) {
        p.item->setPosition(onBottom(p.x, p.y));
        p.item->setName(p.name);
        menu_->addChild(p.item);
    }
    // With the menu at the origin its items share the layer's coordinates, so the marks, which are
    // added to the layer itself, line up with them.
    menu_->setPosition({0, 0});
    addChild(menu_, 1);

    // The off marks lie on their buttons, so they keep to the same edge.
    soundOff_ = picture("MainMenu_Sound_Effect3.png");
    soundOff_->setPosition(onBottom(686.75f, 251));
    soundOff_->setVisible(!isOn(kSoundKey));
    // Above the menu, which is at 1, so that the mark covers its button.
    addChild(soundOff_, 2);
    musicOff_ = picture("MainMenu_Sound3.png");
    musicOff_->setPosition(onBottom(686.75f, 171.5f));
    musicOff_->setVisible(!isOn(kMusicKey));
    addChild(musicOff_, 2);
}

// If start.json cannot be read, start_ stays null; the listener is still added and closes the
// panel, but finds no start button to hit.
void MainLayer::addAeAnimate() {
    star_ = playMenuAnimation("star.json", this, fromWin(0, 0), 3, this);
    start_ = playMenuAnimation("start.json", this, fromWin(384, 250), 3, this);
    addStartListener();
}

// Looks the node up by name on each call. Null when the animation did not load, has no such node
// or the node is not a sprite.
vx::Sprite* MainLayer::getStartButton() const {
    return start_ ? dynamic_cast<vx::Sprite*>(start_->getNodeByName(kStartNodeName)) : nullptr;
}

// A node's bounding box is in its parent's coordinates, so the touch is converted to the parent's
// space, not the node's own.
bool MainLayer::isOnStartButton(const vx::Vec2& world) const {
    vx::Sprite* node = getStartButton();
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

void MainLayer::addStartListener() {
    startListener_ = vx::TouchListener::create();
    if (!startListener_) return;
    // A touch that this listener claims still goes on to the others.
    startListener_->setSwallowTouches(false);
    startListener_->onBegan = [this](vx::Touch* touch) {
        // With the panel open, a touch anywhere closes it and is not claimed. Returning before the
        // button test keeps that same touch from also pressing start.
        if (kefuPanel_ && kefuPanel_->isVisible()) {
            closeKefuPanel();
            return false;
        }
        if (!isOnStartButton(touch->getLocation())) return false;
        if (vx::Sprite* node = getStartButton()) node->setSpriteFrame(std::string(kStartPressedFrame));
        return true;
    };
    // The pressed picture shows only while the finger is over the button, so sliding off and back
    // switches it each time. kStartNodeName is both the node's name and its normal frame.
    startListener_->onMoved = [this](vx::Touch* touch) {
        vx::Sprite* node = getStartButton();
        if (!node) return;
        node->setSpriteFrame(
            std::string(isOnStartButton(touch->getLocation()) ? kStartPressedFrame : kStartNodeName));
    };
    // The normal picture comes back wherever the finger lifts; the game starts only if it lifts on
    // the button.
    startListener_->onEnded = [this](vx::Touch* touch) {
        if (vx::Sprite* node = getStartButton()) node->setSpriteFrame(std::string(kStartNodeName));
        if (isOnStartButton(touch->getLocation())) startItemCB(this);
    };
    startListener_->onCancelled = [this](vx::Touch*) {
        if (vx::Sprite* node = getStartButton()) node->setSpriteFrame(std::string(kStartNodeName));
    };
    vx::Director::instance().getTouchDispatcher().addListener(startListener_.get(), this);
}

// Built once and hidden; kefuItemCB shows it. The dark layer has the same z as the panel and is
// added first, so that it lies beneath.
void MainLayer::addKefuPanel() {
    vx::Size win = vx::Director::instance().getWinSize();
    kefuDark_ = vx::ColorLayer::create({0, 0, 0, 160});
    if (kefuDark_) {
        kefuDark_->setVisible(false);
        addChild(kefuDark_, kPanelZ);
    }
    vx::Sprite* panel = picture("Customer-service.png");
    panel->setPosition({win.width / 2, win.height / 2});
    if (vx::LabelBMFont* version = vx::LabelBMFont::create("1.1.0", "Customerservice.fnt")) {
        // In the panel's coordinates: the label is its child and scales with it when the panel
        // pops up.
        version->setPosition(WinResolutionUtil::getPositionScaled({360, 103}));
        version->setName("versionLabel");
        panel->addChild(version);
    }
    panel->setVisible(false);
    panel->setName("kefuPanel");
    addChild(panel, kPanelZ);
    kefuPanel_ = panel;
}

// Reverses what kefuItemCB did, including the disabled menu. The caller must have checked
// kefuPanel_, which is not tested here.
void MainLayer::closeKefuPanel() {
    kefuPanel_->setVisible(false);
    if (kefuDark_) kefuDark_->setVisible(false);
    if (menu_) menu_->setEnabled(true);
}
