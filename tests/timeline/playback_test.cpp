// Playing documents: keyframe tracks, loops, time scale, visibility, sounds,
// start and completion events and the finish.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/audio.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "timeline/aa_object.h"
#include "timeline/aa_trace.h"
#include "timeline_helpers.h"

namespace {

// Frame rate shared by trace and Player. One frame lasts 1/60 s, so whatever happens during the
// first frame is reported as 0.017 in the expected lines, and 30 frames make half a second.
constexpr double kFps = 60;

Json::Value doc(std::initializer_list<Json::Value> layers) {
    Json::Value d(Json::arrayValue);
    for (const Json::Value& l : layers) d.append(l);
    return d;
}

// Takes the layer by value, so the caller's copy stays untagged. The tag lands after the "type"
// entry from tt::layer, at comment[1], and whatever a test appends next is at comment[2].
Json::Value tagged(Json::Value l, int tag) {
    l["comment"].append("tag:" + std::to_string(tag));
    return l;
}

// Plays the document on an object of its own, without sheet, sounds folder or delegate, and
// returns each event as text such as "0.500 start 3". A failed load is recorded as a test failure
// but does not end the test.
std::vector<std::string> trace(const Json::Value& d, double seconds, float scale = 1.0f) {
    AAObject o;
    EXPECT_TRUE(o.initWithRootAndSheetFileSoundFolderDelegate(d, "", nullptr, scale));
    std::vector<std::string> lines;
    for (const AATraceEvent& e : aaTrace(o, kFps, seconds)) lines.push_back(e.line());
    return lines;
}

// Matches on the end of the line, so the time in front is ignored and " complete 1" does not count
// "complete 11". The size check comes first because the unsigned subtraction would wrap for a line
// shorter than the suffix.
size_t countOf(const std::vector<std::string>& lines, const std::string& suffix) {
    size_t n = 0;
    for (const auto& l : lines)
        if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0) ++n;
    return n;
}

// Steps a loaded object in a running scene, frame by frame.
struct Player {
    AAObject object;
    // Holds a reference of its own, so the scene lives as long as the player. Being declared after
    // object, it is released before object is destroyed.
    vx::RefPtr<vx::Scene> scene;
    // Raised by the finish handler; tests compare it to prove that a finish came exactly once or
    // not at all.
    int finishes = 0;

    // The director is one instance shared by all tests, so it is reset before anything is loaded.
    // The root node joins the running scene before the default action starts, and the first
    // movement comes with the first call of frames().
    explicit Player(const Json::Value& d, float scale = 1.0f) {
        vx::Director::instance().reset();
        EXPECT_TRUE(object.initWithRootAndSheetFileSoundFolderDelegate(d, "", nullptr, scale));
        // The handler keeps the address of this Player, so a Player must stay where it was built
        // and not be copied.
        object.finishHandler = [this](AAObject*) { ++finishes; };
        scene = vx::Scene::create();
        vx::Director::instance().runWithScene(scene.get());
        scene->addChild(object.getRootNode());
        object.runDefaultAction();
    }
    // The action is stopped and the director reset while object and scene still exist, because
    // members are destroyed only after this body.
    ~Player() {
        object.stopDefaultAction();
        vx::Director::instance().reset();
    }
    // Advances by a fixed step instead of real time, so n frames always mean n/60 s and positions
    // can be computed exactly.
    void frames(int n) {
        for (int i = 0; i < n; ++i) vx::Director::instance().step(static_cast<float>(1.0 / kFps));
    }
};

// The layer is visible from 0.5 to 1 and its track takes 1 s. Completion at 1.000, not 1.500,
// shows that the track runs from the start of the document and not from the in point.
TEST(TimelinePlayback, EventsOfAPlainLayer) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0.5, 1), 3);
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(1, 100, 0));
    EXPECT_EQ(trace(doc({a}), 2),
              (std::vector<std::string>{"0.500 start 3", "1.000 complete 3", "1.000 finish"}));
}

TEST(TimelinePlayback, EndlessPositionLoopNeverFinishes) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0, 1), 1);
    // The first number is the loop count, with -1 for endless, and the second selects the track: 1
    // is position here, 3 is rotation in the next test. An endless position track holds back both
    // completion and finish, although the out point is 1.
    a["comment"].append("loop:-1,1");
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(0.5, 10, 0));
    std::vector<std::string> lines = trace(doc({a}), 10);
    EXPECT_EQ(lines, (std::vector<std::string>{"0.017 start 1"}));  // reported at the end of frame 1
    // The loop really runs: it is back at the start and moving after many passes.
    Player p(doc({a}));
    p.frames(60 * 5 + 15);  // 10 passes and half of the next
    EXPECT_NEAR(p.object.getNodeByTag(1)->getPositionX(), 5, 0.2);
    EXPECT_EQ(p.finishes, 0);
}

