// The game executable end to end: the headless demo, screenshots, and the
// window under a virtual X server showing the same pixels as headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/runtime/files.h"
#include "engine/runtime/image.h"
#include "support/paths.h"
#include "support/run.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
};

// Decoding is tried only if the file could be read. Callers assert on the result before they use
// `out`.
bool load(const std::string& path, Picture& out) {
    std::vector<uint8_t> bytes;
    return vx::Files::readFile(path, bytes) && vx::decodePng(bytes.data(), bytes.size(), out.w, out.h, out.px);
}

// Looks at one pixel in 97 and stops at 16 colours, which keeps the linear search short; the
// result is a lower bound from 0 to 16. At a width of 540 the step does not divide the row, so the
// samples shift sideways: columns 0, 97 up to 485, then 42 in the next row. A picture of one
// colour gives 1.
int distinctColours(const Picture& p) {
    std::vector<uint32_t> seen;
    for (size_t i = 0; i < p.px.size() && seen.size() < 16; i += 97)
        if (std::find(seen.begin(), seen.end(), p.px[i]) == seen.end()) seen.push_back(p.px[i]);
    return int(seen.size());
}

// Only the program's path is quoted here. `args` reaches the shell as it stands, so callers quote
// the paths they put in it.
std::string vexa(const std::string& args) { return vt::shellQuote(vt::vexaPath()) + " " + args; }

TEST(Game, HeadlessDemoMovesTheBirdPressesTheButtonAndFlushesTheSettings) {
    // Both runs below share this directory, which is what lets the second one count on from the
    // first.
    std::string data = vt::makeTempDir("demo");
    auto r = vt::runCommand(vexa("--demo --headless --data-dir " + vt::shellQuote(data)));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("1.000 bird at (260,"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("button pressed; demoPresses = 1 flushed"), std::string::npos) << r.output;
    // A second run reads back what the first flushed.
    r = vt::runCommand(vexa("--demo --headless --data-dir " + vt::shellQuote(data)));
    EXPECT_NE(r.output.find("demoPresses = 2"), std::string::npos) << r.output;
}

TEST(Game, AScriptTapsInLayoutCoordinatesAndTakesShots) {
    std::string dir = vt::makeTempDir("script");
    std::string script = dir + "/s.txt", shot = dir + "/s.png";
    // The demo's button stands at design (160, 90): on a 540 × 888 screen that is
    // (384, 143) on the 768 × 1024 layout canvas.
    std::ofstream(script) << "# press the button\nwait 0.5\ntap 384 143\nwait 0.2\nshot " << shot << "\n";
    auto r = vt::runCommand(vexa("--demo --script " + vt::shellQuote(script) + " --data-dir " + vt::shellQuote(dir)));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("button pressed"), std::string::npos) << r.output;
    Picture p;
    ASSERT_TRUE(load(shot, p));
    EXPECT_GE(distinctColours(p), 3);

    for (auto [line, message] : {std::pair{"tap 1", "s.txt:1: tap needs X Y"},
                                 std::pair{"tap 1 2 middle", "s.txt:1: tap: the edge is top, bottom, left or right"}}) {
        // Opening the file drops the previous script, and the temporary stream closes at the end
        // of the statement, so the text is complete on disk before the program starts.
        std::ofstream(script) << line << "\n";
        r = vt::runCommand(vexa("--demo --script " + vt::shellQuote(script) + " --data-dir " + vt::shellQuote(dir)), "",
                           true);
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

TEST(Game, BadOptionsAreRefusedWithAMessage) {
    // Among these are an option without its value, an unknown one and a negative time. The check
    // covers exit status 2 and the "vexa: " prefix, so the wording of the messages can change
    // freely.
    for (const char* args : {"--frame 10", "--after", "--bogus", "--seconds -3"}) {
        auto r = vt::runCommand(vexa(args), "", true);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find("vexa: "), std::string::npos) << args;
    }
}

TEST(Game, WindowUnderAVirtualDisplayShowsTheHeadlessPixels) {
    if (!vt::haveProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    std::string dir = vt::makeTempDir("window");
    std::string win = dir + "/window.png", shot = dir + "/headless.png";
    // `timeout` turns a window that never closes into a failing status after 60 s, and `-a` picks
    // a free display number. The 800 × 1000 screen is larger than the 540 × 888 picture, so the
    // window fits on it whole.
    auto r = vt::runCommand("timeout 60 xvfb-run -a -s '-screen 0 800x1000x24' " +
                                vexa("--demo --seconds 2 --window-shot " + vt::shellQuote(win) + " --data-dir " +
                                     vt::shellQuote(dir)),
                            "", true);
    ASSERT_EQ(r.status, 0) << r.output;
    // 2 s in the window is 120 frames; headless takes one frame, then 119 more.
    r = vt::runCommand(vexa("--demo --shot " + vt::shellQuote(shot) + " --after 1.9833 --data-dir " + vt::shellQuote(dir)));
    ASSERT_EQ(r.status, 0) << r.output;
    Picture a, b;
    ASSERT_TRUE(load(win, a));
    ASSERT_TRUE(load(shot, b));
    ASSERT_EQ(a.w, 540);
    ASSERT_EQ(a.h, 888);
    // The loop below indexes both pictures by the size of `a`; with unequal sizes it could read
    // past the end of `b`.
    ASSERT_EQ(a.w, b.w);
    ASSERT_EQ(a.h, b.h);
    // Two blank pictures would also be equal, so the comparison means something only after this
    // check.
    EXPECT_GE(distinctColours(a), 3);  // not blank
    size_t differ = 0;
    // Each unequal pixel adds 1. The comparison is exact, with no tolerance for rounding in either
    // way of drawing.
    for (size_t i = 0; i < a.px.size(); ++i) differ += a.px[i] != b.px[i];
    EXPECT_EQ(differ, 0u);
}

}  // namespace
