// The main menu headless: building, the settings column and its switches,
// the start button, the customer-service panel and leaving.
#include <algorithm>

#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/win_resolution_util.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "menus_env.h"
#include "progress/game_data.h"
#include "screens/main_layer.h"
#include "screens/main_scene.h"

namespace {

using Kind = vx::AudioEvent::Kind;

// Compares only the end of each path, so the folder in front of it, which depends on where the
// assets lie, does not matter. The size test has to come first: for a path shorter than the tail
// the subtraction would wrap to a huge position, and compare would throw std::out_of_range.
bool hasPath(const std::string& tail) {
    const auto& paths = vx::Files::instance().searchPaths();
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
        return p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0;
    });
}

// Goes by the frame's name. A null sprite and a sprite with no frame both give false, so a missing
// button shows up as a failed expectation and not as a crash.
bool shows(vx::Sprite* sprite, const std::string& frame) {
    return sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->name() == frame;
}

}  // namespace

class MainMenuTest : public MenusEnv {
  protected:
    // Opens the column and waits out its animation.
    void openSettings(MainLayer* menu) {
        // The 0.8 seconds outlast the opening animation: the off mark test finds it still running
        // 0.3 seconds after the tap and gone after 0.75.
        driver.tap(at(menu->getSettingItem()));
        driver.seconds(0.8);
        // A failed ASSERT returns from this helper only. The calling test is marked as failed but
        // carries on with the column closed.
        ASSERT_TRUE(menu->getIsSettingState());
    }
    vx::Vec2 startPoint(MainLayer* menu) { return at(menu->getStartButton()); }
};

TEST_F(MainMenuTest, BuildsClosedWithMusicPathsSheetsAndAdFlag) {
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(hasPath("iphone-hd/main/"));
    EXPECT_TRUE(hasPath("iphone-hd/game/Bird/"));
    EXPECT_EQ(vx::Settings::instance().getInt("user_show_ad"), 1);
    EXPECT_EQ(audio().currentMusic(), "MainBG.mp3");
    // An ASSERT, because the loop after it would pass without checking anything if no PlayMusic
    // event had been recorded.
    ASSERT_EQ(countAudio(Kind::PlayMusic, "MainBG.mp3"), 1);
    for (const auto& e : audio().events()) {
        if (e.kind == Kind::PlayMusic) {
            EXPECT_TRUE(e.loop);
        }
    }

    EXPECT_FALSE(menu->getIsSettingState());
    EXPECT_TRUE(menu->getSettingItem()->isVisible());
    // The casts give the braced list one element type, which the range-for needs to deduce it. The
    // last entry needs no cast as it is a plain node already.
    for (vx::Node* n :
         {static_cast<vx::Node*>(menu->getSoundItem()), static_cast<vx::Node*>(menu->getMusicItem()),
          static_cast<vx::Node*>(menu->getKefuItem()), static_cast<vx::Node*>(menu->getLeaveGameItem()),
          static_cast<vx::Node*>(menu->getSoundOffMark()), static_cast<vx::Node*>(menu->getMusicOffMark()),
          menu->getKefuPanel()})
        EXPECT_FALSE(n->isVisible());
    ASSERT_TRUE(menu->getStartButton());
    // The constant is used here as the name of the frame shown at rest. While the button is held
    // down, kStartPressedFrame takes its place.
    EXPECT_TRUE(shows(menu->getStartButton(), MainLayer::kStartNodeName));

    // A tall screen: the column keeps to the bottom edge.
    ASSERT_EQ(WinResolutionUtil::winType, WinResolutionUtil::kTallScreen);
    vx::Vec2 settings = at(menu->getSettingItem());
    // In numbers: 682.25 / 2.133 is about 319.86, less 20 gives 299.86 across, and 73 / 2.133 is
    // about 34.22 up. The tolerance of 0.01 takes in float rounding.
    EXPECT_NEAR(settings.x, 682.25f / 2.133f - 20, 0.01);
    EXPECT_NEAR(settings.y, 73 / 2.133f, 0.01);
    // A missing child and a child of another type both end as null here, so the one ASSERT below
    // covers both.
    auto* label = dynamic_cast<vx::TextHolder*>(menu->getKefuPanel()->getChildByName("versionLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "1.1.0");
}

TEST_F(MainMenuTest, MusicAlreadyPlayingIsNotRestarted) {
    vx::AudioEngine::instance().playMusic("MainBG.mp3", true);
    // Cleared after the track is started, so the counts below see only what opening the menu does.
    // The current track is expected to outlast the clearing of the log.
    audio().clear();
    ASSERT_TRUE(openMainMenu());
    EXPECT_EQ(countAudio(Kind::PlayMusic), 0);
    EXPECT_EQ(countAudio(Kind::StopMusic), 0);
    EXPECT_EQ(audio().currentMusic(), "MainBG.mp3");
}

// Opening the column shows each off mark exactly when its switch is off: in
// the animation and in the column after it.
TEST_F(MainMenuTest, OffMarksFollowTheSwitchesInAndAfterTheAnimation) {
    struct Case {
        bool sound, music;
    };
    // All four combinations run. The first two, with just one switch off, would catch the two
    // marks being swapped, which the equal pairs cannot show.
    for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << " music " << c.music);
        // Both switches are stored before the menu is built, so the marks have to come from the
        // stored values and not from taps.
        vx::Settings::instance().setBool("isSoundOpen", c.sound);
        vx::Settings::instance().setBool("isMusicOpen", c.music);
        MainLayer* menu = openMainMenu();
        ASSERT_TRUE(menu);
        driver.tap(at(menu->getSettingItem()));
        // Stops in the middle of the animation. The settings button is hidden already, the real
        // column is not shown yet, and the marks on screen are nodes of the animation itself.
        driver.seconds(0.3);
        EXPECT_FALSE(menu->getIsSettingState());
        EXPECT_FALSE(menu->getSettingItem()->isVisible());
        AAObject* open = menu->getSettingOpenAnimation();
        ASSERT_TRUE(open);
        ASSERT_TRUE(open->getNodeByName("MainMenu_Sound_Effect3.png"));
        ASSERT_TRUE(open->getNodeByName("MainMenu_Sound3.png"));
        // With sound off, c.sound is false and the mark must be visible; with sound on it must be
        // hidden. The same holds for music in the next check.
        EXPECT_EQ(open->getNodeByName("MainMenu_Sound_Effect3.png")->isVisible(), !c.sound);
        EXPECT_EQ(open->getNodeByName("MainMenu_Sound3.png")->isVisible(), !c.music);
        EXPECT_FALSE(menu->getSoundItem()->isVisible());

        // Brings the time since the tap to 0.75 seconds. The animation has ended, its getter gives
        // null, and the real items have taken its place.
        driver.seconds(0.45);
        EXPECT_TRUE(menu->getIsSettingState());
        EXPECT_FALSE(menu->getSettingOpenAnimation());
        EXPECT_TRUE(menu->getSoundItem()->isVisible());
        EXPECT_TRUE(menu->getLeaveGameItem()->isVisible());
        EXPECT_EQ(menu->getSoundOffMark()->isVisible(), !c.sound);
        EXPECT_EQ(menu->getMusicOffMark()->isVisible(), !c.music);
        // Ends this round's scene so that the next case builds its menu anew. The plain pointer
        // menu keeps nothing alive and must not be used past this point.
        vx::Director::instance().reset();
    }
}

