/*
 * Turns cell coordinates into positions and back in two steps: a grid position is measured from
 * the grid's origin and already includes the frame margins, and a layer position adds that origin.
 * init() settles the cell size and the origin, and the conversions only read them afterwards. Both
 * directions must use the same margins and cell size, or a touch would land in a different cell
 * from the one drawn there.
 */
#include "board/grid.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/scene/label.h"

namespace {

// The board sits in the part of the window the player sees.
vx::Size windowExtent() {
    return vx::Director::instance().getVisibleSize();
}

// The board layer's frame around the cells: 4 points on the left, 32 below.
constexpr float kLeftMargin = 4;
constexpr float kBottomMargin = 32;

// Cell number of a position along one axis; far-off or broken positions give
// a cell off the board instead of an overflow.
int32_t cellOf(float position, float cell) {
    // Floor, not a plain cast, which rounds toward zero: with a cell of 70, position -10 gives -1
    // and stays off the board instead of becoming cell 0.
    float c = std::floor(position / cell);
    if (!std::isfinite(c) || c < -1e6f || c > 1e6f) return -1;
    return static_cast<int32_t>(c);
}

}  // namespace

Grid* Grid::create(MapSize size, float halfCell, GridAlignType align, vx::Vec2 origin) {
    return vx::createAuto<Grid>(size, halfCell, align, origin);
}

bool Grid::init(MapSize size, float half, GridAlignType align, vx::Vec2 given) {
    // Written as a negated comparison so that NaN is refused as well as zero and negative sizes;
    // mapCoordinateFromGridPosition divides by this value.
    if (!(half > 0)) {
        vx::log("Grid: a cell must have a positive size");
        return false;
    }
    mSize = size;
    halfCell = half;
    vx::Size win;
    if (align == GridAlignType::CenterX || align == GridAlignType::CenterY ||
        align == GridAlignType::CenterBoth)
        win = windowExtent();
    // Half of what the cells leave free: a window 640 wide with 9 columns and a half cell of 35
    // gives (640 - 630) / 2 = 5.
    float centredX = (win.width - 2 * size.width * half) / 2;
    float centredY = (win.height - 2 * size.height * half) / 2;
    switch (align) {
        case GridAlignType::CenterX:
            origin = {centredX, given.y};
            break;
        case GridAlignType::CenterY:
            origin = {given.x, centredY};
            break;
        case GridAlignType::CenterBoth:
            origin = {centredX, centredY};
            break;
        case GridAlignType::Origin:
            origin = given;
            break;
        default:
            origin = {0, 0};
            break;
    }
    return true;
}

vx::Vec2 Grid::gridPositionFromMapCoordinate(const MapCoordinate& c) const {
    float h = halfCell;
    // With a half cell of 35, cell (2, 0) has its centre at x = 4 + 35 + 140 = 179 and y = 32 + 35
    // = 67; going back, (179 - 4) / 70 = 2.5 falls in column 2.
    return {kLeftMargin + h + 2 * h * c.x, kBottomMargin + h + 2 * h * c.y};
}

MapCoordinate Grid::mapCoordinateFromGridPosition(const vx::Vec2& p) const {
    float cell = 2 * halfCell;
    return {cellOf(p.x - kLeftMargin, cell), cellOf(p.y - kBottomMargin, cell)};
}

vx::Vec2 Grid::layerPositionFromMapCoordinate(const MapCoordinate& c) const {
    return convertToLayerPosition(gridPositionFromMapCoordinate(c));
}

MapCoordinate Grid::mapCoordinateFromLayerPosition(const vx::Vec2& p) const {
    return mapCoordinateFromGridPosition(convertToGridPosition(p));
}

void Grid::drawCoordinateNumbers(float fontSize, vx::Node* layer) const {
    if (!layer) return;
    for (int x = 0; x < mSize.width; ++x)
        for (int y = 0; y < mSize.height; ++y) {
            std::string text = std::to_string(x) + "," + std::to_string(y);
            if (vx::LabelTTF* label = vx::LabelTTF::create(text, "Arial", fontSize)) {
                label->setPosition(layerPositionFromMapCoordinate({x, y}));
                layer->addChild(label);
            }
        }
}
