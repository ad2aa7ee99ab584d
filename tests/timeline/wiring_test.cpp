// The scene graph a document builds: node kinds, initial properties, where each
// node is attached and at which z-order, and the lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/base/ref.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "timeline/aa_object.h"
#include "timeline/aa_timeline_sprite.h"
#include "timeline_helpers.h"

namespace {

Json::Value doc(std::initializer_list<Json::Value> layers) {
    Json::Value d(Json::arrayValue);
    for (const Json::Value& l : layers) d.append(l);
    return d;
}

// Fills in the arguments that most tests here leave alone: no sheet file, no delegate and a time
// scale of 1.
bool load(AAObject& o, const Json::Value& d, AAObjectDelegate* delegate = nullptr, float scale = 1.0f) {
    return o.initWithRootAndSheetFileSoundFolderDelegate(d, "", delegate, scale);
}

// Works on a copy, so one layer can be tagged differently for several uses.
Json::Value tagged(Json::Value l, int tag) {
    l["comment"].append("tag:" + std::to_string(tag));
    return l;
}

// A layer with parent -1 gets its negated index as z-order, so lower indices are drawn later and
// cover higher ones.
TEST(TimelineWiring, TopLevelZOrdersPutLayerOneOnTop) {
    AAObject o;
    ASSERT_TRUE(
        load(o, doc({tagged(tt::layer(1, 1), 1), tagged(tt::layer(2, 2), 2), tagged(tt::layer(0, 3), 3)})));
    vx::Node* root = o.getRootNode();
    ASSERT_EQ(root->getChildrenCount(), 3u);
    EXPECT_EQ(o.getNodeByTag(1)->getLocalZOrder(), -1);
    EXPECT_EQ(o.getNodeByTag(2)->getLocalZOrder(), -2);
    EXPECT_EQ(o.getNodeByTag(3)->getLocalZOrder(), -3);
    // The children are put into drawing order before the first and last are compared.
    root->sortAllChildren();
    EXPECT_EQ(root->getChildren().back(), o.getNodeByTag(1));  // drawn last, on top
    EXPECT_EQ(root->getChildren().front(), o.getNodeByTag(3));
}

// The z-order is parent minus index, with parent -1 counted as 0. For the low layer that is
// 2147483648, one more than an int holds; for the high one INT_MIN - INT_MAX is far below the
// range. Both must stop at the limit, as wrapping would turn the drawing order round.
TEST(TimelineWiring, ExtremeIndicesClampTheirZOrder) {
    // The index passed here only shapes the default file name; the extreme value is stored
    // afterwards.
    Json::Value low = tagged(tt::layer(1, 0), 1);
    low["index"] = INT_MIN;
    Json::Value high = tagged(tt::layer(1, 0, INT_MIN), 2);
    high["index"] = INT_MAX;
    AAObject o;
    ASSERT_TRUE(load(o, doc({low, high})));
    EXPECT_EQ(o.getNodeByTag(1)->getLocalZOrder(), INT_MAX);
    EXPECT_EQ(o.getNodeByTag(2)->getLocalZOrder(), INT_MIN);
}

TEST(TimelineWiring, ParentsAttachToSiblingsOrFallBack) {
    // Top level: 2 hangs under 1; 3 names a parent that does not exist.
    Json::Value one = tagged(tt::layer(1, 1), 1);
    // Children of 1: 11 names sibling 12; 13 names nobody; 14 names itself.
    one["children"].append(tagged(tt::layer(2, 1, 2), 11));
    // A parent number is looked up among the siblings of the same list, so the 2 named by 11 means
    // this layer and not the top-level layer 2. It is also listed after 11, so nodes can be
    // attached only once all siblings are known.
    one["children"].append(tagged(tt::layer(0, 2), 12));
    one["children"].append(tagged(tt::layer(0, 3, 9), 13));
    one["children"].append(tagged(tt::layer(0, 4, 4), 14));
    // 15 names a sound, which has no node to hang things on.
    one["children"].append(tagged(tt::layer(3, 5), 16));
    one["children"].append(tagged(tt::layer(0, 6, 5), 15));
    AAObject o;
    ASSERT_TRUE(load(o, doc({one, tagged(tt::layer(2, 2, 1), 2), tagged(tt::layer(2, 3, 7), 3)})));

    vx::Node* root = o.getRootNode();
    vx::Node* n1 = o.getNodeByTag(1);
    EXPECT_EQ(n1->getParent(), root);
    EXPECT_EQ(o.getNodeByTag(2)->getParent(), n1);
    EXPECT_EQ(o.getNodeByTag(2)->getLocalZOrder(), 1 - 2);
    EXPECT_EQ(o.getNodeByTag(3)->getParent(), root);
    // The fallback changes only where the node hangs. Its z-order still uses the parent number as
    // written, 7 - 3 = 4.
    EXPECT_EQ(o.getNodeByTag(3)->getLocalZOrder(), 7 - 3);

    EXPECT_EQ(o.getNodeByTag(11)->getParent(), o.getNodeByTag(12));
    EXPECT_EQ(o.getNodeByTag(11)->getLocalZOrder(), 2 - 1);
    EXPECT_EQ(o.getNodeByTag(12)->getParent(), n1);
    EXPECT_EQ(o.getNodeByTag(12)->getLocalZOrder(), -2);
    EXPECT_EQ(o.getNodeByTag(13)->getParent(), n1);  // parent 9 names no sibling
    EXPECT_EQ(o.getNodeByTag(14)->getParent(), n1);
    EXPECT_EQ(o.getNodeByTag(15)->getParent(), n1);
    EXPECT_EQ(o.getNodeByTag(16), n1);  // the sound runs on its layer's node
}

// 21 and 22 name each other, and so do the top-level 2 and 3. Attaching them literally would leave
// two loops cut off from the root, so each node must still reach it.
TEST(TimelineWiring, ParentsNamedInACircleStillMakeATree) {
    Json::Value top = tt::layer(1, 1);
    top["children"].append(tagged(tt::layer(1, 1, 2), 21));
    top["children"].append(tagged(tt::layer(1, 2, 1), 22));
    AAObject o;
    ASSERT_TRUE(load(o, doc({top, tagged(tt::layer(1, 2, 3), 2), tagged(tt::layer(1, 3, 2), 3)})));
    vx::Node* root = o.getRootNode();
    for (int tag : {2, 3, 21, 22}) {
        vx::Node* n = o.getNodeByTag(tag);
        ASSERT_NE(n, nullptr);
        // The limit of 10 hops turns a loop among parents into a failed check instead of a test
        // that hangs.
        int hops = 0;
        while (n && n != root && hops < 10) n = n->getParent(), ++hops;
        EXPECT_EQ(n, root) << "tag " << tag;
    }
}

TEST(TimelineWiring, NodesOfEachKindWithTheirInitialProperties) {
    Json::Value sized = tagged(tt::layer(2, 1, -1, 0.5, 2), 1);
    sized["width"] = 30;
    sized["height"] = 20;
    // Each value differs from its default and from its neighbours, so a property that is swapped
    // or skipped shows up.
    sized["propertyInit"] = tt::parse(R"({"Position": {"startpos": {"x": 5, "y": 6}}, "AnchorPoint": [0, 1],
        "Scale": [200, 50], "Rotate": 90, "Camerax": 10, "Cameraz": 15, "Opacity": 40})");
    Json::Value plain = tagged(tt::layer(1, 2), 2);
    Json::Value label = tagged(tt::layer(4, 3), 3);
    label["filename"] = "no-such-font.fnt";
    Json::Value sound = tagged(tt::layer(3, 4), 4);
    Json::Value sprite = tagged(tt::layer(0, 5), 5);
    sprite["filename"] = "no-such-picture.png";
    sprite["comment"].append("additive");
    AAObject o;
    ASSERT_TRUE(load(o, doc({sized, plain, label, sound, sprite})));
    // A sound counts as a timeline and its tag is listed, although it adds no node: five
    // timelines, but only four children of the root below.
    EXPECT_EQ(o.getAAtimeLineCount(), 5);
    EXPECT_EQ(o.getAllTag(), (std::vector<int>{1, 2, 3, 4, 5}));

