// One step of a tutorial: what it does (its type), whether its dialog waits
// for the next button, the text and its speaker, and the board cells or the
// tool / booster slot it is about.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "board/board_types.h"
#include "engine/base/ref.h"

class NewGuide : public vx::Ref {
  public:
    // Step types of the guide files.
    enum Type {
        kDialog = 1,        // a dialog alone; the board waits
        kSwap = 2,          // the one swap the player may make
        kToolButton = 3,    // the hand on a tool button
        kToolTarget = 4,    // the armed tool on one cell
        kHighlight = 6,     // cells lit with a dialog; the board waits
        kBoosterLight = 7,  // pre-level: a booster slot lit
        kBoosterPick = 8,   // pre-level: the booster slot to choose
        kStart = 9,         // pre-level: the start button
    };

    // A step from one entry of a guide file; null (and a log line) when the entry
    // is not an object with the six members, or its type, cells or index cannot
    // be played.
    static NewGuide* create(const Json::Value& step);
    // A dialog step made in code.
    static NewGuide* createDialog(const std::string& text, int role, bool isNeedButton);
    bool init(const Json::Value& step);
    bool initDialog(const std::string& text, int role, bool isNeedButton);

    virtual int getType() const { return type_; }
    virtual bool getIsNeedButton() const { return isNeedButton_; }
    virtual const std::string& getDialog() const { return dialog_; }
    virtual int getRole() const { return role_; }
    virtual const std::vector<MapCoordinate>& getNode() const { return node_; }
    virtual int getIndex() const { return index_; }

    // A type a level plays (1, 2, 3, 4, 6) or the pre-level dialog plays (1, 7, 8, 9).
    static bool isLevelType(int type);
    static bool isEnterType(int type);

  private:
    int type_ = 0;
    bool isNeedButton_ = false;
    std::string dialog_;
    int role_ = 1;
    std::vector<MapCoordinate> node_;
    int index_ = -1;
};
