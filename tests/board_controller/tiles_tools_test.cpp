// The floor layer's operations, the board's sounds, and the diamond tools
// applied by touch ending in the instant resolver's board.
#include "controller_helpers.h"
#include "engine/runtime/audio.h"

namespace bc {
namespace {

// Each test opens a fixture level on a live board and checks the map model against what the board
// shows, plays or reports to its level. The floor tests call the tiles layer directly, while the
// sound and tool tests inject taps and let the board settle before the final checks. The first
// tool test also loads the level again with the same arguments, runs it through the resolver and
// compares the two final boards as text.
class Floor : public BoardTest {};

TEST_F(Floor, SludgeAndStoneGoLayerByLayerInTheMapAndOnScreen) {
    // Sprites are expected at the start only when the asset tree was built; the later checks for
    // missing sprites hold with or without it.
    bool pictures = useBuiltAssets();
    open("mixed_6x6.json");
    TilesLayer* tiles = board->getTilesLayer();
    const MapCoordinate sludge{4, 0}, stone{5, 5}, plain{2, 2};
    const int sludgeIndex = map->indexOfCoordinate(sludge), stoneIndex = map->indexOfCoordinate(stone);
    if (pictures) {
        EXPECT_NE(tiles->tileSprite(sludgeIndex), nullptr);
        EXPECT_NE(tiles->tileSprite(stoneIndex), nullptr);
    }
    struct Step {
        const char* what;
        std::function<void()> op;
        MapCoordinate cell;
        TilesType after;
    };
    // The steps share one map, so their order matters. The cell at (4,0) goes to Sludge1, then to
    // Normal, and a third call has to leave it at Normal.
    const Step steps[] = {
        {"one sludge layer", [&] { tiles->removeTiles(sludge, 0); }, sludge, TilesType::Sludge1},
        {"the last layer", [&] { tiles->removeTiles(sludge, 0); }, sludge, TilesType::Normal},
        {"nothing left to remove", [&] { tiles->removeTiles(sludge, 0); }, sludge, TilesType::Normal},
        {"a plain floor stays", [&] { tiles->boomTiles(plain); }, plain, TilesType::Normal},
        {"the stone", [&] { tiles->removeStone(stone); }, stone, TilesType::Normal},
    };
    for (const Step& s : steps) {
        s.op();
        EXPECT_EQ(map->getTile(s.cell), s.after) << s.what;
    }
    EXPECT_EQ(tiles->tileSprite(sludgeIndex), nullptr);
    EXPECT_EQ(tiles->tileSprite(stoneIndex), nullptr);
    // Searches the children by tag as well, since a sprite could be gone from the index lookup and
    // still hang on the layer.
    EXPECT_EQ(tiles->getChildByTag(TilesLayer::kTileTagBase + stoneIndex), nullptr);
    driver.seconds(1);  // the clearing animations play out without harm
}

TEST_F(Floor, BlastClearsEverySludgeLayerAtOnce) {
    open("mixed_6x6.json");
    board->getTilesLayer()->boomTiles({4, 0});
    EXPECT_EQ(map->getTile({4, 0}), TilesType::Normal);
}

class Sounds : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        vx::AudioEngine::instance().setBackend(nullptr);
    }
    std::vector<std::string> played() { return vx::AudioEngine::instance().recorder()->playedEffects(); }
};

TEST_F(Sounds, SelectingPlaysItsSoundAndEachSettlingItsDrop) {
    open("target_7x7.json");
    BoardMove m = firstValidSwap();
    driver.tap(at(m.a.x, m.a.y));
    EXPECT_EQ(played(), (std::vector<std::string>{"select_enemy.mp3"}));
    driver.tap(at(m.b.x, m.b.y));
    settle();
    std::vector<std::string> all = played();
    // Two, because the second tap also plays the selection sound even though it starts the swap.
    EXPECT_EQ(std::count(all.begin(), all.end(), "select_enemy.mp3"), 2);
    // One drop sound per settling, not one per falling piece.
    long drops = std::count(all.begin(), all.end(), "drop.mp3");
    EXPECT_GE(drops, 1);
    // Integer division: a score of 200 allows at most three drops.
    EXPECT_LE(drops, board->getMap()->getCurScore() / 60);
}

class Tools : public BoardTest {};

TEST_F(Tools, HammerAndBlastByTouchMatchTheInstantResolver) {
    struct Case {
        int tool;
        BoardMove::Kind kind;
        MapCoordinate cell;
    };
    for (const Case& c : {Case{1, BoardMove::Kind::Hammer, {3, 3}}, Case{2, BoardMove::Kind::Nine, {2, 4}}}) {
        SCOPED_TRACE(c.tool);
        open("target_7x7.json", 6);
        const int line = map->getLine();
        level->tool = c.tool;
        // With a tool armed, one tap applies it to the cell instead of selecting, so no selection
        // is left behind.
        driver.tap(at(c.cell.x, c.cell.y));
        EXPECT_EQ(level->toolsUsed, std::vector<int>{c.tool});
        EXPECT_EQ(level->tool, 0) << "the tool is disarmed once applied";
        EXPECT_EQ(board->getSelectedNode(), nullptr);
        settle();
        EXPECT_TRUE(board->isCanTouch());
        EXPECT_TRUE(bodiesMatchModel());
        EXPECT_EQ(map->getLine(), line) << "a tool spends no move";
        std::string animated = snapshot(*map);
        board->removeFromParent();
        board = nullptr;

        vx::RefPtr<GameMap> m = loadLevel("target_7x7.json", 6);
        BoardResolver resolver(m.get());
        resolver.startPlay();
        EXPECT_TRUE(resolver.play(BoardMove::tool(c.kind, c.cell)).valid);
        EXPECT_EQ(animated, snapshot(*m));
    }
}

TEST_F(Tools, SwapToolExchangesAPairWithoutALineAndSpendsNoMove) {
    open("target_7x7.json", 6);
    // A pair that makes no line would swing back in a normal swap, so finding it exchanged after
    // settling shows the tool at work. With no line, neither piece is cleared and both pointers
    // can still be read.
    BoardMove m = firstInvalidSwap();
    GameNode* a = map->getNode(m.a);
    GameNode* b = map->getNode(m.b);
    const int line = map->getLine();
    level->tool = 3;
    driver.tap(at(m.a.x, m.a.y));
    driver.tap(at(m.b.x, m.b.y));
    settle();
    EXPECT_EQ(level->toolsUsed, std::vector<int>{3});
    EXPECT_EQ(level->tool, 0);
    EXPECT_EQ(map->getLine(), line);
    EXPECT_EQ(a->getMapPosition(), m.b);
    EXPECT_EQ(b->getMapPosition(), m.a);
    EXPECT_TRUE(bodiesMatchModel());
}

}  // namespace
}  // namespace bc
