/*
 * Fills the playerData hooks with lambdas that look up GameData and HeartSystemUtil when called,
 * so installing them creates neither.
 */
#include "progress/progress_hooks.h"

#include "app/app_hooks.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"

void installProgressHooks() {
    PlayerDataHooks& h = AppHooks::instance().playerData;
    h.load = [] { GameData::getInstance()->loadMapData(); };
    h.startHearts = [] { HeartSystemUtil::getInstance(); };
    h.pauseHearts = [] { HeartSystemUtil::getInstance()->pause(); };
    h.resumeHearts = [] { HeartSystemUtil::getInstance()->resume(); };
    h.saveHearts = [] { HeartSystemUtil::getInstance()->saveTime(); };
    h.release = [] {
        // The hearts go first: their code fetches GameData through getInstance, which would create
        // a fresh instance once the old one is gone.
        HeartSystemUtil::destroyInstance();
        GameData::destroyInstance();
    };
    h.getDiamonds = [] { return GameData::getInstance()->getDiamondCount(); };
    // Changes the value in memory; h.save writes it to disk.
    h.setDiamonds = [](int v) { GameData::getInstance()->setDiamondCount(v); };
    h.save = [] { GameData::getInstance()->saveMapData(); };
    h.getDeviceId = [] { return GameData::getInstance()->getDeviceId(); };
    h.setDeviceId = [](const std::string& id) { GameData::getInstance()->setDeviceId(id); };
}
