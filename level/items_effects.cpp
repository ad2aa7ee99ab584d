/*
 * Runs timeline effects and owns them in effects_. play() loads, places and starts one; it leaves
 * through remove(), called by its finish handler, by a caller or by clear().
 */
#include "level/items_effects.h"

#include <algorithm>

#include "engine/base/log.h"

ItemEffects::~ItemEffects() {
    clear();
}

AAObject* ItemEffects::play(vx::Node* parent, const std::string& doc, const vx::Vec2& pos, int z, bool keep) {
    if (!parent) return nullptr;
    auto effect = std::make_unique<AAObject>();
    if (!effect->initWithContentsOfFileAndSheetFileSoundFolderDelegate(doc, "", nullptr)) {
        vx::log("effect: cannot play %s", doc.c_str());
        return nullptr;
    }
    AAObject* raw = effect.get();
    raw->getRootNode()->setPosition(pos);
    parent->addChild(raw->getRootNode(), z);
    // Without keep the effect is deleted through remove() on finishing, so the returned pointer is
    // good only until then.
    if (!keep) raw->finishHandler = [this](AAObject* done) { remove(done); };
    effects_.push_back(std::move(effect));
    raw->runDefaultAction();
    return raw;
}

void ItemEffects::remove(AAObject* effect) {
    auto it =
        std::find_if(effects_.begin(), effects_.end(), [effect](const auto& e) { return e.get() == effect; });
    if (it == effects_.end()) return;
    // Taken out of the list first, so a nested remove() of this effect finds nothing.
    std::unique_ptr<AAObject> gone = std::move(*it);
    effects_.erase(it);
    gone->stopDefaultAction();
    if (vx::Node* root = gone->getRootNode()) root->removeFromParent();
}

void ItemEffects::clear() {
    while (!effects_.empty()) remove(effects_.back().get());
}
