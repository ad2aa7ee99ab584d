/*
 * Builds animation layers through chained setters and writes them out as JSON for a timeline
 * runtime. Keyframes are held at absolute times until Layer::toJson turns them into durations,
 * rounds the numbers and makes sprite scales relative to each picture's native size. Doc::toJson
 * first measures the document with Doc::end, then writes the layers against that length. The frame
 * sizes and the list of frames that were not found are shared by the whole process: loadFrameSizes
 * has to fill the table before documents are written, and unknownFrames is complete only after the
 * last one.
 */
#include "tools/assetdocs/doc.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace docs {

namespace {

double round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}
// Rounds to the nearest whole number, halves away from zero, so 37.5 becomes 38. Angles and skews
// pass through here too, so fractions of a degree are lost.
int pct(double v) {
    return static_cast<int>(std::lround(v));
}

Json::Value point(const Pt& p) {
    Json::Value v(Json::objectValue);
    v["x"] = round3(p.x);
    v["y"] = round3(p.y);
    return v;
}

template <class K>
double lastTime(const std::vector<K>& keys) {
    return keys.empty() ? 0.0 : keys.back().t;
}

// Keyframe durations run from the previous keyframe, the first from the start.
template <class K, class F>
Json::Value track(const std::vector<K>& keys, F value) {
    Json::Value arr(Json::arrayValue);
    double prev = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        Json::Value k(Json::objectValue);
        // Keys at 0.05 and 0.40 give durations 0.05 and 0.35. A key earlier than its predecessor
        // gets 0, yet prev still moves back to it, so keys have to be passed in time order.
        k["duration"] = round3(std::max(0.0, keys[i].t - prev));
        k["value"] = value(i);
        prev = keys[i].t;
        arr.append(k);
    }
    return arr;
}

struct FrameSize {
    double w, h;
};
std::map<std::string, FrameSize>& frameTable() {
    static std::map<std::string, FrameSize> t;
    return t;
}
std::vector<std::string>& unknown() {
    static std::vector<std::string> u;
    return u;
}

}  // namespace

bool loadFrameSizes(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::istringstream ss(line);
        std::string name;
        double w = 0, h = 0;
        if (!(ss >> name) || name[0] == '#') continue;
        // The sheet column is not read. Sizes of zero or less are refused because fitFrame divides
        // by them. Entries read before a bad line stay in the table.
        if (!(ss >> w >> h) || w <= 0 || h <= 0) {
            error = path + ":" + std::to_string(n) + ": expected 'name widthPx heightPx sheet'";
            return false;
        }
        // A picture 84 pixels wide is stored as 42 points. A name listed twice keeps its last
        // size.
        frameTable()[name] = {w / 2.0, h / 2.0};  // pictures are drawn at content scale 2
    }
    return true;
}

const std::vector<std::string>& unknownFrames() {
    return unknown();
}

// Scale factors that make the frame show at the layer's size (when one was set).
void Layer::fitFrame(double& fx, double& fy, double& w, double& h) const {
    fx = fy = 1;
    w = w_;
    h = h_;
    if (kind_ != Kind::Sprite) return;
    auto it = frameTable().find(file_);
    if (it == frameTable().end()) {
        // Doc::toJson writes each layer twice, once as a probe inside end(), so a missing name
        // comes by repeatedly and is listed only the first time.
        if (std::find(unknown().begin(), unknown().end(), file_) == unknown().end())
            unknown().push_back(file_);
        return;
    }
    // A size of 42 on a frame 84 points wide gives 0.5, so an authored scale of 100 is written as
    // 50. A size of 0 leaves that axis at the frame's own size.
    if (w_ != 0) fx = w_ / it->second.w;  // a negative size mirrors the frame
    if (h_ != 0) fy = h_ / it->second.h;
    w = it->second.w;
    h = it->second.h;
}

Layer::Layer(Kind kind, std::string file) : kind_(kind), file_(std::move(file)) {}

