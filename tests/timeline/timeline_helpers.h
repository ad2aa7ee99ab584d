// Small builders for animation documents in tests.
#pragma once

#include <json/json.h>

#include <string>

namespace tt {

// A valid layer object of the given kind (0 sprite, 1 layer, 2 sized, 3 sound,
// 4 label) with a "type" comment, neutral initial properties and no tracks.
Json::Value layer(int kind, int index, int parent = -1, double in = 0, double out = 1);
// A keyframe of a position track at point (x, y) with both handles on the point.
Json::Value posKey(double duration, double x, double y);
Json::Value posKey(double duration, double x, double y, double inX, double inY, double outX, double outY);
Json::Value numKey(double duration, double value);
Json::Value parse(const std::string& text);
std::string fixtureText(const std::string& name);  // tests/fixtures/timeline/<name>

}  // namespace tt
