// Layers that move: a plain layer with its transform and keyframe tracks, and a
// layer with a size, anchor point and opacity (the base of sprites and labels).
#pragma once

#include <vector>

#include "timeline/aa_timeline.h"
#include "timeline/aap_action.h"

// Stores the starting transform and the keyframe tracks of a moving layer, and carries them to its
// scene node. Loading fills the fields from JSON, node creation makes the scene node, and
// initActionNode writes the transform to it through applyInitialProperties, which subclasses
// extend. The setters change only the stored fields, so a new value has to be in place before that
// step to reach the node. The tracks have getters but no setters; they are filled while loading.
class AATimeLineLayer : public AATimeLine {
  public:
    static AATimeLineLayer* create() { return vx::createAuto<AATimeLineLayer>(); }
    bool init() { return true; }

    virtual float getPositionX() const { return positionX_; }
    virtual void setPositionX(float v) { positionX_ = v; }
    virtual float getPositionY() const { return positionY_; }
    virtual void setPositionY(float v) { positionY_ = v; }
    virtual float getRotate() const { return rotate_; }
    virtual void setRotate(float v) { rotate_ = v; }
    virtual float getCameraX() const { return cameraX_; }
    virtual void setCameraX(float v) { cameraX_ = v; }
    virtual float getCameraZ() const { return cameraZ_; }
    virtual void setCameraZ(float v) { cameraZ_ = v; }
    // A factor, not the document's percentage: 1 is full size.
    virtual float getScaleX() const { return scaleX_; }
    virtual void setScaleX(float v) { scaleX_ = v; }
    virtual float getScaleY() const { return scaleY_; }
    virtual void setScaleY(float v) { scaleY_ = v; }
    // "count,track;" for every loop comment, in order.
    virtual const std::string& getLoopComment() const { return loopComment_; }
    // The text must keep the "count,track;" form, since getLoopTimeByActionType parses it on each
    // call. An empty string means that every track plays once.
    virtual void setLoopComment(const std::string& v) { loopComment_ = v; }

    const std::vector<AAPActionPosition>& positionTrack() const { return positionKeys_; }
    const std::vector<AAPActionScale>& scaleTrack() const { return scaleKeys_; }
    const std::vector<AAPActionRotate>& rotateTrack() const { return rotateKeys_; }
    const std::vector<AAPActionOpacity>& opacityTrack() const { return opacityKeys_; }
    const std::vector<AAPActionCameraZ>& cameraZTrack() const { return cameraZKeys_; }

    bool initWithJsonValue(const Json::Value& layer) override;
    void createActionNode() override;
    void initActionNode(vx::Node* parentNode, vx::Node* attachTo) override;
    void initAction(vx::Node* rootNode, float duration, float timeScale) override;
    std::string debugOutPut(const std::string& prefix) const override;
    int getLoopTimeByActionType(int track) const override;

  protected:
    // Position, scale, rotation and skews from the initial properties.
    virtual void applyInitialProperties(vx::Node* node);

    // Scale starts at 1, so a layer set up by hand is not shrunk to nothing.
    float positionX_ = 0, positionY_ = 0, rotate_ = 0, cameraX_ = 0, cameraZ_ = 0, scaleX_ = 1, scaleY_ = 1;
    std::string loopComment_;
    std::vector<AAPActionPosition> positionKeys_;
    std::vector<AAPActionScale> scaleKeys_;
    std::vector<AAPActionRotate> rotateKeys_;
    std::vector<AAPActionOpacity> opacityKeys_;
    std::vector<AAPActionCameraZ> cameraZKeys_;
};

// Adds a size, an anchor and an opacity to the moving layer. It needs more from the document, so
// loading can fail here after the base class has accepted the layer. The size goes to the node
// when it is created, the anchor and opacity later with the rest of the initial properties.
class AATimeLineLayerWithSize : public AATimeLineLayer {
  public:
    static AATimeLineLayerWithSize* create() { return vx::createAuto<AATimeLineLayerWithSize>(); }

    virtual float getWidth() const { return width_; }
    // Set the size before createActionNode runs; this stores the value without resizing an
    // existing node.
    virtual void setWidth(float v) { width_ = v; }
    virtual float getHeight() const { return height_; }
    virtual void setHeight(float v) { height_ = v; }
    virtual float getAnchorX() const { return anchorX_; }
    virtual void setAnchorX(float v) { anchorX_ = v; }
    virtual float getAnchorY() const { return anchorY_; }
    virtual void setAnchorY(float v) { anchorY_ = v; }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t v) { opacity_ = v; }

    bool initWithJsonValue(const Json::Value& layer) override;
    void createActionNode() override;
    std::string debugOutPut(const std::string& prefix) const override;

  protected:
    void applyInitialProperties(vx::Node* node) override;

    float width_ = 0, height_ = 0, anchorX_ = 0, anchorY_ = 0;
    // Ranges from 0, fully transparent, to 255, fully opaque.
    uint8_t opacity_ = 255;
};
