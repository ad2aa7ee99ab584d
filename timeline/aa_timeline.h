// One layer of an animation document: its timing, tag, name and dictionary,
// the scene-graph node it drives, the action that animates it and its nested
// layers. Subclasses add the transform tracks, sizes, pictures and sounds.
#pragma once

#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace vx {
class Sprite;
}

// What a layer asks of the object that loaded it (an AAObject).
class AATimeLineDelegate {
  public:
    virtual ~AATimeLineDelegate() = default;
    // A ready sprite for a named layer, or null to load it by name.
    virtual vx::Sprite* getMeSpriteWithName(const std::string&) { return nullptr; }
    virtual void shouldPlaySoundWithName(const std::string&) {}
    virtual void nodeActionWillStart(int) {}
    virtual void nodeActionHasBeenComplete(int) {}
};

using AATimeLineDic = std::map<std::string, std::string>;

class AATimeLine : public vx::Ref {
  public:
    // Node kinds, as the "type" comment numbers them.
    enum Kind { kSprite = 0, kLayer = 1, kLayerWithSize = 2, kSound = 3, kBMFont = 4 };
    // Nested layers deeper than this are left out (documents are outside input).
    static constexpr int kMaxDepth = 64;

    ~AATimeLine() override;

    virtual float getInPoint() const { return inPoint_; }
    virtual void setInPoint(float v) { inPoint_ = v; }
    virtual float getOutPoint() const { return outPoint_; }
    virtual void setOutPoint(float v) { outPoint_ = v; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int v) { index_ = v; }
    virtual int getParent() const { return parent_; }
    virtual void setParent(int v) { parent_ = v; }
    virtual int getTag() const { return tag_; }
    virtual void setTag(int v) { tag_ = v; }
    virtual int getType() const { return type_; }
    virtual void setType(int v) { type_ = v; }
    virtual const std::string& getFilename() const { return filename_; }
    virtual void setFilename(const std::string& v) { filename_ = v; }
    // Null until the first "dic" comment (or setDic) creates it.
    virtual const AATimeLineDic* getDic() const { return dic_.get(); }
    virtual void setDic(const AATimeLineDic& d) { dic_ = std::make_unique<AATimeLineDic>(d); }
    virtual vx::Node* getActionNode() const { return actionNode_.get(); }
    virtual void setActionNode(vx::Node* n) { actionNode_ = n; }
    virtual vx::Action* getAction() const { return action_.get(); }
    virtual void setAction(vx::Action* a) { action_ = a; }
    AATimeLineDelegate* getDelegate() const { return delegate_; }
    void setDelegate(AATimeLineDelegate* d) { delegate_ = d; }

    // Reads the layer object; false when it is not a valid layer.
    virtual bool initWithJsonValue(const Json::Value& layer);

    // Creates this layer's scene-graph node and then its children's, depth first.
    void buildNodeTree();
    virtual void createActionNode() {}
    // Applies the initial properties, adds the node to `attachTo` and wires the
    // children. `parentNode` is the node of the layer (or object) this one belongs to.
    virtual void initActionNode(vx::Node* parentNode, vx::Node* attachTo);
    // Builds the action (tracks, visibility, start and completion events) for this
    // layer and its children; `duration` is the document's length.
    virtual void initAction(vx::Node* rootNode, float duration, float timeScale);
    // Restarts the actions of this layer and its children from the beginning:
    // layers first (each stops what runs on its node), then the sounds that
    // borrow their nodes, so that a layer never cancels a sound.
    void runAction();
    // Freezes this layer and its children where they are.
    void stopAction();
    // This layer alone.
    virtual void restartOwnAction();
    virtual void stopOwnAction();
    // Parents before children.
    template <class Fn>
    void forEachTimeLine(Fn&& fn) {
        fn(this);
        for (auto& child : children_) child->forEachTimeLine(fn);
    }

    // Depth first, this layer before its children.
    AATimeLine* getTimeLineByTag(int tag);
    AATimeLine* getTimeLineByName(const std::string& name);
    vx::Node* getNodeByTag(int tag);
    vx::Node* getNodeByName(const std::string& name);
    const AATimeLineDic* getDicByTag(int tag);

    void addChild(AATimeLine* child);
    const std::vector<vx::RefPtr<AATimeLine>>& getChildren() const { return children_; }
    void addDicObject(const std::string& key, const std::string& value);

    // Text dump: one line per class level, then the children.
    virtual std::string debugOutPut(const std::string& prefix) const;
    // Repetitions of a track (1 position, 2 scale, 3 rotate, 4 opacity, 6 camera z).
    virtual int getLoopTimeByActionType(int track) const;

    // The node other layers attach to: null for kinds without a node of their own.
    virtual vx::Node* ownNode() const { return actionNode_.get(); }
    // Where `layer` hangs among `siblings`: the node of the first sibling whose
    // index is its parent, or `fallback` when that sibling is missing, is the
    // layer itself or has no node.
    static vx::Node* siblingNode(const std::vector<vx::RefPtr<AATimeLine>>& siblings, const AATimeLine* layer,
                                 vx::Node* fallback);

  protected:
    AATimeLine() = default;
    // Adds `node` under `attachTo`, or under `fallback` when that would make a loop.
    static void attachNode(vx::Node* node, vx::Node* attachTo, vx::Node* fallback, int z);
    int zOrder() const;
    void wireChildren();
    // Runs a fresh copy of the action on the node (the stored one stays unstarted).
    void startOwnAction();

    float inPoint_ = 0, outPoint_ = 0;
    int index_ = 0, parent_ = -1, tag_ = -1, type_ = 0;
    std::string filename_ = "no name";
    std::unique_ptr<AATimeLineDic> dic_;
    std::vector<vx::RefPtr<AATimeLine>> children_;
    vx::RefPtr<vx::Node> actionNode_;
    vx::RefPtr<vx::Action> action_;
    vx::RefPtr<vx::Action> running_;
    AATimeLineDelegate* delegate_ = nullptr;
};

// Number formatting shared by the dumps.
std::string aaNum(double v);
