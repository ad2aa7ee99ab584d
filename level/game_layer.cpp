// The level controller's set-up: the board, the documents, the scenery, the
// music; its accessors, what the board asks of it, and leaving the level.
#include "level/game_layer.h"
#include "progress/json_read.h"

#include "app/app_hooks.h"
#include "app/game_util.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "level/game_scene.h"
#include "level/items_level.h"
#include "progress/game_data.h"

// Not an owner: init sets it once the board and grid exist, and the destructor clears it.
GameLayer* GameLayer::instance_ = nullptr;

namespace {
constexpr float kHalfCell = 21;
constexpr const char* kSmall = "small.mp3";

// The documents every level instances during play; a boss level adds its own.
const char* const kDocuments[] = {
    "starLight.json",     "newplayer.json",   "jindutiao1.json",      "propbuffer1.json", "propbuffer2.json",
    "specialChange.json", "specialCoin.json", "specialBirdOpen.json", "itemActive.json",  "NewLeading.json"};
const char* const kBossDocuments[] = {"BossWait.json",      "BossWait2.json",      "Boss3over.json",
                                      "BossAttack.json",    "BossAttack2.json",    "BossDeath.json",
                                      "BossGetInjury.json", "BossGetInjury2.json", "BossGetInjury3.json"};

// Looks in the loaded sprite sheets first, then for a loose file. Null means neither has the
// picture, and callers rely on that to skip a layer or end a search.
vx::Node* pictureNamed(const std::string& name) {
    if (vx::SpriteFrameCache::instance().hasFrame(name)) return vx::Sprite::createWithSpriteFrameName(name);
    if (vx::Files::instance().exists(name)) return vx::Sprite::create(name);
    return nullptr;
}
}  // namespace

GameLayer* GameLayer::create(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge) {
    return vx::createAuto<GameLayer>(bigLevel, smallLevel, items, isChallenge);
}

GameLayer* GameLayer::getInstance() {
    return instance_;
}

// The order matters: the map gives the grid its size and tells loadDocuments whether this is a
// boss level, and both map and grid must exist before the content layer is made. A failure returns
// false with instance_ not pointing here.
bool GameLayer::init(int bigLevel, int smallLevel, const std::vector<int>& items, bool isChallenge) {
    if (!vx::Layer::init()) return false;
    bigLevel_ = bigLevel;
    smallLevel_ = smallLevel;
    itemIndexVector_ = items;
    isChallenge_ = isChallenge;

    map_ = vx::RefPtr<GameMap>(GameMap::create(bigLevel, smallLevel, isChallenge ? 1 : 0));
    if (!map_) {
        vx::log("level: no board for chapter %d level %d", bigLevel, smallLevel);
        return false;
    }
    grid_ = vx::RefPtr<Grid>(Grid::create(map_->getSize(), kHalfCell, GridAlignType::Origin, {0, 0}));
    if (!grid_) return false;
    // Published before the parts are built, so code that runs during their set-up can already find
    // the level.
    instance_ = this;

    loadDocuments();
    addBack();
    addContentLayer();
    if (!content_) {
        // Withdrawn at once, so that getInstance does not hand out a level without a board.
        instance_ = nullptr;
        return false;
    }
    // No touch reaches the board before the start sequence is over.
    content_->getTouchListener()->setEnabled(false);
    addUp();
    addDown();
    addVexaTimeAni();
    addWin();
    addFail();
    addTargetShow();
    addTouchListener();

    birdSmallLevel_ = GameData::getInstance()->getBirdPosSmallLevel();
    // A saved position of 0 or less is looked up as level 1, but birdSmallLevel_ keeps the saved
    // value.
    birdBigLevel_ = GameUtil::getBigLevelBySmallLevel(birdSmallLevel_ > 0 ? birdSmallLevel_ : 1);

    auto& audio = vx::AudioEngine::instance();
    audio.stopMusic();
    // A boss level has its own track; otherwise the chapter picks it, so chapter 2 plays BG02.mp3.
    if (map_->getMapType() == MapType::Boss)
        audio.playMusic("BG_Boss.mp3", true);
    else
        audio.playMusic("BG0" + std::to_string(bigLevel) + ".mp3", true);
    HostBridge::callVoid("requestGameAd", "()V");

    // Going to the background pauses the level through its pause menu.
    AppHooks::instance().pauseLevelInPlay = [] {
        // The level is looked up when the hook runs, not captured, so the hook holds no pointer to
        // a deleted layer. It returns true whenever a level exists, even one that was already
        // paused.
        GameLayer* level = GameLayer::getInstance();
        if (!level) return false;
        if (!level->getIsPaused()) level->itemPauseCB(nullptr);
        return true;
    };
    return true;
}

