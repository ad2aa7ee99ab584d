// The HUD's bars: the top bar with the moves, the score, the star bar and the
// targets; the bottom bar with the pause elements; the target panel.
#include <algorithm>

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "level/game_layer.h"
#include "level/hud_util.h"

using WR = WinResolutionUtil;

namespace hud {

// Two conversions in a fixed order: getPositionFromWin takes the authored point, and its result
// goes to getPositionWithRelative with the edge. addUp places its pieces through this, so those
// built from the same constants stay lined up.
vx::Vec2 top(float x, float y) {
    return WR::getPositionWithRelative(WR::getPositionFromWin({x, y}), WR::kEdgeTop);
}

// The same two steps for the bottom edge, shared by the pause elements and by the tool hints in
// addDiamondHint.
vx::Vec2 bottom(float x, float y) {
    return WR::getPositionWithRelative(WR::getPositionFromWin({x, y}), WR::kEdgeBottom);
}

// The cache is asked first, so a missing picture costs a log line and a null instead of a broken
// sprite. Callers must test the result or pass it to put, which accepts null.
vx::Sprite* frame(const std::string& name) {
    if (!vx::SpriteFrameCache::instance().hasFrame(name)) {
        vx::log("level: no frame %s", name.c_str());
        return nullptr;
    }
    return vx::Sprite::createWithSpriteFrameName(name);
}

vx::Node* label(const std::string& text, const std::string& font) {
    return vx::LabelBMFont::create(text, font);
}

// The cast gives null for a null node and for one that holds no text, so both are quietly left
// alone.
void setText(vx::Node* node, const std::string& text) {
    if (auto* holder = dynamic_cast<vx::TextHolder*>(node)) holder->setString(text);
}

// Answers an empty string for null or a node without text, so a comparison with a number to show
// then counts as changed.
std::string text(const vx::Node* node) {
    if (auto* holder = dynamic_cast<const vx::TextHolder*>(node)) return holder->getString();
    return "";
}

// Builds the step list by hand because the middle step is optional: an empty callback is left out
// and the two scalings follow each other directly. The node ends at `to`, so a label with its own
// scale must pass that scale, not 1.
void bounce(vx::Node* node, float to, std::function<void()> atSmallest) {
    std::vector<vx::FiniteTimeAction*> steps{vx::ScaleTo::create(0.2, 0.1f)};
    if (atSmallest) steps.push_back(vx::CallFunc::create(std::move(atSmallest)));
    steps.push_back(vx::ScaleTo::create(0.2, to));
    node->runAction(vx::Sequence::create(steps));
}

}  // namespace hud

namespace {
// The score bar runs from x 439.75 to 712.75 in authored units. hud_score.cpp keeps its own copy
// of the start and length for moving the head, so both files must change together.
constexpr float kBarStart = 439.75f;
constexpr float kBarLength = 273;
constexpr float kBarY = 973.5f;
constexpr float kTargetLabelScale = 0.76f;
constexpr float kSmallBarLength = 123;
// Centre of the small bar of score levels; its left end is half of kSmallBarLength away, at x
// 151.5.
const vx::Vec2 kSmallBar{213, 994};

// Adds `node` (if any) to `parent` at a place, answering it.
vx::Node* put(vx::Node* parent, vx::Node* node, const vx::Vec2& at, int z) {
    // Letting null through allows a call such as put(this, hud::frame(...)) without a test, and
    // the field that takes the answer then holds null.
    if (!node) return nullptr;
    node->setPosition(at);
    parent->addChild(node, z);
    return node;
}
}  // namespace

// Stars are numbered from 1 while the array starts at 0; a number outside 1 to 3 gives the zero
// point.
vx::Vec2 GameLayer::getStarPosition(int star) const {
    return star >= 1 && star <= 3 ? starPos_[star - 1] : vx::Vec2{};
}

vx::Node* GameLayer::getStarLit(int star) const {
    return star >= 1 && star <= 3 ? starLit_[star - 1] : nullptr;
}

