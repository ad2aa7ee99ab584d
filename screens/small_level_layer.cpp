// Building the map: level data, chapter picture, ambient animations, level
// buttons, top bar, avatar and scroll view.
#include "screens/small_level_layer.h"

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "screens/scroll_view_no_swallow.h"
#include "screens/small_level_util.h"

using maputil::scaled;
using maputil::win;

namespace {
// Set by init and cleared by the destructor only while it still points to that same layer, so an
// old map destroyed after a new one was made does not wipe the new pointer.
SmallLevelLayer* s_instance = nullptr;
constexpr int kBottom = WinResolutionUtil::kEdgeBottom;
constexpr int kTop = WinResolutionUtil::kEdgeTop;

// The cast gives null for a missing tag as well as for a node that is not a sprite, so both are
// skipped.
void setAdditive(AAObject* obj, std::initializer_list<int> tags) {
    for (int tag : tags)
        if (auto* s = dynamic_cast<vx::Sprite*>(obj->getNodeByTag(tag)))
            s->setBlendMode(vx::BlendMode::Additive);
}
}  // namespace

SmallLevelLayer* SmallLevelLayer::create(int bigLevel, bool isNeedMove, int nextLevel,
                                         bool isNeedBossLockDialog) {
    return vx::createAuto<SmallLevelLayer>(bigLevel, isNeedMove, nextLevel, isNeedBossLockDialog);
}

SmallLevelLayer* SmallLevelLayer::getInstance() {
    return s_instance;
}

bool SmallLevelLayer::init(int bigLevel, bool isNeedMove, int nextLevel, bool isNeedBossLockDialog) {
    if (!vx::Layer::init()) return false;
    // A chapter outside 1 to the chapter count falls back to chapter 1, which keeps the file names
    // and level numbers built from it valid. Init creates no map nodes; these wait for onEnter.
    bigLevel_ = (bigLevel >= 1 && bigLevel <= GameUtil::getBigLevelCount()) ? bigLevel : 1;
    isNeedMove_ = isNeedMove;
    nextLevel_ = nextLevel;
    isNeedBossLockDialog_ = isNeedBossLockDialog;
    s_instance = this;
    vx::AudioEngine::instance().stopMusic();
    playChapterMusic();
    runDailyAdReset();
    return true;
}

SmallLevelLayer::~SmallLevelLayer() {
    if (s_instance == this) s_instance = nullptr;
    if (listener_) vx::Director::instance().getTouchDispatcher().removeListener(listener_.get());
    clearChapter();
    // These two belong to the top bar and are not in anis_, so clearChapter does not reach them
    // and they are stopped here.
    for (auto* obj : {diamondAni_.get(), heartAni_.get()})
        if (obj) obj->stopDefaultAction();
}

void SmallLevelLayer::playChapterMusic() {
    vx::AudioEngine::instance().playMusic(vx::format("levelbg%d.mp3", bigLevel_), true);
}

void SmallLevelLayer::onEnter() {
    vx::Layer::onEnter();
    // The layer may enter the scene more than once, but the map is built only the first time.
    if (built_) return;
    built_ = true;
    // The order matters. The parse steps fill the tables and documents that the buttons, bar and
    // bird read; addBack makes the container that addAni, addItems and addBird fill;
    // addScrollLayer then needs that container with its final size.
    parsePosition();
    parseType();
    addBack();
    addAni();
    addItems();
    addUI();
    addEventListener();
    addBird();
    scheduleUpdate();
    addScrollLayer();
    runLayerAction();
}

void SmallLevelLayer::onExit() {
    vx::Layer::onExit();
}

// --- level data ---

