/*
 * Reads the transform, loop counts and keyframe tracks of a moving layer, and adds size, anchor
 * and opacity for the sized kind. Both classes follow the same path: initWithJsonValue extends the
 * base version and fails if a required field is missing, createActionNode makes the node, and
 * initActionNode copies the stored values onto it before the base class attaches it. Loop comments
 * are kept as text and parsed again when a track's repeat count is asked for.
 */
#include "timeline/aa_timeline_layer.h"

#include "engine/scene/scene.h"
#include "timeline/json_fields.h"

namespace {

const Json::Value* propertyInit(const Json::Value& layer) {
    const Json::Value* p = aa::member(layer, "propertyInit");
    return p && p->isObject() ? p : nullptr;
}

bool isArray(const Json::Value* v) {
    return v && v->isArray();
}

}  // namespace

bool AATimeLineLayer::initWithJsonValue(const Json::Value& layer) {
    if (!AATimeLine::initWithJsonValue(layer)) return false;
    const Json::Value* init = propertyInit(layer);
    if (!init) return false;
    const Json::Value* position = aa::member(*init, "Position");
    const Json::Value* scale = aa::member(*init, "Scale");
    const Json::Value* rotate = aa::member(*init, "Rotate");
    const Json::Value* cameraX = aa::member(*init, "Camerax");
    const Json::Value* cameraZ = aa::member(*init, "Cameraz");
    // AnchorPoint is required here although only the sized layer reads its values. A failure at
    // this point leaves the transform fields at their defaults.
    if (!position || !position->isObject() || !isArray(aa::member(*init, "AnchorPoint")) || !isArray(scale) ||
        !aa::isNumber(rotate) || !aa::isNumber(cameraX) || !aa::isNumber(cameraZ))
        return false;
    // Without a start position the layer stays at 0, 0.
    if (const Json::Value* start = aa::member(*position, "startpos")) {
        positionX_ = aa::number(aa::member(*start, "x"));
        positionY_ = aa::number(aa::member(*start, "y"));
    }
    rotate_ = aa::number(rotate);
    cameraX_ = aa::number(cameraX);
    cameraZ_ = aa::number(cameraZ);
    // The document gives scale in percent: 50 becomes a factor of 0.5.
    scaleX_ = aa::number(aa::element(*scale, 0)) / 100.0f;
    scaleY_ = aa::number(aa::element(*scale, 1)) / 100.0f;

    for (const std::string& c : aa::commentStrings(layer)) {
        if (!aa::startsWith(c, "loop")) continue;
        // For "loop:3,2" the count is read from offset 5 and the track from just after the comma,
        // which stores "3,2;". "loop:3" has no comma, so its count goes with kTrackAll.
        int count = aa::leadingInt(c, 5);
        size_t comma = c.find(',', 5);
        int track = comma == std::string::npos ? kTrackAll : aa::leadingInt(c, comma + 1);
        loopComment_ += std::to_string(count) + "," + std::to_string(track) + ";";
    }

    // These lowercase keys sit on the layer itself and hold keyframes; the capitalised ones in
    // propertyInit hold the starting values.
    positionKeys_ = readTrack<AAPActionPosition>(aa::member(layer, "position"));
    scaleKeys_ = readTrack<AAPActionScale>(aa::member(layer, "scale"));
    rotateKeys_ = readTrack<AAPActionRotate>(aa::member(layer, "rotate"));
    opacityKeys_ = readTrack<AAPActionOpacity>(aa::member(layer, "opacity"));
    // The exporter writes a leading entry in the camera track that is not a keyframe.
    cameraZKeys_ = readTrack<AAPActionCameraZ>(aa::member(layer, "cameraz"), 1);
    return true;
}

void AATimeLineLayer::createActionNode() {
    vx::Layer* layer = vx::Layer::create();
    // Without a node the layer stays loaded, and later steps skip whatever needs one.
    if (!layer) return;
    layer->setAnchorPoint(vx::Vec2(0, 0));
    setActionNode(layer);
}

void AATimeLineLayer::applyInitialProperties(vx::Node* node) {
    node->setPosition(positionX_, positionY_);
    node->setScaleX(scaleX_);
    node->setScaleY(scaleY_);
    node->setRotation(rotate_);
    node->setSkewX(cameraX_);
    node->setSkewY(cameraZ_);
}

