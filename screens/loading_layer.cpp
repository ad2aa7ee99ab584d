/*
 * Shows an animated loading screen while a list of textures loads in the background, then runs a
 * callback. startOn creates the layer, gives it the level, attaches it and calls startLoading,
 * which picks the list and requests every texture. Each finished texture comes back through
 * loadTextureCB, which counts it and moves the bar; when the count is complete, setProgressNow
 * schedules the callback once after a short delay. The counters are shared by these steps and must
 * be set before the first request. Destroying the layer stops its animations and drops its own
 * pictures from the texture cache.
 */
#include "screens/loading_layer.h"

#include <algorithm>

#include "app/win_resolution_util.h"
#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/runtime/texture_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "timeline/aa_object.h"
#include "timeline/json_fields.h"

namespace {

vx::Vec2 fromWin(float x, float y) {
    return WinResolutionUtil::getPositionFromWin({x, y});
}

constexpr float kProgressX = 383.75f, kProgressY = 158;
constexpr float kOverDelay = 0.15f;
constexpr int kOnTop = 1000;

// The loading screen's own pictures, dropped with it.
const char* const kOwnTextures[] = {
    "Loading_0.png", "Loading_A.png",         "Loading_D.png",         "Loading_G.png",
    "Loading_I.png", "Loading_L.png",         "Loading_N.png",         "Loading_O.png",
    "Loading.png",   "LoadingProgress_1.png", "LoadingProgress_2.png", "LoadingProgress_3.png",
    "MonsterA.png",  "MonsterB.png",          "MonsterC.png",
};

// Looks for a sprite frame first, then for a file of that name. If both fail it logs the name and
// returns an empty sprite, so callers can place the result without testing it.
vx::Sprite* picture(const std::string& name) {
    if (vx::SpriteFrameCache::instance().hasFrame(name)) return vx::Sprite::createWithSpriteFrameName(name);
    vx::Sprite* s = vx::Sprite::create(name);
    if (!s) {
        vx::log("loading: no picture \"%s\"", name.c_str());
        s = vx::Sprite::create();
    }
    return s;
}

}  // namespace

LoadingLayer* LoadingLayer::create() {
    return vx::createAuto<LoadingLayer>();
}

bool LoadingLayer::init() {
    if (!vx::Layer::init()) return false;
    // The sheet is added first because picture looks in the frame cache before trying a file.
    vx::SpriteFrameCache::instance().addSheet("loadingS.plist");
    // A document that cannot be read leaves its animation out; the bar still works.
    loadDocument("loading_animal.json", animalDoc_);
    loadDocument("loading_progress.json", progressDoc_);
    loadDocument("Loading.json", loadingDoc_);

    // play returns an object the caller owns, or null when the document was not usable. Each
    // result goes straight into a member that the destructor stops and frees.
    progress_.reset(play(progressDoc_, this, fromWin(kProgressX, kProgressY), 1));
    progressSprite_ = picture("LoadingProgress_3.png");
    progressSprite_->setPosition(fromWin(kProgressX, kProgressY));
    addChild(progressSprite_, 1);

    vx::Sprite* background = picture("Loading.png");
    background->setPosition(fromWin(384, 512));
    addChild(background, 0);

    loading_.reset(play(loadingDoc_, this, fromWin(328, 208.75f), 2));
    // A second copy of the bar picture stays at the starting position as the stencil, while
    // progressSprite_ moves. Because the clip is inverted, the animation inside it is drawn only
    // where the stencil's alpha does not pass 0.5.
    vx::Sprite* stencil = picture("LoadingProgress_3.png");
    stencil->setPosition(fromWin(kProgressX, kProgressY));
    vx::ClippingNode* clip = vx::ClippingNode::create(stencil);
    if (!clip) return false;
    // Position and anchor at zero keep the clip's coordinates equal to the layer's, so the
    // animation can be placed with the same window conversion as the rest.
    clip->setPosition({0, 0});
    clip->setAnchorPoint({0, 0});
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    addChild(clip, 2);
    animal_.reset(play(animalDoc_, clip, WinResolutionUtil::getPositionFromWin({190.75f, 194}), 0));
    return true;
}