    vx::Node* n = o.getNodeByTag(1);
    EXPECT_EQ(n->getContentSize(), vx::Size(30, 20));
    EXPECT_EQ(n->getPosition(), vx::Vec2(5, 6));
    EXPECT_EQ(n->getAnchorPoint(), vx::Vec2(0, 1));
    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
    EXPECT_FLOAT_EQ(n->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    // Camerax and Cameraz become skew in x and y, in degrees and without conversion.
    EXPECT_FLOAT_EQ(n->getSkewX(), 10);
    EXPECT_FLOAT_EQ(n->getSkewY(), 15);
    // 40 percent of 255 is 102.
    EXPECT_EQ(n->getOpacity(), 102);
    EXPECT_FALSE(n->isVisible());  // its in point is later than the start

    // Kind 1 keeps its anchor at the corner, although the initial properties from tt::layer say
    // 0.5, 0.5.
    EXPECT_EQ(o.getNodeByTag(2)->getAnchorPoint(), vx::Vec2(0, 0));
    EXPECT_TRUE(o.getNodeByTag(2)->isVisible());
    EXPECT_NE(dynamic_cast<vx::LabelBMFont*>(o.getNodeByTag(3)), nullptr);
    // A sound has no node: it runs on the one it is attached to.
    EXPECT_EQ(o.getNodeByTag(4), o.getRootNode());
    EXPECT_EQ(o.getRootNode()->getChildrenCount(), 4u);
    // A picture that cannot be found leaves an empty sprite; the document still loads.
    auto* s = dynamic_cast<vx::Sprite*>(o.getNodeByTag(5));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSpriteFrame(), nullptr);
    // The blend mode comes from the "additive" comment and is set even though the picture is
    // missing.
    EXPECT_EQ(s->getBlendMode(), vx::BlendMode::Additive);
}

