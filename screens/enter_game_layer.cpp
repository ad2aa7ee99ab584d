// The pre-level dialog: reading the level, building the panel, starting and closing.
#include "screens/enter_game_layer.h"

#include "app/analytics.h"
#include "app/game_util.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "level/guide_enter.h"
#include "progress/crypto_utility.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/enter_game_layer_dialogs.h"
#include "screens/level_request.h"
#include "screens/small_level_layer.h"
#include "screens/small_level_util.h"
#include "timeline/aa_object.h"

using maputil::win;

EnterGameLayer* EnterGameLayer::create(int bigLevel, int smallLevel, bool isChallenge) {
    return vx::createAuto<EnterGameLayer>(bigLevel, smallLevel, isChallenge);
}

// Builds the dialog step by step. parseJson runs before the add methods because they draw by
// levelType_, and addTarget before addLabels, which places the caption by target_. A level outside
// 1 to 90 returns false before anything is built; bigLevel is taken as given.
bool EnterGameLayer::init(int bigLevel, int smallLevel, bool isChallenge) {
    if (!vx::Layer::init()) return false;
    if (smallLevel < 1 || smallLevel > GameData::kLevelCount) {
        vx::log("pre-level dialog: there is no level %d", smallLevel);
        return false;
    }
    bigLevel_ = bigLevel;
    smallLevel_ = smallLevel;
    isChallenge_ = isChallenge;

    // A booster bought in a dialog that never closed is not owned: it goes.
    GameData* data = GameData::getInstance();
    bool fixed = false;
    // A negative stock marks a booster bought but not yet owned; backItemCB tests for -1. The save
    // is written once after the loop, and only if something changed.
    for (int t = 1; t <= 4; ++t)
        if (data->getCoinItemCount(t) < 0) {
            data->setCoinItemCount(t, 0);
            fixed = true;
        }
    if (fixed) data->saveMapData();

    vx::ColorLayer* dark = vx::ColorLayer::create({0, 0, 0, 160});
    dark->setScale(10);
    addChild(dark, -1);
    parseJson();
    vx::Sprite* back = maputil::frame("start_game_back.png");
    back->setPosition(win(384.75f, 516.75f));
    addChild(back);
    addStars();
    addTarget();
    addLabels();
    addMenu();
    addSlots();
    noHeart_ = NoHeartLayer::create([this] { setTouchEnabled(true); });
    if (noHeart_) {
        noHeart_->setVisible(false);
        addChild(noHeart_, 4);
    }

    // The menu is off while the panel scales in, and addGuide decides afterwards when it comes on.
    // addMenu must have run, as setTouchEnabled does nothing without menu_.
    setTouchEnabled(false);
    GameUtil::runLayerScaleAction(this, [this] { addGuide(); });
    maputil::sound("panel_popup.mp3");

    listener_ = vx::TouchListener::create();
    listener_->setSwallowTouches(true);
    // Claims each touch; with swallowing on, the map underneath gets none while the dialog is
    // open.
    listener_->onBegan = [](vx::Touch*) { return true; };
    vx::Director::instance().getTouchDispatcher().addListener(listener_.get(), this);
    return true;
}

EnterGameLayer::~EnterGameLayer() {
    if (listener_) vx::Director::instance().getTouchDispatcher().removeListener(listener_.get());
    // The animation's finish handler captures this, so it is stopped before the dialog goes.
    if (costHearts_) costHearts_->stopDefaultAction();
}

// Null when there is no parent or it is another kind of node, so callers test it.
SmallLevelLayer* EnterGameLayer::map() const {
    return dynamic_cast<SmallLevelLayer*>(getParent());
}

// The menu's enabled flag is the one state behind both touch methods; before addMenu,
// isTouchEnabled gives false.
void EnterGameLayer::setTouchEnabled(bool on) {
    if (menu_) menu_->setEnabled(on);
}

bool EnterGameLayer::isTouchEnabled() const {
    return menu_ && menu_->isEnabled();
}

// --- the level ---