LoadingLayer::~LoadingLayer() {
    for (auto* object : {&animal_, &progress_, &loading_}) {
        // An animation whose document could not be read was never created and is skipped.
        if (!*object) continue;
        (*object)->stopDefaultAction();
        object->reset();
    }
    auto& cache = vx::TextureCache::instance();
    // Only the loading screen's own names are removed. The textures fetched for the coming scene
    // stay in the cache, which is the point of loading them.
    for (const char* name : kOwnTextures) cache.remove(std::string(name));
}

// On failure the output is reset to a null value, which play rejects because it is not an array.
// One missing document therefore costs one animation and not the whole screen.
bool LoadingLayer::loadDocument(const std::string& file, Json::Value& out) {
    std::string text = vx::Files::instance().readText(file);
    if (text.empty() || !aa::parseDocument(text, out)) {
        vx::log("loading: cannot read the animation \"%s\"", file.c_str());
        out = Json::Value();
        return false;
    }
    return true;
}

// Attaches the animation's root node to the parent and starts it. The object is released to the
// caller only after it has initialised; a failure before that frees it and returns null.
AAObject* LoadingLayer::play(const Json::Value& doc, vx::Node* parent, const vx::Vec2& at, int z) {
    if (!doc.isArray()) return nullptr;
    auto object = std::make_unique<AAObject>();
    if (!object->initWithRootAndSheetFileSoundFolderDelegate(doc, "", nullptr)) return nullptr;
    object->getRootNode()->setPosition(at);
    parent->addChild(object->getRootNode(), z);
    object->runDefaultAction();
    return object.release();
}

// The guide counts as needed until both flags are set, the one for this level and the one for the
// boss guide. For chapter 1, level 3 the first key is "levelGuideOverB1S3". A flag never stored
// reads as false, so a new player gets the guide texture.
bool LoadingLayer::needsGuide(int chapter, int level) {
    auto& settings = vx::Settings::instance();
    std::string key = "levelGuideOverB" + std::to_string(chapter) + "S" + std::to_string(level);
    return !settings.getBool(key, false) || !settings.getBool("isBossGuideOver", false);
}

// The length of this list becomes the number of callbacks startLoading waits for. A map gives 29
// names; a level gives 33, or 34 with the guide.
std::vector<std::string> LoadingLayer::textureList(LoadingType type, int chapter, bool withGuide) {
    std::vector<std::string> list;
    // The map list always holds the guide picture, so withGuide matters only for levels. The
    // chapter goes into the folder name unchanged here, unlike the clamped one below.
    if (type == LoadingTypeMap) {
        std::string folder = "level" + std::to_string(chapter);
        list = {folder + "/smallBg.png", folder + "/smallBg2.png", folder + "/smallBg3.png"};
        for (const char* name : {"mapImage.png",
                                 "levelAni.png",
                                 "coin.png",
                                 "shop.png",
                                 "tip.png",
                                 "noHearts.png",
                                 "Acer_gift.png",
                                 "gift.png",
                                 "Luxury_gift.png",
                                 "Novice_gift.png",
                                 "enter.png",
                                 "guide.png",
                                 "shop_new.png",
                                 "beiban1.png",
                                 "beiban2.png",
                                 "beiban3.png",
                                 "Bird.png",
                                 "cloud1.png",
                                 "cloud2.png",
                                 "cloud3.png",
                                 "cloud4.png",
                                 "challenge.png",
                                 "challengeHelp.png",
                                 "challengeIncrementFive1.png",
                                 "challengeIncrementFive2.png",
                                 "propItem.png"})
            list.push_back(name);
        return list;
    }
    list = {"specialEffect.png", "getItem.png",        "egypt.png",         "super.png",
            "guardAni.png",      "light.png",          "Bird.png",          "BirdAni.png",
            "addSteps.png",      "buyDiamondItem.png", "boss.png",          "bottom.png",
            "cannon.png",        "topUI.png",          "tiles.png",         "time.png",
            "Failure.png",       "fail.png",           "Success.png",       "win.png",
            "shop.png",          "coinItemGrass.png",  "coinItemScore.png", "gold.png",
            "lessFive.png",      "playLevel.png",      "shell.png"};
    if (withGuide) list.push_back("guide.png");
    // Only three chapters have a background; any other number would leave the
    // list short of its count and the screen waiting for ever.
    static const char* const kBackgrounds[3][2] = {
        {"level1/A_background_layer1.png", "level1/level1.png"},
        {"level2/B_background_layer1.png", "level2/level2.png"},
        {"level3/C_background_layer1.png", "level3/level3.png"},
    };
    // Clamped to 1..3 and then made a zero-based index: chapter 2 gives row 1, while chapter 0
    // gives row 0 and chapter 7 gives row 2.
    int c = std::clamp(chapter, 1, 3) - 1;
    list.push_back(kBackgrounds[c][0]);
    list.push_back(kBackgrounds[c][1]);
    for (const char* name : {"shop_new.png", "beiban1.png", "beiban2.png", "beiban3.png"})
        list.push_back(name);
    return list;
}

