// A small authoring kit for the game's animation documents: layers with keyframe
// tracks given at absolute times, written out in the document format the timeline
// runtime reads (durations between keyframes, percent scales and opacities).
#pragma once

#include <json/json.h>

#include <map>
#include <string>
#include <vector>

namespace docs {

struct Pt {
    double x = 0, y = 0;
};

enum class Kind { Sprite = 0, Layer = 1, SizedLayer = 2, Sound = 3, Label = 4 };

// Keyframes are authored at absolute times (seconds from the document start);
// the writer turns them into per-keyframe durations.
struct PosKey {
    PosKey(double time, Pt point) : t(time), p(point) {}
    PosKey(double time, Pt point, bool bezier, Pt out, Pt in)
        : t(time), p(point), curve(bezier), c1(out), c2(in) {}
    double t;
    Pt p;
    bool curve = false;  // true: a Bézier segment arriving here through c1, c2
    Pt c1, c2;           // outgoing control of the previous key, incoming of this one
};
struct PairKey {
    double t;
    double x, y;
};
struct ValKey {
    double t;
    double v;
};

class Layer {
  public:
    Layer() = default;
    Layer(Kind kind, std::string file);

    Layer& at(double x, double y);
    Layer& anchor(double ax, double ay);
    Layer& size(double w, double h);
    Layer& scale(double percent) { return scale(percent, percent); }
    Layer& scale(double sx, double sy);
    Layer& rot(double degrees);
    Layer& skew(double camX, double camZ);
    Layer& alpha(double percent);
    Layer& span(double in, double out);
    Layer& tag(int t);
    Layer& dic(const std::string& key, const std::string& value);
    Layer& additive();
    Layer& loop(int count, int track = 0);  // count -1: endless
    Layer& parent(int index);

    // Tracks at absolute times.
    Layer& move(std::vector<PosKey> keys);
    Layer& moveLine(std::vector<std::pair<double, Pt>> keys);
    Layer& zoom(std::vector<PairKey> keys);
    Layer& zoomU(std::vector<ValKey> keys);  // uniform scale
    Layer& turn(std::vector<ValKey> keys);
    Layer& fade(std::vector<ValKey> keys);

    Layer& child(Layer c);

    // Endless loop of every track over `period` seconds (tracks are padded to the
    // period and a still position track is added, so the layer never completes).
    Layer& forever(double period);

    Kind kind() const { return kind_; }
    double outPoint() const { return out_; }
    bool endless() const { return endless_; }
    const std::vector<Layer>& children() const { return children_; }

    Json::Value toJson(int index, double docEnd, bool finishing) const;

  private:
    void padTo(double end, bool addHold);
    void fitFrame(double& fx, double& fy, double& w, double& h) const;

    Kind kind_ = Kind::Sprite;
    std::string file_;
    Pt pos_;
    double ax_ = 0.5, ay_ = 0.5, w_ = 0, h_ = 0;
    double sx_ = 100, sy_ = 100, rot_ = 0, camX_ = 0, camZ_ = 0, alpha_ = 100;
    double in_ = 0, out_ = -1;
    int parent_ = -1;
    bool endless_ = false;
    std::vector<std::string> comments_;
    std::vector<PosKey> pos_keys_;
    std::vector<PairKey> scale_keys_;
    std::vector<ValKey> rot_keys_, alpha_keys_;
    std::vector<Layer> children_;
};

Layer sprite(const std::string& frame);
Layer layer();
Layer sizedLayer(double w, double h);
Layer label(const std::string& font);
Layer sound(const std::string& file, double in, double out, int loopCount = 1);

// A whole document: top-level layers from back to front (the last added draws on top).
struct Doc {
    std::vector<Layer> layers;
    bool loops = false;  // an ambient/idle document that never finishes
    Doc& add(Layer l) {
        layers.push_back(std::move(l));
        return *this;
    }
    double end() const;
    Json::Value toJson() const;
};

using DocSet = std::map<std::string, Doc>;

// Native sizes (points) of the sprite frames the documents use, read from
// assets/docs/frames.txt ("name widthPx heightPx sheet"). A sprite's size() is the
// size it should show at; its scales are written relative to the frame's own size.
bool loadFrameSizes(const std::string& path, std::string& error);
// Frames a document used that the table lacks (the build fails on any).
const std::vector<std::string>& unknownFrames();

// Each group adds its documents, keyed by their path under the animation folder.
void addBoardDocs(DocSet& set);
void addLevelDocs(DocSet& set);
void addMetaDocs(DocSet& set);

// Shared shapes used by several groups.
Layer burst(const std::string& frame, double t0, double dur, double fromPct, double toPct, int tagValue = -1);
void sparks(Doc& d, const std::string& frame, int count, double radius, double t0, double dur,
            double size = 60);

}  // namespace docs
