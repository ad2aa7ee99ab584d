#include "controller_helpers.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/win_resolution_util.h"
#include "engine/base/random.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "support/paths.h"

namespace bc {

// A fixture that can't be opened gives an empty string, not an error here.
std::string levelText(const std::string& name) {
    std::ifstream in(vt::fixture("board_controller/" + name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

vx::RefPtr<GameMap> loadLevel(const std::string& name, long seed) {
    std::string text = levelText(name);
    // Seeding comes right before the map is built, so its random draws start from the same point
    // on each load. The generator is shared: play one game to its end before loading the one to
    // compare it with.
    vx::randomSeed(seed);
    return vx::RefPtr<GameMap>(GameMap::createFromJson(text));
}

std::string snapshot(const GameMap& map) {
    std::ostringstream out;
    MapSize size = map.getSize();
    // Rows go from the highest y down, so the text reads as the board looks: a 7x7 map starts with
    // y = 6. A cell without a node prints -9/0/0 and then its floor.
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            GameNode* n = map.getNode({x, y});
            out << (n ? static_cast<int>(n->getNodeType()) : -9) << '/'
                << (n ? static_cast<int>(n->getEffectType()) : 0) << '/'
                << (n ? static_cast<int>(n->getCoverType()) : 0) << '/'
                << static_cast<int>(map.getTile({x, y})) << ' ';
        }
        out << '\n';
    }
    out << "score " << map.getCurScore() << " line " << map.getLine() << " targets";
    for (int t : map.getCurTargetCountArray()) out << ' ' << t;
    out << " props " << map.getCurPropCount();
    return out.str();
}

std::string builtAssetRoot() {
    std::string root = std::string(VEXA_BINARY_DIR) + "/assets";
    // One known document stands for the whole tree.
    return vx::Files::fileExists(root + "/aniFile/birdclear.json") ? root : std::string();
}

void BoardTest::SetUp() {
    vx::Director::instance().reset();
    WinResolutionUtil::winType = WinResolutionUtil::kWideScreen;
    WinResolutionUtil::pixDis = 0;
    // An empty asset tree: no document, no picture. The board must play all the same.
    vx::Files::instance().setAssetRoot(vt::makeTempDir("board"));
    vx::Files::instance().setSearchPaths({});
    scene = vx::Scene::create();
    vx::Director::instance().runWithScene(scene.get());
    driver.frames(1);
}

void BoardTest::TearDown() {
    // The board goes first, since it was given plain pointers to the map, grid and level.
    board = nullptr;
    scene = nullptr;
    vx::Director::instance().reset();
    vx::Director::instance().setContentScaleFactor(1.0f);
    vx::SpriteFrameCache::instance().removeAll();
    vx::Files::instance().setSearchPaths({});
    vx::Files::instance().setAssetRoot("");
    map = nullptr;
    level.reset();
}

// Call this before the board is created, as documents and pictures are looked up then. On false
// the empty tree from setup stays in place.
bool BoardTest::useBuiltAssets() {
    std::string root = builtAssetRoot();
    if (root.empty()) return false;
    // The built pictures are drawn for two pixels per point, as the game runs.
    vx::Director::instance().setContentScaleFactor(2.0f);
    auto& files = vx::Files::instance();
    files.setAssetRoot(root);
    std::vector<std::string> paths = WinResolutionUtil::searchPathList(vt::makeTempDir("data") + "/");
    for (const char* dir : {"game", "game/Bird", "game/BirdAni", "game/tiles", "game/guard",
                            "game/specialEffect", "game/cannon", "tip"})
        paths.push_back(WinResolutionUtil::typePathStr + dir + "/");
    files.setSearchPaths(paths);
    // The sheets are named without a folder, so they can be added only once the search paths are
    // set.
    for (const char* sheet : {"Bird.plist", "BirdAni.plist", "tiles.plist", "tip.plist"})
        vx::SpriteFrameCache::instance().addSheet(sheet);
    return true;
}

void BoardTest::open(const std::string& name, long seed) {
    map = loadLevel(name, seed);
    ASSERT_TRUE(map) << name;
    grid = Grid::create(map->getSize(), 21, GridAlignType::Origin, {0, 0});
    level = std::make_unique<StandInLevel>(map.get());
    // Set before the board is created, because the board puts its prop-exit corner on this layer
    // while it builds.
    level->layer = scene.get();
    board = GameContentLayer::create(map.get(), grid.get(), level.get());
    ASSERT_TRUE(board);
    scene->addChild(board.get(), 2);
    // The first frame lets the board look at itself (hint or shuffle) before play.
    driver.frames(1);
}

double BoardTest::settle(double limit) {
    double waited = 0;
    // A decided level stays closed to touches, so waiting for touch alone would run to the limit.
    // A board already at rest gives 0.
    while (!board->isCanTouch() && !board->getIsOver() && waited < limit) {
        driver.frames(1);
        waited += driver.frameTime();
    }
    return waited;
}

BoardMove BoardTest::firstValidSwap() const {
    BoardMoveList moves = map->getValidSwaps();
    // With no move left both ends of the result are equal, which callers test as a.x and a.y
    // matching b. The front of the list is also what the instant game picks, so both play the same
    // moves.
    return moves.empty() ? BoardMove{} : moves.front();
}

BoardMove BoardTest::firstInvalidSwap() const {
    MapSize size = map->getSize();
    // Only horizontal pairs are tried, column by column; width 7 gives x from 0 to 5. Pairs with a
    // special swap kind are passed over, since those go off without making a line.
    for (int x = 0; x + 1 < size.width; ++x)
        for (int y = 0; y < size.height; ++y) {
            GameNode* a = map->getNode({x, y});
            GameNode* b = map->getNode({x + 1, y});
            if (map->getSwapKind(a, b) == SwapKind::Normal && !map->isSwapMakeLine(a, b))
                return BoardMove::swap({x, y}, {x + 1, y});
        }
    return {};
}

::testing::AssertionResult BoardTest::bodiesMatchModel() const {
    MapSize size = map->getSize();
    for (int x = 0; x < size.width; ++x)
        for (int y = 0; y < size.height; ++y) {
            GameNode* n = map->getNode({x, y});
            vx::Node* body = n ? n->getBody() : nullptr;
            bool empty = !n || n->getNodeType() == NodeType::Empty;
            if (empty && body)
                return ::testing::AssertionFailure() << "empty cell " << x << "," << y << " has a body";
            // Cannons are left out of the check, with or without a body.
            if (empty || n->isCannon()) continue;
            if (!body) return ::testing::AssertionFailure() << "piece at " << x << "," << y << " has no body";
            // Checked before the position, which is relative to the parent and means a cell only
            // on the board itself.
            if (body->getParent() != board.get())
                return ::testing::AssertionFailure() << "body of " << x << "," << y << " is not on the board";
            vx::Vec2 want = grid->layerPositionFromMapCoordinate({x, y});
            vx::Vec2 got = body->getPosition();
            // The small tolerance absorbs float rounding; a piece still falling is much further
            // off and fails.
            if (std::fabs(want.x - got.x) > 0.01f || std::fabs(want.y - got.y) > 0.01f)
                return ::testing::AssertionFailure()
                       << "body of " << x << "," << y << " is at " << got.x << "," << got.y << " instead of "
                       << want.x << "," << want.y;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace bc