TEST(TimelinePlayback, LoopCountsRepeatTracksAndStretchCompletion) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0, 0.5), 1);
    // Three passes of 0.5 s end at 1.5, past the out point of 0.5, and the layer completes with
    // its longest track.
    a["comment"].append("loop:3,3");  // rotation three times; position once
    a["rotate"].append(tt::numKey(0, 0));
    a["rotate"].append(tt::numKey(0.5, 90));
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(0.25, 4, 4));
    std::vector<std::string> lines = trace(doc({a}), 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"0.017 start 1", "1.500 complete 1", "1.500 finish"}));

    // Endless tracks other than position leave the completion time alone.
    a["comment"][2] = "loop:-1,3";
    lines = trace(doc({a}), 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"0.017 start 1", "0.250 complete 1", "0.250 finish"}));
}

// The track covers 60 units in 30 frames, 2 per frame. After 29 frames x is 58; after 45 the
// second pass is 15 frames old and x is 30. A loop that continued from the end point would not be
// back at 30.
TEST(TimelinePlayback, PositionLoopRestartsFromTheFirstPoint) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0, 2), 1);
    a["comment"].append("loop:2,1");
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(0.5, 60, 0));
    Player p(doc({a}));
    p.frames(29);
    EXPECT_NEAR(p.object.getNodeByTag(1)->getPositionX(), 58, 0.01);
    p.frames(16);  // second pass, half way
    EXPECT_NEAR(p.object.getNodeByTag(1)->getPositionX(), 30, 0.01);
}

// Two top-level layers need two completions, and the nested one counts as well: 11 at 0.5 and 2 at
// 1.0 bring the finish, while layer 1 still runs until 2.0. Starts within one frame come in
// document order, a parent before its nested layers.
TEST(TimelinePlayback, FinishArrivesAtTheSecondCompletionWithANestedLayer) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0, 2), 1);
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(2, 50, 0));
    Json::Value nested = tagged(tt::layer(1, 1, -1, 0, 0.5), 11);
    nested["rotate"].append(tt::numKey(0, 0));
    nested["rotate"].append(tt::numKey(0.5, 45));
    a["children"].append(nested);
    Json::Value b = tagged(tt::layer(1, 2, -1, 0, 1), 2);
    b["scale"].append(tt::numKey(0, 0));
    // numKey stores a single number but a scale key needs an x and y pair, so the value is
    // replaced here.
    b["scale"][0]["value"] = tt::parse("[100, 100]");
    b["scale"].append(b["scale"][0]);
    // The second key is a copy that differs only in its duration. The scale stays at 100 percent,
    // yet the track still takes 1 s and so sets the completion of layer 2.
    b["scale"][1]["duration"] = 1;
    EXPECT_EQ(
        trace(doc({a, b}), 3),
        (std::vector<std::string>{"0.017 start 1", "0.017 start 11", "0.017 start 2", "0.500 complete 11",
                                  "1.000 complete 2", "1.000 finish", "2.000 complete 1"}));
}

// At scale 0.5 the 2 s track of layer 1 takes 1 s, while the nested track keeps its 2 s. In and
// out points are not scaled: layer 1 still starts at 0.25 and layer 2 completes at 0.5. The finish
// again comes with the second completion, before the nested layer is done.
TEST(TimelinePlayback, TimeScaleAppliesToTopLevelTracksOnly) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0.25, 4), 1);
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(2, 100, 0));
    Json::Value nested = tagged(tt::layer(1, 1, -1, 0, 4), 11);
    nested["position"].append(tt::posKey(0, 0, 0));
    nested["position"].append(tt::posKey(2, 100, 0));
    a["children"].append(nested);
    Json::Value b = tagged(tt::layer(1, 2, -1, 0, 0.5), 2);  // no tracks: completes at its out point
    std::vector<std::string> half = trace(doc({a, b}), 5, 0.5f);
    EXPECT_EQ(half, (std::vector<std::string>{"0.017 start 11", "0.017 start 2", "0.250 start 1",
                                              "0.500 complete 2", "1.000 complete 1", "1.000 finish",
                                              "2.000 complete 11"}));

    Player p(doc({a, b}), 0.5f);
    p.frames(30);  // 0.5 s: the top-level layer is half way, the nested one a quarter
    EXPECT_NEAR(p.object.getNodeByTag(1)->getPositionX(), 50, 0.5);
    EXPECT_NEAR(p.object.getNodeByTag(11)->getPositionX(), 25, 0.5);
}