Layer& Layer::at(double x, double y) {
    pos_ = {x, y};
    return *this;
}
Layer& Layer::anchor(double ax, double ay) {
    ax_ = ax;
    ay_ = ay;
    return *this;
}
Layer& Layer::size(double w, double h) {
    w_ = w;
    h_ = h;
    return *this;
}
Layer& Layer::scale(double sx, double sy) {
    sx_ = sx;
    sy_ = sy;
    return *this;
}
Layer& Layer::rot(double degrees) {
    rot_ = degrees;
    return *this;
}
Layer& Layer::skew(double camX, double camZ) {
    camX_ = camX;
    camZ_ = camZ;
    return *this;
}
Layer& Layer::alpha(double percent) {
    alpha_ = percent;
    return *this;
}
Layer& Layer::span(double in, double out) {
    in_ = in;
    out_ = out;
    return *this;
}
// Settings without a JSON field of their own travel as strings in the comment array, in call order
// after the type entry.
Layer& Layer::tag(int t) {
    comments_.push_back("tag:" + std::to_string(t));
    return *this;
}
Layer& Layer::dic(const std::string& key, const std::string& value) {
    comments_.push_back("dic:" + key + "," + value);
    return *this;
}
Layer& Layer::additive() {
    comments_.push_back("additive");
    return *this;
}
Layer& Layer::loop(int count, int track) {
    if (kind_ == Kind::Sound)
        comments_.push_back("loop:" + std::to_string(count));
    else
        comments_.push_back("loop:" + std::to_string(count) + "," + std::to_string(track));
    // An endless layer is exempt from padding in toJson; stretching a 1 s cycle to a longer
    // document would add a pause to each round.
    if (count < 0 && (track == 0 || track == 1)) endless_ = true;
    return *this;
}
Layer& Layer::parent(int index) {
    parent_ = index;
    return *this;
}

Layer& Layer::move(std::vector<PosKey> keys) {
    pos_keys_ = std::move(keys);
    // The first key also becomes the start state in propertyInit. Calling at() after this changes
    // that start state but not the track; the other track setters work the same way.
    if (!pos_keys_.empty()) pos_ = pos_keys_.front().p;
    return *this;
}
Layer& Layer::moveLine(std::vector<std::pair<double, Pt>> keys) {
    std::vector<PosKey> k;
    for (auto& [t, p] : keys) k.push_back({t, p});
    return move(std::move(k));
}
Layer& Layer::zoom(std::vector<PairKey> keys) {
    scale_keys_ = std::move(keys);
    if (!scale_keys_.empty()) {
        sx_ = scale_keys_.front().x;
        sy_ = scale_keys_.front().y;
    }
    return *this;
}
Layer& Layer::zoomU(std::vector<ValKey> keys) {
    std::vector<PairKey> k;
    for (auto& v : keys) k.push_back({v.t, v.v, v.v});
    return zoom(std::move(k));
}
Layer& Layer::turn(std::vector<ValKey> keys) {
    rot_keys_ = std::move(keys);
    if (!rot_keys_.empty()) rot_ = rot_keys_.front().v;
    return *this;
}
Layer& Layer::fade(std::vector<ValKey> keys) {
    alpha_keys_ = std::move(keys);
    if (!alpha_keys_.empty()) alpha_ = alpha_keys_.front().v;
    return *this;
}

Layer& Layer::child(Layer c) {
    children_.push_back(std::move(c));
    return *this;
}

Layer& Layer::forever(double period) {
    // The still track is made from pos_, so at() has to come before forever(). Track setters do
    // too, since only tracks already present are padded.
    if (pos_keys_.empty()) pos_keys_ = {{0, pos_}, {period, pos_}};
    padTo(period, false);
    loop(-1, 0);
    return *this;
}