void LoadingLayer::startLoading(LoadingType type, LoadOverCallBack callback) {
    setLoadingType(type);
    setLoadOverCallBack(std::move(callback));
    int chapter = bigLevel_, level = smallLevel_;
    const LoadingSceneInfo* info = nullptr;
    // Level numbers given through setLevelInfo win, and the search is then skipped. Otherwise the
    // nearest ancestor that is a LoadingSceneInfo supplies them, so the layer must already be
    // attached to its parent.
    for (vx::Node* n = getParent(); n && !info && !hasLevelInfo_; n = n->getParent())
        info = dynamic_cast<LoadingSceneInfo*>(n);
    if (info) {
        chapter = info->getBigLevel();
        level = info->getSmallLevel();
    } else if (!hasLevelInfo_) {
        vx::log("loading: no scene tells the level; loading chapter 1");
    }
    bool guide = type == LoadingTypeLevel && needsGuide(chapter, level);
    std::vector<std::string> list = textureList(type, chapter, guide);
    // All three are set before any request goes out, since a callback compares loaded_ with count_
    // as soon as it arrives.
    count_ = static_cast<int>(list.size());
    loaded_ = 0;
    overScheduled_ = false;
    // A texture may finish after the layer is gone. The callback holds only a weak reference and
    // checks it before touching the layer.
    std::weak_ptr<bool> alive = alive_;
    for (const std::string& name : list)
        vx::TextureCache::instance().addImageAsync(name, [this, alive](vx::Texture* texture) {
            if (alive.lock()) loadTextureCB(texture);
        });
}

void LoadingLayer::setLevelInfo(int bigLevel, int smallLevel) {
    hasLevelInfo_ = true;
    bigLevel_ = bigLevel;
    smallLevel_ = smallLevel;
}

LoadingLayer* LoadingLayer::startOn(vx::Node* parent, LoadingType type, int bigLevel, int smallLevel,
                                    LoadOverCallBack callback) {
    LoadingLayer* layer = parent ? create() : nullptr;
    if (!layer) return nullptr;
    // The level is set and the layer attached before loading starts, because startLoading reads
    // the level at once. A null parent creates nothing and returns null, and the callback is then
    // not run.
    layer->setLevelInfo(bigLevel, smallLevel);
    parent->addChild(layer, kOnTop);
    layer->startLoading(type, std::move(callback));
    return layer;
}

// The texture itself is ignored: every callback counts as one step, whatever it delivered.
void LoadingLayer::loadTextureCB(vx::Texture*) {
    ++loaded_;
    // Divided by one less than the count: the bar is full one texture early.
    setProgressNow(count_ > 1 ? static_cast<float>(loaded_) / static_cast<float>(count_ - 1) : 1.0f);
}

void LoadingLayer::setProgressNow(float p) {
    progressNow_ = p;
    if (progressSprite_) {
        float x = fromWin(kProgressX, kProgressY).x + p * progressSprite_->getContentSize().width;
        progressSprite_->setPosition({x, fromWin(kProgressX, kProgressY).y});
    }
    if (loaded_ >= count_ && count_ > 0 && !overScheduled_) {
        // Once: a second run would add the scene's sheets and remove this layer twice.
        overScheduled_ = true;
        scheduleOnce(
            [this](float) {
                // The scene usually removes this layer from inside its callback.
                vx::RefPtr<LoadingLayer> keep(this);
                // The callback is copied to a local, so it stays intact while it runs even if it
                // changes the layer's stored one.
                LoadOverCallBack done = loadOverCallBack_;
                if (done) done();
            },
            "loadOver", kOverDelay);
    }
}