// Frame 30 is 0.5 s and frame 60 is 1 s, so checking after 29 and then after 30 frames pins the
// switch to one exact frame. Neither layer has tracks, so both complete at their out points and
// the finish comes once, at 2 s.
TEST(TimelinePlayback, InAndOutPointsShowAndHide) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0.5, 1), 1);
    Json::Value b = tagged(tt::layer(1, 2, -1, 0, 2), 2);  // makes the document 2 s long
    Player p(doc({a, b}));
    vx::Node* n = p.object.getNodeByTag(1);
    EXPECT_FALSE(n->isVisible());
    p.frames(29);
    EXPECT_FALSE(n->isVisible());
    p.frames(1);
    EXPECT_TRUE(n->isVisible());
    p.frames(30);
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(p.object.getNodeByTag(2)->isVisible());  // its out point is the end: it stays
    p.frames(60);
    EXPECT_TRUE(p.object.getNodeByTag(2)->isVisible());
    EXPECT_EQ(p.finishes, 1);
}

TEST(TimelinePlayback, TracksReachTheirKeyframeValues) {
    Json::Value a = tagged(tt::layer(2, 1, -1, 0, 1), 1);
    // Scale and opacity are in percent and rotation is in degrees. The first key, with duration 0,
    // gives the starting value, and the second is reached 0.5 s later.
    a["scale"] =
        tt::parse(R"([{"duration": 0, "value": [100, 100]}, {"duration": 0.5, "value": [200, 50]}])");
    a["rotate"] = tt::parse(R"([{"duration": 0, "value": 0}, {"duration": 0.5, "value": 180}])");
    a["opacity"] = tt::parse(R"([{"duration": 0, "value": 100}, {"duration": 0.5, "value": 20}])");
    Player p(doc({a}));
    // Half of the 30-frame track: rotation is midway from 0 to 180, and x scale midway from 1 to
    // 2.
    p.frames(15);
    vx::Node* n = p.object.getNodeByTag(1);
    EXPECT_NEAR(n->getRotation(), 90, 0.5);
    EXPECT_NEAR(n->getScaleX(), 1.5, 0.01);
    p.frames(15);
    EXPECT_FLOAT_EQ(n->getRotation(), 180);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
    EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
    // 20 percent of 255 is 51.
    EXPECT_EQ(n->getOpacity(), 51);
}

TEST(TimelinePlayback, HandlesWithinOnePointOneMoveStraightElseAlongACurve) {
    // From (0,0) to (100,0); the outgoing handle of the first key and the incoming
    // handle of the second decide. Half way, a straight move is on the x axis.
    struct Case {
        const char* name;
        double outY, inY;  // handle offsets in y
        bool straight;
    };
    // The inner cases sit on either side of the 1.1 limit. With both handles at 1.0 a curve would
    // pass y = 0.75 half way, far outside the 1e-3 tolerance, so the test can tell a straight move
    // from a very flat curve.
    const Case cases[] = {
        {"handles on the points", 0, 0, true},           {"handles just inside 1.1", 1.0, 1.0, true},
        {"outgoing handle just outside", 1.2, 0, false}, {"outgoing handle off", 40, 0, false},
        {"incoming handle off", 0, 40, false},
    };
    for (const Case& c : cases) {
        Json::Value a = tagged(tt::layer(1, 1, -1, 0, 1), 1);
        // Only the outgoing handle of this key and the incoming handle of the next vary; the other
        // two stay on their points. An outY of 40 gives y = 15 half way.
        a["position"].append(tt::posKey(0, 0, 0, 0, 0, 0, c.outY));
        a["position"].append(tt::posKey(1, 100, 0, 100, c.inY, 100, 0));
        Player p(doc({a}));
        p.frames(30);
        vx::Node* n = p.object.getNodeByTag(1);
        if (c.straight) {
            EXPECT_NEAR(n->getPositionY(), 0, 1e-3) << c.name;
            EXPECT_NEAR(n->getPositionX(), 50, 1e-3) << c.name;
        } else {
            // A cubic with handles (0,oy) and (100,iy) is at y = 3/8 (oy + iy) half way.
            EXPECT_NEAR(n->getPositionY(), 0.375 * (c.outY + c.inY), 0.05) << c.name;
        }
        // Straight or curved, the move must end exactly on the second key.
        p.frames(30);
        EXPECT_NEAR(n->getPositionX(), 100, 1e-3) << c.name;
        EXPECT_NEAR(n->getPositionY(), 0, 1e-3) << c.name;
    }
}

