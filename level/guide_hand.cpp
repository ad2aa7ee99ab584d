/*
 * Plays a looping or single hand animation from a JSON document as an ordinary scene node, placed
 * at a point for a tap or turned along a line for a slide.
 */
#include "level/guide_hand.h"

#include <cmath>

#include "engine/base/log.h"
#include "timeline/aa_object.h"

GuideHand* GuideHand::createTap(const vx::Vec2& world, const Json::Value* document) {
    GuideHand* hand = vx::createAuto<GuideHand>(std::string(kTapDocument), document);
    if (hand) hand->setPosition(world);
    return hand;
}

GuideHand* GuideHand::createSlide(const vx::Vec2& from, const vx::Vec2& to, const Json::Value* document) {
    GuideHand* hand = vx::createAuto<GuideHand>(std::string(kSlideDocument), document);
    if (!hand) return nullptr;
    hand->setPosition(from);
    // The document slides straight down; turn it (clockwise on screen) toward `to`.
    vx::Vec2 d = to - from;
    // Measures the angle from straight down: a target below gives 0, one to the right gives
    // atan2(1, 0) = 90 and so a rotation of -90, and one above gives 180.
    float degrees = std::atan2(d.x, -d.y) * 180.0f / 3.14159265f;
    hand->setRotation(-degrees);
    return hand;
}

bool GuideHand::init(const std::string& file, const Json::Value* document) {
    ani_ = std::make_unique<AAObject>();
    bool ok = document && !document->isNull()
                  ? ani_->initWithRootAndSheetFileSoundFolderDelegate(*document, "", nullptr)
                  : ani_->initWithContentsOfFileAndSheetFileSoundFolderDelegate(file, "", nullptr);
    // A failed load drops the animation, so the destructor has nothing to stop.
    if (!ok) {
        vx::log("guide: the hand (%s) cannot be read", file.c_str());
        ani_.reset();
        return false;
    }
    addChild(ani_->getRootNode());
    ani_->runDefaultAction();
    return true;
}

GuideHand::~GuideHand() {
    if (ani_) ani_->stopDefaultAction();
}
