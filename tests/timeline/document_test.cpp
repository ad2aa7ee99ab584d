// Reading animation documents into timeline trees: kinds, validity, markers,
// tracks and the text dump.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/files.h"
#include "support/paths.h"
#include "timeline/aa_object.h"
#include "timeline/aa_timeline_maker.h"
#include "timeline/aa_timeline_sound.h"
#include "timeline/aa_timeline_sprite.h"
#include "timeline/json_fields.h"
#include "timeline_helpers.h"

namespace {

// Builds one node from one layer object, without a delegate. Null is the answer for a layer that
// can't be used, and most checks below rest on it.
AATimeLine* make(const Json::Value& layer) {
    return AATimeLineMaker::timeWithJsonValueAndDelegate(layer, nullptr);
}

TEST(TimelineDocument, TypeCommentSelectsTheNodeClass) {
    struct Case {
        const char* name;
        Json::Value comments;  // replaces the layer's comment array
        const char* expected;  // class label of the dump's first line, or null for no node
    };
    auto comments = [](std::initializer_list<const char*> items) {
        Json::Value a(Json::arrayValue);
        for (const char* s : items) a.append(s);
        return a;
    };
    const Case cases[] = {
        {"no type comment", comments({"tag:3"}), "AATimeLineSprite"},
        {"type 0", comments({"type:0"}), "AATimeLineSprite"},
        {"type -1 reads as 0", comments({"type:-1"}), "AATimeLineSprite"},
        {"type 1", comments({"type:1"}), "AATimeLineLayer"},
        {"type 2", comments({"type:2"}), "AATimeLineLayerWithSize"},
        {"type 3", comments({"type:3"}), "AATimeLineSound"},
        {"type 4", comments({"type:4"}), "AAtimeLineBMFont"},
        {"only the first type counts", comments({"type:1", "type:2"}), "AATimeLineLayer"},
        {"unknown kind", comments({"type:5"}), nullptr},
        {"not a string is skipped", tt::parse(R"([7, {"type": 1}, "type:2"])"), "AATimeLineLayerWithSize"},
        {"comment not an array", Json::Value("type:1"), nullptr},
    };
    for (const Case& c : cases) {
        // The base layer is a valid sprite, and its comment array is replaced as a whole, so the
        // markers of the case alone decide the class.
        Json::Value l = tt::layer(0, 1);
        l["comment"] = c.comments;
        AATimeLine* t = make(l);
        if (!c.expected) {
            EXPECT_EQ(t, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(t, nullptr) << c.name;
        // The dump opens with the most derived class, so the text up to the first colon names it:
        // "AATimeLineSprite: {..." gives AATimeLineSprite.
        std::string dump = t->debugOutPut("");
        EXPECT_EQ(dump.substr(0, dump.find(':')), c.expected) << c.name;
    }
    // A layer with no comment array gives no node, while an array without a type marker falls back
    // to a sprite.
    Json::Value missing = tt::layer(0, 1);
    missing.removeMember("comment");
    EXPECT_EQ(make(missing), nullptr);
}

TEST(TimelineDocument, InvalidLayersGiveNoNode) {
    struct Case {
        const char* name;
        int kind;
        // Damages one field of a valid layer. The lambdas in the table capture nothing, so they
        // convert to this plain function pointer.
        void (*spoil)(Json::Value&);
    };
    // The kinds vary on purpose: 0 is a sprite, 1 a layer, 2 a layer with a size, 3 a sound and 4
    // a bitmap font. Fields read by a base class are thus also checked through the classes derived
    // from it, such as height through a sprite.
    const Case cases[] = {
        {"index missing", 1, [](Json::Value& l) { l.removeMember("index"); }},
        {"index not an int", 1, [](Json::Value& l) { l["index"] = 1.5; }},
        {"parent a string", 0, [](Json::Value& l) { l["parent"] = "-1"; }},
        {"inpoint missing", 3, [](Json::Value& l) { l.removeMember("inpoint"); }},
        {"outpoint a string", 4, [](Json::Value& l) { l["outpoint"] = "2"; }},
        {"no propertyInit", 1, [](Json::Value& l) { l.removeMember("propertyInit"); }},
        {"Position not an object", 1, [](Json::Value& l) { l["propertyInit"]["Position"] = 3; }},
        {"AnchorPoint missing", 1, [](Json::Value& l) { l["propertyInit"].removeMember("AnchorPoint"); }},
        {"Scale not an array", 2, [](Json::Value& l) { l["propertyInit"]["Scale"] = 100; }},
        {"Rotate a string", 0, [](Json::Value& l) { l["propertyInit"]["Rotate"] = "0"; }},
        {"Camerax missing", 1, [](Json::Value& l) { l["propertyInit"].removeMember("Camerax"); }},
        {"Cameraz missing", 4, [](Json::Value& l) { l["propertyInit"].removeMember("Cameraz"); }},
        {"width missing", 2, [](Json::Value& l) { l.removeMember("width"); }},
        {"height a string", 0, [](Json::Value& l) { l["height"] = "10"; }},
        {"Opacity missing", 4, [](Json::Value& l) { l["propertyInit"].removeMember("Opacity"); }},
        {"sprite without a file name", 0, [](Json::Value& l) { l.removeMember("filename"); }},
        {"layer object is an array", 1, [](Json::Value& l) { l = Json::Value(Json::arrayValue); }},
    };
    for (const Case& c : cases) {
        Json::Value l = tt::layer(c.kind, 1);
        // The same layer must load before it is spoilt, or a null afterwards would prove nothing
        // about the field.
        ASSERT_NE(make(l), nullptr) << c.name << " (unspoilt)";
        c.spoil(l);
        EXPECT_EQ(make(l), nullptr) << c.name;
    }
    // What is not needed: a sound has no initial properties, a plain layer no size.
    EXPECT_NE(make(tt::layer(3, 1)), nullptr);
    // Width and Opacity belong to the layer with a size, so a plain layer loads without them,
    // although kinds 2 and 4 above fail.
    Json::Value plain = tt::layer(1, 1);
    plain.removeMember("width");
    plain["propertyInit"].removeMember("Opacity");
    EXPECT_NE(make(plain), nullptr);
}

TEST(TimelineDocument, FieldsAndMarkers) {
    Json::Value l = tt::layer(2, 4, 2, 0.25, 1.75);
    l["comment"] = tt::parse(R"(["type:2", "tag:12", "tag:13", "dic:speed,2,3", "dic:mode,fast", "dic:flag",
                                 "loop:3,1", "loop:-1,4", "loop:2"])");
    l["propertyInit"] =
        tt::parse(R"({"Position": {"startpos": {"x": 12.5, "y": -4}}, "AnchorPoint": [0.25, 1],
        "Scale": [150, 50], "Rotate": 45, "Camerax": 10, "Cameraz": -20, "Opacity": 50})");
    // A missing file name is fatal for a sprite, but here it gives the placeholder name checked
    // below.
    l.removeMember("filename");
    vx::RefPtr<AATimeLine> t = make(l);
    auto* sized = dynamic_cast<AATimeLineLayerWithSize*>(t.get());
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getType(), 2);
    EXPECT_EQ(sized->getIndex(), 4);
    EXPECT_EQ(sized->getParent(), 2);
    EXPECT_FLOAT_EQ(sized->getInPoint(), 0.25f);
    EXPECT_FLOAT_EQ(sized->getOutPoint(), 1.75f);
    EXPECT_EQ(sized->getTag(), 12);  // the first tag marker
    EXPECT_EQ(sized->getFilename(), "no name");
    EXPECT_FLOAT_EQ(sized->getPositionX(), 12.5f);
    EXPECT_FLOAT_EQ(sized->getPositionY(), -4);
    // Scale is written in percent: 150 and 50 become 1.5 and 0.5.
    EXPECT_FLOAT_EQ(sized->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(sized->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(sized->getRotate(), 45);
    EXPECT_FLOAT_EQ(sized->getCameraX(), 10);
    EXPECT_FLOAT_EQ(sized->getCameraZ(), -20);
    EXPECT_FLOAT_EQ(sized->getAnchorX(), 0.25f);
    EXPECT_FLOAT_EQ(sized->getAnchorY(), 1);
    EXPECT_EQ(sized->getOpacity(), 127);  // 50 % of 255, truncated
    ASSERT_NE(sized->getDic(), nullptr);
    // Key and value part at the first comma, so "speed,2,3" keeps "2,3" as its value, and a key
    // with no comma gets an empty one.
    EXPECT_EQ(*sized->getDic(), (AATimeLineDic{{"speed", "2,3"}, {"mode", "fast"}, {"flag", ""}}));
    // The loop markers are kept in their order as count and track, and a marker without a track is
    // stored with track 0.
    EXPECT_EQ(sized->getLoopComment(), "3,1;-1,4;2,0;");
    // A track with a marker of its own uses that one: position loops 3 times and opacity has -1,
    // though "loop:2" covers every track. Scale has no marker of its own and takes the 2.
    EXPECT_EQ(sized->getLoopTimeByActionType(kTrackPosition), 3);
    EXPECT_EQ(sized->getLoopTimeByActionType(kTrackOpacity), -1);
    EXPECT_EQ(sized->getLoopTimeByActionType(kTrackScale), 2);  // "loop:2" has track 0: every track

    Json::Value plain = tt::layer(1, 1);
    vx::RefPtr<AATimeLine> p = make(plain);
    // Defaults of a layer with no markers but its type: tag -1, no dictionary at all instead of an
    // empty one, and a loop count of 1.
    EXPECT_EQ(p->getTag(), -1);
    EXPECT_EQ(p->getDic(), nullptr);
    EXPECT_EQ(p->getLoopTimeByActionType(kTrackRotate), 1);

    Json::Value sound = tt::layer(3, 2);
    sound["filename"] = "pop.mp3";
    // A sound takes its loop count from the same marker as the other kinds; without one it plays
    // once, as the last check on sounds shows.
    sound["comment"].append("loop:-1");
    vx::RefPtr<AATimeLine> s = make(sound);
    auto* snd = dynamic_cast<AATimeLineSound*>(s.get());
    ASSERT_NE(snd, nullptr);
    EXPECT_EQ(snd->getSoundName(), "pop.mp3");
    EXPECT_EQ(snd->getLoopCount(), -1);
    EXPECT_EQ(dynamic_cast<AATimeLineSound*>(make(tt::layer(3, 2)))->getLoopCount(), 1);

    Json::Value sprite = tt::layer(0, 3);
    sprite["comment"].append("additive");
    sprite["filename"] = "star.png";
    auto* spr = dynamic_cast<AATimeLineSprite*>(make(sprite));
    ASSERT_NE(spr, nullptr);
    EXPECT_TRUE(spr->getAdditive());
    EXPECT_EQ(spr->getSpriteFrameName(), "star.png");
    // Entry 0 is the type marker, so entry 1 is the "additive" added above. With a suffix it is no
    // longer an exact match and the flag stays off.
    sprite["comment"][1] = "additive:1";  // only the exact marker counts
    EXPECT_FALSE(dynamic_cast<AATimeLineSprite*>(make(sprite))->getAdditive());
}

// A keyframe that can't be read still takes its place in the track, filled with zeroes, so the
// entries after it keep their positions. Three keyframes in the document give three in the track,
// whatever state they are in.
TEST(TimelineDocument, TracksKeepBadKeyframesAsZeroes) {
    Json::Value l = tt::layer(1, 1);
    l["position"].append(tt::posKey(0, 1, 2));
    // This value has a start point but no handles, which spoils the whole keyframe: neither its
    // duration of 0.5 nor its point (3, 4) survives.
    l["position"].append(tt::parse(R"({"duration": 0.5, "value": {"startpos": {"x": 3, "y": 4}}})"));
    l["position"].append(tt::posKey(0.25, 5, 6, 7, 8, 9, 10));
    // Percentages again: 50 and 200 become 0.5 and 2. The text "big" costs its keyframe the
    // duration of 1 as well.
    l["scale"] = tt::parse(R"([{"duration": 0.5, "value": [50, 200]}, {"duration": 1, "value": "big"}])");
    // Two kinds of damage: without a duration the entry still keeps its rotation of 10, while the
    // bare 7 loses everything.
    l["rotate"] = tt::parse(R"([{"duration": 0.5, "value": 90}, {"value": 10}, 7])");
    // Opacity is also a percentage, here of 255: 100 gives 255 and 20 gives 51.
    l["opacity"] = tt::parse(R"([{"duration": 0.5, "value": 100}, {"duration": 0.5, "value": 20}])");
    l["cameraz"] = tt::parse(R"([{"duration": 0, "value": 0}, {"duration": 0.5, "value": 180}])");
    vx::RefPtr<AATimeLine> t = make(l);
    auto* layer = dynamic_cast<AATimeLineLayer*>(t.get());
    ASSERT_NE(layer, nullptr);

    const auto& pos = layer->positionTrack();
    ASSERT_EQ(pos.size(), 3u);
    EXPECT_EQ(pos[0].point, vx::Vec2(1, 2));
    EXPECT_EQ(pos[1].duration, 0);  // no handles: a wrong value
    EXPECT_EQ(pos[1].point, vx::Vec2(0, 0));
    EXPECT_FLOAT_EQ(pos[2].duration, 0.25f);
    EXPECT_EQ(pos[2].before, vx::Vec2(7, 8));
    EXPECT_EQ(pos[2].after, vx::Vec2(9, 10));

    const auto& scale = layer->scaleTrack();
    ASSERT_EQ(scale.size(), 2u);
    EXPECT_FLOAT_EQ(scale[0].scaleX, 0.5f);
    EXPECT_FLOAT_EQ(scale[0].scaleY, 2.0f);
    EXPECT_EQ(scale[1].duration, 0);
    EXPECT_EQ(scale[1].scaleX, 0);

    const auto& rot = layer->rotateTrack();
    ASSERT_EQ(rot.size(), 3u);
    EXPECT_FLOAT_EQ(rot[0].rotation, 90);
    EXPECT_EQ(rot[1].duration, 0);  // no duration given
    EXPECT_FLOAT_EQ(rot[1].rotation, 10);
    EXPECT_EQ(rot[2].rotation, 0);  // not even an object

    EXPECT_EQ(layer->opacityTrack()[0].opacity, 255);
    EXPECT_EQ(layer->opacityTrack()[1].opacity, 51);

    // The camera track's first entry is not a keyframe: two entries give one.
    ASSERT_EQ(layer->cameraZTrack().size(), 1u);
    EXPECT_FLOAT_EQ(layer->cameraZTrack()[0].angle, 180);
}

TEST(TimelineDocument, ChildrenNestAndInvalidOnesAreLeftOut) {
    Json::Value l = tt::layer(1, 1);
    l["children"].append(tt::layer(0, 1));
    // Of the four children, the second has no index and the third an unknown kind. Both are left
    // out without failing the parent, and the others close up in order, so index 4 ends at place
    // 1.
    Json::Value bad = tt::layer(0, 2);
    bad.removeMember("index");
    l["children"].append(bad);
    l["children"].append(tt::layer(9, 3));
    l["children"].append(tt::layer(3, 4));
    vx::RefPtr<AATimeLine> t = make(l);
    ASSERT_EQ(t->getChildren().size(), 2u);
    EXPECT_EQ(t->getChildren()[0]->getIndex(), 1);
    EXPECT_EQ(t->getChildren()[1]->getIndex(), 4);
}

// Builds a chain of plain layers with `levels` children below the top one, each the single child
// of the one before.
Json::Value nested(int levels) {
    Json::Value top = tt::layer(1, 1);
    Json::Value* cur = &top;
    for (int i = 0; i < levels; ++i) {
        (*cur)["children"].append(tt::layer(1, 1));
        // The pointer goes into the tree itself. It stays valid because later appends touch just
        // the newest node's own array, never an array that already holds part of the path.
        cur = &(*cur)["children"][0];
    }
    return top;
}

// Counts the steps down through first children; a node without children has depth 0. An uncut
// nested(n) therefore measures n.
int depthOf(const AATimeLine* t) {
    int d = 0;
    while (!t->getChildren().empty()) {
        t = t->getChildren()[0].get();
        ++d;
    }
    return d;
}

TEST(TimelineDocument, AbsurdNestingIsCutAndNeverOverflows) {
    // The limit itself is still allowed. Beyond it the extra levels are dropped and the rest is
    // kept, so 30 levels too many measure the same as none too many.
    vx::RefPtr<AATimeLine> ok = make(nested(AATimeLine::kMaxDepth));
    EXPECT_EQ(depthOf(ok.get()), AATimeLine::kMaxDepth);
    vx::RefPtr<AATimeLine> cut = make(nested(AATimeLine::kMaxDepth + 30));
    EXPECT_EQ(depthOf(cut.get()), AATimeLine::kMaxDepth);

    // Text nested past what the reader allows fails the load instead of throwing.
    std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // The brackets are balanced, so the depth of 5000 is the one reason for the load to fail.
    AAObject object;
    EXPECT_FALSE(object.initWithStrAndSheetFileSoundFolderDelegate(deep, "", nullptr));
    std::string deepObjects;
    // Each round opens an array and an object, so 3000 rounds nest 6000 deep. The innermost array
    // is empty, and the second loop closes every pair again to keep the text well formed.
    for (int i = 0; i < 3000; ++i)
        deepObjects += R"([{"index":1,"parent":-1,"inpoint":0,"outpoint":1,"children":)";
    deepObjects += "[]";
    for (int i = 0; i < 3000; ++i) deepObjects += "}]";
    EXPECT_FALSE(object.initWithStrAndSheetFileSoundFolderDelegate(deepObjects, "", nullptr));
}

TEST(TimelineDocument, LoadRejectsTextThatIsNotALayerArray) {
    AAObject object;
    // Both broken text and well-formed text of the wrong shape are refused: 42 and a lone object
    // parse, but neither is an array.
    for (const char* text : {"", "{", "{\"index\": 1}", "42", "[1, 2"}) {
        EXPECT_FALSE(object.initWithStrAndSheetFileSoundFolderDelegate(text, "", nullptr)) << text;
    }
    // An array is enough for the load to succeed. Entries that aren't usable layers are passed
    // over, which here leaves a count of 0. The same object has just failed five loads, so a
    // failure must not block a later one.
    EXPECT_TRUE(object.initWithStrAndSheetFileSoundFolderDelegate("[1, \"x\", {}, []]", "", nullptr));
    EXPECT_EQ(object.getAAtimeLineCount(), 0);
    EXPECT_FALSE(
        object.initWithContentsOfFileAndSheetFileSoundFolderDelegate("no/such/file.json", "", nullptr));
}

TEST(TimelineDocument, FilesLoadThroughTheSearchPaths) {
    vx::Files& files = vx::Files::instance();
    // The search paths are shared by the whole process, so they are put back at the end. The
    // checks in between are EXPECTs because a failed ASSERT would return before that.
    const std::vector<std::string> saved = files.searchPaths();
    files.setSearchPaths({vt::fixture("timeline")});
    AAObject object;
    EXPECT_TRUE(object.initWithContentsOfFileAndSheetFileSoundFolderDelegate("dump.json", "", nullptr));
    // One tag for each top-level timeline, in file order, with -1 for the one that has none. The
    // nested sprite's tag 8, seen in the dump below, is not among them.
    EXPECT_EQ(object.getAllTag(), (std::vector<int>{7, -1}));
    files.setSearchPaths(saved);
}

TEST(TimelineDocument, DumpIsExact) {
    AAObject object;
    ASSERT_TRUE(object.initWithStrAndSheetFileSoundFolderDelegate(tt::fixtureText("dump.json"), "", nullptr));
    // Each class prints its own fields and then its base class one arrow deeper, down to the
    // common base. Children start one arrow below that base line, so a sprite inside a sized layer
    // begins at three. Lines end in \r\n, "Children: " keeps its trailing space, and an empty line
    // closes each top-level timeline but no child.
    const std::string expected =
        "AATimeLineLayerWithSize: {width: 100, height: 50, anchorX: 0.5, anchorY: 0.5}\r\n"
        "-->AATimeLineLayer: {positionX: 10, positionY: 20, rotate: 30, cameraX: 0, cameraZ: 0, scaleX: 1, "
        "scaleY: 0.5}\r\n"
        "-->-->Base :AATimeLine: {inPoint: 0, outPoint: 2, index: 1, parent: -1, tag: 7}\r\n"
        "-->-->Children: \r\n"
        "-->-->-->AATimeLineSprite: {spriteFrameName: star.png}\r\n"
        "-->-->-->-->AATimeLineLayerWithSize: {width: 10, height: 10, anchorX: 0, anchorY: 1}\r\n"
        "-->-->-->-->-->AATimeLineLayer: {positionX: 1.5, positionY: -2, rotate: 0, cameraX: 5, cameraZ: -5, "
        "scaleX: 2, scaleY: 2}\r\n"
        "-->-->-->-->-->-->Base :AATimeLine: {inPoint: 0.5, outPoint: 1.5, index: 1, parent: -1, tag: 8}\r\n"
        "-->-->-->-->-->-->Children: \r\n"
        "-->-->-->AAtimeLineBMFont: {spriteFrameName: digits.fnt}\r\n"
        "-->-->-->-->AATimeLineLayerWithSize: {width: 40, height: 20, anchorX: 0.5, anchorY: 0.5}\r\n"
        "-->-->-->-->-->AATimeLineLayer: {positionX: 0, positionY: 0, rotate: 0, cameraX: 0, cameraZ: 0, "
        "scaleX: 1, scaleY: 1}\r\n"
        "-->-->-->-->-->-->Base :AATimeLine: {inPoint: 0, outPoint: 2, index: 2, parent: -1, tag: -1}\r\n"
        "-->-->-->-->-->-->Children: \r\n"
        "\r\n"
        "AATimeLineSound: {soundName: pop.mp3}\r\n"
        "-->Base :AATimeLine: {inPoint: 0.25, outPoint: 2, index: 2, parent: -1, tag: -1}\r\n"
        "-->Children: \r\n"
        "\r\n";
    // Compares the text as a whole, so a change in spacing, number format or line order fails here
    // too.
    EXPECT_EQ(object.debugOutPut(), expected);
}

}  // namespace