// With two keys the camera track adds no time, so the layer completes in the first frame, even
// before its out point of 0.25. A third key makes it run for the sum of the key durations, 0 + 1 +
// 1 = 2 s.
TEST(TimelinePlayback, TwoKeyCameraTrackDoesNotAnimateButThreeDo) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0, 0.25), 1);
    a["cameraz"] = tt::parse(R"([{"duration": 0, "value": 0}, {"duration": 1, "value": 180}])");
    EXPECT_EQ(trace(doc({a}), 2),
              (std::vector<std::string>{"0.017 start 1", "0.017 complete 1", "0.017 finish"}));
    a["cameraz"].append(tt::numKey(1, 360));
    EXPECT_EQ(trace(doc({a}), 3),
              (std::vector<std::string>{"0.017 start 1", "2.000 complete 1", "2.000 finish"}));
}

// A sound repeats at intervals of its out point, counted from the in point: 0.25, then 0.25 + 1 =
// 1.25. Completion is count times out point, 2 x 1 = 2.0, without the in point added.
TEST(TimelinePlayback, SoundsPlayByLoopCount) {
    Json::Value s = tagged(tt::layer(3, 1, -1, 0.25, 1), 7);
    s["filename"] = "pop.mp3";
    s["comment"].append("loop:2");
    EXPECT_EQ(trace(doc({s}), 3),
              (std::vector<std::string>{"0.250 sound pop.mp3", "0.250 start 7", "1.250 sound pop.mp3",
                                        "2.000 complete 7", "2.000 finish"}));
}

// With an out point of 0 the repeat interval is zero, so an endless count must not turn into plays
// without end inside one frame. One play is expected, with neither completion nor finish.
TEST(TimelinePlayback, SoundWithoutLengthPlaysOnceNotThousandsOfTimesAtOnce) {
    Json::Value s = tagged(tt::layer(3, 1, -1, 0, 0), 7);
    s["filename"] = "pop.mp3";
    s["comment"].append("loop:-1");
    EXPECT_EQ(trace(doc({s}), 1), (std::vector<std::string>{"0.017 sound pop.mp3", "0.017 start 7"}));
}

TEST(TimelinePlayback, EndlessSoundPlaysEveryOutPointAndNeverCompletes) {
    Json::Value s = tagged(tt::layer(3, 1, -1, 0, 0.5), 7);
    s["filename"] = "pop.mp3";
    s["comment"].append("loop:-1");
    std::vector<std::string> lines = trace(doc({s}), 9.9);
    // Plays fall at 0 (reported at 0.017), 0.5, 1.0 and so on up to 9.5, which makes 20. The next
    // would be at 10.0, after the 9.9 s traced.
    EXPECT_EQ(countOf(lines, " sound pop.mp3"), 20u);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "0.017 sound pop.mp3");
    EXPECT_EQ(lines[1], "0.017 start 7");
    EXPECT_EQ(lines[2], "0.500 sound pop.mp3");
    EXPECT_EQ(lines.back(), "9.500 sound pop.mp3");
    // Counts cannot be negative, so a sum of zero rules out both events.
    EXPECT_EQ(countOf(lines, " complete 7") + countOf(lines, " finish"), 0u);
}