int EnterGameLayer::levelTypeOf(const Json::Value& file) {
    // A missing key, a value that is no int and a file that could not be parsed all give the
    // default, so such a file counts as type 1.
    auto intOf = [&file](const char* key, int def) {
        const Json::Value& v = file.isObject() ? file[key] : Json::Value::nullSingleton();
        return v.isInt() ? v.asInt() : def;
    };
    int type = intOf("mapType", 1);
    // Types other than 2 are taken from the file, with values outside 1 to 6 read as 1. Type 2 is
    // split further by its targets.
    if (type != 2) return type >= 1 && type <= 6 ? type : 1;
    std::vector<int> targets;
    // Zeros are skipped, so targets[0] is the first target in use, not necessarily targetType1.
    for (const char* key : {"targetType1", "targetType2", "targetType3", "targetType4"})
        if (int t = intOf(key, 0)) targets.push_back(t);
    // Targets 0, 2, 0, 0 give type 5, because 2 stands alone. Targets 3, 2 give 6 by the leading
    // 3, and targets 2, 3 stay at type 2.
    if (targets.size() == 1 && targets[0] == 2) return 5;
    if (!targets.empty() && (targets[0] == 3 || targets[0] == 12 || targets[0] == 13)) return 6;
    return 2;
}

// Big level 2, level 17 reads data2/level_17.json. If the file is missing or cannot be parsed,
// levelFile_ stays null and the dialog still opens, as type 1.
void EnterGameLayer::parseJson() {
    std::string name = vx::format("data%d/level_%d.json", bigLevel_, smallLevel_);
    std::string text = vx::Files::instance().readText(name);
    std::string plain =
        text.empty() ? std::string() : CryptoUtility::decodeData(text, CryptoUtility::gameKey());
    levelFile_ = Json::Value();
    if (!plain.empty()) {
        Json::CharReaderBuilder b;
        std::unique_ptr<Json::CharReader> reader(b.newCharReader());
        std::string err;
        if (!reader->parse(plain.data(), plain.data() + plain.size(), &levelFile_, &err))
            levelFile_ = Json::Value();
    }
    if (!levelFile_.isObject()) vx::log("pre-level dialog: %s cannot be read", name.c_str());
    levelType_ = levelTypeOf(levelFile_);
}

// Earned and grey pictures have their own positions. With 2 stars, the first two are yellow and
// the third is grey.
void EnterGameLayer::addStars() {
    static const vx::Vec2 kEarned[3] = {{298.75f, 824}, {397.25f, 838.25f}, {499.5f, 827.25f}};
    static const vx::Vec2 kGrey[3] = {{299, 817}, {397, 834.5f}, {499, 817.75f}};
    int stars = GameData::getInstance()->getSmallLevelStar(smallLevel_);
    for (int k = 1; k <= 3; ++k) {
        bool earned = k <= stars;
        vx::Sprite* s = maputil::frame(vx::format(earned ? "yellowstar0%d.png" : "greystar0%d.png", k));
        vx::Vec2 at = earned ? kEarned[k - 1] : kGrey[k - 1];
        s->setPosition(win(at.x, at.y));
        s->setName(earned ? "starEarned" : "starGrey");
        addChild(s, 1);
    }
}

void EnterGameLayer::addTarget() {
    std::string picture;
    vx::Vec2 at = win(249, 635.25f);
    float scale = 1;
    // Type 2 covers several targets, so its picture also depends on targetType1: 16 and 17 have
    // their own, the rest share target12.png.
    int first =
        levelFile_.isObject() && levelFile_["targetType1"].isInt() ? levelFile_["targetType1"].asInt() : 0;
    switch (levelType_) {
        case 1:
            picture = "target1.png";
            break;
        case 2:
            if (first == 16) {
                picture = "target16.png";
            } else if (first == 17) {
                picture = "target17.png";
                scale = 2;
            } else {
                picture = "target12.png";
                at = win(249, 618);
            }
            break;
        case 3: {
            int prop =
                levelFile_.isObject() && levelFile_["propType"].isInt() ? levelFile_["propType"].asInt() : 1;
            picture = vx::format("prop%d.png", prop);
            break;
        }
        case 4:
            picture = "target13.png";
            break;
        case 5:
            picture = "target2.png";
            break;
        case 6:
            picture = "target14.png";
            break;
    }
    if (picture.empty()) return;
    target_ = maputil::frame(picture);
    target_->setName(picture);
    target_->setPosition(at);
    target_->setScale(scale);
    addChild(target_, 1);
}

