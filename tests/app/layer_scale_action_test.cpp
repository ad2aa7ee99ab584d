/*
 * Steps a dialog's opening animation frame by frame and samples its scale and the number of
 * callback runs.
 */
#include "app_env.h"
#include "engine/scene/scene.h"

namespace {

using LayerScaleActionTest = AppEnv;

TEST_F(LayerScaleActionTest, DialogPopsInThenCallsBack) {
    vx::Scene* scene = vx::Scene::create();
    vx::Director::instance().runWithScene(scene);
    vx::Node* dialog = vx::Node::create();
    scene->addChild(dialog);
    frames(1);
    int done = 0;
    GameUtil::runLayerScaleAction(dialog, [&] { ++done; });
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.1f);
    // 0.1 -> 1.15 over 0.2 s, -> 0.98 over 0.1 s, -> 1.0 over 0.1 s.
    struct {
        // At 60 frames a second the first stage takes 12 frames, so after 6 the scale is halfway:
        // (0.1 + 1.15) / 2 = 0.625.
        int frames;
        float scale;
        int done;
    } checkpoints[] = {{6, 0.625f, 0}, {6, 1.15f, 0}, {6, 0.98f, 0}, {6, 1.0f, 1}};
    for (auto c : checkpoints) {
        frames(c.frames);
        EXPECT_NEAR(dialog->getScale(), c.scale, 1e-3);
        EXPECT_EQ(done, c.done);
    }
    frames(30);
    EXPECT_EQ(done, 1);
    // A null node must not run the callback either.
    GameUtil::runLayerScaleAction(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
