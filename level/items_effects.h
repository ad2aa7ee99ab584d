// Timeline effects a screen plays and forgets: each one is owned here,
// stopped, removed and deleted when it finishes, or with its owner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "timeline/aa_object.h"

class ItemEffects {
  public:
    ItemEffects() = default;
    ItemEffects(const ItemEffects&) = delete;
    ItemEffects& operator=(const ItemEffects&) = delete;
    ~ItemEffects();

    // Plays `doc` once at `pos` under `parent`; null (and a log line) when the
    // document cannot be read. With `keep` the effect stays (looping or held)
    // until remove() or clear().
    AAObject* play(vx::Node* parent, const std::string& doc, const vx::Vec2& pos, int z, bool keep = false);
    void remove(AAObject* effect);
    void clear();
    size_t size() const { return effects_.size(); }

  private:
    std::vector<std::unique_ptr<AAObject>> effects_;
};