void EnterGameLayer::addLabels() {
    maputil::label(this, std::to_string(smallLevel_), "guankashu.fnt", win(184.25f, 784), 1);
    std::string caption = GameUtil::getTargetString(levelType_);
    // The captions are drawn once per level type; older names fall back to them.
    if (!vx::SpriteFrameCache::instance().hasFrame(caption))
        caption = vx::format("targettext%d.png", levelType_);
    vx::Sprite* text = maputil::frame(caption);
    text->setName(caption);
    text->setPosition(target_ ? win(467.5f, 635) : win(384, 635));
    addChild(text, 1);
    targetText_ = text;
}

void EnterGameLayer::addMenu() {
    menu_ = vx::Menu::create();
    addChild(menu_, 2);
    auto add = [this](vx::MenuItem* item, float x, float y, const char* name) {
        item->setPosition(win(x, y));
        item->setName(name);
        menu_->addChild(item);
    };
    add(maputil::button("close.png", "close1.png", [this](vx::Ref* s) { backItemCB(s); }), 651.75f, 826,
        "close");
    // addGuide looks this item up by the name "start", so the two must match.
    add(maputil::button("start_game.png", "start_game1.png", [this](vx::Ref* s) { startItemCB(s); }), 387.75f,
        231.25f, "start");
    vx::Sprite* pressed = maputil::frame("explain.png");
    pressed->setColor({160, 160, 160});
    add(vx::MenuItemSprite::create(maputil::frame("explain.png"), pressed,
                                   [this](vx::Ref* s) { infoItemCB(s); }),
        219.75f, 538.75f, "info");
}

namespace {
// Level 3 of big level 1 gives isEnterGuideOverB1S3. addGuide and startItemCB share this key; if
// they differed, a finished tutorial could run again.
std::string enterGuideKey(int bigLevel, int smallLevel) {
    return vx::format("isEnterGuideOverB%dS%d", bigLevel, smallLevel);
}
}  // namespace

void EnterGameLayer::addGuide() {
    // The pre-level tutorial runs once, on the levels that have one (guide_enter.cpp).
    std::string key = enterGuideKey(bigLevel_, smallLevel_);
    // steps stays empty for a challenge and once the key is set.
    NewGuideList steps;
    if (!isChallenge_ && !vx::Settings::instance().getBool(key, false))
        steps = NewGuideCreater::createVectorWithLevelForEnter(bigLevel_, smallLevel_);
    EnterGuide::Targets targets;
    targets.slot = [this](int slot) -> vx::Node* {
        return slot >= 0 && slot < kSlots ? slots_[slot].item : nullptr;
    };
    targets.slotType = [this](int slot) {
        return slot >= 0 && slot < kSlots && slots_[slot].item ? slots_[slot].item->getTag() : 0;
    };
    targets.start = menu_ ? menu_->getChildByName("start") : nullptr;
    targets.setMenuEnabled = [this](bool on) { setTouchEnabled(on); };
    // Without steps, or when the guide does not start, the menu comes on right away. Otherwise the
    // callback turns it on and stores the key, so the guide does not come back.
    if (steps.empty() ||
        !EnterGuide::start(this, steps, maputil::readJson("NewLeading.json"), targets, [this, key] {
            setTouchEnabled(true);
            vx::Settings::instance().setBool(key, true);
            vx::Settings::instance().flush();
        }))
        setTouchEnabled(true);
}

// --- close, information, start ---

void EnterGameLayer::backItemCB(vx::Ref*) {
    // Undoes the choices before closing. A bought booster (stock -1) is paid back at its price and
    // set to 0; one taken from the stock goes back, so 2 becomes 3.
    maputil::sound("small.mp3");
    GameData* data = GameData::getInstance();
    for (int t : chosen_) {
        int stock = data->getCoinItemCount(t);
        if (stock == -1) {
            data->setCoinsCount(data->getCoinsCount() + GameUtil::getCoinItemPrice(t));
            data->setCoinItemCount(t, 0);
        } else {
            data->setCoinItemCount(t, stock + 1);
        }
        // Coins and stock are both changed before this save, so the file does not get a refund
        // with the old -1 still in place.
        data->saveMapData();
    }
    chosen_.clear();
    data->saveMapData();
    // The map is looked up while the dialog still has its parent. Removal comes last because it
    // may destroy the dialog.
    SmallLevelLayer* m = map();
    if (m) {
        m->refreshCoinCount();
        m->setSmallLevelLayerTouchEnabled(true);
    }
    removeFromParent();
}