TEST_F(MainMenuTest, ClosingHidesTheColumnAtOnceAndEndsClosed) {
    // Sound is off so that its mark is visible in the open column; otherwise the check that
    // closing hides the mark would prove nothing.
    vx::Settings::instance().setBool("isSoundOpen", false);
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    openSettings(menu);
    driver.tap(at(menu->getSettingItem()));
    for (vx::Node* n :
         {static_cast<vx::Node*>(menu->getSettingItem()), static_cast<vx::Node*>(menu->getSoundItem()),
          static_cast<vx::Node*>(menu->getKefuItem()), static_cast<vx::Node*>(menu->getSoundOffMark())})
        EXPECT_FALSE(n->isVisible());
    ASSERT_TRUE(menu->getSettingCloseAnimation());
    // The closing animation has its own copy of the off mark, which must agree with the switch
    // while the real mark is hidden.
    EXPECT_TRUE(menu->getSettingCloseAnimation()->getNodeByName("MainMenu_Sound_Effect3.png")->isVisible());
    // The state changes at the end of the animation, not at the tap: it is still open here and
    // closed 0.7 seconds later.
    EXPECT_TRUE(menu->getIsSettingState());
    driver.seconds(0.7);
    EXPECT_FALSE(menu->getIsSettingState());
    EXPECT_FALSE(menu->getSettingCloseAnimation());
    EXPECT_TRUE(menu->getSettingItem()->isVisible());
    EXPECT_FALSE(menu->getSoundItem()->isVisible());
    EXPECT_FALSE(menu->getSoundOffMark()->isVisible());
}

