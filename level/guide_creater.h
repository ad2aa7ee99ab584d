// Reads the tutorial files: the steps of a level ("data<c>/guideData_<level>"),
// of the pre-level dialog ("data<c>/guideDataEnter_<level>") and of chapter 1's
// boss win ("data1/guideDataBoss"). A file that is missing, does not parse or
// holds a step its screen cannot play gives no steps at all: a half tutorial
// could leave the player waiting for a step that never comes.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "level/guide_step.h"

using NewGuideList = std::vector<vx::RefPtr<NewGuide>>;

class NewGuideCreater {
  public:
    static constexpr int kMaxSteps = 32;

    // The step array of a level's file (empty array when there is none).
    static Json::Value arrayWithLevel(int bigLevel, int smallLevel);
    static Json::Value arrayForBoss();
    // The steps of the pre-level dialog of a level.
    static NewGuideList createVectorWithLevelForEnter(int bigLevel, int smallLevel);
    // Steps from a parsed array; entries that cannot be played are left out.
    static NewGuideList createVector(const Json::Value& steps);

    // A file's steps when every one of them is of a type `allowed` accepts.
    static Json::Value readFile(const std::string& name, bool (*allowed)(int type));
};