void EnterGameLayer::infoItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    // The menu stays off until the information layer calls back; if that layer cannot be created,
    // it comes on again at once.
    setTouchEnabled(false);
    if (CoinItemInfoLayer* info = CoinItemInfoLayer::create([this] { setTouchEnabled(true); }))
        addChild(info, 2);
    else
        setTouchEnabled(true);
}

void EnterGameLayer::startItemCB(vx::Ref*) {
    maputil::sound("small.mp3");
    EnterGuide* guide = EnterGuide::of(this);
    bool guided = guide && guide->getCurrentType() == NewGuide::kStart;
    if (guided) {
        // Stored here because a start leaves the scene, and the guide's own callback may not run
        // before that.
        vx::Settings::instance().setBool(enterGuideKey(bigLevel_, smallLevel_), true);
        vx::Settings::instance().flush();
    }
    HeartSystemUtil* hearts = HeartSystemUtil::getInstance();
    // The count is checked even with unlimited hearts, where useHeart takes nothing.
    if (hearts->getCurHearts() >= kHeartCost) {
        // The menu goes off before the hearts are paid, so a second tap cannot pay twice. useHeart
        // takes kLevelCost without a check of its own, so kHeartCost must not be lower.
        setTouchEnabled(false);
        starting_ = true;
        hearts->useHeart();
        if (SmallLevelLayer* m = map()) {
            m->refreshAddHeartLabel();
            m->refreshHeartTimeLabel();
        }
        flyHearts();
        return;
    }
    if (guided) {
        // The tutorial's first start is on the house when the hearts are short.
        setTouchEnabled(false);
        starting_ = true;
        DCLevels::begin(Analytics::levelName(bigLevel_, smallLevel_));
        setPendingLevelRequest({bigLevel_, smallLevel_, chosen_, isChallenge_});
        Navigation::replaceScene("level");
        return;
    }
    setTouchEnabled(false);
    if (noHeart_)
        noHeart_->runNoHeartLayer();
    else
        setTouchEnabled(true);
}

void EnterGameLayer::flyHearts() {
    vx::Vec2 from = win(82.25f, 962.75f, WinResolutionUtil::kEdgeTop);
    vx::Vec2 to = win(420.25f, 240);
    float pull = WinResolutionUtil::getfScaled(50);
    vx::BezierConfig path{to - vx::Vec2(pull, pull), to - vx::Vec2(pull, pull), to};
    // The hearts leave 0.2 s apart and fly for 0.8 s, so the third lands after 0.4 + 0.8 = 1.2 s
    // and starts the level.
    for (int i = 0; i < 3; ++i) {
        vx::Sprite* heart = maputil::frame("smallheart.png");
        heart->setPosition(convertToNodeSpace(from));
        heart->setName("flyingHeart");
        addChild(heart, 10);
        std::vector<vx::FiniteTimeAction*> steps = {vx::DelayTime::create(0.2 * i),
                                                    vx::BezierTo::create(0.8, path)};
        // Placed before RemoveSelf, so the call is made while the heart is still in the tree and
        // running its sequence.
        if (i == 2) steps.push_back(vx::CallFunc::create([this] { startLevel(); }));
        steps.push_back(vx::RemoveSelf::create());
        heart->runAction(vx::Sequence::create(steps));
    }
}

void EnterGameLayer::startLevel() {
    maputil::sound("useHeart.mp3");
    // The request is stored before the scene is replaced, so it is in place when the level scene
    // comes up.
    auto go = [this] {
        DCLevels::begin(Analytics::levelName(bigLevel_, smallLevel_));
        setPendingLevelRequest({bigLevel_, smallLevel_, chosen_, isChallenge_});
        Navigation::replaceScene("level");
    };
    costHearts_ = std::make_unique<AAObject>();
    // If the animation cannot be loaded, the level starts without it, as the hearts are already
    // paid.
    if (!costHearts_->initWithContentsOfFileAndSheetFileSoundFolderDelegate("costHearts.json", "", nullptr)) {
        costHearts_.reset();
        go();
        return;
    }
    costHearts_->getRootNode()->setPosition(win(420.25f, 240));
    addChild(costHearts_->getRootNode(), 10);
    // The level is requested first, and the reset comes last because it destroys the object o
    // points to.
    costHearts_->finishHandler = [this, go](AAObject* o) {
        go();
        o->stopDefaultAction();
        o->getRootNode()->removeFromParent();
        costHearts_.reset();
    };
    costHearts_->runDefaultAction();
}
