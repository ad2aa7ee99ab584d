/*
 * Checks a parsed animation document and works out when it finishes. Validation recurses through
 * the layers and gathers readable problems, while the finish time comes from a second recursion
 * that gathers completion times, sorts them and picks one. Both depend on the layer kind read from
 * the strings in a layer's comment array. The timing code converts values without testing their
 * types, so a document should pass validate before finishTime is asked. The tag, name and frame
 * queries share one depth-first walk that hands over a layer before its children.
 */
#include "timeline_check.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tc {

namespace {

// Returns -99 when the layer has no comment array, which check reports as an error. An array
// without a type string gives 0, and so does an explicit type of -1.
int kindOf(const Json::Value& layer) {
    const Json::Value& c = layer["comment"];
    if (!c.isArray()) return -99;
    for (auto& s : c)
        if (s.isString() && s.asString().rfind("type", 0) == 0) {
            // Offset 5 skips "type" and one separator, so "type:3" gives 3. Text without digits
            // gives 0, as atoi does.
            int k = std::atoi(s.asString().c_str() + 5);
            return k == -1 ? 0 : k;
        }
    return 0;
}

// The first tag string wins: "tag:12" gives 12. A layer without one gives -1.
int tagOf(const Json::Value& layer) {
    for (auto& s : layer["comment"])
        if (s.isString() && s.asString().rfind("tag", 0) == 0) return std::atoi(s.asString().c_str() + 4);
    return -1;
}

bool isPoint(const Json::Value& v) {
    return v.isObject() && v["x"].isNumeric() && v["y"].isNumeric();
}

// Appends to errs and keeps going where it can, so one layer may report several problems. It
// returns early when the later tests would have nothing sound to work on.
void check(const Json::Value& l, const std::string& where, std::vector<std::string>& errs) {
    auto err = [&](const std::string& m) { errs.push_back(where + ": " + m); };
    if (!l.isObject()) return err("layer is not an object");
    int kind = kindOf(l);
    if (kind < 0 || kind > 4) return err("no node kind (comment missing or type out of 0..4)");
    if (!l["index"].isInt() || !l["parent"].isInt()) err("index/parent not ints");
    if (!l["inpoint"].isNumeric() || !l["outpoint"].isNumeric()) err("inpoint/outpoint not numbers");
    for (auto& s : l["comment"]) {
        std::string c = s.asString();
        if (c.rfind("dic", 0) == 0 && c.find(',') == std::string::npos)
            err("dic marker without a comma: " + c);
        // Kind 3 may carry a bare count because completions reads just the number there. Other
        // kinds need "loop:count,track", since loopCount skips a marker without a comma.
        if (c.rfind("loop", 0) == 0 && kind != 3 && c.find(',') == std::string::npos)
            err("loop marker without a track: " + c);
    }
    // Kind 3 ends here, so its properties, tracks and children are not examined.
    if (kind == 3) return;
    const Json::Value& p = l["propertyInit"];
    // The order matters: a member is known to be an object or a two-element array before anything
    // inside it is read.
    if (!p.isObject() || !p["Position"].isObject() || !isPoint(p["Position"]["startpos"]) ||
        !p["AnchorPoint"].isArray() || p["AnchorPoint"].size() != 2 || !p["Scale"].isArray() ||
        p["Scale"].size() != 2 || !p["Scale"][0].isInt() || !p["Scale"][1].isInt() ||
        !p["Rotate"].isNumeric() || !p["Camerax"].isNumeric() || !p["Cameraz"].isNumeric())
        err("propertyInit incomplete");
    if (kind != 1 && (!l["width"].isNumeric() || !l["height"].isNumeric() || !p["Opacity"].isNumeric()))
        err("sized kinds need width, height and Opacity");
    if (kind == 0 && !l["filename"].isString()) err("sprite without a frame name");
    // Pairs a track's key with the test for its keyframe values. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    struct Track {
        const char* key;
        bool (*ok)(const Json::Value&);
    } tracks[] = {
        {"position",
         [](const Json::Value& v) {
             return v.isObject() && isPoint(v["startpos"]) && isPoint(v["cp1"]) && isPoint(v["cp2"]);
         }},
        {"scale",
         [](const Json::Value& v) {
             return v.isArray() && v.size() == 2 && v[0].isNumeric() && v[1].isNumeric();
         }},
        {"rotate", [](const Json::Value& v) { return v.isInt(); }},
        {"opacity", [](const Json::Value& v) { return v.isInt() && v.asInt() >= 0 && v.asInt() <= 100; }},
    };
    for (auto& t : tracks) {
        // An absent track is fine. One that is present needs two keyframes, because completions
        // passes over shorter arrays and they would add no time.
        if (!l.isMember(t.key)) continue;
        const Json::Value& arr = l[t.key];
        if (!arr.isArray() || arr.size() < 2) {
            err(std::string(t.key) + " track needs two keyframes or more");
            continue;
        }
        for (auto& k : arr)
            if (!k["duration"].isNumeric() || k["duration"].asDouble() < 0 || !t.ok(k["value"]))
                err(std::string(t.key) + " keyframe malformed");
    }
    if (l.isMember("cameraz")) err("cameraz track (its first keyframe is not read)");
    if (l.isMember("children")) {
        if (!l["children"].isArray()) return err("children not an array");
        // The path grows with the depth, so the second child of the first layer is reported as
        // "layer 0/1".
        for (Json::ArrayIndex i = 0; i < l["children"].size(); ++i)
            check(l["children"][i], where + "/" + std::to_string(i), errs);
    }
}