TEST(TimelinePlayback, SoundsGoToTheAudioPlayerUnlessTheDelegateSaysNo) {
    // Answers the question asked before a sound is played. It is declared ahead of the loop so
    // that it outlives each object that holds a pointer to it.
    struct Muter : AAObjectDelegate {
        bool allow = true;
        bool shouldPlaySound(const std::string&) override { return allow; }
    } muter;
    Json::Value s = tt::layer(3, 1, -1, 0, 1);
    s["filename"] = "pop.mp3";
    vx::AudioEngine::instance().setBackend(nullptr);
    for (bool allow : {true, false}) {
        muter.allow = allow;
        vx::RecordingAudioBackend* rec = vx::AudioEngine::instance().recorder();
        ASSERT_NE(rec, nullptr);
        // Both passes use the same engine, so the sound recorded with allow = true must be cleared
        // before the muted pass is checked.
        rec->clear();
        vx::Director::instance().reset();
        AAObject o;
        ASSERT_TRUE(o.initWithRootAndSheetFileSoundFolderDelegate(doc({s}), "", &muter, 1.0f));
        vx::RefPtr<vx::Scene> scene = vx::Scene::create();
        vx::Director::instance().runWithScene(scene.get());
        scene->addChild(o.getRootNode());
        o.runDefaultAction();
        // The in point is 0, so the sound is due in the first frame, and three steps are enough.
        for (int i = 0; i < 3; ++i) vx::Director::instance().step(1.0f / 60);
        EXPECT_EQ(rec->playedEffects(),
                  allow ? std::vector<std::string>{"pop.mp3"} : std::vector<std::string>{});
        vx::Director::instance().reset();
    }
}

// The sound has no node and runs on that of layer 1, where the position track is running too. It
// is also listed before the layer it names. Each event must still come once, so neither action may
// replace the other.
TEST(TimelinePlayback, SoundOnAnAnimatedLayerDoesNotStopIt) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0, 1), 1);
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(1, 60, 0));
    Json::Value s = tagged(tt::layer(3, 2, 1, 0, 1), 2);  // attached to layer 1's node
    s["filename"] = "pop.mp3";
    std::vector<std::string> lines = trace(doc({s, a}), 2);
    EXPECT_EQ(countOf(lines, " sound pop.mp3"), 1u);
    EXPECT_EQ(countOf(lines, " complete 1"), 1u);
    EXPECT_EQ(countOf(lines, " finish"), 1u);
}

TEST(TimelinePlayback, RestartStopAndDeleteInTheFinishHandler) {
    Json::Value a = tagged(tt::layer(1, 1, -1, 0, 0.5), 1);
    a["position"].append(tt::posKey(0, 0, 0));
    a["position"].append(tt::posKey(0.5, 30, 0));
    {
        Player p(doc({a}));
        p.frames(20);
        // One unit per frame, so x is 20 here. Restarting does not move the node by itself; the
        // next frame puts it at 1, as on a first run.
        p.object.runDefaultAction();  // from the beginning again
        EXPECT_NEAR(p.object.getNodeByTag(1)->getPositionX(), 20, 0.01);
        p.frames(1);
        EXPECT_NEAR(p.object.getNodeByTag(1)->getPositionX(), 1, 0.01);
        // Completes the 30 frames of the new run. A count of 1 shows that the run cut short at
        // frame 20 reported no finish.
        p.frames(29);
        EXPECT_EQ(p.finishes, 1);
        p.object.runDefaultAction();
        p.frames(10);
        p.object.stopDefaultAction();
        float frozen = p.object.getNodeByTag(1)->getPositionX();
        p.frames(60);
        EXPECT_FLOAT_EQ(p.object.getNodeByTag(1)->getPositionX(), frozen);
        EXPECT_EQ(p.finishes, 1);
    }
    // The usual ending: the handler removes the root node and deletes the object.
    vx::Director::instance().reset();
    vx::RefPtr<vx::Scene> scene = vx::Scene::create();
    vx::Director::instance().runWithScene(scene.get());
    // Created with new because the finish handler below deletes it; a local object would be
    // destroyed twice.
    auto* o = new AAObject();
    ASSERT_TRUE(o->initWithRootAndSheetFileSoundFolderDelegate(doc({a, tt::layer(3, 2, -1, 0, 0.5)}), "",
                                                               nullptr, 1));
    bool finished = false;
    // The flag is set first, and the root node is removed while the object can still return it.
    // After the delete neither the object nor the handler's captures may be used.
    o->finishHandler = [&finished](AAObject* done) {
        finished = true;
        done->getRootNode()->removeFromParent();
        delete done;
    };
    scene->addChild(o->getRootNode());
    o->runDefaultAction();
    // The document lasts 30 frames, so the other 30 run with the object already gone, which would
    // expose an action still pointing to it.
    for (int i = 0; i < 60; ++i) vx::Director::instance().step(1.0f / 60);
    EXPECT_TRUE(finished);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    vx::Director::instance().reset();
}

}  // namespace