TEST(TimelineWiring, DelegateSuppliesSpritesByName) {
    struct Supplier : AAObjectDelegate {
        // Keeps a reference, so the sprite stays valid after the plain pointer is returned and can
        // be compared with the node later.
        vx::RefPtr<vx::Sprite> made;
        std::vector<std::string> asked;
        vx::Sprite* createSpriteWithName(const std::string& name) override {
            asked.push_back(name);
            // Null means that the delegate has no sprite for this name; the layer must then still
            // get a node by the usual way.
            if (name != "mine.png") return nullptr;
            made = vx::Sprite::create();
            return made.get();
        }
    } supplier;
    Json::Value a = tagged(tt::layer(0, 1), 1);
    a["filename"] = "mine.png";
    Json::Value b = tagged(tt::layer(0, 2), 2);
    b["filename"] = "other.png";
    AAObject o;
    ASSERT_TRUE(load(o, doc({a, b}), &supplier));
    // One question for each sprite layer, in document order, including the one that is declined.
    EXPECT_EQ(supplier.asked, (std::vector<std::string>{"mine.png", "other.png"}));
    EXPECT_EQ(o.getNodeByTag(1), supplier.made.get());
    EXPECT_NE(o.getNodeByTag(2), nullptr);
}

// Tag 6 and the name "same" each occur twice, so the results show which match wins. The search
// enters a layer's children before it moves to the next top-level layer.
TEST(TimelineWiring, LookupsAreDepthFirstInDocumentOrder) {
    Json::Value first = tagged(tt::layer(1, 1), 5);
    first["filename"] = "same";
    Json::Value child = tagged(tt::layer(1, 1), 6);
    child["filename"] = "deep";
    // The text after "dic:" is a key and a value separated by a comma, so "who" maps to "child".
    child["comment"].append("dic:who,child");
    first["children"].append(child);
    Json::Value second = tagged(tt::layer(1, 2), 6);
    second["filename"] = "same";
    second["comment"].append("dic:who,second");
    AAObject o;
    ASSERT_TRUE(load(o, doc({first, second})));

    EXPECT_EQ(o.getTimeLineByTag(6)->getFilename(),
              "deep");  // the nested layer comes before the next top-level one
    EXPECT_EQ(o.getTimeLineByName("same")->getTag(), 5);
    EXPECT_EQ(o.getNodeByName("deep"), o.getNodeByTag(6));
    ASSERT_NE(o.getDicByTag(6), nullptr);
    EXPECT_EQ(o.getDicByTag(6)->at("who"), "child");
    EXPECT_EQ(o.getDicByTag(5), nullptr);  // no dictionary
    EXPECT_EQ(o.getDicByTag(99), nullptr);
    EXPECT_EQ(o.getNodeByTag(99), nullptr);
    EXPECT_EQ(o.getNodeByName("Same"), nullptr);  // names compare exactly
    // A search that starts at a timeline covers its nested layers too.
    EXPECT_EQ(o.getTimeLines()[0]->getNodeByTag(6), o.getNodeByTag(6));
    // Tag 6 is used by two layers but listed once.
    EXPECT_EQ(o.getAllTag(), (std::vector<int>{5, 6}));
}

// The candidates are 1.5, 3.25 and the sound's 2. The in point of 0.5 is not subtracted from 3.25,
// and the nested 9 would win if it counted.
TEST(TimelineWiring, DocumentLengthIsTheLatestTopLevelOutPoint) {
    Json::Value a = tt::layer(1, 1, -1, 0, 1.5);
    a["children"].append(tt::layer(1, 1, -1, 0, 9));  // nested layers don't count
    AAObject o;
    ASSERT_TRUE(load(o, doc({a, tt::layer(1, 2, -1, 0.5, 3.25), tt::layer(3, 3, -1, 0, 2)})));
    EXPECT_FLOAT_EQ(o.getDuration(), 3.25f);
}

}  // namespace
