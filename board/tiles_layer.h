// The board floor: a chequered cell under every cell that is not a hole, the
// sludge and stone pictures over it, and the sludge-clearing animation.
#pragma once

#include <json/json.h>

#include <map>
#include <memory>

#include "board/board_types.h"
#include "engine/scene/scene.h"

class AAObject;
class GameMap;
class Grid;

class TilesLayer : public vx::Layer {
  public:
    // The tag of a cell's sludge or stone picture is this plus the cell index.
    static constexpr int kTileTagBase = 50000;

    // Keeps the map and the grid without retaining them: both outlive the floor.
    static TilesLayer* create(GameMap* map, Grid* grid, bool drawHoles);
    bool init(GameMap* map, Grid* grid, bool drawHoles);
    ~TilesLayer() override;

    // Redraws the sludge or stone picture of a cell from the map.
    void createTile(const MapCoordinate& c);
    // One sludge layer goes (in the map too), with its animation.
    void removeTiles(const MapCoordinate& c, float delay);
    // The whole sludge goes under a blast.
    void boomTiles(const MapCoordinate& c);
    void removeStone(const MapCoordinate& c);
    // The map already changed the floor: show it (the clearing animation when sludge thinned).
    void showTileChange(const MapCoordinate& c, TilesType before, TilesType after);
    // A hook for when a sludge animation has played out; nothing to do yet.
    virtual void delAAMudObject(int index) { (void)index; }

    // The picture shown for a cell's floor, or null.
    vx::Node* tileSprite(int index) const;

  private:
    void playClearGrass(const MapCoordinate& c);

    GameMap* map_ = nullptr;
    Grid* grid_ = nullptr;
    bool drawHoles_ = false;
    Json::Value clearGrass_;
    std::map<int, vx::Node*> tiles_;  // children of this layer
    std::map<int, std::unique_ptr<AAObject>> mudAnimations_;
};
