// What the application frame needs from the layers above it. The player data
// and heart timer, the level in play and the level map fill these in when
// they start; an empty hook means that layer is not there and the frame skips it.
#pragma once

#include <functional>
#include <string>

struct PlayerDataHooks {
    std::function<void()> load;          // read the save before anything is drawn
    std::function<void()> startHearts;   // create the heart timer
    std::function<void()> pauseHearts;   // going to the background
    std::function<void()> resumeHearts;  // back in the foreground
    std::function<void()> saveHearts;    // process end
    std::function<void()> release;       // drop the player-data singletons
    std::function<int()> getDiamonds;
    std::function<void(int)> setDiamonds;
    std::function<void()> save;
    std::function<std::string()> getDeviceId;
    std::function<void(const std::string&)> setDeviceId;
};

struct AppHooks {
    PlayerDataHooks playerData;
    // Pauses the level being played and shows its pause menu; false when no level is played.
    std::function<bool()> pauseLevelInPlay;
    // Shows and grants an advert's reward on the live level map; false when no map is shown.
    std::function<bool(int rewardType, int amount)> showVideoReward;

    static AppHooks& instance();
};