void SmallLevelLayer::parsePosition() {
    // All chapters go into one list, so level 31 is found at index 30. This holds only if each
    // chapter before it supplies an entry for each of its 30 levels.
    levelPos_.clear();
    for (int c = 1; c <= GameUtil::getBigLevelCount(); ++c) {
        Json::Value root = maputil::readJson(vx::format("level%d/levelPos", c));
        // JsonCpp does not accept a string key on a value that is neither an object nor null. A
        // document of another shape is swapped for the null value, which fails the array test and
        // is logged.
        const Json::Value& list = root.isObject() ? root["levelData"] : Json::Value::nullSingleton();
        if (!list.isArray()) {
            vx::log("map: level%d/levelPos has no levelData", c);
            continue;
        }
        for (const Json::Value& e : list) {
            // A missing or non-numeric coordinate counts as 0, but the entry is still added, so
            // the levels after it keep their index.
            float x = e.isObject() && e["posX"].isNumeric() ? e["posX"].asFloat() : 0;
            float y = e.isObject() && e["posY"].isNumeric() ? e["posY"].asFloat() : 0;
            levelPos_.push_back(win(x, y, kBottom));
        }
    }
    // Parsed once and kept, because the small boss documents are played again for each open small
    // boss button and need not be read from file each time.
    diamondDoc_ = maputil::readJson("diamond.json");
    heartDoc_ = maputil::readJson("heart.json");
    newLeadingDoc_ = maputil::readJson("NewLeading.json");
    smallBossDoc_ = maputil::readJson("smallBossLevel.json");
    checkpointDoc_ = maputil::readJson("Checkpointball.json");
}

void SmallLevelLayer::parseType() {
    levelType_.clear();
    for (int c = 1; c <= GameUtil::getBigLevelCount(); ++c) {
        Json::Value root = maputil::readJson(vx::format("data%d/levelData", c));
        const Json::Value& list = root.isObject() ? root["levelData"] : Json::Value::nullSingleton();
        if (!list.isArray()) {
            vx::log("map: data%d/levelData has no levelData", c);
            continue;
        }
        // An entry without a whole-number type is stored as 0 instead of being dropped, so the
        // list stays in step with the level numbers.
        for (const Json::Value& e : list)
            levelType_.push_back(e.isObject() && e["type"].isInt() ? e["type"].asInt() : 0);
    }
}

// Levels count from 1. A level below 1 or past the end of the table gives the origin instead of
// reading out of bounds.
vx::Vec2 SmallLevelLayer::levelPosition(int level) const {
    size_t i = static_cast<size_t>(level - 1);
    return level >= 1 && i < levelPos_.size() ? levelPos_[i] : vx::Vec2();
}

int SmallLevelLayer::levelType(int level) const {
    size_t i = static_cast<size_t>(level - 1);
    return level >= 1 && i < levelType_.size() ? levelType_[i] : 0;
}

// Only the current chapter has buttons. In chapter 2 first is 31, so level 45 gives index 14,
// while level 30 or 61 gives null.
vx::Sprite* SmallLevelLayer::getLevelButton(int level) const {
    int first = (bigLevel_ - 1) * kLevelsPerChapter + 1;
    size_t i = static_cast<size_t>(level - first);
    return level >= first && i < buttons_.size() ? buttons_[i] : nullptr;
}

// --- animations ---

AAObject* SmallLevelLayer::playParsed(const Json::Value& doc, vx::Node* parent, const vx::Vec2& at, int z) {
    // Returns null when the document is null or cannot be set up, so callers that use the result
    // must check it.
    auto obj = std::make_unique<AAObject>();
    if (doc.isNull() || !obj->initWithRootAndSheetFileSoundFolderDelegate(doc, "", this)) return nullptr;
    obj->getRootNode()->setPosition(at);
    parent->addChild(obj->getRootNode(), z);
    obj->runDefaultAction();
    // The list owns the object and the caller gets a borrowed pointer, good until dropAnimation or
    // clearChapter. Growth of the vector moves only the unique_ptrs, so pointers handed out
    // earlier stay valid.
    anis_.push_back(std::move(obj));
    return anis_.back().get();
}

AAObject* SmallLevelLayer::playDocument(const std::string& file, vx::Node* parent, const vx::Vec2& at,
                                        int z) {
    return playParsed(maputil::readJson(file), parent, at, z);
}

void SmallLevelLayer::dropAnimation(AAObject* obj) {
    for (auto it = anis_.begin(); it != anis_.end(); ++it) {
        if (it->get() != obj) continue;
        // Ownership moves to a local before the slot is erased, so the object is still alive while
        // it is stopped and its node is detached. The loop must end here because erase invalidates
        // the iterator. An object that is not in the list is ignored.
        std::unique_ptr<AAObject> gone = std::move(*it);
        anis_.erase(it);
        gone->stopDefaultAction();
        gone->getRootNode()->removeFromParent();
        return;
    }
}

