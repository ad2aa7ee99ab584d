/*
 * Puts a real board and the real items into a small running scene and drives them frame by frame.
 * SetUp resets the process-wide engine objects, points them at the built assets and an empty data
 * folder, and replaces sound, server and record sending with recorders. A test then calls open,
 * which loads a fixture map and joins board and items through the StandInLevel, the object both of
 * them call back. Taps go through the driver, settle waits for the board, and answer releases a
 * held server request. TearDown detaches the recorders and drops the shared state, so that the
 * next test starts afresh.
 */
#include "level_ui_env.h"

#include <fstream>
#include <sstream>

#include "app/win_resolution_util.h"
#include "engine/base/random.h"
#include "engine/platform/frame.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/main_queue.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/menu.h"
#include "level/end_dialog.h"
#include "progress/game_data.h"
#include "support/paths.h"

namespace lu {

// Moves the points left by setAddScore to the map and clears them, so a second call adds nothing.
// Charge grows only outside the bonus and when keepCharge is false, and stops at 5000: 4900 with
// 300 points gives 5000, not 5200.
void StandInLevel::addScoreAni(bool keepCharge) {
    ++scoreAniCalls;
    if (keepCharge) ++keptCharge;
    map->setCurScore(map->getCurScore() + addScore);
    if (!keepCharge && !vexaTime) special = std::min(5000, special + addScore);
    addScore = 0;
}

// A negative n adds moves: with 20 left, delLine(-3) gives 23.
void StandInLevel::delLine(int n) {
    map->setLine(map->getLine() - n);
}

void StandInLevel::threeStarGameWin(int price) {
    threeStarWins.push_back(price);
    GameData* d = GameData::getInstance();
    // The price is taken without looking at the balance, so the caller must have checked it.
    d->setDiamondCount(d->getDiamondCount() - price);
    map->setCurScore(map->getScore3());
}

namespace {
std::string builtAssets() {
    // One known file serves as the sign that the asset tree was built; an empty result tells SetUp
    // to skip.
    std::string root = std::string(VEXA_BINARY_DIR) + "/assets";
    return vx::Files::fileExists(root + "/aniFile/winBack.json") ? root : std::string();
}
}  // namespace

void LevelUITest::SetUp() {
    std::string root = builtAssets();
    // A skip leaves SetUp here and the test body does not run, but TearDown still does, so it has
    // to cope with members that were never filled.
    if (root.empty()) GTEST_SKIP() << "this build has no asset tree";
    auto& director = vx::Director::instance();
    director.reset();
    director.setFrameSize({640, 960});
    director.setDesignResolution(320, 480, vx::ResolutionPolicy::FixedHeight);
    director.setContentScaleFactor(2.0f);
    WinResolutionUtil::winType = WinResolutionUtil::kTallScreen;
    WinResolutionUtil::pixDis = 0;

    auto& files = vx::Files::instance();
    // The new folder has to be set before settings and player data are reset, or they would read
    // what an earlier test saved.
    files.setWritableDir(vt::makeTempDir("levelui"));
    vx::Settings::instance().reload();
    GameData::destroyInstance();
    files.setAssetRoot(root);
    std::vector<std::string> paths = WinResolutionUtil::searchPathList(files.writableDir());
    for (const char* dir :
         {"game", "game/Bird", "game/BirdAni", "game/light", "game/tiles", "game/bottom", "game/topUI",
          "game/buyDiamondItem", "game/specialEffect", "win/", "fail/", "tip", "shop"})
        paths.push_back(WinResolutionUtil::typePathStr + dir +
                        (dir[std::string(dir).size() - 1] == '/' ? "" : "/"));
    files.setSearchPaths(paths);
    // Sheets are given by bare name, so they can load only after the search paths are set.
    for (const char* sheet :
         {"Bird.plist", "BirdAni.plist", "tiles.plist", "tip.plist", "bottom.plist", "light.plist",
          "buyDiamondItem.plist", "win.plist", "fail.plist", "topUI.plist", "specialEffect.plist"})
        vx::SpriteFrameCache::instance().addSheet(sheet);

    auto rec = std::make_unique<vx::RecordingAudioBackend>();
    // The engine takes ownership in the next step; this plain pointer stays valid until the
    // backend is replaced in TearDown.
    audio = rec.get();
    vx::AudioEngine::instance().setBackend(std::move(rec));

    // The request is kept with its callback and not answered, so a test decides when and how the
    // reply comes.
    EndServer::setTransport(
        [this](const std::string& url, const Json::Value& body, bool enc, EndServer::Done d) {
            requests.push_back({url, body, enc, std::move(d)});
        });
    EndServer::setConfirmSink([this](int item, int kind, int count) {
        confirms.push_back({item, kind, count});
    });

    scene = vx::Scene::create();
    layer = vx::Layer::create();
    scene->addChild(layer.get());
    director.runWithScene(scene.get());
    driver.frames(1);
}

void LevelUITest::TearDown() {
    // Both callbacks hold a pointer to this fixture and must be gone before it is destroyed.
    EndServer::setTransport(nullptr);
    EndServer::setConfirmSink(nullptr);
    requests.clear();
    board = nullptr;
    layer = nullptr;
    scene = nullptr;
    vx::Director::instance().reset();
    vx::Director::instance().setContentScaleFactor(1.0f);
    vx::SpriteFrameCache::instance().removeAll();
    vx::Files::instance().setSearchPaths({});
    vx::Files::instance().setAssetRoot("");
    vx::AudioEngine::instance().setBackend(nullptr);
    GameData::destroyInstance();
    map = nullptr;
}

void LevelUITest::open(const std::string& name, long seed) {
    std::ifstream in(vt::fixture("level_ui/" + name));
    std::stringstream s;
    s << in.rdbuf();
    // Seeding comes before the map is created, so the same seed gives the same random draws from
    // there on.
    vx::randomSeed(seed);
    map = vx::RefPtr<GameMap>(GameMap::createFromJson(s.str()));
    // A failed assert leaves open alone; the calling test carries on after it.
    ASSERT_TRUE(map) << name;
    grid = Grid::create(map->getSize(), 21, GridAlignType::Origin, {0, 0});
    level.layer = layer.get();
    level.map = map.get();
    board = GameContentLayer::create(map.get(), grid.get(), &level);
    ASSERT_TRUE(board);
    // Subtracting half the content size puts the middle of the board, not its corner, on this
    // point.
    board->setPosition(WinResolutionUtil::getPositionFromWin({384, 560}) -
                       vx::Vec2(board->getContentSize().width / 2, board->getContentSize().height / 2));
    layer->addChild(board.get(), 2);
    level.board = board.get();
    level.movesLabel = EndDialog::label(std::to_string(map->getLine()), "xiantiao.fnt");
    level.movesLabel->setPosition(WinResolutionUtil::getPositionFromWin({385, 965.75f}));
    layer->addChild(level.movesLabel, 5);
    level.scoreLabel = EndDialog::label("0", "fenshu.fnt");
    level.scoreLabel->setPosition(WinResolutionUtil::getPositionFromWin({560, 990}));
    layer->addChild(level.scoreLabel, 5);
    items = LevelItems::create(&level);
    ASSERT_TRUE(items);
    layer->addChild(items, 10);
    level.items = items;
    items->addItem();
    // startGame in StandInLevel just counts, so the tools are switched on here.
    items->setToolMenuEnabled(true);
    driver.frames(1);
}

void LevelUITest::settle(double limit) {
    double waited = 0;
    // Two frames let a fresh touch take effect first; otherwise the board could still look at rest
    // and the loop would end at once. Running out of time is not reported as a failure.
    driver.frames(2);
    while (!board->isCanTouch() && !board->getIsOver() && waited < limit) {
        driver.frames(1);
        waited += driver.frameTime();
    }
}

// Returns false where a finger would have no effect: unknown name, hidden item, disabled item or
// disabled menu. True means that the tap was sent, not that the callback did anything.
bool LevelUITest::press(const std::string& name) {
    auto* item = dynamic_cast<vx::MenuItem*>(scene->findByName(name));
    if (!item || !item->isVisibleInTree()) return false;
    auto* menu = dynamic_cast<vx::Menu*>(item->getParent());
    if (!item->isEnabled() || (menu && !menu->isEnabled())) return false;
    // Through the touch dispatcher, as a finger would press it.
    vx::Vec2 at = item->convertToWorldSpaceAR({0, 0});
    driver.tap(at);
    return true;
}

void LevelUITest::answer(bool responded, int status, const Json::Value& body) {
    ASSERT_FALSE(requests.empty());
    Request r = std::move(requests.front());
    // The request leaves the queue before its callback runs, because the callback may send a new
    // request and add to the same queue.
    requests.pop_front();
    EndServer::Answer a;
    a.responded = responded;
    a.status = status;
    a.body = body;
    r.done(a);
    driver.frames(1);
}

std::vector<std::string> LevelUITest::effects() const {
    return audio->playedEffects();
}

void LevelUITest::shot(const std::string& name) {
    std::string dir = std::string(VEXA_BINARY_DIR) + "/shots";
    vx::Files::makeDirs(dir);
    vx::FrameRenderer renderer;
    renderer.saveShot(dir + "/" + name + ".png");
}

std::string LevelUITest::stock() const {
    std::string out;
    // A space follows each number, the last included, so expected strings end in one: "3 0 0 0 0
    // ".
    for (int t = 1; t <= 5; ++t) out += std::to_string(GameData::getInstance()->getDiamondItemCount(t)) + " ";
    return out;
}

}  // namespace lu