// Holds each track's last value until `end`, so every track (and so the layer's
// completion) lasts exactly to its out point.
void Layer::padTo(double end, bool addHold) {
    // The small tolerance stops a key that misses the end by a floating-point error from getting a
    // second, zero-length key.
    if (!pos_keys_.empty() && pos_keys_.back().t < end - 1e-6) pos_keys_.push_back({end, pos_keys_.back().p});
    if (!scale_keys_.empty() && scale_keys_.back().t < end - 1e-6) {
        PairKey k = scale_keys_.back();
        k.t = end;
        scale_keys_.push_back(k);
    }
    if (!rot_keys_.empty() && rot_keys_.back().t < end - 1e-6) rot_keys_.push_back({end, rot_keys_.back().v});
    if (!alpha_keys_.empty() && alpha_keys_.back().t < end - 1e-6)
        alpha_keys_.push_back({end, alpha_keys_.back().v});
    bool none =
        pos_keys_.size() < 2 && scale_keys_.size() < 2 && rot_keys_.size() < 2 && alpha_keys_.size() < 2;
    // A layer with no real track gets an opacity track that holds its present value, so it too has
    // something that lasts until the end.
    if (addHold && none) alpha_keys_ = {{0, alpha_}, {end, alpha_}};
}

Json::Value Layer::toJson(int index, double docEnd, bool finishing) const {
    Json::Value v(Json::objectValue);
    // A negative out point means the end of the document or, for a child, the end of its parent.
    double out = out_ >= 0 ? out_ : docEnd;
    v["index"] = index;
    v["parent"] = parent_;
    v["inpoint"] = round3(in_);
    v["outpoint"] = round3(out);
    v["filename"] = file_.empty() ? "no name" : file_;
    Json::Value comments(Json::arrayValue);
    comments.append("type:" + std::to_string(static_cast<int>(kind_)));
    for (auto& c : comments_) comments.append(c);
    v["comment"] = comments;
    if (kind_ == Kind::Sound) return v;

    // Padding is applied to a copy, so the authored tracks stay as they were and the layer can be
    // written again with another end.
    Layer l = *this;
    if (finishing && !endless_) l.padTo(out, true);
    double fx, fy, fw, fh;
    fitFrame(fx, fy, fw, fh);

    Json::Value init(Json::objectValue);
    Json::Value pos(Json::objectValue);
    pos["startpos"] = point(l.pos_);
    init["Position"] = pos;
    Json::Value anchor(Json::arrayValue);
    anchor.append(round3(ax_));
    anchor.append(round3(ay_));
    init["AnchorPoint"] = anchor;
    init["Rotate"] = pct(l.rot_);
    init["Camerax"] = pct(camX_);
    init["Cameraz"] = pct(camZ_);
    Json::Value sc(Json::arrayValue);
    sc.append(pct(l.sx_ * fx));
    sc.append(pct(l.sy_ * fy));
    init["Scale"] = sc;
    init["Opacity"] = pct(l.alpha_);
    v["propertyInit"] = init;
    v["width"] = round3(fw);
    v["height"] = round3(fh);

    const auto& pk = l.pos_keys_;
    if (pk.size() >= 2) {
        v["position"] = track(pk, [&](size_t i) {
            Json::Value k(Json::objectValue);
            k["startpos"] = point(pk[i].p);
            // Each entry carries the handles on both sides of its own key: cp1 is the incoming
            // control of the segment that ends here, cp2 the outgoing control of the one that
            // starts here. Without a curve the handle falls back to the key's own point.
            k["cp1"] = point(pk[i].curve ? pk[i].c2 : pk[i].p);
            k["cp2"] = point(i + 1 < pk.size() && pk[i + 1].curve ? pk[i + 1].c1 : pk[i].p);
            return k;
        });
    }
    if (l.scale_keys_.size() >= 2) {
        v["scale"] = track(l.scale_keys_, [&](size_t i) {
            Json::Value a(Json::arrayValue);
            a.append(pct(l.scale_keys_[i].x * fx));
            a.append(pct(l.scale_keys_[i].y * fy));
            return a;
        });
    }
    if (l.rot_keys_.size() >= 2)
        v["rotate"] = track(l.rot_keys_, [&](size_t i) { return Json::Value(pct(l.rot_keys_[i].v)); });
    if (l.alpha_keys_.size() >= 2)
        v["opacity"] = track(l.alpha_keys_, [&](size_t i) { return Json::Value(pct(l.alpha_keys_[i].v)); });

    if (!children_.empty()) {
        Json::Value kids(Json::arrayValue);
        int n = static_cast<int>(children_.size());
        for (int i = 0; i < n; ++i) kids.append(children_[i].toJson(n - i, out, finishing));
        v["children"] = kids;
    }
    return v;
}

