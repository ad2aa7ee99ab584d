/*
 * Holds what all layer kinds share: reading timing and identity from JSON, building and wiring
 * scene nodes, and starting, stopping and searching a tree of layers. The order of calls matters:
 * initWithJsonValue fills the fields, buildNodeTree creates the nodes, initActionNode attaches
 * them, initAction prepares the actions, and only then can runAction play them. Each step passes
 * through the nested layers. Layers that own a node and layers that borrow one are told apart by
 * ownNode.
 */
#include "timeline/aa_timeline.h"

#include <algorithm>
#include <climits>
#include <locale>
#include <sstream>

#include "engine/base/log.h"
#include "timeline/aa_actions.h"
#include "timeline/json_fields.h"

// The classic locale keeps the decimal point a dot on every device. The stream's default precision
// is six significant digits, so 1234567 comes out as 1.23457e+06.
std::string aaNum(double v) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << v;
    return os.str();
}

AATimeLine::~AATimeLine() {
    if (actionNode_ && ownNode()) actionNode_->stopAllActions();
}

bool AATimeLine::initWithJsonValue(const Json::Value& layer) {
    for (const std::string& c : aa::commentStrings(layer)) {
        if (aa::startsWith(c, "tag")) {
            // Reading starts one character past the word, so "tag:12" is read from the 1. The
            // first tag comment wins.
            tag_ = aa::leadingInt(c, 4);
            break;
        }
    }
    const Json::Value* index = aa::member(layer, "index");
    const Json::Value* parent = aa::member(layer, "parent");
    const Json::Value* in = aa::member(layer, "inpoint");
    const Json::Value* out = aa::member(layer, "outpoint");
    // All four fields are checked before the first is stored. The name below is optional, and
    // without it "no name" stays.
    if (!aa::isInt(index) || !aa::isInt(parent) || !aa::isNumber(in) || !aa::isNumber(out)) return false;
    index_ = index->asInt();
    parent_ = parent->asInt();
    inPoint_ = aa::number(in);
    outPoint_ = aa::number(out);
    if (const Json::Value* name = aa::member(layer, "filename"); name && name->isString())
        filename_ = name->asString();
    return true;
}

void AATimeLine::buildNodeTree() {
    // The nodes of the whole subtree are created before any is attached, because siblingNode may
    // pick a sibling that comes later in the list.
    createActionNode();
    for (auto& child : children_) child->buildNodeTree();
}

int AATimeLine::zOrder() const {
    // In 64 bits: indices come from the document and may be anything.
    long long z = parent_ == -1 ? -static_cast<long long>(index_) : static_cast<long long>(parent_) - index_;
    return static_cast<int>(std::clamp<long long>(z, INT_MIN, INT_MAX));
}

void AATimeLine::attachNode(vx::Node* node, vx::Node* attachTo, vx::Node* fallback, int z) {
    if (!node || !attachTo) return;
    // A document may name parents in a circle; the scene graph must stay a tree.
    for (vx::Node* n = attachTo; n; n = n->getParent()) {
        // Say layers 1 and 2 name each other as parent. Once 2 hangs under 1, attaching 1 to 2
        // climbs from 2 and meets 1, so 1 goes to the fallback. The climb starts at attachTo
        // itself, which also catches a node attached to itself.
        if (n == node) {
            attachTo = fallback;
            break;
        }
    }
    // A node that already has a parent stays where it is.
    if (!attachTo || node->getParent()) return;
    attachTo->addChild(node, z);
}

void AATimeLine::initActionNode(vx::Node* parentNode, vx::Node* attachTo) {
    if (actionNode_) {
        if (inPoint_ > 0.001f) actionNode_->setVisible(false);
        attachNode(actionNode_.get(), attachTo, parentNode, zOrder());
    }
    // Children are wired even when this layer has no node: a child can still hang under a sibling,
    // and otherwise attachNode gets null and does nothing.
    wireChildren();
}

