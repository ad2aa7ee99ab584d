// The coin boosters bought before the level, applied when the target panel
// has gone: each plays its effect where it starts, a light streak flies to
// what it improves, and the gain lands when the streak arrives.
#include <cmath>

#include "app/win_resolution_util.h"
#include "board/game_content_layer.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/audio.h"
#include "engine/runtime/settings.h"
#include "level/end_dialog.h"
#include "level/items_host.h"
#include "level/items_level.h"
#include "level/level_ui.h"

namespace {

vx::Vec2 fromWin(float x, float y) {
    return WinResolutionUtil::getPositionFromWin({x, y});
}

// Degrees (clockwise) that turn a streak hanging from its top centre so that
// it trails from `from` while its head flies to `to`.
float rotationBetweenTwoPoints(const vx::Vec2& from, const vx::Vec2& to) {
    vx::Vec2 tail = from - to;
    // Equal points have no direction, so the streak is left unturned.
    if (tail.x == 0 && tail.y == 0) return 0;
    // A streak flying straight up gets 0 and hangs as drawn; one flying right, from (0, 0) to
    // (100, 0), gets atan2(100, 0), 90 degrees, and trails to the left.
    return std::atan2(-tail.x, -tail.y) * 180.0f / 3.14159265f;
}

}  // namespace

// Returns exactly `count` places, which useCoinItem relies on when it uses one index for both
// lists.
std::vector<vx::Vec2> LevelItems::coinItemStartPositions(size_t count) {
    switch (count) {
        case 0:
            return {};
        case 1:
            return {fromWin(384, 512)};
        case 2:
            return {fromWin(243, 511), fromWin(519, 511)};
        case 3:
            return {fromWin(208.75f, 511), fromWin(383.25f, 511), fromWin(579, 511)};
        default: {
            // More than three share the same row evenly.
            std::vector<vx::Vec2> out;
            // Four boosters stand about 123.4 apart, at 208.75, 332.2, 455.6 and 579. The count is
            // at least 4 here, so count - 1 is never zero.
            for (size_t i = 0; i < count; ++i)
                out.push_back(fromWin(208.75f + (579 - 208.75f) * i / (count - 1), 511));
            return out;
        }
    }
}

// Starts all boosters together, each from its own place, and then the game. Without boosters the
// game starts at once.
void LevelItems::useCoinItem() {
    std::vector<int> items = host_->takeItemIndexVector();
    if (items.empty()) {
        host_->startGame();
        return;
    }
    std::vector<vx::Vec2> starts = coinItemStartPositions(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        switch (items[i]) {
            case 1:
                useCoinItemRowAndCol(starts[i]);
                break;
            case 2:
                useCoinItemScore(starts[i]);
                break;
            case 3:
                useCoinItemStep(starts[i]);
                break;
            case 4:
                useCoinItemTime(starts[i]);
                break;
            default:
                // An unknown number is only logged. It still takes up a place in the row, and the
                // game still starts.
                vx::log("boosters: unknown booster %d skipped", items[i]);
        }
    }
    // One fixed delay covers all the boosters; it doesn't wait for their callbacks, so it must be
    // long enough for kBoosterStreakDelay plus kBoosterStreakTime if gains are to land first.
    after(kBoosterStartDelay, [this] { host_->startGame(); });
}

// Only the picture: callers schedule the gain themselves with the same kBoosterStreakTime, so a
// missing streak loses no gain. A kind outside 0 to 2 uses the first picture.
void LevelItems::coinItemAniSpriteMove(const vx::Vec2& from, const vx::Vec2& to, int kind) {
    static const char* kStreak[3] = {"shanguang_light.png", "shanguang3_light.png", "shanguang4_light.png"};
    vx::Sprite* s = EndDialog::sprite(kStreak[kind >= 0 && kind <= 2 ? kind : 0]);
    if (!s) return;
    s->setBlendMode(vx::BlendMode::Additive);
    // The top centre is the streak's head, so both the turning and the move apply to the head, and
    // it is the head that reaches `to`.
    s->setAnchorPoint({0.5f, 1.0f});
    s->setRotation(rotationBetweenTwoPoints(from, to));
    s->setPosition(from);
    host_->getLayer()->addChild(s, LevelUI::kZBoosterEffect);
    s->runAction(
        vx::Sequence::create({vx::MoveTo::create(kBoosterStreakTime, to), vx::RemoveSelf::create()}));
}

// The authored point for ordinary levels is the one addUp gives the moves label; boss levels aim
// at another place. With no map the ordinary point is used.
vx::Vec2 LevelItems::movesTarget() const {
    bool boss = host_->getMap() && host_->getMap()->getMapType() == MapType::Boss;
    return WinResolutionUtil::getPositionWithRelative(boss ? fromWin(84, 965.25f) : fromWin(385, 965.75f),
                                                      WinResolutionUtil::kEdgeTop);
}

// Each draw is told which birds were drawn before. A null draw ends the loop, so the result can
// hold fewer than n birds.
std::vector<GameNode*> LevelItems::randomPlainBirds(int n) const {
    std::vector<GameNode*> out;
    GameMap* map = host_->getMap();
    if (!map) return out;
    GameNodeList drawn;
    for (int i = 0; i < n; ++i) {
        GameNode* bird = map->getRandNormalBird(drawn);
        if (!bird) break;
        drawn.push_back(vx::RefPtr<GameNode>(bird));
        out.push_back(bird);
    }
    return out;
}