TEST_F(MainMenuTest, SwitchesStoreTheirStateAndSetTheVolume) {
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    openSettings(menu);
    auto& audioEngine = vx::AudioEngine::instance();
    // Drops the events of building the menu and opening the column, so the small.mp3 count at the
    // end covers the switch taps alone.
    audio().clear();

    driver.tap(at(menu->getSoundItem()));
    // The default passed in is the opposite of the expected value, so a key that was never stored
    // fails the check. The other reads in this test do the same.
    EXPECT_FALSE(vx::Settings::instance().getBool("isSoundOpen", true));
    EXPECT_EQ(audioEngine.getEffectsVolume(), 0.0f);
    EXPECT_TRUE(menu->getSoundOffMark()->isVisible());
    // Each switch must leave the other's volume alone, so the music is still at full volume here,
    // as the effects are after the music tap below.
    EXPECT_EQ(audioEngine.getMusicVolume(), 1.0f);
    driver.tap(at(menu->getSoundItem()));
    EXPECT_TRUE(vx::Settings::instance().getBool("isSoundOpen", false));
    EXPECT_EQ(audioEngine.getEffectsVolume(), 1.0f);
    EXPECT_FALSE(menu->getSoundOffMark()->isVisible());

    driver.tap(at(menu->getMusicItem()));
    EXPECT_FALSE(vx::Settings::instance().getBool("isMusicOpen", true));
    EXPECT_EQ(audioEngine.getMusicVolume(), 0.0f);
    EXPECT_TRUE(menu->getMusicOffMark()->isVisible());
    EXPECT_EQ(audioEngine.getEffectsVolume(), 1.0f);
    // Three taps, three sounds: sound off, sound on, music off. The tap that turns the effects off
    // is counted too, since the recorder logs the call even when the volume is zero.
    EXPECT_EQ(countAudio(Kind::PlayEffect, "small.mp3"), 3);

    // Stored: a fresh read of the store's file sees it.
    vx::Settings::instance().reload();
    EXPECT_FALSE(vx::Settings::instance().getBool("isMusicOpen", true));
    EXPECT_TRUE(vx::Settings::instance().getBool("isSoundOpen", false));
}

TEST_F(MainMenuTest, StartGoesToTheMapOfTheBirdsChapter) {
    struct Case {
        int birdLevel, chapter;
    };
    // The levels sit on the edges of chapters of thirty: 30 is the last of chapter 1, 31 the first
    // of chapter 2, 61 the first of chapter 3 and 90 its last.
    for (Case c : {Case{1, 1}, Case{30, 1}, Case{31, 2}, Case{61, 3}, Case{90, 3}}) {
        SCOPED_TRACE(c.birdLevel);
        // The counter belongs to the fixture and would otherwise add up over the cases, so the
        // check for exactly one map would fail from the second case on.
        mapScenes = 0;
        GameData::getInstance()->setBirdPosSmallLevel(c.birdLevel);
        // The reference keeps the layer alive across the scene change. It is given up further
        // down, before the search paths are checked, so that it does not hold back the layer's
        // clean-up.
        vx::RefPtr<MainLayer> menu(openMainMenu());
        ASSERT_TRUE(menu);
        audio().clear();
        driver.touchDown(startPoint(menu.get()));
        driver.frames(1);
        driver.touchUp(startPoint(menu.get()));
        EXPECT_EQ(countAudio(Kind::PlayEffect, "start.mp3"), 1);
        // Both ways in are shut right at the release, while the map comes up to two frames later.
        // A second touch in between finds neither the start button nor the menu listening.
        EXPECT_FALSE(menu->getStartListener()->isEnabled());
        EXPECT_FALSE(menu->getMenu()->isEnabled());
        driver.frames(2);
        ASSERT_EQ(mapScenes, 1);
        EXPECT_EQ(mapRequest.chapter, c.chapter);
        EXPECT_FALSE(mapRequest.isNeedMove);
        EXPECT_EQ(mapRequest.nextLevel, 0);
        EXPECT_FALSE(mapRequest.flag4);
        EXPECT_FALSE(mainScene());
        menu = nullptr;
        // Leaving the menu takes its folders away before the map adds its own.
        EXPECT_FALSE(hasPath("iphone-hd/main/"));
        EXPECT_FALSE(hasPath("iphone-hd/game/Bird/"));
        vx::Director::instance().reset();
    }
}

TEST_F(MainMenuTest, StartSlidOffDoesNotStartAndBackOnDoes) {
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    vx::Sprite* start = menu->getStartButton();
    vx::Vec2 on = startPoint(menu);
    // The test counts on 120 units above the anchor being outside the button. A taller button
    // would need a larger offset.
    vx::Vec2 off = on + vx::Vec2(0, 120);

    driver.touchDown(on);
    EXPECT_TRUE(shows(start, MainLayer::kStartPressedFrame));
    driver.touchMove(off);
    // Sliding off brings back the resting frame at once, while the finger is still down.
    EXPECT_TRUE(shows(start, MainLayer::kStartNodeName));
    driver.touchUp(off);
    driver.frames(2);
    EXPECT_EQ(mapScenes, 0);
    EXPECT_TRUE(mainScene());
    EXPECT_TRUE(shows(start, MainLayer::kStartNodeName));

    // A press outside the button is not the button's, even when it ends there.
    driver.touchDown(off);
    driver.touchMove(on);
    // Where the press began decides: one that started outside neither shows the pressed frame nor
    // starts the game on release.
    EXPECT_TRUE(shows(start, MainLayer::kStartNodeName));
    driver.touchUp(on);
    driver.frames(2);
    EXPECT_EQ(mapScenes, 0);

    driver.touchDown(on);
    driver.touchMove(off);
    driver.touchMove(on);
    EXPECT_TRUE(shows(start, MainLayer::kStartPressedFrame));
    // The press began on the button and ends on it, so the slide off in between does not matter
    // and the map opens.
    driver.touchUp(on);
    driver.frames(2);
    EXPECT_EQ(mapScenes, 1);
}

