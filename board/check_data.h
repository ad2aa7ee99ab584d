// What matching hands to clearing about one clear: whether the board must
// settle afterwards.
#pragma once

#include "board/board_property.h"
#include "engine/base/ref.h"

class CheckData : public vx::Ref {
public:
    static CheckData* create() { return vx::createAuto<CheckData>(); }
    bool init() { return true; }

    BOARD_PROPERTY(bool, IsNeedFixMap, false)
};
