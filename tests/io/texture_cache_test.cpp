/*
 * Checks how the shared texture cache finds, shares, drops and loads pictures, using small PNG
 * files that the tests write under pics/. An asynchronous load has two stages: the worker does its
 * part, which waitForWorker() waits out, and the callback then runs when the main queue is
 * drained. Tests make these two calls in that order before they look at delivered textures. The
 * cache, the main queue and the autorelease pool outlive a single test, so the fixture empties
 * them around it.
 */
#include "engine/runtime/texture_cache.h"

#include <gtest/gtest.h>
#include <png.h>

#include <thread>

#include "engine/base/ref.h"
#include "engine/runtime/image.h"
#include "engine/runtime/main_queue.h"
#include "io_util.h"

namespace {

using vx::Texture;
using vx::TextureCache;

class TextureCacheTest : public iot::FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        TextureCache::instance().removeAll();
        vx::Files::instance().setSearchPaths({"pics"});
    }
    void TearDown() override {
        // The order matters: once the worker is idle it posts nothing more, so the drain takes the
        // last callbacks and none is left to run in a later test. The cache then gives up its
        // references, and the pool gives up those still waiting in it.
        TextureCache::instance().waitForWorker();
        vx::MainQueue::instance().drain();
        TextureCache::instance().removeAll();
        vx::AutoreleasePool::current().drain();
        FilesTest::TearDown();
    }
    // A w × h opaque picture at pics/<name>.
    void picture(const std::string& name, int w, int h) {
        // The cast widens the product before it is computed. One colour everywhere lets a test
        // check any pixel against the same value.
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF336699u);
        std::vector<uint8_t> file;
        // An ASSERT in a helper returns from the helper alone, so after a failed encode the test
        // itself goes on without the file.
        ASSERT_TRUE(vx::encodePng(w, h, px.data(), file));
        put("pics/" + name, std::string(file.begin(), file.end()));
    }
};