void SmallLevelLayer::clearChapter() {
    for (auto& obj : anis_) {
        obj->stopDefaultAction();
        obj->getRootNode()->removeFromParent();
    }
    anis_.clear();
    // The unlock and wait animations are owned by their own members, not by anis_, and need the
    // same stop and detach before they are freed.
    for (auto* obj : {unlock_.get(), wait_.get()}) {
        if (!obj) continue;
        obj->stopDefaultAction();
        obj->getRootNode()->removeFromParent();
    }
    unlock_.reset();
    wait_.reset();
}

// --- chapter picture and ambience ---

void SmallLevelLayer::addBack() {
    // A fresh container replaces the old one. The raw pointers below refer to nodes that lived in
    // it, so they are cleared along with it. The new container has no parent until addScrollLayer.
    container_ = vx::Layer::create();
    buttons_.clear();
    bird_ = nullptr;
    lockSprite_ = nullptr;
    switchNext_ = switchPrev_ = nullptr;
    rewardMenu_ = nullptr;
    rewardSprite_ = nullptr;
    sanLabel_ = nullptr;
    float x = win(384, 0).x;
    float height = 0;
    // The parts are stacked from the bottom up, each starting where the last one ended. Heights of
    // 1000, 1000 and 900 would start at 0, 1000 and 2000 and give a container 2900 high.
    for (const char* part : {"smallBg3.png", "smallBg2.png", "smallBg.png"}) {
        vx::Sprite* s = maputil::file(vx::format("level%d/%s", bigLevel_, part));
        s->setAnchorPoint({0.5f, 0});
        s->setPosition(x, height);
        container_->addChild(s);
        height += s->getContentSize().height;
    }
    // This local hides the win() function for the rest of the method, so design positions have to
    // be worked out above it, as x is.
    vx::Size win = vx::Director::instance().getWinSize();
    container_->setContentSize({getContentSize().width, height});
    vx::Menu* menu = vx::Menu::create();
    container_->addChild(menu, 4);
    // The last chapter has no next button, so switchNext_ stays null there. Type 0 passed to
    // airLoading means the next chapter and 1 the previous one, the same numbers getSwitchButton
    // uses.
    if (bigLevel_ < GameUtil::getBigLevelCount()) {
        vx::Sprite* cloud = maputil::file("cloud4.png");
        cloud->setAnchorPoint({0, 1});
        cloud->setPosition(0, height);
        container_->addChild(cloud, 3);
        switchNext_ = maputil::button("switch1.png", "switch1.png", [this](vx::Ref* s) { airLoading(s, 0); });
        switchNext_->setPosition(win.width / 2, height - cloud->getContentSize().height / 2);
        menu->addChild(switchNext_);
    }
    // Chapter 1 has nothing before it, so switchPrev_ stays null.
    if (bigLevel_ > 1) {
        vx::Sprite* cloud = maputil::file("cloud1.png");
        cloud->setAnchorPoint({0, 0});
        cloud->setPosition(0, 0);
        container_->addChild(cloud, 3);
        switchPrev_ = maputil::button("switch2.png", "switch2.png", [this](vx::Ref* s) { airLoading(s, 1); });
        switchPrev_->setPosition(win.width / 2, cloud->getContentSize().height / 2);
        menu->addChild(switchPrev_);
    }
}

void SmallLevelLayer::addAni() {
    vx::Node* c = container_.get();
    // Chapters 1 and 2 have their own sets; every later chapter shares the desert animation.
    switch (bigLevel_) {
        case 1:
            playDocument("ship1.json", c, win(209, 368, kBottom), 0);
            playDocument("ship2.json", c, win(80, 567, kBottom), 0);
            playDocument("Cloud.json", c, win(308.5f, 1744, kBottom), 2);
            addFish();
            if (auto* bubbles = vx::ParticleSystem::create("air_bubble.plist")) {
                bubbles->setPosition(win(668.5f, 49, kBottom));
                bubbles->setPositionType(vx::ParticleSystem::PositionType::Grouped);
                c->addChild(bubbles, 1);
            }
            break;
        case 2:
            playDocument("frog.json", c, win(598.25f, 1233.5f, kBottom), 0);
            playDocument("leaf1.json", c, win(410.75f, 2285.25f, kBottom), 0);
            playDocument("leaf2.json", c, win(126.25f, 1581.75f, kBottom), 0);
            playDocument("leaf3.json", c, win(376.5f, 1108, kBottom), 0);
            playDocument("ship3.json", c, win(313, 2063.5f, kBottom), 0);
            break;
        default:
            playDocument("Desert.json", c, win(0, 0, kBottom), 5);
            break;
    }
}

