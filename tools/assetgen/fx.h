// The frames the animation documents step through (glows, sparks, shards, the
// boss, map creatures, tutorial speakers). Every scene's effect sheet carries the
// whole set, so a document plays the same in the level, on the map and in the menu.
#pragma once

#include "tools/assetgen/registry.h"

namespace art {

void addEffectFrames(Sheet& s);

}  // namespace art
