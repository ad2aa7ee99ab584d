// The waiting indicator: a dimmed layer over the whole screen that swallows
// every touch while a request to the game server runs.
#pragma once

#include "engine/base/ref.h"
#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"

class HttpLoading : public vx::Layer {
  public:
    static constexpr const char* kName = "httpLoading";
    static constexpr int kZOrder = 10000;

    static HttpLoading* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shown while at least one covered request runs: the first show puts one
    // indicator on the running scene, the last hide takes it away.
    static void show();
    static void hide();
    static bool isShowing();
    static int coverCount();

  private:
    vx::RefPtr<vx::TouchListener> blocker_;
};
