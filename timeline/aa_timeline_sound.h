// A sound layer: plays its file at its in point, again every out point seconds
// while its loop count lasts. It has no node of its own and runs on the node it
// is attached to.
#pragma once

#include "timeline/aa_timeline.h"

class AATimeLineSound : public AATimeLine {
  public:
    static AATimeLineSound* create() { return vx::createAuto<AATimeLineSound>(); }
    bool init() { return true; }
    ~AATimeLineSound() override;

    virtual const std::string& getSoundName() const { return soundName_; }
    virtual void setSoundName(const std::string& v) { soundName_ = v; }
    // -1 plays on (practically) for ever.
    int getLoopCount() const { return loopCount_; }
    void setLoopCount(int v) { loopCount_ = v; }

    bool initWithJsonValue(const Json::Value& layer) override;
    void initActionNode(vx::Node* parentNode, vx::Node* attachTo) override;
    void initAction(vx::Node* rootNode, float duration, float timeScale) override;
    // Only the sound's own action: the node it borrows may be animated.
    void restartOwnAction() override;
    void stopOwnAction() override;
    std::string debugOutPut(const std::string& prefix) const override;
    vx::Node* ownNode() const override { return nullptr; }

  private:
    std::string soundName_;
    int loopCount_ = 1;
};
