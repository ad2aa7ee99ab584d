/*
 * Keeps typed settings in a map that is filled from a JSON file on first use. Public getters and
 * setters, as well as has, remove and flush, call ensureLoaded first, so no explicit load is
 * needed. Setters and remove change only the map; flush writes the whole map out, and reload
 * throws it away and reads the file again. Numbers may change type between a flush and the next
 * load, which is why the numeric getters go through asNumber.
 */
#include "engine/runtime/settings.h"

#include <json/json.h>

#include <cmath>
#include <exception>
#include <memory>

#include "engine/base/log.h"
#include "engine/runtime/files.h"

namespace vx {
namespace {

// Numbers are interchangeable between the numeric getters; a bool or a
// string is only ever read back as what it was written as.
bool asNumber(const std::variant<bool, int, float, double, std::string>& v, double& out) {
    // A double holds every int and float value exactly, so widening loses nothing before the
    // getter converts to its own type.
    if (auto* i = std::get_if<int>(&v)) {
        out = *i;
        return true;
    }
    if (auto* f = std::get_if<float>(&v)) {
        out = *f;
        return true;
    }
    if (auto* d = std::get_if<double>(&v)) {
        out = *d;
        return true;
    }
    return false;
}

}  // namespace

Settings& Settings::instance() {
    static Settings s;
    return s;
}

// Built anew on each call, so it follows the writable directory when that changes.
std::string Settings::filePath() const {
    return Files::instance().writableDir() + "settings.json";
}

// Const so that getters can call it; loaded_ and values_ are mutable for this reason.
void Settings::ensureLoaded() const {
    if (loaded_) return;
    // Set before the file is read, so a missing or corrupt file leaves an empty store and is not
    // tried again on each access. Only reload clears the flag.
    loaded_ = true;
    values_.clear();
    std::string path = filePath();
    if (!Files::fileExists(path)) return;
    std::vector<uint8_t> bytes;
    if (!Files::readFile(path, bytes)) return;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    const char* begin = reinterpret_cast<const char*>(bytes.data());
    bool parsed = false;
    try {
        // The reader throws on pathological nesting; that is a corrupt file like any other.
        parsed = reader->parse(begin, begin + bytes.size(), &root, &errors);
    } catch (const std::exception&) {
        parsed = false;
    }
    // The text may be valid JSON and still be no object, such as a bare array, and getMemberNames
    // below needs an object.
    if (!parsed || !root.isObject()) {
        log("settings: %s is not a settings file, starting empty", path.c_str());
        return;
    }
    for (const auto& key : root.getMemberNames()) {
        const Json::Value& v = root[key];
        switch (v.type()) {
            case Json::booleanValue:
                values_[key] = v.asBool();
                break;
            case Json::intValue:
            case Json::uintValue:
                // A whole number outside the int range, such as 3000000000, is kept as a double.
                if (v.isInt())
                    values_[key] = v.asInt();
                else
                    values_[key] = v.asDouble();
                break;
            case Json::realValue:
                values_[key] = v.asDouble();
                break;
            case Json::stringValue:
                values_[key] = v.asString();
                break;
            default:
                // Arrays, objects and nulls do not enter the map, so the next flush writes the
                // file without them.
                log("settings: ignoring %s of an unknown kind", key.c_str());
                break;
        }
    }
}

// There is no conversion: a key stored as the number 1 gives def, the same as a missing key.
bool Settings::getBool(const std::string& key, bool def) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    return def;
}

int Settings::getInt(const std::string& key, int def) const {
    ensureLoaded();
    auto it = values_.find(key);
    double d;
    // asNumber must succeed before d is read, since d is uninitialised until then. NaN and
    // infinities give def.
    if (it == values_.end() || !asNumber(it->second, d) || !std::isfinite(d)) return def;
    // Converting a double outside the int range is undefined behaviour, so such values are clamped
    // to the nearest end first.
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(d);
}

float Settings::getFloat(const std::string& key, float def) const {
    ensureLoaded();
    auto it = values_.find(key);
    double d;
    if (it == values_.end() || !asNumber(it->second, d)) return def;
    return static_cast<float>(d);
}

double Settings::getDouble(const std::string& key, double def) const {
    ensureLoaded();
    auto it = values_.find(key);
    double d;
    if (it == values_.end() || !asNumber(it->second, d)) return def;
    return d;
}

std::string Settings::getString(const std::string& key, const std::string& def) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

// Loading has to come before the assignment, here and in the other setters, because a later first
// load would clear the map and lose the new value. Assigning replaces the stored type too, so a
// key that held a string becomes a bool.
void Settings::setBool(const std::string& key, bool v) {
    ensureLoaded();
    values_[key] = v;
}
void Settings::setInt(const std::string& key, int v) {
    ensureLoaded();
    values_[key] = v;
}
void Settings::setFloat(const std::string& key, float v) {
    ensureLoaded();
    values_[key] = v;
}
void Settings::setDouble(const std::string& key, double v) {
    ensureLoaded();
    values_[key] = v;
}
void Settings::setString(const std::string& key, const std::string& v) {
    ensureLoaded();
    values_[key] = v;
}

bool Settings::has(const std::string& key) const {
    ensureLoaded();
    return values_.count(key) != 0;
}

// The file keeps the key until the next flush. Removing an absent key does nothing.
void Settings::remove(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

// Loads first, so a flush before any other access writes back what the file held and does not
// empty it.
bool Settings::flush() {
    ensureLoaded();
    Json::Value root(Json::objectValue);
    // JSON has no way to write NaN or infinity, so such floats and doubles are saved as 0.0.
    for (const auto& [key, v] : values_) {
        if (auto* b = std::get_if<bool>(&v))
            root[key] = *b;
        else if (auto* i = std::get_if<int>(&v))
            root[key] = *i;
        else if (auto* f = std::get_if<float>(&v))
            root[key] = std::isfinite(*f) ? Json::Value(double(*f)) : Json::Value(0.0);
        else if (auto* d = std::get_if<double>(&v))
            root[key] = std::isfinite(*d) ? Json::Value(*d) : Json::Value(0.0);
        else
            root[key] = std::get<std::string>(v);
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    std::string text = Json::writeString(builder, root);
    text.push_back('\n');
    if (!Files::writeAtomic(filePath(), text)) {
        log("settings: flush to %s failed", filePath().c_str());
        return false;
    }
    return true;
}

// Changes made since the last flush are lost.
void Settings::reload() {
    loaded_ = false;
    ensureLoaded();
}

}  // namespace vx
