// Reading outside JSON without surprises: a parse that never throws (deep
// nesting reads as invalid), and typed members that fall back to a default
// when missing or of another type.
#pragma once

#include <json/json.h>

#include <string>

namespace JsonRead {

bool parse(const std::string& text, Json::Value& out);
int readInt(const Json::Value& obj, const std::string& key, int def);
bool readBool(const Json::Value& obj, const std::string& key, bool def);
std::string readString(const Json::Value& obj, const std::string& key, const std::string& def);

}  // namespace JsonRead
