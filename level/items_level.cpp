/*
 * Runs the diamond tools and the special bird of a level, reaching the level only through host_. A
 * tool press leads to one of three ends: it cancels the armed tool, opens the purchase dialog when
 * the stock is empty, or goes to useDiamondItem(). There tool 5 acts and is paid for at once,
 * while the others are only armed, and useDiamondItemStock() takes their price later. The purchase
 * path locks input first, and its callbacks must unlock it. The special bird is requested by a
 * touch and carried out by a scheduled check once the board is at rest.
 */
#include "level/items_level.h"

#include <algorithm>
#include <cmath>

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "board/game_content_layer.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/audio.h"
#include "level/end_dialog.h"
#include "level/end_server.h"
#include "level/end_tip_layer.h"
#include "level/items_buy_layer.h"
#include "level/items_host.h"
#include "level/level_ui.h"
#include "progress/game_data.h"

namespace {
// The last level of chapter 1 on which each tool is still locked.
constexpr int kLockedUpTo[6] = {0, 5, 7, 8, 9, 10};
// getBuyLayer() finds the open dialog by this name, so addChild() must be given the same one.
constexpr const char* kBuyLayerName = "diamondItemBuy";
}  // namespace

LevelItems* LevelItems::create(LevelUIHost* host, std::unique_ptr<LevelUIHost> owned) {
    return vx::createAuto<LevelItems>(host, std::move(owned));
}

bool LevelItems::init(LevelUIHost* host, std::unique_ptr<LevelUIHost> owned) {
    if (!host || !vx::Node::init()) return false;
    // host_ is a plain pointer used everywhere without a null test, which is why a null host fails
    // init(). When owned is given it keeps that host alive as long as this node.
    host_ = host;
    owned_ = std::move(owned);
    setName(kName);
    return true;
}

LevelItems::~LevelItems() {
    // effects_ owns this object, so the pointer is dropped before clear() deletes it.
    armedEffect_ = nullptr;
    effects_.clear();
}

LevelItems* LevelItems::of(vx::Node* layer) {
    return layer ? dynamic_cast<LevelItems*>(layer->getChildByName(kName)) : nullptr;
}

void LevelItems::after(float seconds, std::function<void()> fn) {
    runAction(vx::Sequence::create({vx::DelayTime::create(seconds), vx::CallFunc::create(std::move(fn))}));
}

// --- tool buttons ---

bool LevelItems::isDiamondItemAvailable(int bigLevel, int smallLevel, bool challenge, int type) {
    if (type < 1 || type > 5) return false;
    if (challenge || bigLevel != 1) return true;
    // Index 0 only pads the table so that type can index it directly. For tool 3 the entry is 8:
    // level 8 is still locked, level 9 is open.
    return smallLevel > kLockedUpTo[type];
}

bool LevelItems::isDiamondItemAvailable(int type) const {
    return isDiamondItemAvailable(host_->getBigLevel(), host_->getSmallLevel(), host_->getIsChallenge(),
                                  type);
}

vx::Vec2 LevelItems::buttonPosition(int type) const {
    // Buttons stand 117.5 apart before scaling: tool 1 at x 94.25, tool 3 at 329.25, tool 5 at
    // 564.25.
    return WinResolutionUtil::getPositionWithRelative(
        WinResolutionUtil::getPositionFromWin({94.25f + 117.5f * (type - 1), 34}),
        WinResolutionUtil::kEdgeBottom);
}

void LevelItems::addItem() {
    // The menu marks the bar as built; a second call would otherwise double the buttons, labels
    // and schedule.
    if (menu_) return;
    menu_ = vx::Menu::create();
    menu_->setPosition(0, 0);
    menu_->setName("toolMenu");
    addChild(menu_, 0);
    for (int type = 1; type <= 5; ++type) {
        bool available = isDiamondItemAvailable(type);
        std::string picture = available ? "game_item_" + std::to_string(type) + ".png" : "bukeyong.png";
        vx::MenuItemSprite* button = EndDialog::button(picture, "", [this, type] { itemDiamondCB(type); });
        if (!button) {
            // A missing picture still leaves a button to press.
            button = vx::MenuItemSprite::create(vx::Node::create(), nullptr,
                                                [this, type](vx::Ref*) { itemDiamondCB(type); });
            button->setContentSize({50, 50});
        }
        button->setTag(type);
        button->setName("tool" + std::to_string(type));
        button->setPosition(buttonPosition(type));
        button->setEnabled(available);
        menu_->addChild(button);
        buttons_[type] = button;
        // Locked tools get no badge or label, so their labels_ entry stays null and label code has
        // to test for it.
        if (!available) continue;
        if (vx::Sprite* badge = EndDialog::sprite("game_item_badge.png")) {
            badge->setPosition(buttonPosition(type) + vx::Vec2(18, 16));
            addChild(badge, 1);
        }
        vx::Node* label = EndDialog::label("", "fenshu.fnt");
        label->setScale(0.5f);
        label->setPosition(buttonPosition(type) + vx::Vec2(18, 16));
        label->setName("toolCount" + std::to_string(type));
        addChild(label, 2);
        labels_[type] = label;
    }
    if ((hint_ = EndDialog::sprite("game_item_hint.png"))) {
        hint_->setVisible(false);
        addChild(hint_, 3);
    }
    refreshItemLabels();
    // Play enables the tools.
    menu_->setEnabled(false);
    addSpecialBird();
}

