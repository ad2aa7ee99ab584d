/*
 * Builds a message box on the shared end dialog and closes it once, running the caller's callback
 * before the box leaves its parent.
 */
#include "level/end_tip_layer.h"

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/runtime/audio.h"


TipLayer* TipLayer::create(const std::string& title, const std::string& text, std::function<void()> closed) {
    return vx::createAuto<TipLayer>(title, text, std::move(closed));
}

bool TipLayer::init(const std::string& title, const std::string& text, std::function<void()> closed) {
    // The base dialog must be set up first, because the title, text and button are added to its
    // panel.
    if (!EndDialog::init()) return false;
    title_ = title;
    text_ = text;
    closed_ = std::move(closed);
    setPanelPicture("promptback.png");
    vx::Node* t = EndDialog::text(title, 16);
    t->setPosition(WinResolutionUtil::getPositionScaled({0, 110}));
    t->setName("tipTitle");
    getPanel()->addChild(t, 1);
    vx::Node* body = EndDialog::text(text, 14);
    body->setPosition(0, 0);
    body->setName("tipText");
    getPanel()->addChild(body, 1);
    if (vx::MenuItemSprite* close =
            addButton("shopclose.png", "shopclose2.png", 225, 135, [this] { closeCB(); }))
        close->setName("tipClose");
    vx::AudioEngine::instance().playEffect("panel_popup.mp3");
    GameUtil::runLayerScaleAction(getPanel());
    return true;
}

void TipLayer::closeCB() {
    // A second press would run the callback again, so the flag is set before anything else
    // happens.
    if (closing_) return;
    closing_ = true;
    vx::AudioEngine::instance().playEffect("small.mp3");
    // The callback may itself remove the box, so this reference keeps it alive until
    // removeFromParent has run.
    vx::RefPtr<TipLayer> keep(this);
    if (closed_) closed_();
    removeFromParent();
}