void SmallLevelLayer::addFish() {
    static const vx::Vec2 kFishAt[3] = {{440.5f, 1137.5f}, {350.5f, 1439.5f}, {525.5f, 513.5f}};
    // One number from 1 to 3 picks both the document and its place: 2 plays fish_02.json at
    // (350.5, 1439.5).
    int r = vx::randomBelow(3) + 1;
    fishNumber_ = r;
    ++fishSwims_;
    vx::Vec2 at = win(kFishAt[r - 1].x, kFishAt[r - 1].y, kBottom);
    // The finish handler keeps the chain going by drawing the next fish. If the document cannot be
    // played no handler is set and the chain ends, though the swim has already been counted.
    if (AAObject* fish = playDocument(vx::format("fish_0%d.json", r), container_.get(), at, 0))
        fish->finishHandler = [this](AAObject* o) { fishMoveOverCB(o); };
}

void SmallLevelLayer::fishMoveOverCB(AAObject* fish) {
    // The finished fish leaves anis_ before the next one is added, so the list does not grow with
    // each swim.
    dropAnimation(fish);
    addFish();
}

// --- level buttons ---

void SmallLevelLayer::addItems() {
    GameData* data = GameData::getInstance();
    int first = (bigLevel_ - 1) * kLevelsPerChapter + 1;
    for (int level = first; level < first + kLevelsPerChapter; ++level) {
        bool locked = data->getSmallLevelIsLock(level);
        // For the chapter's last level this asks about the first level of the next chapter.
        bool nextLocked = data->getSmallLevelIsLock(level + 1);
        int type = levelType(level);
        vx::Vec2 at = levelPosition(level);
        // The boss picture wins over the lock picture, so a locked boss keeps its look and gets a
        // separate lock further down. An open level of type 3 uses levelBack3.png.
        std::string picture = type == kBossType ? "levelBackBoss.png"
                              : locked          ? "levelBackLock.png"
                                                : vx::format("levelBack%d.png", type);
        vx::Sprite* button = maputil::frame(picture);
        button->setPosition(at);
        // The tag is the level number over all chapters, not the index within this one.
        button->setTag(level);
        // Lets the number, stars and other children follow the button's opacity, so setting it to
        // 0 below hides them as well.
        button->setCascadeOpacityEnabled(true);
        container_->addChild(button);
        buttons_.push_back(button);

        // Picks the newest open level: with level 7 open and 8 locked, that is level 7. When the
        // map is to show the move, its button starts transparent under a lock picture, and the
        // unlock animation is prepared but kept invisible and not started here.
        if (!locked && nextLocked && isNeedMove_) {
            button->setOpacity(0);
            lockSprite_ = maputil::frame("levelBackLock.png");
            lockSprite_->setPosition(at);
            container_->addChild(lockSprite_);
            auto obj = std::make_unique<AAObject>();
            if (obj->initWithContentsOfFileAndSheetFileSoundFolderDelegate("unlock.json", "", this)) {
                setAdditive(obj.get(), {2, 3, 4, 5, 6});
                obj->getRootNode()->setPosition(at);
                obj->getRootNode()->setVisible(false);
                container_->addChild(obj->getRootNode(), 2);
                obj->finishHandler = [this](AAObject* o) {
                    // Only the current unlock animation may clean itself up. Moving it out empties
                    // unlock_ first, so getUnlockObject gives null while the node is being
                    // removed.
                    if (o != unlock_.get()) return;
                    std::unique_ptr<AAObject> gone = std::move(unlock_);
                    gone->stopDefaultAction();
                    gone->getRootNode()->removeFromParent();
                };
                unlock_ = std::move(obj);
            }
        }
        if (type != kBossType) {
            // Locked and small boss buttons carry the number near their lower edge, at height
            // 14.25 instead of 68.75.
            bool lowNumber = locked || type == kSmallBossType;
            vx::Vec2 numberAt = lowNumber ? scaled(38.75f, 14.25f) : scaled(42.25f, 68.75f);
            maputil::label(button, std::to_string(level), locked ? "xiaoguanka1.fnt" : "xiaoguanka.fnt",
                           numberAt, 1);
            if (!locked) {
                addStars(level, button);
                if (type == kSmallBossType) {
                    vx::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2);
                    // The nodes hang on the button, but the objects are owned by anis_ and so are
                    // stopped by clearChapter with the other chapter animations.
                    playParsed(smallBossDoc_, button, centre, 2);
                    playParsed(checkpointDoc_, button, centre, 2);
                }
            }
        } else {
            // A boss level shows a figure instead of a number and stars. While locked it also
            // shows the stars held against the stars needed, for example 45/60.
            vx::Sprite* boss = maputil::frame("levelBackBoss1.png");
            boss->setAnchorPoint({0.5f, 0});
            boss->setPosition(scaled(41, 75));
            button->addChild(boss, 1);
            if (locked) {
                vx::Sprite* plate = maputil::frame("levelBackBoss2.png");
                plate->setPosition(scaled(56, 12));
                button->addChild(plate, 1);
                vx::Sprite* lock = maputil::frame("lock_boss.png");
                lock->setPosition(scaled(5, 10));
                button->addChild(lock, 2);
                std::string text =
                    vx::format("%d/%d", data->getBigLevelStar(), data->getBossNeedCount(bigLevel_));
                if (auto* l = vx::LabelTTF::create(text, "", WinResolutionUtil::getfScaled(20))) {
                    l->setColor({135, 2, 17});
                    l->setPosition(scaled(58, 10));
                    l->setName("bossStars");
                    button->addChild(l, 2);
                }
            }
        }
    }
    // The reward float appears only once the stored counter has reached 2.
    if (vx::Settings::instance().getInt("userdefault_ad_count_map") > 1) addRewardFloat();
}

