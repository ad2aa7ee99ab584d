/*
 * Builds a node tree from one layer object by recursion: the layer's comments select a kind, the
 * kind selects a class, and the new node reads its own fields from the same object before the
 * children are built the same way. One delegate is handed to the whole tree. A layer that fails a
 * check yields null, and its parent carries on without it.
 */
#include "timeline/aa_timeline_maker.h"

#include "timeline/aa_timeline_sound.h"
#include "timeline/aa_timeline_sprite.h"
#include "timeline/json_fields.h"

namespace {

AATimeLine* createKind(int kind) {
    switch (kind) {
        case AATimeLine::kSprite:
            return AATimeLineSprite::create();
        case AATimeLine::kLayer:
            return AATimeLineLayer::create();
        case AATimeLine::kLayerWithSize:
            return AATimeLineLayerWithSize::create();
        case AATimeLine::kSound:
            return AATimeLineSound::create();
        case AATimeLine::kBMFont:
            return AAtimeLineBMFont::create();
        default:
            return nullptr;
    }
}

}  // namespace

int AATimeLineMaker::kindOf(const Json::Value& layer) {
    for (const std::string& c : aa::commentStrings(layer)) {
        if (c.compare(0, 4, "type") != 0) continue;
        // Index 5 skips "type" and one separator, so "type,3" gives 3. The first such comment
        // decides; later ones are not read.
        int kind = aa::leadingInt(c, 5);
        return kind == -1 ? AATimeLine::kSprite : kind;
    }
    return AATimeLine::kSprite;
}

AATimeLine* AATimeLineMaker::timeWithJsonValueAndDelegate(const Json::Value& layer,
                                                          AATimeLineDelegate* delegate) {
    return build(layer, delegate, 0);
}

AATimeLine* AATimeLineMaker::build(const Json::Value& layer, AATimeLineDelegate* delegate, int depth) {
    // Bounds the recursion on nested input: a layer at depth kMaxDepth is still built, one below
    // it is dropped.
    if (depth > AATimeLine::kMaxDepth) return nullptr;
    const Json::Value* comments = aa::member(layer, "comment");
    if (!comments || !comments->isArray()) return nullptr;
    int kind = kindOf(layer);
    AATimeLine* node = createKind(kind);
    if (!node || !node->initWithJsonValue(layer)) return nullptr;
    node->setDelegate(delegate);
    node->setType(kind);
    for (const std::string& c : aa::commentStrings(layer)) {
        if (!aa::startsWith(c, "dic")) continue;
        // "dic,a,b,c" leaves "a,b,c", which splits at the first comma into key "a" and value
        // "b,c".
        std::string entry = c.size() > 4 ? c.substr(4) : std::string();
        size_t comma = entry.find(',');
        if (comma == std::string::npos)
            node->addDicObject(entry, "");
        else
            node->addDicObject(entry.substr(0, comma), entry.substr(comma + 1));
    }
    if (const Json::Value* children = aa::member(layer, "children"); children && children->isArray()) {
        for (const Json::Value& child : *children)
            if (AATimeLine* c = build(child, delegate, depth + 1)) node->addChild(c);
    }
    return node;
}
