// The level map's scroll view: whenever its touch is on, it lets touches go on
// to the listeners below, so a touch that starts a scroll also reaches the
// map's level buttons (which decide for themselves whether it was a tap).
#pragma once

#include "engine/runtime/touch.h"
#include "engine/scene/scroll_view.h"

class ScrollViewWithNoSwallow : public vx::ScrollView {
  public:
    static ScrollViewWithNoSwallow* create() { return vx::createAuto<ScrollViewWithNoSwallow>(); }
    bool init() override;
    void setTouchEnabled(bool on);
};