TEST_F(TextureCacheTest, SynchronousLoadIsCachedByFullPath) {
    picture("bird.png", 4, 3);
    auto& cache = TextureCache::instance();
    Texture* t = cache.addImage("bird.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    // Coordinates start at 0, so (3, 2) is the last pixel of the 4 × 3 picture.
    EXPECT_EQ(t->pixel(3, 2), 0xFF336699u);
    EXPECT_EQ(t->key(), root_ + "pics/bird.png");
    EXPECT_EQ(cache.addImage(root_ + "pics/bird.png"), t);  // same file, same texture
    EXPECT_EQ(cache.addImage("bird.png"), t);
    EXPECT_EQ(cache.get("bird.png"), t);
    EXPECT_EQ(cache.get(root_ + "pics/bird.png"), t);
    EXPECT_EQ(cache.size(), 1u);
    // The entry is keyed by its full path, so removing it by the short name shows that remove()
    // resolves names as the loads do.
    cache.remove("bird.png");
    EXPECT_EQ(cache.get("bird.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesGiveNull) {
    // The first eight bytes are a correct PNG signature, so a check of the signature alone would
    // accept this file; the failure has to come from decoding.
    put("pics/broken.png", "\x89PNG\r\n\x1a\n but not really");
    iot::LogCapture log;
    auto& cache = TextureCache::instance();
    EXPECT_EQ(cache.addImage("nothing.png"), nullptr);
    EXPECT_TRUE(log.contains("nothing.png"));
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    EXPECT_TRUE(log.contains("broken.png"));
    // A failed load leaves no entry behind, not even an empty one.
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsWhatOthersHold) {
    picture("a.png", 1, 1);
    picture("b.png", 1, 1);
    auto& cache = TextureCache::instance();
    // The RefPtr is the owner outside the cache that must save a.png; b.png and the generated
    // texture have none.
    vx::RefPtr<Texture> held = cache.addImage("a.png");
    cache.addImage("b.png");
    vx::Texture* generated = Texture::create(2, 2, std::vector<uint32_t>(4, 0));
    cache.addTexture("generated:dots", generated);
    EXPECT_EQ(cache.get("generated:dots"), generated);
    vx::AutoreleasePool::current().drain();  // the end of the frame: only owners keep references
    cache.removeUnused();
    EXPECT_EQ(cache.get("a.png"), held.get());
    EXPECT_EQ(cache.get("b.png"), nullptr);
    EXPECT_EQ(cache.get("generated:dots"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, AsyncLoadsArriveOnTheMainThreadInOrder) {
    const int kCount = 8;
    for (int i = 0; i < kCount; ++i) picture("p" + std::to_string(i) + ".png", i + 1, 2);
    put("pics/broken.png", "not a picture");
    auto& cache = TextureCache::instance();
    // This entry also makes p3.png a request that the cache could answer at once, yet its callback
    // must keep its place in the order.
    cache.addImage("p3.png");  // already cached when asked for again

    std::vector<std::string> names;
    for (int i = 0; i < kCount; ++i) names.push_back("p" + std::to_string(i) + ".png");
    // The second position counts the name just inserted: the list becomes p0, p1, missing, p2, p3,
    // broken, p4 to p7, so failures sit between good loads.
    names.insert(names.begin() + 2, "missing.png");
    names.insert(names.begin() + 5, "broken.png");

    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<std::string, Texture*>> arrived;
    bool offMainThread = false;
    iot::LogCapture log;
    for (const auto& n : names) {
        // The name is captured by value because the callback runs after its loop step has ended.
        cache.addImageAsync(n, [&, n](Texture* t) {
            offMainThread |= std::this_thread::get_id() != mainThread;
            arrived.emplace_back(n, t);
        });
    }
    cache.waitForWorker();
    EXPECT_TRUE(arrived.empty()) << "callbacks must wait for the main queue";
    vx::MainQueue::instance().drain();

    ASSERT_EQ(arrived.size(), names.size());
    EXPECT_FALSE(offMainThread);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(arrived[i].first, names[i]);
        if (names[i] == "missing.png" || names[i] == "broken.png") {
            EXPECT_EQ(arrived[i].second, nullptr);
        } else {
            ASSERT_NE(arrived[i].second, nullptr);
            EXPECT_EQ(arrived[i].second, cache.get(names[i]));
            // Picture p<i> is i + 1 wide, so the width tells which file was loaded: for p6.png,
            // stoi reads 6 and stops at the dot, and the width must be 7.
            EXPECT_EQ(arrived[i].second->width(), std::stoi(names[i].substr(1)) + 1);
        }
    }
    EXPECT_EQ(cache.size(), static_cast<size_t>(kCount));
}

TEST_F(TextureCacheTest, ATextureRemovedWhileItsLoadWaitsIsLoadedAgain) {
    picture("gone.png", 5, 5);
    auto& cache = TextureCache::instance();
    ASSERT_NE(cache.addImage("gone.png"), nullptr);
    Texture* got = nullptr;
    cache.addImageAsync("gone.png", [&](Texture* t) { got = t; });
    cache.remove("gone.png");
    // Drops the pool's reference to the first texture, so the callback has to deliver a texture
    // the cache holds now and not the removed one.
    vx::AutoreleasePool::current().drain();
    cache.waitForWorker();
    vx::MainQueue::instance().drain();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width(), 5);
    EXPECT_EQ(cache.get("gone.png"), got);
}

TEST_F(TextureCacheTest, ShutdownDropsPendingLoadsAndTheWorkerStartsAgain) {
    for (int i = 0; i < 20; ++i) picture("s" + std::to_string(i) + ".png", 64, 64);
    auto& cache = TextureCache::instance();
    int delivered = 0;
    for (int i = 0; i < 20; ++i)
        cache.addImageAsync("s" + std::to_string(i) + ".png", [&](Texture*) { ++delivered; });
    cache.shutdown();
    // Some loads may have finished before the stop; with the worker joined no
    // more can arrive, and every one that did arrive was cached.
    const size_t postedBeforeStop = vx::MainQueue::instance().pending();
    vx::MainQueue::instance().drain();
    // How many of the 20 loads finish before the stop depends on timing, so the checks compare
    // counts with each other and expect no fixed number.
    EXPECT_EQ(static_cast<size_t>(delivered), postedBeforeStop);
    EXPECT_EQ(cache.size(), postedBeforeStop);
    EXPECT_EQ(vx::MainQueue::instance().pending(), 0u);

    Texture* later = nullptr;
    // Whether or not s0.png was cached in the first round, a request made after shutdown() must
    // still be answered.
    cache.addImageAsync("s0.png", [&](Texture* t) { later = t; });
    cache.waitForWorker();
    vx::MainQueue::instance().drain();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->width(), 64);
}

}  // namespace