// The head is an animation object, so callers that want to move it get its root node, or null if
// there is no animation.
vx::Node* GameLayer::getProgressHead() const {
    return progressHead_ ? progressHead_->getRootNode() : nullptr;
}

// The two guard kinds have pictures of their own. The others are found by enum number: a kind with
// value 4 loads target4.png.
vx::Sprite* GameLayer::getTargetSprite(MapTargetType kind) {
    int k = static_cast<int>(kind);
    if (kind == MapTargetType::GuardFish) return hud::frame("s2.png");
    if (kind == MapTargetType::GuardHat) return hud::frame("s3.png");
    return hud::frame("target" + std::to_string(k) + ".png");
}

// Fills the fields that addScoreAni and progressAni update later, and reads map_ throughout, so
// the map must be set before this runs.
void GameLayer::addUp() {
    using hud::top;
    if (vx::Sprite* back = hud::frame("top.png")) {
        // Anchored at its top centre, the picture hangs down from y 1024 whatever its height.
        back->setAnchorPoint({0.5f, 1.0f});
        put(this, back, top(384, 1024), kZBar);
    }
    put(this, hud::frame("lantiao.png"), top(kBarStart + kBarLength / 2, kBarY), kZBar);
    put(this, hud::frame("score.png"), top(500, 925), kZBar);
    scoreLabel_ =
        put(this, hud::label(std::to_string(map_->getCurScore()), "fenshu.fnt"), top(630, 925), kZBar);

    // A score level shows the clock if it has time or has no lines. With time 0 and 20 lines it
    // shows the moves picture; with neither limit it still shows the clock. Other level types show
    // moves.
    bool clock = map_->getMapType() == MapType::Score && (map_->getTime() > 0 || map_->getLine() < 1);
    put(this, hud::frame(clock ? "shijian.png" : "bushu.png"), top(385, 1003), kZBar);
    movesLabel_ = put(this, hud::label(shownLimit(), "xiantiao.fnt"), top(385, 965.75f), kZBar);

    // The stars along the bar: ticks for the first two, the third at its end.
    for (int i = 1; i <= 3; ++i) {
        int threshold = i == 1 ? map_->getScore1() : i == 2 ? map_->getScore2() : map_->getScore3();
        float x = kBarStart + kBarLength;
        // Each tick sits at its share of the third threshold. With thresholds 3000 and 12000, x is
        // 439.75 + 273 * 3000 / 12000 = 508. The float length comes first in the product, so no
        // integer division drops the fraction. A third threshold of 0 leaves every star at the
        // bar's end.
        if (i < 3 && map_->getScore3() > 0) x = kBarStart + kBarLength * threshold / map_->getScore3();
        if (i < 3) put(this, hud::frame("shuxian.png"), top(x, kBarY), kZStarMark);
        // Kept because addScoreAni plays the star effect at this point and clearStar finds the
        // star again by comparing positions exactly.
        starPos_[i - 1] = top(x, kBarY - 21);
        put(this, hud::frame("xingxing.png"), starPos_[i - 1], kZBar);
        // The lit picture lies at the same place as the plain one and stays hidden until the score
        // crosses the threshold.
        starLit_[i - 1] = put(this, hud::frame("xing1.png"), starPos_[i - 1], kZBar);
        if (starLit_[i - 1]) starLit_[i - 1]->setVisible(false);
    }
    progressStart_ = top(kBarStart, kBarY);
    // The pointer owns the animation object, while its root node is added to this layer as a
    // child.
    if ((progressHead_ = std::unique_ptr<AAObject>(makeObject("jindutiao1.json")))) {
        progressHead_->getRootNode()->setPosition(progressStart_);
        addChild(progressHead_->getRootNode(), kZBar);
        // Starting the action again each time it finishes makes the animation loop.
        progressHead_->finishHandler = [](AAObject* o) { o->runDefaultAction(); };
        progressHead_->runDefaultAction();
    }

    // Only the goal display differs by level type; types without a case, such as Boss, get none
    // here.
    switch (map_->getMapType()) {
        case MapType::Target:
        case MapType::SludgeTarget:
        case MapType::GuardTarget: {
            const vx::Vec2 panel{178.75f, 989.75f};
            put(this, hud::frame("monsterback.png"), top(panel.x, panel.y), kZBar);
            const auto& kinds = map_->getTargetTypeArray();
            const auto& counts = map_->getTargetCountArray();
            int n = static_cast<int>(kinds.size());
            for (int k = 1; k <= n; ++k) {
                // n targets split the 221 wide panel into n + 1 equal gaps. Its left edge is at
                // 178.75 - 110.5 = 68.25, so two targets stand at about 141.9 and 215.6.
                float x = panel.x - 221.0f / 2 + k * 221.0f / (n + 1);
                put(this, getTargetSprite(kinds[k - 1]), top(x, panel.y), kZBar);
                // A count list shorter than the kind list reads as 0 instead of running past its
                // end.
                int count = k - 1 < static_cast<int>(counts.size()) ? counts[k - 1] : 0;
                vx::Node* l =
                    put(this, hud::label(std::to_string(count), "fenshu.fnt"), top(x, 956.25f), kZBar);
                if (l) l->setScale(kTargetLabelScale);
                // Pushed even when null, so that index i here keeps matching index i of the counts
                // progressAni reads.
                targetLabels_.push_back(l);
                // An empty place for the tick that progressAni puts in when this target's count
                // reaches zero.
                targetTicks_.push_back(nullptr);
            }
            break;
        }
        case MapType::Score: {
            put(this, hud::frame("target1.png"), top(110, kSmallBar.y), kZBar);
            put(this, hud::frame("lantiao2.png"), top(kSmallBar.x, kSmallBar.y), kZBar);
            // The fill slides in from the left, shown only inside the bar.
            vx::Sprite* mask = hud::frame("jdt.png");
            vx::ClippingNode* clip = mask ? vx::ClippingNode::create(mask) : nullptr;
            if (clip) {
                // The clip node is given no position, so the mask and the fill both use the
                // layer's coordinates.
                mask->setPosition(top(kSmallBar.x, kSmallBar.y));
                clip->setAlphaThreshold(0.5f);
                addChild(clip, kZBar);
                // The fill starts one bar length left of the mask, at x 90 against 213, which is
                // its place for zero progress.
                smallBarFill_ =
                    put(clip, hud::frame("jdt.png"), top(kSmallBar.x - kSmallBarLength, kSmallBar.y), 0);
            }
            // This is where the fill stands when the bar is full; progressAni subtracts the part
            // still missing.
            smallBarStart_ = top(kSmallBar.x, kSmallBar.y);
            // The head rides on the fill's right end.
            if ((smallBarHeadAni_ = std::unique_ptr<AAObject>(makeObject("loading_progress.json")))) {
                smallBarHead_ = smallBarHeadAni_->getRootNode();
                // Half a length left of the bar's centre is x 151.5, the right end of a fill
                // centred at 90. progressAni keeps the same half-length offset.
                smallBarHead_->setPosition(top(kSmallBar.x - kSmallBarLength / 2, kSmallBar.y));
                addChild(smallBarHead_, kZBar);
                smallBarHeadAni_->finishHandler = [](AAObject* o) { o->runDefaultAction(); };
                smallBarHeadAni_->runDefaultAction();
            }
            break;
        }
        case MapType::Prop: {
            put(this, hud::frame("mubiaoshu.png"), top(178.75f, 975), kZBar);
            put(this, hud::frame("targetgame.png"), top(150, 1003), kZBar);
            put(this, hud::frame("prop" + std::to_string(map_->getPropType()) + ".png"), top(115, 970),
                kZBar);
            // Starts at zero collected; progressAni rewrites it in the same "have/need" form and
            // compares the two texts.
            propLabel_ = put(this, hud::label("0/" + std::to_string(map_->getPropCount()), "mubiao.fnt"),
                             top(200, 970), kZBar);
            break;
        }
        default:
            break;
    }
}