GameLayer::~GameLayer() {
    // Each timeline is stopped and its node detached before the object is freed, so nothing keeps
    // running on a deleted object.
    auto drop = [](std::unique_ptr<AAObject>& o) {
        if (!o) return;
        o->stopDefaultAction();
        if (o->getRootNode()) o->getRootNode()->removeFromParent();
        o.reset();
    };
    drop(vexaTimeAni_);
    drop(progressHead_);
    drop(smallBarHeadAni_);
    for (auto& o : effects_) drop(o);
    for (auto& o : hintObjects_) drop(o);
    // If a newer level has already taken over, its pointer and its pause hook must survive the end
    // of this one.
    if (instance_ == this) {
        instance_ = nullptr;
        AppHooks::instance().pauseLevelInPlay = nullptr;
    }
}

void GameLayer::loadDocuments() {
    auto load = [this](const std::string& name) {
        std::string text = vx::Files::instance().readText(name);
        // A missing or empty document is skipped without a log line; makeObject then tries the
        // file by name.
        if (text.empty()) return;
        Json::Value root;
        if (JsonRead::parse(text, root) && root.isArray())
            documents_[name] = root;
        else
            vx::log("level: document %s is not an animation", name.c_str());
    };
    for (const char* name : kDocuments) load(name);
    // The folder is part of the key: in chapter 2 the document is found as
    // specialBird2/specialBirdActive.json, not by its bare name.
    const std::string special = "specialBird" + std::to_string(bigLevel_) + "/";
    for (const char* name : {"specialBirdActive.json", "specialBirdWait.json", "specialBirdWait1.json"})
        load(special + name);
    if (map_->getMapType() == MapType::Boss)
        for (const char* name : kBossDocuments) load(name);
    // The end bonus's banner and lights.
    load("time.json");
}

const Json::Value* GameLayer::getDocument(const std::string& name) const {
    auto it = documents_.find(name);
    // The pointer leads into documents_, so it is valid only while this layer and that entry
    // exist.
    return it == documents_.end() ? nullptr : &it->second;
}

AAObject* GameLayer::makeObject(const std::string& name) {
    auto object = std::make_unique<AAObject>();
    const Json::Value* doc = getDocument(name);
    bool ok = doc ? object->initWithRootAndSheetFileSoundFolderDelegate(*doc, "", this)
                  : object->initWithContentsOfFileAndSheetFileSoundFolderDelegate(name, "", this);
    // On success the caller takes ownership of the raw pointer and must store or delete it. On
    // failure the unique_ptr frees the object here.
    return ok ? object.release() : nullptr;
}

AAObject* GameLayer::playOnce(const std::string& doc, const vx::Vec2& position, int z) {
    AAObject* object = makeObject(doc);
    if (!object) return nullptr;
    // effects_ owns the object from here on. The returned pointer is only borrowed and goes stale
    // once the timeline has finished and been released.
    effects_.emplace_back(object);
    object->getRootNode()->setPosition(position);
    addChild(object->getRootNode(), z);
    // The object's address is part of the schedule key, so two effects that end in the same frame
    // have different keys.
    object->finishHandler = [this](AAObject* o) {
        // Deleting the object inside its own callback is unsafe: wait a frame.
        scheduleOnce([this, o](float) { releaseObject(o); },
                     "release" + std::to_string(reinterpret_cast<uintptr_t>(o)), 0);
    };
    // Started only after the handler is set, so even a very short timeline is released.
    object->runDefaultAction();
    return object;
}

void GameLayer::releaseObject(AAObject* object) {
    for (auto it = effects_.begin(); it != effects_.end(); ++it) {
        // The pointer is only compared until a match is found, so an object already released is
        // ignored.
        if (it->get() != object) continue;
        object->stopDefaultAction();
        if (object->getRootNode()) object->getRootNode()->removeFromParent();
        // Erasing deletes the object and invalidates the iterator, hence the immediate return.
        effects_.erase(it);
        return;
    }
}

void GameLayer::addBack() {
    int n = GameScene::backgroundNumber(bigLevel_, smallLevel_, isChallenge_);
    const vx::Vec2 centre = WinResolutionUtil::getPositionFromWin({384, 512});
    static const char* const kLetters = "ABC";
    // Background 2 gives letter B and folder level2/. A number outside 1 to 3 falls back to A and
    // level1/.
    char letter = kLetters[(n >= 1 && n <= 3 ? n : 1) - 1];
    std::string folder = "level" + std::to_string(n >= 1 && n <= 3 ? n : 1) + "/";
    if (vx::Node* back = pictureNamed(folder + letter + "_background_layer1.png")) {
        back->setPosition(centre);
        addChild(back, kZBack);
    }
    // The scenery's decorations, as many as the chapter's sheet holds.
    for (int i = 1; i <= 12; ++i) {
        std::string name = std::string(1, letter) + "_layer3_" + std::to_string(i) + ".png";
        vx::Node* deco = pictureNamed(name);
        // The first gap ends the search: if B_layer3_4.png is missing, number 5 is not tried.
        if (!deco) break;
        deco->setPosition(centre);
        // The first decoration of background 3 goes at z 3, in front of the board at 2; the others
        // stay behind it.
        addChild(deco, n == 3 && i == 1 ? 3 : kZBack);
    }
    const char* loop = n == 1 ? "level1B.json" : n == 2 ? "level2C.json" : nullptr;
    if (loop) {
        AAObject* object = makeObject(loop);
        if (object) {
            effects_.emplace_back(object);
            object->getRootNode()->setPosition(centre);
            addChild(object->getRootNode(), kZBack);
            // This timeline restarts itself instead of being released, so it stays in effects_
            // until the layer is destroyed.
            object->finishHandler = [](AAObject* o) { o->runDefaultAction(); };
            object->runDefaultAction();
        }
    }
}

