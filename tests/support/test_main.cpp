#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace {
// What a test autoreleased goes at its end, as it would at the end of a frame.
class DrainPool : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { vx::AutoreleasePool::current().drain(); }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainPool);
    // Engine diagnostics would bury test output; suites that check them install a sink.
    vx::setLogQuiet(true);
    return RUN_ALL_TESTS();
}