void SmallLevelLayer::addStars(int level, vx::Sprite* button) {
    static const vx::Vec2 kAt[3] = {{14.5f, 98.25f}, {40, 106.25f}, {65.5f, 98.25f}};
    int stars = GameData::getInstance()->getSmallLevelStar(level);
    for (int k = 0; k < 3; ++k) {
        // With 2 stars, k of 0 and 1 give open stars and k of 2 a closed one, so three sprites are
        // made whatever the count. The names below let open and closed stars be told apart.
        vx::Sprite* s = maputil::frame(k < stars ? "PassMarking_StarOpen.png" : "PassMarking_StarClose.png");
        s->setPosition(scaled(kAt[k].x, kAt[k].y));
        s->setName(k < stars ? "starOpen" : "starClose");
        button->addChild(s, 1);
    }
}

// --- top bar ---

void SmallLevelLayer::addUI() {
    vx::Sprite* panel = maputil::frame("tilizhimianban.png");
    panel->setPosition(win(163, 950, kTop));
    addChild(panel, 2);

    topMenu_ = vx::Menu::create();
    addChild(topMenu_, 2);
    struct Item {
        const char *normal, *pressed;
        float x, y;
        int edge;
        void (SmallLevelLayer::*cb)(vx::Ref*);
        const char* name;
    };
    const Item items[] = {
        {"return.png", "return1.png", 690, 75.75f, kBottom, &SmallLevelLayer::itemBackCB, "back"},
        {"orange1.png", "orange2.png", 507.25f, 954, kTop, &SmallLevelLayer::addMoneyItemCB, "coins"},
        {"orange1.png", "orange2.png", 654.75f, 954, kTop, &SmallLevelLayer::addDiamondItemCB, "diamonds"},
        {"tilizhi_+1.png", "tilizhi_+2.png", 248, 959.75f, kTop, &SmallLevelLayer::addHeartItemCB, "hearts"},
    };
    for (const Item& it : items) {
        // The handler pointer is copied into the lambda because the items table is local and gone
        // by the time a button is pressed.
        auto cb = it.cb;
        vx::MenuItemSprite* b =
            maputil::button(it.normal, it.pressed, [this, cb](vx::Ref* s) { (this->*cb)(s); });
        b->setPosition(win(it.x, it.y, it.edge));
        b->setName(it.name);
        topMenu_->addChild(b);
    }

    vx::Sprite* coin = maputil::frame("jinbi_0.png");
    coin->setPosition(win(468, 968.25f, kTop));
    addChild(coin, 4);
    std::vector<vx::SpriteFrame*> frames;
    for (int i = 0; i < 15; ++i)
        if (vx::SpriteFrame* f = vx::SpriteFrameCache::instance().frame(vx::format("jinbi_%d.png", i)))
            frames.push_back(f);
    // Missing frames were skipped above; with none at all the coin stays still. With all 15 it
    // spins for 0.6 seconds and then rests for 2.
    if (!frames.empty())
        coin->runAction(vx::RepeatForever::create(vx::Sequence::create(
            {vx::Animate::create(vx::Animation::create(frames, 0.04f)), vx::DelayTime::create(2)})));

    diamondAni_ = std::make_unique<AAObject>();
    if (diamondAni_->initWithRootAndSheetFileSoundFolderDelegate(diamondDoc_, "", this)) {
        diamondAni_->getRootNode()->setPosition(win(617, 964.5f, kTop));
        addChild(diamondAni_->getRootNode(), 4);
        diamondAni_->runDefaultAction();
    } else {
        // A null pointer marks an animation that failed to load, which the destructor checks for.
        diamondAni_.reset();
    }
    heartAni_ = std::make_unique<AAObject>();
    if (heartAni_->initWithRootAndSheetFileSoundFolderDelegate(heartDoc_, "", this)) {
        setAdditive(heartAni_.get(), {10, 11, 12});
        heartAni_->getRootNode()->setPosition(win(82.25f, 962.75f, kTop));
        addChild(heartAni_->getRootNode(), 4);
        // The heart beats for as long as the map is shown.
        heartAni_->finishHandler = [](AAObject* o) {
            o->stopDefaultAction();
            o->runDefaultAction();
        };
        heartAni_->runDefaultAction();
    } else {
        heartAni_.reset();
    }

    // This sprite and its text start hidden; refreshAddHeartLabel shows them in place of the heart
    // count. The frame animation is set up now even though nothing is visible yet.
    unlimitedAni_ = maputil::frame("tilizhimianban_0.png");
    unlimitedAni_->setPosition(win(165, 961, kTop));
    unlimitedAni_->setScale(2);
    unlimitedAni_->setVisible(false);
    addChild(unlimitedAni_, 4);
    frames.clear();
    for (int i = 0; i < 7; ++i)
        if (vx::SpriteFrame* f =
                vx::SpriteFrameCache::instance().frame(vx::format("tilizhimianban_%d.png", i)))
            frames.push_back(f);
    if (!frames.empty())
        unlimitedAni_->runAction(
            vx::RepeatForever::create(vx::Animate::create(vx::Animation::create(frames, 0.08f))));
    unlimitedText_ = maputil::frame("wuxian.png");
    unlimitedText_->setPosition(win(165, 961, kTop));
    unlimitedText_->setVisible(false);
    addChild(unlimitedText_, 4);

    heartLabel_ = maputil::label(this, "", "daguanka1.fnt", win(165, 961.25f, kTop), 4);
    heartTimeLabel_ = maputil::label(this, "00:00", "daguanka1.fnt", win(165, 925.5f, kTop), 4);
    coinLabel_ = maputil::label(this, "", "daguanka1.fnt", win(552, 968.75f, kTop), 4);
    diamondLabel_ = maputil::label(this, "", "daguanka1.fnt", win(700, 968.75f, kTop), 4);
    // Anchored at the right edge, so a longer number grows to the left and its right end stays
    // put.
    for (auto* l : {coinLabel_, diamondLabel_})
        if (l) l->setAnchorPoint({1, 0.5f});
    // The labels were made with empty or placeholder text, and these calls fill in the real
    // values. They come last because they need the labels and the unlimited sprites to exist.
    refreshAddHeartLabel();
    refreshHeartTimeLabel();
    refreshCoinCount();
    refreshDiamondCount();
}

