// The layers that show something: a picture (a sprite frame or an image file)
// and a bitmap-font label whose text the using screen fills in.
#pragma once

#include "timeline/aa_timeline_layer.h"

class AATimeLineSprite : public AATimeLineLayerWithSize {
  public:
    static AATimeLineSprite* create() { return vx::createAuto<AATimeLineSprite>(); }

    virtual const std::string& getSpriteFrameName() const { return spriteFrameName_; }
    virtual void setSpriteFrameName(const std::string& v) { spriteFrameName_ = v; }
    bool getAdditive() const { return additive_; }
    void setAdditive(bool v) { additive_ = v; }

    bool initWithJsonValue(const Json::Value& layer) override;
    // The delegate's sprite, else the sheet frame, else the image file; an empty
    // sprite (and a log line) when none of them exists, so the document still plays.
    void createActionNode() override;
    std::string debugOutPut(const std::string& prefix) const override;

  private:
    std::string spriteFrameName_;
    bool additive_ = false;
};

class AAtimeLineBMFont : public AATimeLineLayerWithSize {
  public:
    static AAtimeLineBMFont* create() { return vx::createAuto<AAtimeLineBMFont>(); }

    // The font name.
    virtual const std::string& getSpriteFrameName() const { return fontName_; }
    virtual void setSpriteFrameName(const std::string& v) { fontName_ = v; }

    bool initWithJsonValue(const Json::Value& layer) override;
    void createActionNode() override;
    std::string debugOutPut(const std::string& prefix) const override;

  private:
    std::string fontName_;
};