vx::MenuItemSprite* LevelItems::getItemButton(int type) const {
    return type >= 1 && type <= 5 ? buttons_[type] : nullptr;
}

vx::Node* LevelItems::getItemLabel(int type) const {
    return type >= 1 && type <= 5 ? labels_[type] : nullptr;
}

void LevelItems::setItemLabel(int type) {
    if (!labels_[type]) return;
    int stock = GameData::getInstance()->getDiamondItemCount(type);
    // A plus sign stands for an empty stock, where a press opens the purchase dialog instead of
    // using the tool.
    EndDialog::setText(labels_[type], stock > 0 ? std::to_string(stock) : "+");
}

void LevelItems::refreshItemLabels() {
    for (int type = 1; type <= 5; ++type)
        if (isDiamondItemAvailable(type)) setItemLabel(type);
}

void LevelItems::setToolMenuEnabled(bool enabled) {
    if (menu_) menu_->setEnabled(enabled);
}

void LevelItems::setAllTouchEnabled(bool enabled) {
    host_->setPauseTouchEnabled(enabled);
    // The pause controls follow enabled alone, but the tools and the board also stay off while
    // getIsVexaTime() is true, even when the caller asks to enable everything.
    bool play = enabled && !host_->getIsVexaTime();
    setToolMenuEnabled(play);
    if (GameContentLayer* board = host_->getBoard())
        if (vx::TouchListener* l = board->getTouchListener()) l->setEnabled(play);
}

void LevelItems::itemDiamondCB(int type) {
    vx::AudioEngine::instance().playEffect("small.mp3");
    // While a tool is armed, a press on any enabled tool button only cancels it; choosing another
    // tool takes a second press.
    if (armed_ != 0) {
        cancelUseDiamondItem();
        return;
    }
    if (!isDiamondItemAvailable(type)) return;
    if (GameData::getInstance()->getDiamondItemCount(type) < 1) {
        // Input stays locked under the dialog. It comes back when the dialog is closed, when the
        // tip after a purchase is closed, or when no dialog could be made.
        setAllTouchEnabled(false);
        addDiamondItemBuyLayer(type, 0);
        return;
    }
    useDiamondItem(type);
}

void LevelItems::useDiamondItem(int type) {
    GameContentLayer* board = host_->getBoard();
    // Tools wait for a board at rest.
    if (!board || !board->isCanTouch()) return;
    GameData* data = GameData::getInstance();
    if (data->getDiamondItemCount(type) < 1) return;
    // Tool 5 needs no target, so it is used and paid for here. The other tools pass on to be armed
    // and cost nothing yet.
    if (type == 5) {
        board->shuffleByItem();
        data->setDiamondItemCount(type, data->getDiamondItemCount(type) - 1);
        data->saveMapData();
        EndServer::confirm(GameUtil::diamondItemToNewItem(type), 0, 1);
        setItemLabel(type);
        return;
    }
    armed_ = type;
    if (!armedEffect_) {
        // Played with keep set, so finishing does not delete it and armedEffect_ stays valid until
        // the tool is cancelled.
        armedEffect_ = effects_.play(this, "itemActive.json", buttonPosition(type), 4, true);
    } else {
        // Arming again without a cancel moves and restarts the existing effect rather than adding
        // a second one.
        armedEffect_->getRootNode()->setPosition(buttonPosition(type));
        armedEffect_->getRootNode()->setVisible(true);
        armedEffect_->runDefaultAction();
    }
    if (hint_) {
        hint_->setPosition(buttonPosition(type) + vx::Vec2(0, 44));
        hint_->setVisible(true);
    }
}

void LevelItems::cancelUseDiamondItem() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    armed_ = 0;
    if (armedEffect_) {
        AAObject* gone = armedEffect_;
        armedEffect_ = nullptr;
        effects_.remove(gone);
    }
    // The stock may have been spent while the tool was armed, so the labels are read again from
    // GameData.
    refreshItemLabels();
    if (hint_) hint_->setVisible(false);
}

// Takes one tool from the stock, saves and reports it. It neither disarms the tool nor updates its
// label; cancelUseDiamondItem() does both.
void LevelItems::useDiamondItemStock(int type) {
    if (type < 1 || type > 5) return;
    GameData* data = GameData::getInstance();
    int stock = data->getDiamondItemCount(type);
    if (stock < 1) {
        vx::log("tools: tool %d used with none in stock", type);
        return;
    }
    data->setDiamondItemCount(type, stock - 1);
    data->saveMapData();
    EndServer::confirm(GameUtil::diamondItemToNewItem(type), 0, 1);
}

