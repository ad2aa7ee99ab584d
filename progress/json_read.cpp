/*
 * Parses text into a JsonCpp value and reads members by type. The typed readers share one lookup,
 * member, which answers null for a missing key or a value that is no object, so each of them can
 * fall back to its default.
 */
#include "progress/json_read.h"

#include <exception>
#include <memory>

namespace JsonRead {

bool parse(const std::string& text, Json::Value& out) {
    try {
        Json::CharReaderBuilder b;
        std::unique_ptr<Json::CharReader> reader(b.newCharReader());
        std::string errors;
        return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception&) {
        // JsonCpp throws past its nesting limit.
        out = Json::Value();
        return false;
    }
}

static const Json::Value* member(const Json::Value& obj, const std::string& key) {
    if (!obj.isObject()) return nullptr;
    return obj.find(key.data(), key.data() + key.size());
}

int readInt(const Json::Value& obj, const std::string& key, int def) {
    const Json::Value* v = member(obj, key);
    if (!v) return def;
    // isInt also accepts a whole real such as 3.0, while 2.5 or 3000000000 gives the default.
    // Booleans read as 1 and 0.
    if (v->isInt()) return v->asInt();
    if (v->isBool()) return v->asBool() ? 1 : 0;
    return def;
}

bool readBool(const Json::Value& obj, const std::string& key, bool def) {
    const Json::Value* v = member(obj, key);
    if (!v) return def;
    if (v->isBool()) return v->asBool();
    if (v->isInt()) return v->asInt() != 0;
    return def;
}

std::string readString(const Json::Value& obj, const std::string& key, const std::string& def) {
    const Json::Value* v = member(obj, key);
    return v && v->isString() ? v->asString() : def;
}

}  // namespace JsonRead