void AATimeLineLayer::initActionNode(vx::Node* parentNode, vx::Node* attachTo) {
    // The virtual call lets the sized layer add its own properties. It comes before the base call,
    // which may hide the node and then attaches it.
    if (vx::Node* node = getActionNode()) applyInitialProperties(node);
    AATimeLine::initActionNode(parentNode, attachTo);
}

std::string AATimeLineLayer::debugOutPut(const std::string& prefix) const {
    std::string s = prefix + "AATimeLineLayer: {positionX: " + aaNum(positionX_) +
                    ", positionY: " + aaNum(positionY_) + ", rotate: " + aaNum(rotate_) +
                    ", cameraX: " + aaNum(cameraX_) + ", cameraZ: " + aaNum(cameraZ_) +
                    ", scaleX: " + aaNum(scaleX_) + ", scaleY: " + aaNum(scaleY_) + "}\r\n";
    return s + AATimeLine::debugOutPut(prefix + "-->");
}

int AATimeLineLayer::getLoopTimeByActionType(int track) const {
    // loopComment_ only ever holds "count,track;" pairs written by initWithJsonValue.
    size_t pos = 0;
    // The first matching pair wins, so order matters. With "2,1;" followed by a count of 5 for
    // kTrackAll, track 1 gets 2 and the other tracks get 5; in the opposite order track 1 would
    // get 5 as well.
    while (pos < loopComment_.size()) {
        size_t comma = loopComment_.find(',', pos);
        size_t semi = loopComment_.find(';', pos);
        // A pair without its comma or semicolon ends the scan, and the track plays once.
        if (comma == std::string::npos || semi == std::string::npos || comma > semi) break;
        int count = aa::leadingInt(loopComment_, pos);
        int t = aa::leadingInt(loopComment_, comma + 1);
        if (t == kTrackAll || t == track) return count;
        pos = semi + 1;
    }
    return 1;
}

bool AATimeLineLayerWithSize::initWithJsonValue(const Json::Value& layer) {
    if (!AATimeLineLayer::initWithJsonValue(layer)) return false;
    const Json::Value* width = aa::member(layer, "width");
    const Json::Value* height = aa::member(layer, "height");
    const Json::Value* init = propertyInit(layer);
    const Json::Value* anchor = init ? aa::member(*init, "AnchorPoint") : nullptr;
    const Json::Value* opacity = init ? aa::member(*init, "Opacity") : nullptr;
    if (!aa::isNumber(width) || !aa::isNumber(height) || !isArray(anchor) || !aa::isNumber(opacity))
        return false;
    width_ = aa::number(width);
    height_ = aa::number(height);
    // Unlike scale, the anchor values are taken as they stand, without dividing by 100.
    anchorX_ = aa::number(aa::element(*anchor, 0));
    anchorY_ = aa::number(aa::element(*anchor, 1));
    opacity_ = aaOpacityByte(aa::number(opacity));
    return true;
}

void AATimeLineLayerWithSize::createActionNode() {
    // Replaces the base version without calling it: the node is a plain one with a content size,
    // and its anchor is set later in applyInitialProperties.
    vx::Node* node = vx::Node::create();
    if (!node) return;
    node->setContentSize(vx::Size(width_, height_));
    setActionNode(node);
}

void AATimeLineLayerWithSize::applyInitialProperties(vx::Node* node) {
    AATimeLineLayer::applyInitialProperties(node);
    node->setAnchorPoint(vx::Vec2(anchorX_, anchorY_));
    node->setOpacity(opacity_);
}

std::string AATimeLineLayerWithSize::debugOutPut(const std::string& prefix) const {
    std::string s = prefix + "AATimeLineLayerWithSize: {width: " + aaNum(width_) +
                    ", height: " + aaNum(height_) + ", anchorX: " + aaNum(anchorX_) +
                    ", anchorY: " + aaNum(anchorY_) + "}\r\n";
    // Each base class adds an arrow: an empty prefix gives this line none, the AATimeLineLayer
    // line one and the base line two.
    return s + AATimeLineLayer::debugOutPut(prefix + "-->");
}
