// Drives the game with no window: fixed 1/60 s frames, touches injected at
// design-space points, and the queries flow tests need.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace vx {

class Node;

class HeadlessDriver {
public:
    explicit HeadlessDriver(float fps = 60.0f) : dt_(1.0f / fps) {}

    float frameTime() const { return dt_; }
    // With no screen to keep smooth, a frame can wait for the textures being
    // loaded in the background: what a scene asked for arrives by the next
    // frame, so a headless run gives the same frames on any machine. On by default.
    void setWaitForLoads(bool on) { waitForLoads_ = on; }
    void frames(int n);
    // Enough whole frames to cover `s` seconds.
    void seconds(double s);

    // A press and release on the same point, one frame apart.
    void tap(Vec2 p);
    // Press at a, move in `steps` frames to b, release there.
    void drag(Vec2 a, Vec2 b, int steps = 6);
    void touchDown(Vec2 p);
    void touchMove(Vec2 p);
    void touchUp(Vec2 p);

    // Searches the running scene (depth first).
    Node* find(int tag) const;
    Node* find(const std::string& name) const;
    // The text a label shows ("" for a node that is no label).
    static std::string text(const Node* node);
    static bool visible(const Node* node);
    // Where the node's anchor point is on screen, in design points.
    static Vec2 worldPosition(const Node* node);

private:
    float dt_;
    bool waitForLoads_ = true;
};

}  // namespace vx
