// Small, never-throwing readers of animation-document JSON: JsonCpp throws when
// a value of the wrong type is indexed or converted, and documents are outside
// input, so every access goes through these.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

namespace aa {

// The member `key` of `obj`, or null when `obj` is not an object or lacks it.
const Json::Value* member(const Json::Value& obj, const char* key);
// Element i of an array, or null.
const Json::Value* element(const Json::Value& arr, unsigned i);

bool isNumber(const Json::Value* v);
bool isInt(const Json::Value* v);
// A number as float (0 for anything else, and for values beyond float range).
float number(const Json::Value* v);
int intValue(const Json::Value* v);

// The string items of a layer's "comment" array (other items are skipped).
std::vector<std::string> commentStrings(const Json::Value& layer);
// Leading decimal integer of s starting at pos, like atoi (0 when there is none);
// clamped to int range instead of overflowing.
int leadingInt(const std::string& s, size_t pos);
bool startsWith(const std::string& s, const char* prefix);

// Parses a whole document; false (and a log line) on bad text, including text
// nested deeper than the reader allows.
bool parseDocument(const std::string& text, Json::Value& out);

}  // namespace aa