void SmallLevelLayer::refreshAddHeartLabel() {
    HeartSystemUtil* hearts = HeartSystemUtil::getInstance();
    if (hearts->getIsUnlimited()) {
        if (heartLabel_) heartLabel_->setVisible(false);
        // The sprite's own visibility records which mode is on display, so the swap is made only
        // when the mode changes. unlimitedText_ is created together with it and needs no check of
        // its own.
        if (unlimitedAni_ && !unlimitedAni_->isVisible()) {
            unlimitedAni_->setVisible(true);
            unlimitedText_->setVisible(true);
        }
        return;
    }
    // The count is not updated during unlimited mode, so the text is set before the label is shown
    // again.
    if (heartLabel_) heartLabel_->setString(vx::format("%d", hearts->getCurHearts()));
    if (unlimitedAni_ && unlimitedAni_->isVisible()) {
        if (heartLabel_) heartLabel_->setVisible(true);
        unlimitedAni_->setVisible(false);
        unlimitedText_->setVisible(false);
    }
}

void SmallLevelLayer::refreshHeartTimeLabel() {
    int t = HeartSystemUtil::getInstance()->getCurTime();
    // A negative time shows as 00:00. Otherwise 125 seconds gives 02:05, and since there is no
    // hours field, 3600 gives 60:00.
    if (t < 0) t = 0;
    if (heartTimeLabel_) heartTimeLabel_->setString(vx::format("%02d:%02d", t / 60, t % 60));
}

