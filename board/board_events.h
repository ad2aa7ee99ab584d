// What the board model reports while it works, so that a controller can turn
// it into animations and sounds. Every hook does nothing by default: the
// instant resolver (bot, tools, tests) passes a plain BoardEvents.
#pragma once

#include "board/board_move.h"
#include "board/board_types.h"

class GameNode;

class BoardEvents {
public:
    virtual ~BoardEvents() = default;

    // --- settling ---
    // One fall step of a piece from `from` to its current cell, after `delay` seconds.
    virtual void pushFixMapAction(GameNode* node, const MapCoordinate& from, float delay) {
        (void)node, (void)from, (void)delay;
    }
    // The queued steps of the piece at `cellIndex` start; answers their length in seconds.
    virtual float runFixMapAction(GameNode* node, int cellIndex) {
        (void)node, (void)cellIndex;
        return 0.0f;
    }
    // A piece goes through a portal from `enter` to `exit`.
    virtual void pushCrossAction(GameNode* node, const MapCoordinate& enter, const MapCoordinate& exit) {
        (void)node, (void)enter, (void)exit;
    }
    virtual void addNodeToCrossLayer(GameNode* node) { (void)node; }
    // A new piece enters the board above column `cell.x` (it is already in the table at `cell`).
    virtual void nodeSpawned(GameNode* node, const MapCoordinate& cell) { (void)node, (void)cell; }

    // --- clearing ---
    // Called just before the piece at `at` is emptied; `how` is the shape of the
    // match that took it (None for a blast) and `effect` the effect it carried.
    // Emptying takes the body off the board at once: a controller that wants
    // to animate the piece's exit takes the body here (setBody(nullptr)).
    virtual void nodeCleared(GameNode* node, const MapCoordinate& at, ClearType how, NodeEffectType effect) {
        (void)node, (void)at, (void)how, (void)effect;
    }
    // A match left a special bird (Row, Col, Nine, or Super for a new super bird).
    virtual void specialBirdMade(GameNode* node, NodeEffectType effect) { (void)node, (void)effect; }
    // A special went off at `centre`: a line, a nine blast or a super bird's colour clear.
    virtual void specialFired(GameNode* node, NodeEffectType kind, const MapCoordinate& centre) {
        (void)node, (void)kind, (void)centre;
    }
    // Two specials were swapped together.
    virtual void comboFired(SwapKind kind, GameNode* a, GameNode* b) { (void)kind, (void)a, (void)b; }
    // Ice over a piece or a mus lost a layer; `layersLeft` 0 when it is gone.
    virtual void obstacleHit(GameNode* node, const MapCoordinate& at, int layersLeft) {
        (void)node, (void)at, (void)layersLeft;
    }
    // A floor changed under a clear or a blast (sludge layer, stone).
    virtual void tileHit(const MapCoordinate& at, TilesType before, TilesType after) {
        (void)at, (void)before, (void)after;
    }
    virtual void propCollected(GameNode* node, const MapCoordinate& at) { (void)node, (void)at; }
    // A charged cannon fires at the end of a clear at these cells.
    virtual void cannonFired(GameNode* cannon, const MapCoordinateList& targets) {
        (void)cannon, (void)targets;
    }
    virtual void guardMoved(GameNode* guard, const MapCoordinate& from, const MapCoordinate& to) {
        (void)guard, (void)from, (void)to;
    }
    virtual void shuffleDone(bool hasMove) { (void)hasMove; }
    // Points scored by a piece at `at` (already passed to the level controller).
    virtual void scoreAdded(int points, const MapCoordinate& at) { (void)points, (void)at; }
    // One scan of the board cleared something; its animations want `clearDelay` seconds.
    virtual void scanCleared(int combo, float clearDelay) { (void)combo, (void)clearDelay; }
};
