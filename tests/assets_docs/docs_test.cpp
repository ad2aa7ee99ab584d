// The animation documents of the built asset tree: each loads as the timeline
// runtime reads it, carries the tags and names the code looks up, and finishes
// (or loops) the way its caller relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "asset_tree.h"
#include "timeline_check.h"

namespace {

Json::Value parse(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(at::parseJson(text, v)) << text;
    return v;
}

bool loadDoc(const std::string& rel, Json::Value& doc) {
    std::string text;
    return at::readFile(at::assetRoot() + "/" + rel, text) && at::parseJson(text, doc);
}

}  // namespace

// The checker itself, on small documents whose behaviour the runtime's rules fix.
TEST(TimelineCheck, CompletionFollowsTheRuntimeRules) {
    auto spriteWith = [](const std::string& comments) {
        return R"("comment":["type:0")" + comments + R"(],"filename":"a.png","width":10,"height":10,
        "propertyInit":{"Position":{"startpos":{"x":0,"y":0}},"AnchorPoint":[0.5,0.5],"Rotate":0,"Camerax":0,
        "Cameraz":0,"Scale":[100,100],"Opacity":100})";
    };
    const std::string sprite = spriteWith("");
    auto pos = [](double d1, double d2) {
        std::ostringstream s;
        s << R"("position":[{"duration":)" << d1
          << R"(,"value":{"startpos":{"x":0,"y":0},"cp1":{"x":0,"y":0},"cp2":{"x":0,"y":0}}},{"duration":)" << d2
          << R"(,"value":{"startpos":{"x":9,"y":0},"cp1":{"x":9,"y":0},"cp2":{"x":9,"y":0}}}])";
        return s.str();
    };
    struct Case {
        const char* what;
        std::string doc;
        double finish;  // -1: never
    } cases[] = {
        {"an endless position track never finishes",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":1,)" + spriteWith(R"(,"loop:-1,0")") + "," + pos(0, 1) +
             "}]",
         -1},
        {"a layer without tracks ending with the document completes at once",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":2,)" + sprite + "}]", 0},
        {"a shorter layer completes at its out point",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":2,)" + sprite + "," + pos(0, 2) +
             R"(},{"index":2,"parent":-1,"inpoint":0,"outpoint":1.5,)" + sprite + "}]",
         2},
        {"a nested layer that completes first brings the finish forward",
         R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":3,)" + sprite + "," + pos(0, 3) +
             R"(,"children":[{"index":1,"parent":-1,"inpoint":0,"outpoint":3,)" + sprite + "," + pos(0, 0.5) +
             R"(}]},{"index":2,"parent":-1,"inpoint":0,"outpoint":3,)" + sprite + "," + pos(0, 1) + "}]",
         1},
        {"a sound completes after its loops", R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":0.5,"comment":["type:3","loop:3"]}])", 1.5},
    };
    for (auto& c : cases) {
        Json::Value doc = parse(c.doc);
        EXPECT_TRUE(tc::validate(doc).empty()) << c.what;
        auto t = tc::finishTime(doc);
        if (c.finish < 0)
            EXPECT_FALSE(t.has_value()) << c.what;
        else
            EXPECT_NEAR(t.value_or(-100), c.finish, 1e-6) << c.what;
    }
    EXPECT_FALSE(tc::validate(parse(R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":1,"comment":["type:0"]}])")).empty())
        << "a sprite without propertyInit must be refused";
}

TEST(AnimationDocs, EveryDocumentLoadsAndIsListed) {
    std::set<std::string> listed;
    for (auto& r : at::loadRequired()) {
        if (r.kind != "doc") continue;
        listed.insert(r.path);
        Json::Value doc;
        ASSERT_TRUE(loadDoc(r.path, doc)) << r.path << " is missing or not JSON (is the asset tree built?)";
        for (auto& e : tc::validate(doc)) ADD_FAILURE() << r.path << ": " << e;
    }
    // Every document the builder writes is one the code looks up.
    namespace fs = std::filesystem;
    for (const char* dir : {"aniFile", "jsonFile"})
        for (auto& f : fs::recursive_directory_iterator(at::assetRoot() + "/" + dir))
            if (f.is_regular_file()) {
                EXPECT_TRUE(listed.count(fs::relative(f.path(), at::assetRoot()).string()))
                    << f.path() << " is not in assets/docs/required.txt";
            }
}

TEST(AnimationDocs, LookupsAndFinishMatchTheirCallers) {
    for (auto& r : at::loadRequired()) {
        if (r.kind != "doc") continue;
        Json::Value doc;
        if (!loadDoc(r.path, doc)) continue;  // reported by the test above
        auto finish = tc::finishTime(doc);
        for (auto& q : r.reqs) {
            if (q == "finish") {
                ASSERT_TRUE(finish.has_value()) << r.path << " never finishes";
                // The caller deletes the object when it finishes: nothing may still be playing.
                EXPECT_NEAR(*finish, tc::duration(doc), 0.011) << r.path;
                EXPECT_GT(*finish, 0.05) << r.path << " finishes at once";
            } else if (q == "loop") {
                EXPECT_FALSE(finish.has_value()) << r.path << " finishes although it should loop";
            } else if (q.rfind("tag:", 0) == 0) {
                EXPECT_TRUE(tc::hasTag(doc, std::stoi(q.substr(4)))) << r.path << " lacks " << q;
            } else if (q.rfind("name:", 0) == 0) {
                EXPECT_TRUE(tc::hasName(doc, q.substr(5))) << r.path << " lacks " << q;
            } else {
                ADD_FAILURE() << r.path << ": unknown requirement " << q;
            }
        }
    }
}

// Frames of our own effects are drawn by the picture builder from the request list.
TEST(AnimationDocs, EveryEffectFrameIsRequested) {
    std::string text;
    ASSERT_TRUE(at::readFile(at::sourcePath("assets/frames-extra-requests.txt"), text));
    std::set<std::string> requested;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string name;
        if (ss >> name && name[0] != '#') requested.insert(name);
    }
    for (auto& r : at::loadRequired()) {
        Json::Value doc;
        if (r.kind != "doc" || !loadDoc(r.path, doc)) continue;
        std::vector<std::string> frames;
        tc::spriteFrames(doc, frames);
        for (auto& f : frames)
            if (f.rfind("fx_", 0) == 0) {
                EXPECT_TRUE(requested.count(f)) << r.path << " uses unrequested frame " << f;
            }
    }
}