// --- purchase dialog ---

DiamondItemBuyLayer* LevelItems::getBuyLayer() const {
    vx::Node* layer = host_->getLayer();
    return layer ? dynamic_cast<DiamondItemBuyLayer*>(layer->getChildByName(kBuyLayerName)) : nullptr;
}

DiamondItemBuyLayer* LevelItems::addDiamondItemBuyLayer(int type, int price) {
    // One dialog at a time: a second request returns the open one and ignores the new type and
    // price.
    if (DiamondItemBuyLayer* open = getBuyLayer()) return open;
    DiamondItemBuyLayer* buy = DiamondItemBuyLayer::create(type, price, [this] { setAllTouchEnabled(true); });
    if (!buy) {
        // The caller may have locked input already, and without a dialog no callback would unlock
        // it.
        setAllTouchEnabled(true);
        return nullptr;
    }
    buy->setBuyOverCallBack([this](DiamondItemBuyLayer* l) { diamondItemBuyOverCallBack(l); });
    host_->getLayer()->addChild(buy, LevelUI::kZDialog, kBuyLayerName);
    return buy;
}

void LevelItems::diamondItemBuyOverCallBack(vx::Node* buyLayer) {
    for (int type = 1; type <= 5; ++type)
        if (labels_[type]) setItemLabel(type);
    // Removing the dialog this way skips its close callback, so input stays locked until the tip
    // below is closed.
    if (buyLayer) buyLayer->removeFromParent();
    host_->getLayer()->addChild(TipLayer::create("Tip", "Succeed!", [this] { setAllTouchEnabled(true); }),
                                LevelUI::kZMessageBox);
}

// --- special bird ---

void LevelItems::addSpecialBird() {
    // The charge shows as a bar filling under the bird's square.
    vx::Vec2 at = WinResolutionUtil::getPositionWithRelative(
        WinResolutionUtil::getPositionFromWin({577.5f, 43.5f}), WinResolutionUtil::kEdgeBottom);
    specialBar_ = vx::ColorLayer::create({255, 220, 80, 200}, WinResolutionUtil::getfScaled(90), 3);
    specialBar_->setPosition(at -
                             vx::Vec2(WinResolutionUtil::getfScaled(45), WinResolutionUtil::getfScaled(45)));
    // Starts empty; setSpecialPercent() stretches it along x, where 0.5 shows half of the full
    // width.
    specialBar_->setScaleX(0);
    specialBar_->setName("specialCharge");
    addChild(specialBar_, 1);
    schedule([this](float dt) { useSpecialBirdSchedule(dt); }, "useSpecialBirdSchedule");
}

void LevelItems::setSpecialPercent(float percent) {
    specialPercent_ = std::clamp(percent, 0.0f, 1.0f);
    if (specialBar_) {
        // With the anchor at the lower left corner the bar grows to the right instead of from its
        // middle.
        specialBar_->setAnchorPoint({0, 0});
        specialBar_->setScaleX(specialPercent_);
    }
}

// Only records the request. A charge of 4999 is refused and 5000 accepted, and the touch must fall
// in the square reaching 45 scaled units to each side of the centre, edges included.
bool LevelItems::isUseSpecialBird(const vx::Vec2& worldPoint) {
    if (host_->getCurSpecialScore() < kSpecialFull) return false;
    vx::Vec2 centre = WinResolutionUtil::getPositionWithRelative(
        WinResolutionUtil::getPositionFromWin({577.5f, 43.5f}), WinResolutionUtil::kEdgeBottom);
    vx::Vec2 p = host_->getLayer()->convertToNodeSpace(worldPoint);
    float half = WinResolutionUtil::getfScaled(45);
    if (std::abs(p.x - centre.x) > half || std::abs(p.y - centre.y) > half) return false;
    host_->setIsUsingSpecial(true);
    return true;
}

void LevelItems::useSpecialBirdSchedule(float) {
    if (!host_->getIsUsingSpecial()) return;
    GameContentLayer* board = host_->getBoard();
    // The request flag is left set here, so the check repeats until the board is at rest and no
    // tool is armed.
    if (!board || !board->isCanTouch() || armed_ != 0) return;
    useSpecialBird();
}

void LevelItems::useSpecialBird() {
    // Cleared first, so the scheduled check does not start the same request again.
    host_->setIsUsingSpecial(false);
    vx::AudioEngine::instance().playEffect("specialUse.mp3");
    std::vector<GameNode*> birds = randomPlainBirds(3);
    GameContentLayer* board = host_->getBoard();
    GameMap* map = host_->getMap();
    // randomBelow(2) + 1 gives 1 or 2, drawn separately for each bird.
    for (GameNode* bird : birds) map->addLightBird(bird, vx::randomBelow(2) + 1);
    if (board && !birds.empty()) board->syncBodies();
    // The charge is spent even when no plain bird was found, and the bar is emptied with it.
    host_->setCurSpecialScore(0);
    resetSpecialPercent();
}
