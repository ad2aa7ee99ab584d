// Every picture the game has loaded, kept once by its full path: synchronous
// loads, loads decoded on a worker thread and handed back on the main thread,
// and generated textures under a key of their own.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace vx {

class TextureCache {
public:
    static TextureCache& instance();
    ~TextureCache();

    // Loads `name` through the search paths (or an absolute path), or returns
    // the cached texture. Null with a log line when missing or not a picture.
    Texture* addImage(const std::string& name);
    // Decodes on the worker thread; `done` runs on the main thread from
    // MainQueue::drain, in the order loads complete (the order of the requests,
    // as one worker takes them in turn). A texture already cached is delivered
    // the same way; missing or bad files deliver null.
    void addImageAsync(const std::string& name, std::function<void(Texture*)> done);
    // Keeps a texture made in memory under `key` (replacing one of that key).
    void addTexture(const std::string& key, Texture* texture);

    // By key: a full path, a name the search paths resolve, or an addTexture key.
    Texture* get(const std::string& key) const;
    void remove(const std::string& key);
    void remove(Texture* texture);
    // Drops every texture that only the cache holds.
    void removeUnused();
    void removeAll();
    size_t size() const { return textures_.size(); }

    // Blocks until the worker has decoded everything queued (results still wait
    // in MainQueue). For loading screens in tests and tools.
    void waitForWorker();
    // Stops the worker; requests not yet decoded are dropped without a callback.
    void shutdown();

private:
    TextureCache();
    struct Request {
        std::string path;  // "" when the name was not found
        bool cached = false;
        std::function<void(Texture*)> done;
    };
    std::string keyFor(const std::string& name) const;
    Texture* insert(const std::string& path, int w, int h, std::vector<uint32_t> pixels);
    void workerLoop();

    std::map<std::string, RefPtr<Texture>> textures_;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Request> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace vx
