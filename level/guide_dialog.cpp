/*
 * Puts a tutorial step on the screen as a speaker with a text and, if the step asks for it, a
 * button. init builds the dialog from the document, or from a bare node when that fails, and ends
 * by showing the first step through setGuide, which later steps use as well. The current step's
 * button flag decides whether the listener is on and whether a touch counts. A touch released on
 * the button runs the close handler.
 */
#include "level/guide_dialog.h"

#include "engine/base/log.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/scene/label.h"
#include "timeline/aa_object.h"

NewGuideDialogLayer* NewGuideDialogLayer::create(NewGuide* guide, const Json::Value& document,
                                                 std::function<void()> closed) {
    return vx::createAuto<NewGuideDialogLayer>(guide, document, std::move(closed));
}

bool NewGuideDialogLayer::init(NewGuide* guide, const Json::Value& document, std::function<void()> closed) {
    if (!vx::Layer::init() || !guide) return false;
    closed_ = std::move(closed);
    ani_ = std::make_unique<AAObject>();
    if (!ani_->initWithRootAndSheetFileSoundFolderDelegate(document, "", nullptr)) {
        vx::log("guide dialog: the guide document is missing; showing the text alone");
        // From here on a null ani_ means there is no document, and each later use tests for it.
        ani_.reset();
    }
    vx::Size win = vx::Director::instance().getWinSize();
    vx::Node* textBox = nullptr;
    if (ani_) {
        holder_ = ani_->getRootNode();
        addChild(holder_);
        textBox = ani_->getNodeByTag(kTextTag);
        ani_->runDefaultAction();
    } else {
        holder_ = vx::Node::create();
        addChild(holder_);
    }
    holder_->setPosition(win.width / 2, win.height / 2);
    // Without a text box the label gets a fixed 200 by 64 area.
    vx::Size box = textBox ? textBox->getContentSize() : vx::Size(200, 64);
    label_ = vx::LabelTTF::create("", "", 11, box, vx::TextAlign::Center);
    if (label_) {
        label_->setName("guideText");
        label_->setColor({70, 40, 20});
        if (textBox) {
            // Half the box's size puts the label in its middle: 200 by 64 gives 100, 32. On the
            // bare node it stays at the origin, which is the dialog's centre.
            label_->setPosition(box.width / 2, box.height / 2);
            textBox->addChild(label_);
        } else {
            holder_->addChild(label_, 1);
        }
    }
    listener_ = vx::RefPtr<vx::TouchListener>(vx::TouchListener::create());
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](vx::Touch* t) { return onTouchBegan(t); };
    listener_->onEnded = [this](vx::Touch* t) { onTouchEnded(t); };
    vx::Director::instance().getTouchDispatcher().addListener(listener_.get(), this);
    // Comes last because it fills the label, the document's nodes and the listener made above.
    setGuide(guide);
    return true;
}

NewGuideDialogLayer::~NewGuideDialogLayer() {
    // The listener's handlers hold a bare this, so it must leave the dispatcher before the dialog
    // is gone.
    if (listener_) vx::Director::instance().getTouchDispatcher().removeListener(listener_.get());
    if (ani_) ani_->stopDefaultAction();
}

void NewGuideDialogLayer::setGuide(NewGuide* guide) {
    if (!guide) return;
    guide_ = guide;
    if (label_) label_->setString(guide->getDialog());
    if (ani_) {
        bool known = false;
        // Role 2 is in the list and is shown; a role of 5 is not, so tag 1 is shown instead.
        for (int tag : kRoleTags) known = known || tag == guide->getRole();
        // An unknown speaker falls back to the guide bird rather than an empty seat.
        int role = known ? guide->getRole() : kRoleTags[0];
        for (int tag : kRoleTags)
            if (vx::Node* n = ani_->getNodeByTag(tag)) n->setVisible(tag == role);
        if (vx::Node* ok = ani_->getNodeByTag(kButtonTag)) ok->setVisible(guide->getIsNeedButton());
    }
    // Switched off, the listener takes no touches and the board below can be played during the
    // step.
    if (listener_) listener_->setEnabled(guide->getIsNeedButton());
}

void NewGuideDialogLayer::setDialogPosition(const vx::Vec2& world) {
    // holder_ is a direct child of this layer, so the screen point is turned into the layer's own
    // space first.
    if (holder_) holder_->setPosition(convertToNodeSpace(world));
}

std::string NewGuideDialogLayer::getText() const {
    return label_ ? label_->getString() : (guide_ ? guide_->getDialog() : std::string());
}

bool NewGuideDialogLayer::isButtonShown() const {
    return guide_ && guide_->getIsNeedButton();
}

vx::Rect NewGuideDialogLayer::buttonRect() const {
    if (!isButtonShown()) return {};
    vx::Node* ok = ani_ ? ani_->getNodeByTag(kButtonTag) : nullptr;
    if (!ok || !ok->getParent()) {
        // Without the document the whole dialog is the button.
        vx::Vec2 c = holder_ ? holder_->convertToWorldSpace({0, 0}) : vx::Vec2();
        // 220 by 100 around the centre: a centre at 160, 240 gives x from 50 to 270 and y from 190
        // to 290.
        return {c.x - 110, c.y - 50, 220, 100};
    }
    vx::Rect box = ok->getBoundingBox();
    vx::Vec2 a = ok->getParent()->convertToWorldSpace(box.origin);
    vx::Vec2 b = ok->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
    // The corners may change sides when a parent is mirrored. With a.x at 300 and b.x at 200 the
    // box still starts at 200 and is 100 wide.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool NewGuideDialogLayer::onTouchBegan(vx::Touch*) {
    // Nothing under a dialog that waits for its button hears the touch.
    return isButtonShown();
}

void NewGuideDialogLayer::onTouchEnded(vx::Touch* touch) {
    // Only the release point counts: a touch may begin elsewhere and slide onto the button.
    if (!isButtonShown() || !buttonRect().containsPoint(touch->getLocation())) return;
    vx::AudioEngine::instance().playEffect("small.mp3");
    // The handler may remove this dialog or show the next step in it.
    vx::RefPtr<NewGuideDialogLayer> keep(this);
    // Runs a copy, because the handler may call setClosed and replace the very function being run.
    if (auto closed = closed_) closed();
}