vx::Node* AATimeLine::siblingNode(const std::vector<vx::RefPtr<AATimeLine>>& siblings,
                                  const AATimeLine* layer, vx::Node* fallback) {
    for (auto& sibling : siblings) {
        if (sibling->getIndex() != layer->getParent()) continue;
        vx::Node* node = sibling.get() == layer ? nullptr : sibling->ownNode();
        return node ? node : fallback;
    }
    return fallback;
}

void AATimeLine::wireChildren() {
    vx::Node* self = actionNode_.get();
    for (auto& child : children_) child->initActionNode(self, siblingNode(children_, child.get(), self));
}

void AATimeLine::initAction(vx::Node* rootNode, float duration, float) {
    // Nested layers get the document's length unchanged but a time scale of 1, whatever was passed
    // in here.
    for (auto& child : children_) child->initAction(rootNode, duration, 1.0f);
}

void AATimeLine::runAction() {
    forEachTimeLine([](AATimeLine* t) {
        if (t->ownNode()) t->restartOwnAction();
    });
    forEachTimeLine([](AATimeLine* t) {
        if (!t->ownNode()) t->restartOwnAction();
    });
}

void AATimeLine::restartOwnAction() {
    // This clears everything running on the node, including actions that other code started there,
    // not just running_.
    if (actionNode_) actionNode_->stopAllActions();
    startOwnAction();
}

void AATimeLine::startOwnAction() {
    running_ = nullptr;
    if (!action_ || !actionNode_) return;
    running_ = aa::act::fresh(action_.get());
    actionNode_->runAction(running_.get());
}

void AATimeLine::stopAction() {
    forEachTimeLine([](AATimeLine* t) { t->stopOwnAction(); });
}

void AATimeLine::stopOwnAction() {
    if (actionNode_) actionNode_->stopAllActions();
    running_ = nullptr;
}

AATimeLine* AATimeLine::getTimeLineByTag(int tag) {
    if (tag_ == tag) return this;
    for (auto& child : children_)
        if (AATimeLine* found = child->getTimeLineByTag(tag)) return found;
    return nullptr;
}

AATimeLine* AATimeLine::getTimeLineByName(const std::string& name) {
    if (filename_ == name) return this;
    for (auto& child : children_)
        if (AATimeLine* found = child->getTimeLineByName(name)) return found;
    return nullptr;
}

vx::Node* AATimeLine::getNodeByTag(int tag) {
    AATimeLine* t = getTimeLineByTag(tag);
    return t ? t->getActionNode() : nullptr;
}

vx::Node* AATimeLine::getNodeByName(const std::string& name) {
    AATimeLine* t = getTimeLineByName(name);
    return t ? t->getActionNode() : nullptr;
}

const AATimeLineDic* AATimeLine::getDicByTag(int tag) {
    AATimeLine* t = getTimeLineByTag(tag);
    return t ? t->getDic() : nullptr;
}

void AATimeLine::addChild(AATimeLine* child) {
    if (child) children_.emplace_back(child);
}

void AATimeLine::addDicObject(const std::string& key, const std::string& value) {
    if (!dic_) dic_ = std::make_unique<AATimeLineDic>();
    (*dic_)[key] = value;
}

std::string AATimeLine::debugOutPut(const std::string& prefix) const {
    std::string s = prefix + "Base :AATimeLine: {inPoint: " + aaNum(inPoint_) +
                    ", outPoint: " + aaNum(outPoint_) + ", index: " + std::to_string(index_) +
                    ", parent: " + std::to_string(parent_) + ", tag: " + std::to_string(tag_) + "}\r\n";
    s += prefix + "Children: \r\n";
    // The call is virtual, so each child prints its own class lines, one arrow deeper per nesting
    // level.
    for (auto& child : children_) s += child->debugOutPut(prefix + "-->");
    return s;
}

int AATimeLine::getLoopTimeByActionType(int) const {
    return 1;
}