std::vector<GameNode*> LevelItems::rowAndColBirds() const {
    int big = host_->getBigLevel(), small = host_->getSmallLevel();
    std::string guideFlag = "levelGuideOverB" + std::to_string(big) + "S" + std::to_string(small);
    // Applies only to level 1-5 until the flag levelGuideOverB1S5 is set. Empty cells are skipped,
    // so fewer than three birds may come back.
    if (big == 1 && small == 5 && !vx::Settings::instance().getBool(guideFlag, false)) {
        // The tutorial points at these three.
        std::vector<GameNode*> out;
        for (MapCoordinate c : {MapCoordinate{2, 3}, MapCoordinate{3, 3}, MapCoordinate{1, 2}})
            if (GameNode* n = host_->getMap()->getNode(c)) out.push_back(n);
        return out;
    }
    return randomPlainBirds(3);
}

// Runs in three steps: the effect, then the choice of birds with their streaks, then the change.
// The birds are chosen only when the streaks leave, and the last step uses that same list.
void LevelItems::useCoinItemRowAndCol(const vx::Vec2& start) {
    effects_.play(host_->getLayer(), "addEnergy.json", start, LevelUI::kZBoosterEffect);
    after(kBoosterStreakDelay, [this, start] {
        std::vector<vx::RefPtr<GameNode>> birds;
        GameContentLayer* board = host_->getBoard();
        for (GameNode* bird : rowAndColBirds()) {
            // Counted references keep the birds alive until the second callback, even if the board
            // drops them meanwhile.
            birds.emplace_back(bird);
            // The cell's place is in the grid's coordinates but the streak is a child of the
            // layer, so the point goes through world space. Without a board the streak stays at
            // the start.
            vx::Vec2 to = board
                              ? host_->getLayer()->convertToNodeSpace(board->convertToWorldSpace(
                                    board->getGrid()->layerPositionFromMapCoordinate(bird->getMapPosition())))
                              : start;
            coinItemAniSpriteMove(start, to, 1);
        }
        after(kBoosterStreakTime, [this, birds] {
            // randomBelow(2) + 1 gives 1 or 2, drawn separately for each bird.
            for (const auto& bird : birds) host_->getMap()->addLightBird(bird.get(), vx::randomBelow(2) + 1);
            // Called once after all the birds are changed, so the board catches up with the map in
            // one go.
            if (GameContentLayer* b = host_->getBoard()) b->syncBodies();
        });
    });
}

void LevelItems::useCoinItemScore(const vx::Vec2& start) {
    vx::AudioEngine::instance().playEffect("prize_score.mp3");
    // The box takes its x from the booster's place but a fixed height of its own.
    effects_.play(host_->getLayer(), "coinItemBox.json", {start.x, fromWin(0, 486).y},
                  LevelUI::kZBoosterEffect);
    after(kBoosterStreakDelay, [this, start] {
        vx::Node* label = host_->getScoreLabel();
        // The label is converted when the streak leaves, so it aims at where the label is then;
        // without a label it stays at the start.
        vx::Vec2 to =
            label ? host_->getLayer()->convertToNodeSpace(label->convertToWorldSpaceAR({0, 0})) : start;
        coinItemAniSpriteMove(start, to, 0);
        after(kBoosterStreakTime, [this] { useCoinItemStepCB(2); });
    });
}

void LevelItems::useCoinItemStep(const vx::Vec2& start) {
    effects_.play(host_->getLayer(), "addStep3.json", start, LevelUI::kZBoosterEffect);
    after(kBoosterStreakDelay, [this, start] {
        coinItemAniSpriteMove(start, movesTarget(), 2);
        after(kBoosterStreakTime, [this] { useCoinItemStepCB(3); });
    });
}

void LevelItems::useCoinItemTime(const vx::Vec2& start) {
    effects_.play(host_->getLayer(), "addTime.json", start, LevelUI::kZBoosterEffect);
    after(kBoosterStreakDelay, [this, start] {
        coinItemAniSpriteMove(start, movesTarget(), 2);
        after(kBoosterStreakTime, [this] { useCoinItemStepCB(4); });
    });
}

// Applies the gain when a streak lands. The kinds follow the booster numbers in useCoinItem;
// number 1 isn't here because it changes birds itself.
void LevelItems::useCoinItemStepCB(int kind) {
    GameMap* map = host_->getMap();
    switch (kind) {
        case 2:
            // The amount must be set first, because addScoreAni takes the waiting score and clears
            // it. Passing true keeps these 5000 points from charging the special bird.
            host_->setAddScore(5000);
            host_->addScoreAni(true);
            break;
        case 3:
            // A negative count turns the deduction into three extra moves.
            host_->delLine(-3);
            break;
        case 4: {
            // The time is added before the label is looked up, so the gain counts even when there
            // is no label to animate.
            map->setTime(map->getTime() + 20);
            vx::Node* label = host_->getMovesLabel();
            if (!label) break;
            int seconds = map->getTime();
            label->runAction(
                vx::Sequence::create({vx::ScaleTo::create(0.2, 0.1f), vx::ScaleTo::create(0.2, 1.0f),
                                      vx::CallFunc::create([label, seconds] {
                                          EndDialog::setText(label, std::to_string(seconds));
                                      })}));
            break;
        }
        default:
            break;
    }
}
