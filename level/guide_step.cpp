/*
 * Turns one JSON entry into a step that the guides can use without checking its shape again.
 * init() demands all the members with their right types, then tests the cells or index against the
 * step's type. Whether the step suits the present board or slots is left to the guide that plays
 * it.
 */
#include "level/guide_step.h"

#include "engine/base/log.h"

namespace {
// Cells and indexes stay small: boards are at most a few dozen cells across,
// tools are 1..5 and booster slots 0..2.
constexpr int kMaxCell = 64;

// An empty list is valid. Coordinates run from 0 to 63, so [63, 0] passes and [64, 0] fails the
// whole list; cells read before a bad one stay in `out`.
bool readCells(const Json::Value& node, std::vector<MapCoordinate>& out) {
    if (!node.isArray()) return false;
    for (const Json::Value& cell : node) {
        if (!cell.isArray() || cell.size() != 2 || !cell[0].isInt() || !cell[1].isInt()) return false;
        int x = cell[0].asInt(), y = cell[1].asInt();
        if (x < 0 || y < 0 || x >= kMaxCell || y >= kMaxCell) return false;
        out.push_back({x, y});
    }
    return true;
}
}  // namespace

NewGuide* NewGuide::create(const Json::Value& step) {
    return vx::createAuto<NewGuide>(step);
}

NewGuide* NewGuide::createDialog(const std::string& text, int role, bool isNeedButton) {
    return vx::createWith<NewGuide>(&NewGuide::initDialog, text, role, isNeedButton);
}

// Leaves the index at -1 and the cells empty, which a dialog step does not use.
bool NewGuide::initDialog(const std::string& text, int role, bool isNeedButton) {
    type_ = kDialog;
    dialog_ = text;
    role_ = role;
    isNeedButton_ = isNeedButton;
    return true;
}

bool NewGuide::isLevelType(int type) {
    return type == kDialog || type == kSwap || type == kToolButton || type == kToolTarget ||
           type == kHighlight;
}

bool NewGuide::isEnterType(int type) {
    return type == kDialog || type == kBoosterLight || type == kBoosterPick || type == kStart;
}

bool NewGuide::init(const Json::Value& step) {
    // The object test comes first because looking up a member by name needs an object. An absent
    // member reads as null and so fails its type test.
    if (!step.isObject() || !step["type"].isInt() || !step["isNeedButton"].isBool() ||
        !step["dialog"].isString() || !step["role"].isInt() || !step["index"].isInt() ||
        !readCells(step["node"], node_)) {
        vx::log("guide: a step without its six members is skipped");
        return false;
    }
    type_ = step["type"].asInt();
    isNeedButton_ = step["isNeedButton"].asBool();
    dialog_ = step["dialog"].asString();
    role_ = step["role"].asInt();
    index_ = step["index"].asInt();
    // A step that ends by the player's action has nothing to wait for a button for.
    if (type_ != kDialog && type_ != kHighlight) isNeedButton_ = false;
    bool fits = true;
    switch (type_) {
        case kDialog:
        case kHighlight:
            break;
        case kSwap:
            // Further cells are accepted: the swap uses the first two, and the level guide lights
            // the rest as well.
            fits = node_.size() >= 2;
            break;
        case kToolButton:
            fits = index_ >= 1 && index_ <= 5;
            break;
        case kToolTarget:
            // Needs both a tool from 1 to 5 and a cell to use it on: index 2 with no cells is
            // refused.
            fits = index_ >= 1 && index_ <= 5 && !node_.empty();
            break;
        case kBoosterLight:
        case kBoosterPick:
            fits = index_ >= 0 && index_ <= 2;
            break;
        case kStart:
            break;
        default:
            // An unlisted type, such as 5, is refused here, so create() never hands one out.
            fits = false;
    }
    if (!fits) vx::log("guide: a step of type %d with cells or index it cannot use is skipped", type_);
    return fits;
}
