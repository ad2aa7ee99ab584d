/*
 * Keeps pictures in one map, keyed by full path or by a caller's own key, and fills it at once or
 * through a single background worker. An asynchronous request is resolved by the caller, queued
 * under the mutex, read and decoded by the worker, then posted to the main queue, where the
 * texture is made and the callback runs. The map has no lock, so it belongs to the main thread;
 * the mutex guards the queue and the flags. Shutdown joins the worker, and a later request starts
 * a new one.
 */
#include "engine/runtime/texture_cache.h"

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/image.h"
#include "engine/runtime/main_queue.h"

namespace vx {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    // The worker posts into the main queue; making it first means it outlives us at exit.
    MainQueue::instance();
    Director::instance().addPurgeHandler([this] { removeUnused(); });
}

TextureCache::~TextureCache() {
    shutdown();
}

// An exact key wins, so a texture stored by addTexture under a name that is no file can be found;
// otherwise the name becomes the full path that loads are stored under.
std::string TextureCache::keyFor(const std::string& name) const {
    if (textures_.count(name)) return name;
    return Files::instance().fullPath(name);
}

// The map holds the reference; callers get a plain pointer, or null with the map unchanged when no
// texture could be made.
Texture* TextureCache::insert(const std::string& path, int w, int h, std::vector<uint32_t> pixels) {
    Texture* tex = Texture::create(w, h, std::move(pixels));
    if (!tex) return nullptr;
    tex->setKey(path);
    textures_[path] = tex;
    return tex;
}

Texture* TextureCache::addImage(const std::string& name) {
    std::string path = Files::instance().fullPath(name);
    if (path.empty()) {
        log("textures: %s not found", name.c_str());
        return nullptr;
    }
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();
    std::vector<uint8_t> bytes;
    if (!Files::readFile(path, bytes)) return nullptr;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (!decodePng(bytes.data(), bytes.size(), w, h, pixels)) {
        log("textures: %s is not a picture", path.c_str());
        return nullptr;
    }
    return insert(path, w, h, std::move(pixels));
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture*)> done) {
    // Search paths belong to the main thread, so the name is resolved here.
    Request req;
    req.path = Files::instance().fullPath(name);
    // Lets the worker skip reading and decoding. The map is looked up again on delivery, since the
    // entry may be gone by then.
    req.cached = !req.path.empty() && textures_.count(req.path);
    req.done = std::move(done);
    if (req.path.empty()) log("textures: %s not found", name.c_str());
    // Even answers known now go through the worker, so they keep their place in line.
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(req));
    if (!worker_.joinable()) {
        stopping_ = false;
        worker_ = std::thread([this] { workerLoop(); });
    }
    wake_.notify_one();
}

void TextureCache::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        Request req = std::move(queue_.front());
        queue_.pop_front();
        // Set before the lock is released: once the queue is empty, this flag is all that tells
        // waitForWorker a decode is still running.
        busy_ = true;
        lock.unlock();

        std::vector<uint8_t> bytes;
        int w = 0, h = 0;
        std::vector<uint32_t> pixels;
        bool decoded = !req.cached && !req.path.empty() && Files::readFile(req.path, bytes) &&
                       decodePng(bytes.data(), bytes.size(), w, h, pixels);
        // Textures are reference-counted main-thread objects: only the pixels cross over.
        MainQueue::instance().post(
            [this, decoded, w, h, req = std::move(req), pixels = std::move(pixels)]() mutable {
                Texture* tex = nullptr;
                auto it = req.path.empty() ? textures_.end() : textures_.find(req.path);
                if (it != textures_.end())
                    tex = it->second.get();  // cached before, or loaded meanwhile by another request
                else if (decoded)
                    tex = insert(req.path, w, h, std::move(pixels));
                else if (req.cached)
                    tex = addImage(req.path);  // cached when asked for, removed since
                else if (!req.path.empty())
                    log("textures: %s could not be loaded", req.path.c_str());
                if (req.done) req.done(tex);
            });

        // The result is posted before busy_ is cleared, so a wait that ends on an idle worker
        // finds the callbacks already in the main queue.
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

void TextureCache::waitForWorker() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !worker_.joinable() || stopping_ || (queue_.empty() && !busy_); });
}

void TextureCache::shutdown() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!worker_.joinable()) return;
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined without the mutex: the worker needs it to wake and leave its loop, so holding it here
    // would deadlock.
    worker_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (key.empty() || !texture) {
        log("textures: addTexture needs a key and a texture");
        return;
    }
    // A texture that already has a key keeps it, even when stored here under a second one.
    if (texture->key().empty()) texture->setKey(key);
    textures_[key] = texture;
}

Texture* TextureCache::get(const std::string& key) const {
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.find(Files::instance().fullPath(key));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::remove(const std::string& key) {
    std::string k = keyFor(key);
    if (!k.empty()) textures_.erase(k);
}

void TextureCache::remove(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference; a texture with a count of 2 has another holder
        // and stays. erase returns the next entry, which keeps the loop valid.
        if (it->second->refCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAll() {
    textures_.clear();
}

}  // namespace vx
