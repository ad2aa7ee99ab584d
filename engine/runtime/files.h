// File access for the whole game: ordered search paths over the asset root,
// a writable directory, and writes that never leave a half-written file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

class Files {
public:
    static Files& instance();

    // Root that relative search paths are resolved against (the built asset tree).
    void setAssetRoot(const std::string& dir);
    const std::string& assetRoot() const { return assetRoot_; }

    // Search paths: relative ones are under the asset root, absolute ones stand as they are.
    // Each is kept with a trailing '/'. The first path that has the file wins;
    // after them the asset root itself is tried.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void addSearchPathFront(const std::string& path);
    void addSearchPathBack(const std::string& path);
    void removeSearchPath(const std::string& path);

    // Full path of `name` through the search paths ("" if no path has it). An
    // absolute name is returned as it is when the file exists.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }

    // Read through the search paths; false / "" when missing or unreadable.
    bool readBytes(const std::string& name, std::vector<uint8_t>& out) const;
    std::string readText(const std::string& name) const;

    // The per-user writable folder, always with a trailing '/'. Created on demand:
    // by the time a caller has its name, the folder exists (if it can).
    void setWritableDir(const std::string& dir);
    const std::string& writableDir() const;

    // Writes to `path` + ".tmp" then renames it over `path`: a crash or a full
    // disk leaves either the old file or the new one, never half of one.
    static bool writeAtomic(const std::string& path, const void* data, size_t size);
    static bool writeAtomic(const std::string& path, const std::string& text) {
        return writeAtomic(path, text.data(), text.size());
    }
    // Reads a file by its own path (no search paths).
    static bool readFile(const std::string& path, std::vector<uint8_t>& out);
    static bool fileExists(const std::string& path);
    // Creates one directory level; true if it exists afterwards.
    static bool makeDir(const std::string& path);
    // Creates every missing level of `path`.
    static bool makeDirs(const std::string& path);

private:
    std::string resolve(const std::string& searchPath) const;

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writableDir_;
    mutable bool writableTried_ = false;
};

}  // namespace vx