void GameLayer::addContentLayer() {
    content_ = GameContentLayer::create(map_.get(), grid_.get(), this);
    if (!content_) return;
    // The pieces show only over the board's own floor.
    TilesLayer* stencil = TilesLayer::create(map_.get(), grid_.get(), false);
    vx::ClippingNode* clip = stencil ? vx::ClippingNode::create(stencil) : nullptr;
    // Without a stencil the board is still playable, so it is added unclipped at the same depth.
    if (!clip) {
        addChild(content_, kZBoard);
        return;
    }
    // The stencil copies the content's size and position so that its floor lines up with the cells
    // it masks.
    stencil->setIgnoreAnchorPointForPosition(false);
    stencil->setContentSize(content_->getContentSize());
    stencil->setAnchorPoint({0.5f, 0.5f});
    stencil->setPosition(content_->getPosition());
    clip->setAlphaThreshold(0.5f);
    clip->addChild(content_);
    addChild(clip, kZBoard);
}

// --- what the board asks ---

// The same rule as the tool buttons.
bool GameLayer::isDiamondItemAvailable(int type) const {
    return LevelItems::isDiamondItemAvailable(bigLevel_, smallLevel_, isChallenge_, type);
}

// --- leaving ---

namespace {
GameLayer::LevelMapOpener& levelMapOpener() {
    // Created on first use and shared by all levels, so the opener can be set before any level
    // exists and stays set after one ends.
    static GameLayer::LevelMapOpener opener;
    return opener;
}
}  // namespace

void GameLayer::setLevelMapOpener(LevelMapOpener opener) {
    levelMapOpener() = std::move(opener);
}

void GameLayer::openLevelMap(int chapter, bool walk, int dialogLevel) {
    if (levelMapOpener()) {
        levelMapOpener()(chapter, walk, dialogLevel);
        return;
    }
    // The fallback still leaves the level, but the chapter, the walk and the dialog level are not
    // passed on.
    vx::log("level: no level map to open chapter %d at", chapter);
    Navigation::replaceScene("levelMap");
}

void GameLayer::itemWinNextCB(vx::Ref*) {
    vx::AudioEngine::instance().playEffect(kSmall);
    vx::Settings::instance().setInt("user_show_ad", 5);
    vx::Settings::instance().flush();
    bool boss = GameUtil::isBossLevel(smallLevel_);
    bool frontier = bigLevel_ == birdBigLevel_ && smallLevel_ == birdSmallLevel_;
    // Chapter 3 is the last, so a win there stays in it.
    int next = bigLevel_ < 3 ? bigLevel_ + 1 : bigLevel_;
    if (boss)
        openLevelMap(next, false, frontier || bigLevel_ >= 3 ? 0 : 1);
    else if (frontier)
        openLevelMap(bigLevel_, smallLevel_ % 30 != 29, 0);
    else
        openLevelMap(bigLevel_, false, smallLevel_ + 1);
}

void GameLayer::itemWinReplayCB(vx::Ref*) {
    vx::AudioEngine::instance().playEffect(kSmall);
    // Replay does not restart the board in place: it returns to the map with this level's dialog
    // open, where the level can be entered afresh.
    openLevelMap(bigLevel_, false, smallLevel_);
}

void GameLayer::itemRestartCB(vx::Ref*) {
    vx::AudioEngine::instance().playEffect(kSmall);
    openLevelMap(bigLevel_, false, smallLevel_);
}

void GameLayer::itemWinBackHomeCB(vx::Ref*) {
    vx::AudioEngine::instance().playEffect(kSmall);
    // Dialog level 0 opens the map with no dialog.
    openLevelMap(bigLevel_, false, 0);
}

void GameLayer::itemExitCB(vx::Ref*) {
    vx::AudioEngine::instance().playEffect(kSmall);
    vx::Settings::instance().setInt("user_show_ad", 5);
    // The setting is flushed before the scene changes, as in itemWinNextCB; otherwise this leaves
    // just as itemWinBackHomeCB does.
    vx::Settings::instance().flush();
    openLevelMap(bigLevel_, false, 0);
}
