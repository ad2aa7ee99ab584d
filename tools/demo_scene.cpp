/*
 * Builds a small scene that exercises sprites, actions, labels, a menu button and the settings
 * store, and reports what happens as lines of text. createDemoScene places the nodes, starts the
 * bird's sequence and returns; later lines come from callbacks while the actions run or when the
 * button is pressed. Each line begins with the director's total time. Positions are worked out
 * once from the window size, so the director must have it before the call.
 */
#include "tools/demo_scene.h"

#include <cmath>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/settings.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace vexa {
namespace {

// A round bird drawn in code, for when the game's pictures are not built.
vx::Texture* makeDisc(int size, uint32_t rgb) {
    std::vector<uint32_t> px(size_t(size) * size, 0);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // Coverage falls from 1 to 0 over the last pixel of the radius, which smooths the
            // edge. With size 84 the radius is 42, and a pixel centre 41.75 away gets 0.25, so A
            // is 64.
            float a = std::clamp(r - d, 0.0f, 1.0f);
            uint32_t A = uint32_t(a * 255 + 0.5f);
            // Colours are premultiplied by alpha: a red of 232 at A = 64 is stored as 232 * 64 /
            // 255 = 58. Red goes into the lowest byte.
            uint32_t R = (rgb >> 16 & 255) * A / 255, G = (rgb >> 8 & 255) * A / 255, B = (rgb & 255) * A / 255;
            px[size_t(y) * size + x] = R | G << 8 | B << 16 | A << 24;
        }
    return vx::Texture::create(size, size, std::move(px));
}

vx::Sprite* birdSprite() {
    // The birds' sheet lives in the game's board folder, as the main menu finds it.
    vx::Files::instance().addSearchPathFront("iphone-hd/game/Bird/");
    // The search path must be added first, since the sheet is asked for by its bare name. The
    // drawn disc serves both when the sheet does not load and when it lacks the frame.
    if (vx::SpriteFrameCache::instance().addSheet("Bird.plist"))
        if (auto* s = vx::Sprite::createWithSpriteFrameName("0.png")) return s;
    return vx::Sprite::createWithTexture(makeDisc(84, 0xE8483C));
}

vx::Node* buttonPicture(uint32_t rgb) {
    auto* s = vx::Sprite::createWithTexture(makeDisc(120, rgb));
    return s;
}

std::string where(const vx::Node* n) {
    return vx::format("(%.0f, %.0f)", n->getPositionX(), n->getPositionY());
}

}  // namespace

vx::Scene* createDemoScene(std::function<void(const std::string&)> report) {
    // report is captured by value because the callbacks run after this function has returned. An
    // empty report is allowed and makes say do nothing.
    auto say = [report](const std::string& line) {
        if (report) report(vx::format("%.3f ", vx::Director::instance().getTotalTime()) + line);
    };
    vx::Director& d = vx::Director::instance();
    vx::Size win = d.getWinSize();
    vx::Scene* scene = vx::Scene::create();
    scene->addChild(vx::ColorLayer::create({96, 178, 230, 255}));

    if (auto* title = vx::LabelTTF::create("Vexa", "", 36)) {
        title->setPosition(win.width / 2, win.height - 60);
        scene->addChild(title);
    }

    vx::Sprite* bird = birdSprite();
    bird->setName("demoBird");
    bird->setPosition(60, win.height / 2);
    scene->addChild(bird, 1);
    say("bird at " + where(bird));
    // The steps run one after another and take 3 seconds: right from x = 60 to 260, up 80 during a
    // full turn, then a swell and back. Each CallFunc runs once the step before it has ended, so
    // it reports the position reached.
    bird->runAction(vx::Sequence::create({
        vx::MoveBy::create(1.0, {200, 0}),
        vx::CallFunc::create([bird, say] { say("bird at " + where(bird)); }),
        vx::Spawn::create({vx::MoveBy::create(1.0, {0, 80}), vx::RotateBy::create(1.0, 360)}),
        vx::CallFunc::create([bird, say] { say("bird at " + where(bird) + " after a loop"); }),
        vx::ScaleTo::create(0.5, 1.3f),
        vx::ScaleTo::create(0.5, 1.0f),
        vx::CallFunc::create([say] { say("bird finished its path"); }),
    }));

    auto* item = vx::MenuItemSprite::create(buttonPicture(0xF5B431), buttonPicture(0xC98A12), nullptr,
                                            [say](vx::Ref*) {
                                                vx::Settings& s = vx::Settings::instance();
                                                // A missing setting reads as 0, so the first press
                                                // stores 1. The count is flushed on every press, and
                                                // the line tells whether that worked.
                                                int presses = s.getInt("demoPresses", 0) + 1;
                                                s.setInt("demoPresses", presses);
                                                bool ok = s.flush();
                                                say(vx::format("button pressed; demoPresses = %d %s", presses,
                                                               ok ? "flushed to the settings store" : "NOT flushed"));
                                            });
    item->setName(kDemoButtonName);
    item->setPosition(win.width / 2, 90);
    auto* menu = vx::Menu::createWithItem(item);
    scene->addChild(menu, 2);
    // Placed at the button's position with a higher z-order than the menu, so the word shows on
    // top. Without a label the button still works.
    if (auto* label = vx::LabelTTF::create("Press", "", 14)) {
        label->setPosition(win.width / 2, 90);
        scene->addChild(label, 3);
    }
    return scene;
}

}  // namespace vexa
