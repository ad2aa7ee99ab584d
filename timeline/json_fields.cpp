/*
 * Checks the type of a JSON value before converting it, so wrong or missing input comes back as
 * null, zero, false or an empty list. The pointers returned by member and element point into the
 * caller's document: they last only as long as it does and must not be kept across changes to it.
 */
#include "timeline/json_fields.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>

#include "engine/base/log.h"

namespace aa {

const Json::Value* member(const Json::Value& obj, const char* key) {
    if (!obj.isObject()) return nullptr;
    // Looks the key up without inserting it, unlike operator[] on a non-const value.
    return obj.find(key, key + std::strlen(key));
}

const Json::Value* element(const Json::Value& arr, unsigned i) {
    if (!arr.isArray() || i >= arr.size()) return nullptr;
    return &arr[i];
}

bool isNumber(const Json::Value* v) {
    return v && v->isNumeric();
}

bool isInt(const Json::Value* v) {
    // JsonCpp also counts a real such as 3.0 as an int when it is whole and in range.
    return v && v->isInt();
}

float number(const Json::Value* v) {
    if (!isNumber(v)) return 0;
    double d = v->asDouble();
    // The limit sits a little below the largest float, since converting a double beyond that range
    // is undefined.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return 0;
    return static_cast<float>(d);
}

int intValue(const Json::Value* v) {
    if (isInt(v)) return v->asInt();
    if (!isNumber(v)) return 0;
    double d = v->asDouble();
    if (!std::isfinite(d)) return 0;
    // The bounds are tested before the cast, which would be undefined outside int range. 1e12
    // gives INT_MAX, and 2.9 is cut to 2.
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

std::vector<std::string> commentStrings(const Json::Value& layer) {
    std::vector<std::string> out;
    const Json::Value* c = member(layer, "comment");
    if (!c || !c->isArray()) return out;
    for (const Json::Value& item : *c)
        if (item.isString()) out.push_back(item.asString());
    return out;
}

int leadingInt(const std::string& s, size_t pos) {
    // A `pos` beyond the end is fine: the loops do not run and the result is 0.
    size_t i = pos;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Capping at INT_MAX + 1 keeps a long run of digits from overflowing v, yet still lets a
        // minus sign reach INT_MIN.
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool startsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}

bool parseDocument(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // Syntax errors come back as false, but too deep nesting throws. Both paths reset `out`, so a
    // partly built tree does not reach the caller.
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &out, &errors)) {
            vx::log("timeline: the document does not parse: %s", errors.c_str());
            out = Json::Value();
            return false;
        }
    } catch (const std::exception& e) {
        vx::log("timeline: the document does not parse: %s", e.what());
        out = Json::Value();
        return false;
    }
    return true;
}

}  // namespace aa
