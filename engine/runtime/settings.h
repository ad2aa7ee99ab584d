// The key-value settings store: typed values with defaults, kept in memory and
// written to "settings.json" in the writable directory by flush().
#pragma once

#include <map>
#include <string>
#include <variant>

namespace vx {

class Settings {
public:
    static Settings& instance();

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    double getDouble(const std::string& key, double def = 0.0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setDouble(const std::string& key, double v);
    void setString(const std::string& key, const std::string& v);

    bool has(const std::string& key) const;
    void remove(const std::string& key);

    // Writes every value atomically to the store's file; false on failure.
    bool flush();
    // Forgets what is in memory and reads the file of the current writable
    // directory again (called when the writable directory changes).
    void reload();
    // Where the store lives: Files::instance().writableDir() + "settings.json".
    std::string filePath() const;

private:
    using Value = std::variant<bool, int, float, double, std::string>;
    void ensureLoaded() const;

    mutable bool loaded_ = false;
    mutable std::map<std::string, Value> values_;
};

}  // namespace vx
