// The documents played by the game's own timeline runtime (`vexa timeline trace`):
// those the callers wait for finish when their last layer ends, the others never.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "asset_tree.h"
#include "timeline_check.h"

namespace {

// Runs the trace; `finish` is the time of its first "finish" line, or -1.
bool traceFinish(const std::string& doc, double seconds, double& finish) {
    std::string cmd = std::string(VEXA_BINARY_DIR) + "/vexa timeline trace '" + doc +
                      "' --fps 60 --seconds " + std::to_string(seconds) + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    finish = -1;
    char line[256];
    while (std::fgets(line, sizeof line, p)) {
        double t = 0;
        char what[32] = {0};
        if (std::sscanf(line, "%lf %31s", &t, what) == 2 && std::string(what) == "finish" && finish < 0)
            finish = t;
    }
    return pclose(p) == 0;
}

bool runtimePresent() {
    std::string cmd = std::string(VEXA_BINARY_DIR) + "/vexa timeline --help > /dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

}  // namespace

TEST(AnimationDocsInRuntime, FinishWhenTheirCallersExpect) {
    AT_NEED_TREE();
    if (!runtimePresent()) GTEST_SKIP() << "this build has no timeline tool";
    int played = 0;
    for (auto& r : at::loadRequired()) {
        if (r.kind != "doc") continue;
        std::string text;
        Json::Value doc;
        ASSERT_TRUE(at::readFile(at::assetRoot() + "/" + r.path, text) && at::parseJson(text, doc)) << r.path;
        double D = tc::duration(doc), finish = -1;
        bool waits = false, loops = false;
        for (auto& q : r.reqs) {
            waits = waits || q == "finish";
            loops = loops || q == "loop";
        }
        ASSERT_TRUE(traceFinish(at::assetRoot() + "/" + r.path, D + 2.0, finish))
            << r.path << ": trace failed";
        if (waits) {
            // The runtime reports at the end of the frame in which the last layer completes.
            EXPECT_GE(finish, D - 1e-6) << r.path;
            EXPECT_LE(finish, D + 2.5 / 60) << r.path;
        }
        if (loops) {
            EXPECT_LT(finish, 0) << r.path << " finished at " << finish;
        }
        ++played;
    }
    EXPECT_GT(played, 100);
}
