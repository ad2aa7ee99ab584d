// Guide files: a good file gives its steps; a missing or broken one, or one
// with a step its screen cannot play, gives none at all.
#include <gtest/gtest.h>

#include "level/guide_creater.h"
#include "support/paths.h"

namespace {

TEST(GuideFile, BrokenOrMissingFilesGiveNoSteps) {
    struct Case {
        const char* file;
        bool (*allowed)(int);
        unsigned steps;
    } cases[] = {
        {"good", &NewGuide::isLevelType, 2},
        {"does_not_exist", &NewGuide::isLevelType, 0},
        {"truncated", &NewGuide::isLevelType, 0},
        {"deep", &NewGuide::isLevelType, 0},  // nesting beyond the reader's limit
        {"not_a_list", &NewGuide::isLevelType, 0},
        {"missing_member", &NewGuide::isLevelType, 0},
        {"unknown_type", &NewGuide::isLevelType, 0},
        {"swap_one_cell", &NewGuide::isLevelType, 0},
        {"enter_step", &NewGuide::isLevelType, 0},  // a pre-level step in a level's file
        {"enter_step", &NewGuide::isEnterType, 1},
    };
    for (const Case& c : cases) {
        Json::Value steps = NewGuideCreater::readFile(vt::fixture(std::string("guide/") + c.file), c.allowed);
        EXPECT_TRUE(steps.isArray()) << c.file;
        EXPECT_EQ(steps.size(), c.steps) << c.file;
    }
}

TEST(GuideFile, StepsKeepTheirMembersAndActionsWaitForNoButton) {
    Json::Value steps = NewGuideCreater::readFile(vt::fixture("guide/good"), &NewGuide::isLevelType);
    NewGuideList list = NewGuideCreater::createVector(steps);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getType(), NewGuide::kDialog);
    EXPECT_TRUE(list[0]->getIsNeedButton());
    EXPECT_EQ(list[0]->getDialog(), "ok");
    EXPECT_EQ(list[1]->getType(), NewGuide::kToolTarget);
    EXPECT_EQ(list[1]->getIndex(), 1);
    ASSERT_EQ(list[1]->getNode().size(), 1u);
    EXPECT_EQ(list[1]->getNode()[0], (MapCoordinate{1, 1}));
    Json::Value button = steps[1];
    button["isNeedButton"] = true;
    vx::RefPtr<NewGuide> action(NewGuide::create(button));
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->getIsNeedButton()) << "a step the player ends has no button to wait for";
}

}  // namespace
