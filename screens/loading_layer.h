// The loading screen: covers a scene while its textures load in the
// background, moves a progress bar per texture and tells the scene when the
// last one has arrived.
#pragma once

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "timeline/aa_object.h"

namespace vx {
class Sprite;
class Texture;
}  // namespace vx

enum LoadingType {
    LoadingTypeLevel = 1,  // the level scene's textures
    LoadingTypeMap = 2,    // the level map's textures
};

// Implemented by a scene that puts up the loading screen: the chapter and
// level whose textures are wanted.
class LoadingSceneInfo {
  public:
    virtual ~LoadingSceneInfo() = default;
    virtual int getBigLevel() const = 0;
    virtual int getSmallLevel() const = 0;
};

class LoadingLayer : public vx::Layer {
  public:
    using LoadOverCallBack = std::function<void()>;

    static LoadingLayer* create();
    bool init() override;
    ~LoadingLayer() override;

    // Requests every texture of the type's list; `callback` runs 0.15 s after the last one arrived.
    // Chapter and level come from setLevelInfo, else from the nearest ancestor
    // that is a LoadingSceneInfo.
    void startLoading(LoadingType type, LoadOverCallBack callback);
    // Creates the screen over `parent` (on top of it), for this chapter and
    // level, and starts it; null when it cannot be built.
    static LoadingLayer* startOn(vx::Node* parent, LoadingType type, int bigLevel, int smallLevel,
                                 LoadOverCallBack callback);
    // One texture arrived (null when it could not be loaded: it still counts).
    void loadTextureCB(vx::Texture* texture);

    virtual float getProgressNow() const { return progressNow_; }
    virtual void setProgressNow(float p);
    virtual LoadingType getLoadingType() const { return loadingType_; }
    virtual void setLoadingType(LoadingType t) { loadingType_ = t; }
    virtual const LoadOverCallBack& getLoadOverCallBack() const { return loadOverCallBack_; }
    virtual void setLoadOverCallBack(LoadOverCallBack cb) { loadOverCallBack_ = std::move(cb); }
    virtual int getCount() const { return count_; }
    virtual int getLoadedCount() const { return loaded_; }
    vx::Sprite* getProgressSprite() const { return progressSprite_; }
    // For a scene that is no LoadingSceneInfo.
    void setLevelInfo(int bigLevel, int smallLevel);

    // The textures a type requests, in request order.
    static std::vector<std::string> textureList(LoadingType type, int chapter, bool withGuide);
    // Whether the level scene still needs the tutorial pictures for this level.
    static bool needsGuide(int chapter, int level);

  private:
    bool loadDocument(const std::string& file, Json::Value& out);
    AAObject* play(const Json::Value& doc, vx::Node* parent, const vx::Vec2& at, int z);

    LoadingType loadingType_ = LoadingTypeLevel;
    int count_ = 0;
    int loaded_ = 0;
    float progressNow_ = 0;
    bool overScheduled_ = false;
    bool hasLevelInfo_ = false;
    int bigLevel_ = 1, smallLevel_ = 1;
    LoadOverCallBack loadOverCallBack_;
    Json::Value animalDoc_, progressDoc_, loadingDoc_;
    std::unique_ptr<AAObject> animal_, progress_, loading_;
    vx::Sprite* progressSprite_ = nullptr;  // a child of this layer
    // Texture loads finishing after the layer has gone must not reach it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
