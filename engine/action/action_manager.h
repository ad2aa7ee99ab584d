// Runs the actions of every node, in the order targets first got an action and,
// per target, in the order the actions were started. Actions started during a
// frame's update are first stepped in the next frame.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action/action.h"

namespace vx {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t getNumberOfRunningActions(Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // Scales the time every action sees (1 = normal).
    void setSpeed(double s) { speed_ = s; }
    double getSpeed() const { return speed_; }

    void update(double dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };
    Entry* entryFor(Node* target) const;
    void removeEntryIfEmpty(Node* target);

    std::vector<std::unique_ptr<Entry>> entries_;  // in order of first action
    std::unordered_map<Node*, Entry*> index_;
    double speed_ = 1.0;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace vx
