// Single-touch input: listeners tied to a node (the top-most drawn node hears
// first) or with a fixed priority, claiming touches and optionally swallowing
// them so that listeners below never hear of them.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace vx {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;          // design points
    Vec2 previousLocation;  // at the previous event of this touch
    Vec2 startLocation;     // where it began
    Vec2 getLocation() const { return location; }
    Vec2 getDelta() const { return location - previousLocation; }
};

class TouchListener : public Ref {
public:
    static TouchListener* create();
    bool init() { return true; }

    // Returning true claims the touch: its moved/ended/cancelled come here.
    std::function<bool(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    std::function<void(Touch*)> onCancelled;

    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

private:
    friend class TouchDispatcher;
    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;  // not retained; the node removes its listeners when it goes
    int fixedPriority_ = 0;
    std::vector<int> claimed_;  // touch ids this listener claimed
};

class TouchDispatcher {
public:
    // Heard in drawing order of `node`, top-most first.
    void addListener(TouchListener* l, Node* node);
    // Heard before all node listeners (priority < 0) or after them (> 0),
    // lower values first. Priority 0 is not allowed and becomes 1.
    void addListenerWithFixedPriority(TouchListener* l, int priority);
    void removeListener(TouchListener* l);
    void removeListenersForNode(Node* node);
    void removeAll();
    size_t listenerCount() const;
    // While off, no touch reaches any listener.
    void setEnabled(bool on) { enabled_ = on; }

    // Points in design coordinates.
    void touchBegan(Vec2 p, int id = 0);
    void touchMoved(Vec2 p, int id = 0);
    void touchEnded(Vec2 p, int id = 0);
    void touchCancelled(Vec2 p, int id = 0);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatch(Phase phase, Vec2 p, int id);
    std::vector<TouchListener*> orderedListeners() const;
    bool canHear(const TouchListener* l) const;

    std::vector<RefPtr<TouchListener>> listeners_;
    std::vector<Touch> touches_;
    bool enabled_ = true;
};

}  // namespace vx
