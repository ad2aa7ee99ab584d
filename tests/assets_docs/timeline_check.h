// Checks an animation document against the rules the timeline runtime applies
// when it loads and plays one: the members each layer kind must carry, and when
// each layer reports completion, so when (or whether) the finish handler runs.
#pragma once

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

namespace tc {

// Problems that would make a layer fail to load or a track misbehave; empty when sound.
std::vector<std::string> validate(const Json::Value& doc);

// The document's duration: the largest out point among the top-level layers.
double duration(const Json::Value& doc);

// When the finish handler runs (the top-level layer count's completion), or none.
std::optional<double> finishTime(const Json::Value& doc);

bool hasTag(const Json::Value& doc, int tag);
bool hasName(const Json::Value& doc, const std::string& name);
// Every filename of a sprite layer, depth first.
void spriteFrames(const Json::Value& doc, std::vector<std::string>& out);

}  // namespace tc