TEST_F(MainMenuTest, CustomerServicePanelClosesOnTheNextTouchOnly) {
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    openSettings(menu);
    driver.tap(at(menu->getKefuItem()));
    vx::Node* panel = menu->getKefuPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(menu->getKefuDarkLayer()->isVisible());
    EXPECT_FALSE(menu->getMenu()->isEnabled());
    // The panel grows in: right after the tap it is below half size, and after half a second it is
    // at full scale.
    EXPECT_LT(panel->getScale(), 0.5f);
    driver.seconds(0.5);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    vx::Size win = vx::Director::instance().getWinSize();
    EXPECT_NEAR(at(panel).x, win.width / 2, 0.01);
    EXPECT_NEAR(at(panel).y, win.height / 2, 0.01);

    // On the start button: closes the panel, does not start.
    driver.tap(startPoint(menu));
    driver.frames(2);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(menu->getKefuDarkLayer()->isVisible());
    EXPECT_TRUE(menu->getMenu()->isEnabled());
    EXPECT_EQ(mapScenes, 0);

    // On a menu button: closes the panel, the button does nothing.
    driver.tap(at(menu->getKefuItem()));
    driver.seconds(0.5);
    // Remembered so that the two taps below can be told apart: the first must leave the switch as
    // it was, the second must flip it.
    bool soundBefore = vx::Settings::instance().getBool("isSoundOpen", true);
    driver.tap(at(menu->getSoundItem()));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(vx::Settings::instance().getBool("isSoundOpen", true), soundBefore);
    // The next touch works again.
    driver.tap(at(menu->getSoundItem()));
    EXPECT_NE(vx::Settings::instance().getBool("isSoundOpen", true), soundBefore);
}

TEST_F(MainMenuTest, LeaveGameAsksTheHost) {
    int asked = 0;
    // The signature string means no arguments and no result, yet the callback still has to return
    // a string, here an empty one. It refers to the local counter, so it must be out of the table
    // once the test body is over; the clear below and the one in TearDown see to that.
    HostBridge::registerMethod(HostBridge::hostClass(), "leaveGame", "()V",
                               [&](const std::vector<int>& args) {
                                   EXPECT_TRUE(args.empty());
                                   ++asked;
                                   return std::string();
                               });
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    openSettings(menu);
    driver.tap(at(menu->getLeaveGameItem()));
    EXPECT_EQ(asked, 1);
    // Without a host method nothing breaks.
    HostBridge::clear();
    // The table is empty now, so the tap must neither reach the old callback nor disturb the
    // running menu.
    driver.tap(at(menu->getLeaveGameItem()));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(mainScene());
}

TEST_F(MainMenuTest, BackFromTheMapWithItsMusicStillPlayingKeepsIt) {
    MainLayer* menu = openMainMenu();
    ASSERT_TRUE(menu);
    driver.tap(startPoint(menu));
    driver.frames(2);
    ASSERT_EQ(mapScenes, 1);
    // The map's own track is on when its back button brings the menu again.
    vx::AudioEngine::instance().playMusic("levelbg1.mp3", true);
    // Cleared after the map's track is started, so a count of zero below means that coming back
    // started nothing.
    audio().clear();
    ASSERT_TRUE(Navigation::replaceScene("mainMenu"));
    driver.frames(2);
    ASSERT_TRUE(mainScene());
    EXPECT_EQ(countAudio(Kind::PlayMusic), 0);
    // Any playing track holds back the menu's own, not just MainBG.mp3 as in the test for music
    // already playing.
    EXPECT_EQ(audio().currentMusic(), "levelbg1.mp3");
    EXPECT_TRUE(hasPath("iphone-hd/main/"));

    // With the music stopped the menu's own starts again.
    vx::AudioEngine::instance().stopMusic();
    audio().clear();
    // The menu is replaced by a new menu here, and with no track playing the new one has to start
    // MainBG.mp3 exactly once.
    ASSERT_TRUE(Navigation::replaceScene("mainMenu"));
    driver.frames(2);
    EXPECT_EQ(countAudio(Kind::PlayMusic, "MainBG.mp3"), 1);
}
