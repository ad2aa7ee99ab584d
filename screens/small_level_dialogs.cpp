/*
 * Builds a modal layer that dims the screen, plays the guide document and puts one line of text in
 * it. All building happens in init, which ends by registering a touch listener that handles the
 * rest of the dialog's life. A tap that counts only calls the closed callback, so taking the layer
 * off the screen is left to the caller. The destructor unregisters the listener and stops the
 * animation.
 */
#include "screens/small_level_dialogs.h"

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "screens/small_level_util.h"
#include "timeline/aa_object.h"

namespace {
// A listener that takes every touch, so nothing under a dialog hears it.
vx::TouchListener* swallowAll(vx::Node* owner, std::function<void(vx::Touch*)> ended = nullptr) {
    vx::TouchListener* l = vx::TouchListener::create();
    l->setSwallowTouches(true);
    l->onBegan = [](vx::Touch*) { return true; };
    if (ended) l->onEnded = std::move(ended);
    vx::Director::instance().getTouchDispatcher().addListener(l, owner);
    return l;
}
}  // namespace

SmallLevelGuideDialog* SmallLevelGuideDialog::create(const std::string& text, int role, bool hasButton,
                                                     const Json::Value& document,
                                                     std::function<void()> closed) {
    return vx::createAuto<SmallLevelGuideDialog>(text, role, hasButton, document, std::move(closed));
}

bool SmallLevelGuideDialog::init(const std::string& text, int role, bool hasButton,
                                 const Json::Value& document, std::function<void()> closed) {
    if (!vx::Layer::init()) return false;
    text_ = text;
    role_ = role;
    hasButton_ = hasButton;
    closed_ = std::move(closed);
    addChild(vx::ColorLayer::create({0, 0, 0, 120}), -1);
    ani_ = std::make_unique<AAObject>();
    if (!ani_->initWithRootAndSheetFileSoundFolderDelegate(document, "", nullptr)) {
        vx::log("guide dialog: the guide document is missing; showing the text alone");
        // A null ani_ marks the text-only mode from here on: the text falls back to a fixed box at
        // the screen centre, and any touch closes the dialog.
        ani_.reset();
    }
    vx::Size win = vx::Director::instance().getWinSize();
    vx::Vec2 centre(win.width / 2, win.height / 2);
    vx::Node* textBox = nullptr;
    if (ani_) {
        ani_->getRootNode()->setPosition(centre);
        addChild(ani_->getRootNode());
        // A role that is not among these tags leaves all of the role layers hidden.
        for (int tag : kRoleTags)
            if (vx::Node* n = ani_->getNodeByTag(tag)) n->setVisible(tag == role);
        if (vx::Node* ok = ani_->getNodeByTag(kButtonTag)) ok->setVisible(hasButton);
        textBox = ani_->getNodeByTag(kTextTag);
        ani_->runDefaultAction();
    }
    vx::Size box = textBox ? textBox->getContentSize() : vx::Size(200, 64);
    if (vx::LabelTTF* label = vx::LabelTTF::create(text, "", 11, box, vx::TextAlign::Center)) {
        label->setName("guideText");
        label->setColor({70, 40, 20});
        if (textBox) {
            // As a child of the text box the label is placed in the box's own coordinates, not in
            // screen coordinates.
            label->setPosition(box.width / 2, box.height / 2);
            textBox->addChild(label);
        } else {
            label->setPosition(centre);
            addChild(label, 1);
        }
    }
    listener_ = swallowAll(this, [this](vx::Touch* t) {
        if (closing_) return;
        // If a button was asked for but the document has no such node, ok is null and a touch
        // anywhere closes, so the player cannot get stuck.
        vx::Node* ok = ani_ && hasButton_ ? ani_->getNodeByTag(kButtonTag) : nullptr;
        if (hasButton_ && ok) {
            // The bounding box is in the parent's space, so the touch is converted to that space
            // before the test.
            vx::Vec2 p = ok->getParent()->convertToNodeSpace(t->getLocation());
            if (!ok->getBoundingBox().containsPoint(p)) return;
        }
        // Set before the callback, so another touch that ends while the dialog is still up does
        // not call closed_ again.
        closing_ = true;
        maputil::sound("small.mp3");
        if (closed_) closed_();
    });
    return true;
}

SmallLevelGuideDialog::~SmallLevelGuideDialog() {
    if (listener_) vx::Director::instance().getTouchDispatcher().removeListener(listener_.get());
    if (ani_) ani_->stopDefaultAction();
}

vx::Vec2 SmallLevelGuideDialog::buttonPosition() const {
    vx::Node* ok = ani_ ? ani_->getNodeByTag(kButtonTag) : nullptr;
    if (ok) return ok->convertToWorldSpaceAR({0, 0});
    vx::Size win = vx::Director::instance().getWinSize();
    return {win.width / 2, win.height / 2};
}
