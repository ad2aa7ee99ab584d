// The tutorial's mask: a dark layer over the whole screen with openings cut
// out where the player should look (board cells, a button, a booster slot),
// and a gate that keeps every touch outside the places it is told to let
// through from reaching anything else on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/touch.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/scene.h"

class WhiteLayer : public vx::Layer {
  public:
    // Heard before every node's listener.
    static constexpr int kTouchPriority = -100;
    static constexpr uint8_t kDarkAlpha = 160;

    static WhiteLayer* create();
    bool init() override;
    ~WhiteLayer() override;

    // Openings, in screen coordinates.
    void addHighlight(const vx::Rect& world);
    // An opening in the shape of a picture (its drawn pixels) centred there.
    void addHighlightSprite(const std::string& frameName, const vx::Vec2& world);
    void clearHighlights();
    size_t getHighlightCount() const;
    // Shows or hides the darkness (the gate keeps working).
    void setDarkShown(bool shown);
    bool isDarkShown() const;

    // The gate: while on, only touches starting inside an allowed rectangle go on.
    void setGateEnabled(bool on);
    bool isGateEnabled() const { return gateOn_; }
    void allowTouchIn(const vx::Rect& world);
    void clearAllowed() { allowed_.clear(); }
    bool isTouchAllowed(const vx::Vec2& world) const;

  private:
    vx::ClippingNode* clip_ = nullptr;
    vx::RefPtr<vx::Node> stencil_;
    std::vector<vx::Rect> allowed_;
    bool gateOn_ = true;
    vx::RefPtr<vx::TouchListener> listener_;
};
