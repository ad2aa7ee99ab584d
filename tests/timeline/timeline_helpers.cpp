/*
 * Builds the JSON values that the timeline tests load. A test takes a complete layer, appends
 * keyframes to its tracks and collects the layers in an array, while parse and fixtureText serve
 * values that are easier to write or store as text.
 */
#include "timeline_helpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/paths.h"

namespace tt {

namespace {
Json::Value point(double x, double y) {
    Json::Value p;
    p["x"] = x;
    p["y"] = y;
    return p;
}
}  // namespace

Json::Value layer(int kind, int index, int parent, double in, double out) {
    Json::Value l;
    l["index"] = index;
    l["parent"] = parent;
    l["inpoint"] = in;
    l["outpoint"] = out;
    l["filename"] = "layer" + std::to_string(index);
    l["comment"].append("type:" + std::to_string(kind));
    // A sound gets no initial properties and no size, since it has no node to apply them to.
    if (kind == 3) return l;
    Json::Value& p = l["propertyInit"];
    p["Position"]["startpos"] = point(0, 0);
    p["AnchorPoint"].append(0.5);
    p["AnchorPoint"].append(0.5);
    // Scale and opacity are percentages, so 100 leaves the node unchanged.
    p["Scale"].append(100);
    p["Scale"].append(100);
    p["Rotate"] = 0;
    p["Camerax"] = 0;
    p["Cameraz"] = 0;
    p["Opacity"] = 100;
    l["width"] = 10;
    l["height"] = 10;
    return l;
}

Json::Value posKey(double duration, double x, double y) {
    return posKey(duration, x, y, x, y, x, y);
}

Json::Value posKey(double duration, double x, double y, double inX, double inY, double outX, double outY) {
    Json::Value k;
    k["duration"] = duration;
    k["value"]["startpos"] = point(x, y);
    // cp1 is the incoming handle and cp2 the outgoing one, so a curve between two keys uses cp2 of
    // the first and cp1 of the second.
    k["value"]["cp1"] = point(inX, inY);
    k["value"]["cp2"] = point(outX, outY);
    return k;
}

Json::Value numKey(double duration, double value) {
    Json::Value k;
    k["duration"] = duration;
    k["value"] = value;
    return k;
}

// Malformed text records a test failure with the parser's message, and the test goes on.
Json::Value parse(const std::string& text) {
    Json::Value v;
    std::istringstream in(text);
    std::string errors;
    Json::CharReaderBuilder b;
    EXPECT_TRUE(Json::parseFromStream(b, in, &v, &errors)) << errors;
    return v;
}

// A file that cannot be opened gives an empty string without any failure here.
std::string fixtureText(const std::string& name) {
    std::ifstream in(vt::fixture("timeline/" + name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace tt
