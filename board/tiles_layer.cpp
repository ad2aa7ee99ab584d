/*
 * Draws the board floor and keeps it in step with the map, which holds the real state of each
 * tile. init() lays the chequer once, and createTile() puts the sludge or stone picture over it
 * from what the map says at that moment. Methods that change the floor therefore update the map
 * first and redraw afterwards. The table of pictures holds plain pointers to children of this
 * layer, so a picture and its entry have to go together.
 */
#include "board/tiles_layer.h"
#include "progress/json_read.h"

#include "board/board_pieces.h"
#include "board/game_map.h"
#include "board/grid.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "engine/scene/sprite.h"
#include "timeline/aa_object.h"

namespace {

void addFloorSprite(vx::Node* layer, const char* name, const vx::Vec2& at) {
    auto* sprite = dynamic_cast<vx::Sprite*>(BoardPieces::pictureNamed(name));
    if (!sprite) return;
    // The floor is drawn pixel for pixel so that the chequer stays crisp.
    sprite->setFilter(vx::Filter::Nearest);
    sprite->setPosition(at);
    layer->addChild(sprite);
}

}  // namespace

TilesLayer* TilesLayer::create(GameMap* map, Grid* grid, bool drawHoles) {
    return vx::createAuto<TilesLayer>(map, grid, drawHoles);
}

TilesLayer::~TilesLayer() = default;

bool TilesLayer::init(GameMap* map, Grid* grid, bool drawHoles) {
    if (!map || !grid || !vx::Layer::init()) return false;
    map_ = map;
    grid_ = grid;
    drawHoles_ = drawHoles;
    std::string text = vx::Files::instance().readText("clearGrass.json");
    // A missing or unreadable animation is only logged, and the floor is still built;
    // playClearGrass() returns early while the value is null.
    if (text.empty() || !JsonRead::parse(text, clearGrass_)) vx::log("board: no sludge-clearing animation");

    MapSize size = map->getSize();
    for (int x = size.width - 1; x >= 0; --x)
        for (int y = size.height - 1; y >= 0; --y) {
            MapCoordinate c{x, y};
            if (map->getTile(c) != TilesType::Hole || drawHoles_) {
                vx::Vec2 at = grid->layerPositionFromMapCoordinate(c);
                addFloorSprite(this, "qian.png", at);
                // Cells with an odd coordinate sum get a second picture on top, which makes the
                // chequer: (0, 1) has it, (1, 1) does not.
                if ((x + y) % 2 == 1) addFloorSprite(this, "shen.png", at);
            }
            createTile(c);
        }
    return true;
}

vx::Node* TilesLayer::tileSprite(int index) const {
    auto it = tiles_.find(index);
    return it == tiles_.end() ? nullptr : it->second;
}

void TilesLayer::createTile(const MapCoordinate& c) {
    if (!map_->isOnBoard(c)) return;
    int index = map_->indexOfCoordinate(c);
    // The old picture goes first, so calling this again for a cell does not stack pictures, and
    // the table keeps no pointer to a removed child.
    removeChildByTag(kTileTagBase + index);
    tiles_.erase(index);
    TilesType t = map_->getTile(c);
    std::string name;
    // The picture number is the enum value minus 3, so a value of 4 picks sludge1.png; renumbering
    // TilesType would change the file names.
    if (t == TilesType::Sludge1 || t == TilesType::Sludge2 || t == TilesType::Sludge3)
        name = "sludge" + std::to_string(static_cast<int>(t) - 3) + ".png";
    else if (t == TilesType::Stone)
        name = "stone.png";
    // Other tiles have no picture here, so a cell whose sludge has just gone simply stays bare.
    if (name.empty()) return;
    vx::Node* sprite = BoardPieces::pictureNamed(name);
    if (!sprite) return;
    sprite->setPosition(grid_->layerPositionFromMapCoordinate(c));
    // Order 2 lies above the chequer and below the clearing animation, which is added at 4.
    addChild(sprite, 2, kTileTagBase + index);
    tiles_[index] = sprite;
}

static bool isSludge(TilesType t) {
    return t == TilesType::Sludge1 || t == TilesType::Sludge2 || t == TilesType::Sludge3;
}

void TilesLayer::playClearGrass(const MapCoordinate& c) {
    if (clearGrass_.isNull()) return;
    int index = map_->indexOfCoordinate(c);
    auto object = std::make_unique<AAObject>();
    if (!object->initWithRootAndSheetFileSoundFolderDelegate(clearGrass_, "", nullptr)) return;
    object->getRootNode()->setPosition(grid_->layerPositionFromMapCoordinate(c));
    addChild(object->getRootNode(), 4);
    object->runDefaultAction();
    // The previous animation of the cell goes when a new one starts there.
    if (auto old = mudAnimations_.find(index); old != mudAnimations_.end() && old->second) {
        old->second->stopDefaultAction();
        if (vx::Node* root = old->second->getRootNode()) root->removeFromParent();
    }
    // The table owns the animation object and keeps it alive while it plays. A finished one stays
    // until the next clearing in the same cell replaces it or the layer is destroyed.
    mudAnimations_[index] = std::move(object);
}

void TilesLayer::removeTiles(const MapCoordinate& c, float delay) {
    TilesType before = map_->getTile(c);
    if (!isSludge(before)) return;
    // The map changes before createTile() reads it; in the other order the old sludge would be
    // drawn again.
    map_->clearTilesNode(c);
    int index = map_->indexOfCoordinate(c);
    playClearGrass(c);
    createTile(c);
    // The delay only postpones the hook, not the picture or the animation: a delay of 0.3 calls it
    // after 1.0 second.
    runAction(vx::Sequence::create({vx::DelayTime::create(delay + 0.7f),
                                    vx::CallFunc::create([this, index] { delAAMudObject(index); })}));
}

void TilesLayer::boomTiles(const MapCoordinate& c) {
    if (!isSludge(map_->getTile(c))) return;
    map_->boomTilesNode(c);
    createTile(c);
}

void TilesLayer::removeStone(const MapCoordinate& c) {
    // Checked before the cell's index is used as a tag and a table key.
    if (!map_->isOnBoard(c)) return;
    removeChildByTag(kTileTagBase + map_->indexOfCoordinate(c));
    tiles_.erase(map_->indexOfCoordinate(c));
    map_->clearStone(c);
}

void TilesLayer::showTileChange(const MapCoordinate& c, TilesType before, TilesType after) {
    // Thinned sludge animates, while an unchanged tile is just redrawn; the map is not touched
    // here.
    if (isSludge(before) && before != after) playClearGrass(c);
    createTile(c);
}