namespace {
double naturalEnd(const Layer& l, double own) {
    return std::max(own, l.outPoint());
}
}  // namespace

double Doc::end() const {
    double e = 0;
    for (auto& l : layers) {
        // The probe is written without padding, so its tracks show their authored lengths. The
        // durations count from the document start and therefore add up to the time of the last
        // key.
        Json::Value probe = l.toJson(1, 0, false);
        double t = naturalEnd(l, 0);
        for (const char* key : {"position", "scale", "rotate", "opacity"}) {
            if (!probe.isMember(key)) continue;
            double sum = 0;
            for (auto& k : probe[key]) sum += k["duration"].asDouble();
            t = std::max(t, sum);
        }
        e = std::max(e, t);
    }
    return e;
}

Json::Value Doc::toJson() const {
    Json::Value arr(Json::arrayValue);
    double e = end();
    int n = static_cast<int>(layers.size());
    // Indices run down to 1 for the last layer added, the one drawn on top. Looping documents are
    // written without end padding.
    for (int i = 0; i < n; ++i) arr.append(layers[i].toJson(n - i, e, !loops));
    return arr;
}

Layer sprite(const std::string& frame) {
    return Layer(Kind::Sprite, frame);
}
Layer layer() {
    return Layer(Kind::Layer, "");
}
Layer sizedLayer(double w, double h) {
    return Layer(Kind::SizedLayer, "").size(w, h);
}
Layer label(const std::string& font) {
    return Layer(Kind::Label, font);
}
Layer sound(const std::string& file, double in, double out, int loopCount) {
    Layer l(Kind::Sound, file);
    l.span(in, out);
    if (loopCount != 1) l.loop(loopCount);
    return l;
}

Layer burst(const std::string& frame, double t0, double dur, double fromPct, double toPct, int tagValue) {
    Layer l = sprite(frame);
    // With t0 0.05 and dur 0.35 the fade has keys at 0.05, 0.19 and 0.40. No size is set here, so
    // callers chain size() when they want one.
    l.span(t0, -1)
        .zoomU({{t0, fromPct}, {t0 + dur, toPct}})
        .fade({{t0, 100}, {t0 + dur * 0.4, 90}, {t0 + dur, 0}});
    if (tagValue >= 0) l.tag(tagValue);
    return l;
}

void sparks(Doc& d, const std::string& frame, int count, double radius, double t0, double dur, double size) {
    for (int i = 0; i < count; ++i) {
        // Four sparks leave at 0.3, 1.87, 3.44 and 5.01 radians. Their size is a percentage of the
        // frame's own size, since no size() is set, and shrinks to three tenths of it.
        double a = 2 * M_PI * i / count + 0.3;
        Pt to{std::cos(a) * radius, std::sin(a) * radius};
        d.add(sprite(frame)
                  .span(t0, -1)
                  .additive()
                  .moveLine({{t0, {0, 0}}, {t0 + dur, to}})
                  .zoomU({{t0, size}, {t0 + dur, size * 0.3}})
                  .fade({{t0, 100}, {t0 + dur * 0.6, 80}, {t0 + dur, 0}})
                  .turn({{t0, 0}, {t0 + dur, 180}}));
    }
}

}  // namespace docs