// Places the sound marks, then lets addUI build the pause elements and uiAddItem the rest.
void GameLayer::addDown() {
    if (vx::Sprite* back = hud::frame("bottom.png")) {
        back->setAnchorPoint({0.5f, 0});
        put(this, back, hud::bottom(384, 0), kZBar);
    }
    musicOff_ = put(this, hud::frame("MainMenu_Sound3.png"), hud::bottom(583.75f, 242), kZSoundMark);
    soundOff_ =
        put(this, hud::frame("MainMenu_Sound_Effect3.png"), hud::bottom(687.25f, 283.25f), kZSoundMark);
    // Both marks start hidden because they belong to the pause panel; setPauseShown reveals them
    // only for a setting that is off.
    if (musicOff_) musicOff_->setVisible(false);
    if (soundOff_) soundOff_->setVisible(false);
    addUI();
    uiAddItem();
}

// The dim layer, the panel and its buttons are all built here hidden, and setPauseShown later
// switches them together.
void GameLayer::addUI() {
    vx::Size size = getContentSize();
    auto* dim = vx::ColorLayer::create({0, 0, 0, 160}, size.width, size.height);
    dim->setVisible(false);
    addChild(dim, kZDialog, kTagDim);
    dimLayer_ = dim;
    pausePanel_ = put(this, hud::frame("zanting_diban.png"), hud::bottom(593, 168), kZDialog);
    if (pausePanel_) pausePanel_->setVisible(false);

    // The pause button has a menu of its own, so disabling the panel's menu doesn't disable it
    // too.
    pauseMenu_ = vx::Menu::create();
    addChild(pauseMenu_, kZDialog);
    if (auto* pause = vx::MenuItemSprite::createWithFrameNames("zanting1.png", "zanting2.png", "",
                                                               [this](vx::Ref* s) { itemPauseCB(s); })) {
        pause->setPosition(hud::bottom(680.25f, 39));
        pauseMenu_->addChild(pause);
    }
    pausePanelMenu_ = vx::Menu::create();
    addChild(pausePanelMenu_, kZDialog);
    struct Button {
        const char *normal, *pressed;
        vx::Vec2 at;
        void (GameLayer::*cb)(vx::Ref*);
    };
    const Button buttons[] = {
        {"zanting_chongwan1.png", "zanting_chongwan2.png", {510.75f, 162}, &GameLayer::itemRestartCB},
        {"zanting_yinyue1.png", "zanting_yinyue2.png", {583.25f, 239.75f}, &GameLayer::itemMusicCB},
        {"zanting_yinxiao1.png", "zanting_yinxiao2.png", {686.5f, 278.25f}, &GameLayer::itemSoundCB},
        {"zanting_tuichu1.png", "zanting_tuichu2.png", {478.25f, 61.25f}, &GameLayer::itemExitCB},
    };
    for (const Button& b : buttons) {
        // The handler outlives this loop and the local array, so it captures a copy of the member
        // pointer, not a reference to `b`.
        auto cb = b.cb;
        auto* item = vx::MenuItemSprite::createWithFrameNames(b.normal, b.pressed, "",
                                                              [this, cb](vx::Ref* s) { (this->*cb)(s); });
        // A button that cannot be made is left out and the others still work.
        if (!item) continue;
        item->setPosition(hud::bottom(b.at.x, b.at.y));
        pausePanelMenu_->addChild(item);
    }
    pausePanelMenu_->setVisible(false);
    pausePanelMenu_->setEnabled(false);
}