void SmallLevelLayer::refreshCoinCount() {
    if (coinLabel_) coinLabel_->setString(vx::format("%d", GameData::getInstance()->getCoinsCount()));
}

void SmallLevelLayer::refreshDiamondCount() {
    if (diamondLabel_) diamondLabel_->setString(vx::format("%d", GameData::getInstance()->getDiamondCount()));
}

// --- avatar and scrolling ---

void SmallLevelLayer::addBird() {
    int birdLevel = GameData::getInstance()->getBirdPosSmallLevel();
    // When the avatar stands in another chapter, bird_ stays null, and code that uses it must
    // allow for that.
    if (GameUtil::getBigLevelBySmallLevel(birdLevel) != bigLevel_) return;
    bird_ = maputil::frame("touxiang.png");
    // The anchor lies 0.8 of the picture's height below its lower edge, so the avatar floats above
    // the level button.
    bird_->setAnchorPoint({0.5f, -0.8f});
    // With a move to show, the bird starts one level back: at level 7 when its stored level is 8.
    // Level 1 has no level before it, so the bird starts there.
    bird_->setPosition(levelPosition(isNeedMove_ && birdLevel > 1 ? birdLevel - 1 : birdLevel));
    container_->addChild(bird_, 10);
    bobBird();
}

void SmallLevelLayer::bobBird() {
    float up = WinResolutionUtil::getfScaled(20);
    // The two moves are relative and cancel out, so each 1.2 second round ends where it began,
    // wherever the bird was placed.
    bird_->runAction(vx::RepeatForever::create(
        vx::Sequence::create({vx::MoveBy::create(0.6, {0, up}), vx::MoveBy::create(0.6, {0, -up})})));
}

void SmallLevelLayer::addScrollLayer() {
    scroll_ = ScrollViewWithNoSwallow::create();
    scroll_->setPosition(0, 0);
    scroll_->setContentSize(getContentSize());
    scroll_->setInertiaScrollEnabled(true);
    scroll_->setBounceEnabled(false);
    // The scroll range comes from this size, so it has to match the full height that addBack gave
    // the container.
    scroll_->setInnerContainerSize(container_->getContentSize());
    scroll_->getInnerContainer()->addChild(container_.get());
    // Touch may have been switched off before the scroll view existed, so the stored state is
    // applied now.
    scroll_->setTouchEnabled(touchOn_);
    addChild(scroll_.get(), 0);
    scroll_->jumpToBottom();
}

float SmallLevelLayer::countPercent(float y, float h, float c) {
    // With h = 1000 and c = 3000, y up to 500 gives 100, y = 1500 gives 50 and y from 2500 gives
    // 0. The two limits also cover a container no taller than the window: one of them then returns
    // for any y, so the division by c - h is not reached with zero.
    if (y <= h / 2) return 100;
    if (y >= h / 2 + (c - h)) return 0;
    return 100 - (y - h / 2) / (c - h) * 100;
}

float SmallLevelLayer::countPercentBird() const {
    // Without a bird the height counts as 0, which gives 100, the bottom of the map. The container
    // must already have been built.
    float y = bird_ ? bird_->getPositionY() : 0;
    return countPercent(y, vx::Director::instance().getWinSize().height, container_->getContentSize().height);
}

float SmallLevelLayer::countPercentNext() const {
    // An unknown next level has position 0, so this too falls back to the bottom of the map.
    float y = levelPosition(nextLevel_).y;
    return countPercent(y, vx::Director::instance().getWinSize().height, container_->getContentSize().height);
}
