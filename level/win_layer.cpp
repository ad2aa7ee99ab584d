/*
 * Builds the dialog for a won level and plays its result. init() creates the children once and
 * leaves the layer hidden; runLayerAction() fills and shows it, and can run again because it first
 * resets stars, counters and effects. From there two things run side by side: an action sequence
 * that calls lightStar() for each star earned, and update(), which counts the numbers up and then
 * switches itself off. Next, replay and home hand the press to the host, while the three-star
 * button starts ThreeStarOffer on this dialog.
 */
#include "level/win_layer.h"

#include <cmath>

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "board/game_map.h"
#include "engine/action/actions.h"
#include "engine/runtime/audio.h"
#include "level/end_three_star.h"
#include "level/items_host.h"
#include "progress/game_data.h"

namespace {
// Star places on the panel (design points from its centre); the middle one sits higher.
const vx::Vec2 kStarPlace[3] = {{-72, 72}, {0, 82}, {72, 72}};
// Delay before each star lights, after the previous one.
const float kStarDelay[3] = {0.8f, 0.76f, 0.72f};
}  // namespace

WinLayer* WinLayer::create(LevelUIHost* host) {
    return vx::createAuto<WinLayer>(host);
}

bool WinLayer::init(LevelUIHost* host) {
    // A null host is refused here because the later methods use host_ without testing it.
    if (!host || !EndDialog::init()) return false;
    host_ = host;
    setVisible(false);
    build();
    return true;
}

// Tests the highest threshold first, and reaching a threshold is enough: with 1000 and 2000, a
// score of 2000 gives 3, 1999 gives 2 and 999 gives 1.
int WinLayer::starsFor(int score, int score2, int score3) {
    if (score >= score3) return 3;
    if (score >= score2) return 2;
    return 1;
}

void WinLayer::build() {
    setPanelPicture("Success.png");
    vx::Node* panel = getPanel();
    // Each place is a holder node: the lit star is later laid over the empty picture inside it, so
    // removing that one child brings the empty star back.
    for (int i = 0; i < 3; ++i) {
        vx::Node* place = vx::Node::create();
        place->setPosition(kStarPlace[i]);
        if (vx::Sprite* empty = sprite("win_star_empty.png")) place->addChild(empty);
        panel->addChild(place, 2);
        starPlaces_[i] = place;
    }
    // The icon sits iconDx beside its label on the same height: the best score's label at x 20
    // with -78 puts the icon at -58. A picture that can't be loaded leaves the label alone.
    auto addCounter = [&](CounterKind k, const char* fnt, vx::Vec2 at, const char* icon, float iconDx) {
        Counter& c = counters_[k];
        c.label = label("0", fnt);
        c.label->setPosition(at);
        panel->addChild(c.label, 3);
        if (icon) {
            if (vx::Sprite* s = sprite(icon)) {
                s->setPosition(at + vx::Vec2(iconDx, 0));
                panel->addChild(s, 3);
            }
        }
    };
    addCounter(kScore, "shengli_fenshu.fnt", {0, 16}, nullptr, 0);
    addCounter(kBest, "shengli_zuijiachengji.fnt", {20, -32}, "bast_Success.png", -78);
    addCounter(kCoins, "shengli_zuijiachengji.fnt", {-72, -67}, "win_coin.png", -30);
    addCounter(kDiamonds, "shengli_zuijiachengji.fnt", {20, -67}, "win_diamond.png", -30);
    addCounter(kHearts, "shengli_zuijiachengji.fnt", {108, -67}, "win_heart.png", -30);
    counters_[kScore].label->setName("winScore");
    counters_[kBest].label->setName("winBestScore");
    counters_[kCoins].label->setName("winCoins");
    counters_[kDiamonds].label->setName("winDiamonds");
    counters_[kHearts].label->setName("winHearts");

    threeStar_ = addButton("threeStar.png", "threeStar1.png", 240, 34, [this] { threeStarCB(); });
    if (threeStar_) {
        // Beside the score: the rows below hold the rewards.
        threeStar_->setName("winThreeStar");
        threeStar_->setScale(0.6f);
    }
    struct B {
        const char *normal, *pressed, *name;
        float x;
        void (WinLayer::*fn)();
    };
    for (const B& b : {B{"chongwan.png", "chongwan1.png", "winReplay", -224, &WinLayer::replayCB},
                       B{"xiayiguan.png", "xiayiguan1.png", "winNext", 0, &WinLayer::nextGameCB},
                       B{"huizhucaidan.png", "huizhucaidan1.png", "winHome", 224, &WinLayer::backHomeCB}}) {
        // Copied out of the row because the button's callback outlives this temporary table.
        auto fn = b.fn;
        if (vx::MenuItemSprite* item =
                addButton(b.normal, b.pressed, b.x, -290, [this, fn] { (this->*fn)(); })) {
            item->setName(b.name);
            if (b.x != 0) item->setScale(0.85f);
        }
    }
}

