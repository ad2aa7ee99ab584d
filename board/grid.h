// The board's geometry: cell size and origin, and conversions between cells
// and positions in the board layer.
#pragma once

#include "board/board_property.h"
#include "board/board_types.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

class Grid : public vx::Ref {
public:
    // halfCell: half the side of a cell in design points. Align types 0..2
    // centre the board in the window along the named axes; `origin` gives the
    // other coordinate (or the whole origin for type 3).
    static Grid* create(MapSize size, float halfCell, GridAlignType align, vx::Vec2 origin);
    bool init(MapSize size, float halfCell, GridAlignType align, vx::Vec2 origin);

    BOARD_PROPERTY(MapSize, Size, {})

public:
    vx::Vec2 getOrigin() const { return origin; }
    float getHalfCell() const { return halfCell; }

    // Centre of a cell, relative to the grid.
    vx::Vec2 gridPositionFromMapCoordinate(const MapCoordinate& c) const;
    MapCoordinate mapCoordinateFromGridPosition(const vx::Vec2& p) const;
    vx::Vec2 convertToLayerPosition(const vx::Vec2& p) const { return p + origin; }
    vx::Vec2 convertToGridPosition(const vx::Vec2& p) const { return p - origin; }
    vx::Vec2 layerPositionFromMapCoordinate(const MapCoordinate& c) const;
    MapCoordinate mapCoordinateFromLayerPosition(const vx::Vec2& p) const;
    // Debugging aid: an "x,y" label on every cell of the board layer.
    void drawCoordinateNumbers(float fontSize, vx::Node* layer) const;

private:
    vx::Vec2 origin;
    float halfCell = 0;
};
