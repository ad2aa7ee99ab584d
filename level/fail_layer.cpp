/*
 * Builds the fail dialog once, hidden, and fills it from the host's current level each time it is
 * shown. init creates the labels and buttons, so it must succeed before runLayerAction is called.
 * The buttons hold no level logic: replay and home pass to the host, and the star button hands the
 * host and this dialog to ThreeStarOffer.
 */
#include "level/fail_layer.h"

#include "app/game_util.h"
#include "app/win_resolution_util.h"
#include "board/game_map.h"
#include "engine/runtime/audio.h"
#include "level/end_three_star.h"
#include "level/items_host.h"

FailLayer* FailLayer::create(LevelUIHost* host) {
    return vx::createAuto<FailLayer>(host);
}

bool FailLayer::init(LevelUIHost* host) {
    // A null host is refused here because the later methods use host_ without checking it. The
    // pointer is not owned, so the host must outlive the dialog's use.
    if (!host || !EndDialog::init()) return false;
    host_ = host;
    setVisible(false);
    setPanelPicture("Failure.png");
    levelLabel_ = label("0", "shengli_guanka.fnt");
    levelLabel_->setName("failLevel");
    // The level number sits in the corner under the ribbon, clear of the rain cloud.
    levelLabel_->setPosition(-110, 92);
    getPanel()->addChild(levelLabel_, 3);
    reason_ = text("", 15);
    reason_->setName("failReason");
    reason_->setPosition(0, -32);
    reason_->setColor({90, 50, 30});
    getPanel()->addChild(reason_, 3);

    if (vx::MenuItemSprite* b =
            addButton("threeStar.png", "threeStar1.png", 0, -148, [this] { threeStarCB(); }))
        b->setName("failThreeStar");
    if (vx::MenuItemSprite* b =
            addButton("chongwan.png", "chongwan1.png", -130, -290, [this] { replayCB(); }))
        b->setName("failReplay");
    if (vx::MenuItemSprite* b =
            addButton("huizhucaidan.png", "huizhucaidan1.png", 130, -290, [this] { backHomeCB(); }))
        b->setName("failHome");
    return true;
}

// The base animation comes first and a chapter may add one more: chapter 1 gives only fail.json,
// while chapter 3 gives fail.json and then fail_snow.json.
std::vector<std::string> FailLayer::animationsFor(int bigLevel) {
    // The rain cloud everywhere; sand blows in the desert, snow in the last chapter.
    std::vector<std::string> docs = {"fail.json"};
    if (bigLevel == 2) docs.push_back("fail_disert.json");
    if (bigLevel == 3) docs.push_back("fail_snow.json");
    return docs;
}

void FailLayer::runLayerAction() {
    GameMap* map = host_->getMap();
    setText(levelLabel_, std::to_string(host_->getSmallLevel()));
    // Without a map there is no reason to work out, so the label is emptied rather than keeping
    // text from an earlier showing.
    setText(reason_, map ? GameUtil::getGameFailStr(static_cast<int>(map->getMapType()), map->getLine(),
                                                    map->getTime())
                         : std::string());
    // Effects from an earlier showing are cleared first, so that they don't pile up under the new
    // ones.
    effects_.clear();
    for (const std::string& doc : animationsFor(host_->getBigLevel()))
        effects_.play(getPanel(), doc, {0, 18}, 2);
    // The menu is enabled on each showing, so the buttons answer even if it was switched off in
    // the meantime.
    getMenu()->setEnabled(true);
    setVisible(true);
    GameUtil::runLayerScaleAction(getPanel());
}

std::string FailLayer::getReasonText() const {
    return textOf(reason_);
}
std::string FailLayer::getLevelText() const {
    return textOf(levelLabel_);
}

void FailLayer::replayCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    host_->itemWinReplayCB();
}

void FailLayer::backHomeCB() {
    vx::AudioEngine::instance().playEffect("small.mp3");
    host_->itemWinBackHomeCB();
}

void FailLayer::threeStarCB() {
    ThreeStarOffer::start(host_, this);
}