void WinLayer::runLayerAction(int hearts, int coins) {
    GameMap* map = host_->getMap();
    int score = map ? map->getCurScore() : 0;
    // Without a map the dialog still works, with score 0 and one star.
    stars_ = map ? starsFor(score, map->getScore2(), map->getScore3()) : 1;
    lit_ = 0;
    effects_.clear();
    // An old star sequence must stop before the lit stars are removed, or it would go on lighting
    // stars in the new result.
    stopAllActions();
    for (vx::Node* place : starPlaces_) place->removeChildByName("lit");

    int level = host_->getSmallLevel();
    // The order must follow CounterKind, since k indexes both this array and counters_.
    int values[kCounterCount] = {score, GameData::getInstance()->getSmallLevelBestScore(level), coins,
                                 host_->getIsChallenge() ? host_->getChallengeDiamond() : 0, hearts};
    for (int k = 0; k < kCounterCount; ++k) {
        Counter& c = counters_[k];
        c.target = std::max(0, values[k]);
        c.shown = 0;
        // Each counter gets its own speed so that they finish together: 600 runs at 500 per
        // second, 60 at 50. A target of 0 is already reached and stays at "0".
        c.step = c.target / kCountSeconds;
        setText(c.label, "0");
    }
    if (threeStar_) threeStar_->setVisible(stars_ < 3);
    getMenu()->setEnabled(true);
    setVisible(true);

    // The backdrop plays the win sound itself.
    effects_.play(getPanel(), "winBack.json", {0, 0}, 1);
    std::vector<vx::FiniteTimeAction*> steps;
    // The delays add up along the sequence: three stars light at 0.8, 1.56 and 2.28 s.
    for (int i = 0; i < stars_; ++i) {
        steps.push_back(vx::DelayTime::create(kStarDelay[i]));
        steps.push_back(vx::CallFunc::create([this, i] { lightStar(i); }));
    }
    if (!steps.empty()) runAction(vx::Sequence::create(steps));
    scheduleUpdate();
    // The panel slides down from above the screen while the backdrop plays.
    vx::Node* panel = getPanel();
    // The slide takes 0.4 s, so the panel is at rest before the first star lights at 0.8 s.
    vx::Vec2 place = fromWin(384, 512);
    panel->stopAllActions();
    panel->setScale(1.0f);
    panel->setPosition(place + vx::Vec2(0, 480));
    panel->runAction(vx::EaseOut::create(vx::MoveTo::create(0.4, place), 2.0f));
}

// The name "lit" is what runLayerAction() looks for when it resets. The effects hang on the panel
// because the place's position is in the panel's coordinates.
void WinLayer::lightStar(int i) {
    vx::Node* place = starPlaces_[i];
    if (vx::Sprite* star = sprite("win_star.png")) place->addChild(star, 1, "lit");
    vx::Vec2 at = place->getPosition();
    effects_.play(getPanel(), "winEffect.json", at, 4);
    effects_.play(getPanel(), "flower.json", at, 4);
    lit_ = i + 1;
}

void WinLayer::update(float dt) {
    bool counting = false;
    for (Counter& c : counters_) {
        if (c.shown >= c.target) continue;
        // The minimum keeps a long frame from overshooting the target.
        c.shown = std::min<float>(c.target, c.shown + c.step * dt);
        setText(c.label, std::to_string(static_cast<int>(std::floor(c.shown))));
        counting = true;
    }
    // The frame that reaches the last target still counts as counting, so the update stops one
    // frame later, with the final numbers already set.
    if (!counting) unscheduleUpdate();
}

bool WinLayer::isThreeStarOffered() const {
    return threeStar_ && threeStar_->isVisible();
}

void WinLayer::nextGameCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    host_->itemWinNextCB();
}

void WinLayer::replayCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    host_->itemWinReplayCB();
}

void WinLayer::backHomeCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    host_->itemWinBackHomeCB();
}

void WinLayer::threeStarCB() {
    // Guards calls that don't come from the button, which is hidden at three stars.
    if (stars_ >= 3) return;
    ThreeStarOffer::start(host_, this);
}
