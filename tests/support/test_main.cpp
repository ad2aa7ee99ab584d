#include <gtest/gtest.h>

#include "engine/base/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Engine diagnostics would bury test output; suites that check them install a sink.
    vx::setLogQuiet(true);
    return RUN_ALL_TESTS();
}
