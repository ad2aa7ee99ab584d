// The board's animation documents and the display side of its pieces: each
// piece's body (picture, ice cover) and the timeline objects a special bird,
// a guard or a cannon carries. The board controller owns one.
#pragma once

#include <json/json.h>

#include <map>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/node.h"

class AAObject;
class AAObjectDelegate;
class GameNode;
class Grid;

class BoardPieces {
  public:
    // Cell side in design points.
    static constexpr float kCellSize = 42.0f;
    // Tags of a body's children.
    static constexpr int kPictureTag = 1;
    static constexpr int kNineSpaceTag = 3;
    static constexpr int kCoverTag = 4;

    // Every document the board plays, in the order they are loaded.
    static std::vector<std::string> documentNames();

    // Reads and parses the board's documents; a missing or broken one is
    // logged and left out, and whoever asks for it gets no object.
    void loadDocuments();
    bool hasDocument(const std::string& name) const { return documents_.count(name) != 0; }
    size_t documentCount() const { return documents_.size(); }
    // A new object of a loaded document, not started; null when the document
    // is missing or broken (the caller's flow goes on without it).
    AAObject* makeObject(const std::string& name, AAObjectDelegate* delegate) const;

    // A sprite from the sprite-frame cache, else from a file of that name; null when neither has it.
    static vx::Node* pictureNamed(const std::string& name);

    // Builds the piece's body at `position` (picture or guard animation,
    // ice cover, effect animations) and adds it to `board` at the piece's
    // z-order. Cannons get none (see addCannon). Answers the body.
    vx::Node* createBody(GameNode* node, const vx::Vec2& position, vx::Node* board);
    static int bodyZOrder(const GameNode* node);
    // Refreshes a body after the piece changed kind, effect or cover.
    void refreshBody(GameNode* node);
    // The cannon animation of a CannonBottom at `worldPosition`, added to
    // `levelLayer`; the CannonTop above shares it.
    void addCannon(GameNode* bottom, GameNode* top, const vx::Vec2& worldPosition, vx::Node* levelLayer);

    // The visual pieces of a piece, each made only once and only with a body.
    void initAABody(GameNode* node);
    void initAARowArrow(GameNode* node);
    void initAAColArrow(GameNode* node);
    void initAANine(GameNode* node);
    void initAAGuard(GameNode* node);
    // Puts back the effect animations after a portal pass.
    void afterCrossAniPlay(GameNode* node);
    // A fresh one-cell body with the piece's picture, for a portal pass.
    static vx::Node* crossGameNodeClone(GameNode* node, const vx::Vec2& position);

  private:
    void addCover(GameNode* node, vx::Node* body);
    void addPicture(GameNode* node, vx::Node* body);
    AAObject* playOnBody(GameNode* node, const std::string& doc, int z, float rotation);
    static void scheduleGuardIdle(GameNode* node, bool first);

    std::map<std::string, Json::Value> documents_;
};
