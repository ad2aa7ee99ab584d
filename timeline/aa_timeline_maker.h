// Turns one layer object of an animation document (and its nested layers) into
// a tree of timeline nodes.
#pragma once

#include <json/json.h>

#include "timeline/aa_timeline.h"

class AATimeLineMaker {
  public:
    // The root of the tree, or null when the layer is not valid (the caller skips it).
    // The result is autoreleased.
    static AATimeLine* timeWithJsonValueAndDelegate(const Json::Value& layer, AATimeLineDelegate* delegate);

    // The node kind a layer's comments select (0 without a "type" comment).
    static int kindOf(const Json::Value& layer);

  private:
    static AATimeLine* build(const Json::Value& layer, AATimeLineDelegate* delegate, int depth);
};