void GameLayer::addTargetShow() {
    // Set before the early return below, so it holds even when there is no panel. It is true only
    // for a score level limited by lines alone.
    isMoveScoreLevel_ = map_->getMapType() == MapType::Score && map_->getTime() == 0 && map_->getLine() > 0;
    vx::Sprite* panel = hud::frame("eliminate_target.png");
    if (!panel) return;
    // Above the screen; runTargetShow brings it down.
    panel->setPosition(WR::getPositionFromWin({384, 512 + 1024}));
    addChild(panel, kZDialog);
    targetPanel_ = panel;
    vx::Size ps = panel->getContentSize();
    // Everything on the panel is placed by fractions of the panel's own size and moves with it as
    // its child.
    vx::Vec2 mid{ps.width / 2, ps.height * 0.6f};
    switch (map_->getMapType()) {
        case MapType::Score:
            put(panel, hud::label(std::to_string(map_->getScore1()), "xiaofen.fnt"), mid, 1);
            break;
        case MapType::Prop:
            put(panel, hud::frame("prop" + std::to_string(map_->getPropType()) + ".png"),
                {mid.x - ps.width * 0.1f, mid.y}, 1);
            put(panel, hud::label(std::to_string(map_->getPropCount()), "xiaofen.fnt"),
                {mid.x + ps.width * 0.1f, mid.y}, 1);
            break;
        case MapType::Boss:
            break;
        default: {
            const auto& kinds = map_->getTargetTypeArray();
            const auto& counts = map_->getTargetCountArray();
            int n = static_cast<int>(kinds.size());
            for (int k = 1; k <= n; ++k) {
                // Same n + 1 split as in addUp, across the whole width: three targets on a panel
                // 400 wide stand at 100, 200 and 300.
                float x = ps.width * k / (n + 1);
                put(panel, getTargetSprite(kinds[k - 1]), {x, mid.y}, 1);
                int count = k - 1 < static_cast<int>(counts.size()) ? counts[k - 1] : 0;
                put(panel, hud::label(std::to_string(count), "xiaofen.fnt"), {x, mid.y - ps.height * 0.15f},
                    1);
            }
        }
    }
    int kind = static_cast<int>(map_->getMapType());
    std::string captionName = GameUtil::getTargetString(kind);
    // If the named caption isn't loaded, a name built from the type's number is tried; if that is
    // missing too, the panel has no caption.
    if (!vx::SpriteFrameCache::instance().hasFrame(captionName))
        captionName = "targettext" + std::to_string(kind) + ".png";
    if (vx::Node* caption = put(panel, hud::frame(captionName), {ps.width / 2, ps.height * 0.22f}, 1)) {
        // Shown at one and a half times its size, unless that would spill over the panel.
        float w = caption->getContentSize().width;
        // On a panel 500 wide, a caption 400 wide gets 460 / 400 = 1.15, while one 200 wide would
        // get 2.3 and is held to 1.5. A width of 0 skips the division.
        caption->setScale(w > 0 ? std::min(1.5f, ps.width * 0.92f / w) : 1.5f);
    }
}

// Both paths end in uiUseCoinItem, which carries the level on. With a panel that comes after 0.5 +
// 3 + 0.5 = 4 seconds, without one at once.
void GameLayer::runTargetShow() {
    if (!targetPanel_) {
        uiUseCoinItem();
        return;
    }
    // Taken as the difference of the same two converted points that placed the panel, so the move
    // ends exactly at the middle on any screen size.
    vx::Vec2 down = WR::getPositionFromWin({384, 512}) - WR::getPositionFromWin({384, 512 + 1024});
    vx::Vec2 up{-down.x, -down.y};
    targetPanel_->runAction(vx::Sequence::create({vx::MoveBy::create(0.5, down), vx::DelayTime::create(3.0),
                                                  vx::MoveBy::create(0.5, up), vx::CallFunc::create([this] {
                                                      targetPanel_->removeFromParent();
                                                      // The pointer is cleared along with the removal, so
                                                      // nothing reaches for the panel afterwards.
                                                      targetPanel_ = nullptr;
                                                      uiUseCoinItem();
                                                  })}));
}