// Loop count of a track from the layer's loop markers: the first pair naming the
// track or track 0; 1 when none does.
int loopCount(const Json::Value& l, int track) {
    for (auto& s : l["comment"]) {
        std::string c = s.asString();
        if (c.rfind("loop", 0) != 0) continue;
        auto comma = c.find(',');
        if (comma == std::string::npos) continue;
        // For "loop:3,2" the first atoi stops at the comma and gives 3, the second gives track 2.
        int count = std::atoi(c.c_str() + 5), t = std::atoi(c.c_str() + comma + 1);
        if (t == 0 || t == track) return count;
    }
    return 1;
}

// Adds at most one time for the layer itself, then those of its children. A layer that runs for
// ever adds nothing, and finishTime relies on that gap.
void completions(const Json::Value& l, double D, std::vector<double>& out) {
    int kind = kindOf(l);
    double in = l["inpoint"].asDouble(), o = l["outpoint"].asDouble();
    if (kind == 3) {
        int n = 1;
        for (auto& s : l["comment"])
            if (s.asString().rfind("loop", 0) == 0) {
                n = std::atoi(s.asString().c_str() + 5);
                break;
            }
        // A count of -1 is endless. Otherwise the out point is multiplied: out point 2 with
        // "loop:3" completes at 6.
        if (n != -1) out.push_back(n * o);
        return;
    }
    (void)in;
    // An empty C means the layer does not complete. Starting from 0 lets a layer without tracks
    // complete at once, unless its out point delays it below.
    std::optional<double> C = 0.0;
    const char* keys[] = {"position", "scale", "rotate", "opacity"};
    for (int track = 1; track <= 4; ++track) {
        const Json::Value& arr = l[keys[track - 1]];
        if (!arr.isArray() || arr.size() < 2) continue;
        double t = 0;
        for (auto& k : arr) t += k["duration"].asDouble();
        int n = loopCount(l, track);
        if (n > 1) t *= n;
        // The position track decides whether there is a completion at all: once its endless loop
        // empties C, no later track refills it. The others can just push the time back, and an
        // endless loop on one of them is ignored. Position 2 with rotate 3 gives 3.
        if (track == 1) {
            C = n == -1 ? std::nullopt : std::optional<double>(t);
        } else if (n != -1 && C) {
            C = std::max(*C, t);
        }
    }
    // A layer that leaves before the document ends completes no earlier than its out point. With D
    // 5, out point 3 and tracks lasting 2, the result is 3. The small margin stops rounding from
    // making equal times look different.
    if (C && D > o + 1e-9) C = std::max(*C, o);
    if (C) out.push_back(*C);
    for (auto& c : l["children"]) completions(c, D, out);
}

void visit(const Json::Value& layers, const std::function<void(const Json::Value&)>& f) {
    for (auto& l : layers) {
        f(l);
        if (l["children"].isArray()) visit(l["children"], f);
    }
}

}  // namespace

std::vector<std::string> validate(const Json::Value& doc) {
    std::vector<std::string> errs;
    if (!doc.isArray() || doc.empty()) return {"document is not a non-empty array of layers"};
    for (Json::ArrayIndex i = 0; i < doc.size(); ++i) check(doc[i], "layer " + std::to_string(i), errs);
    return errs;
}

double duration(const Json::Value& doc) {
    double d = 0;
    for (auto& l : doc) d = std::max(d, l["outpoint"].asDouble());
    return d;
}

std::optional<double> finishTime(const Json::Value& doc) {
    std::vector<double> times;
    double D = duration(doc);
    for (auto& l : doc) completions(l, D, times);
    std::sort(times.begin(), times.end());
    if (doc.empty() || times.size() < doc.size()) return std::nullopt;
    // Children's times are in the same list, so the one picked may be a child's. Two top-level
    // layers at 2 and 6 with a child at 3 sort to 2, 3, 6, and the second gives 3. Fewer times
    // than top-level layers means no finish.
    return times[doc.size() - 1];
}

bool hasTag(const Json::Value& doc, int tag) {
    bool found = false;
    visit(doc, [&](const Json::Value& l) {
        // The kind test leaves out layers without a comment array, whose tag would otherwise read
        // as -1.
        found = found || (kindOf(l) >= 0 && kindOf(l) <= 4 && tagOf(l) == tag);
    });
    return found;
}

bool hasName(const Json::Value& doc, const std::string& name) {
    bool found = false;
    visit(doc, [&](const Json::Value& l) {
        found = found || (l["filename"].isString() && l["filename"].asString() == name);
    });
    return found;
}

// Appends to out without clearing it and keeps repeated names.
void spriteFrames(const Json::Value& doc, std::vector<std::string>& out) {
    visit(doc, [&](const Json::Value& l) {
        if (kindOf(l) == 0 && l["filename"].isString()) out.push_back(l["filename"].asString());
    });
}

}  // namespace tc
