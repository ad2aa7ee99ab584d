// The tutorial's hand: "hand.json" taps on a button or a cell, "newplayer.json"
// slides a bird to its neighbour (the document slides down; the hand is turned
// for the other directions). Removing the node stops the animation.
#pragma once

#include <json/json.h>

#include <memory>
#include <string>

#include "engine/scene/node.h"

class AAObject;

class GuideHand : public vx::Node {
  public:
    static constexpr const char* kTapDocument = "hand.json";
    static constexpr const char* kSlideDocument = "newplayer.json";

    // A hand tapping at `world` (a parsed document, or null to read the file).
    static GuideHand* createTap(const vx::Vec2& world, const Json::Value* document = nullptr);
    // A hand sliding from one cell centre to its neighbour's.
    static GuideHand* createSlide(const vx::Vec2& from, const vx::Vec2& to,
                                  const Json::Value* document = nullptr);
    bool init(const std::string& file, const Json::Value* document);
    ~GuideHand() override;

    AAObject* getAnimation() const { return ani_.get(); }

  private:
    std::unique_ptr<AAObject> ani_;
};
