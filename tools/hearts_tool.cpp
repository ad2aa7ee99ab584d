// vexa hearts: the heart system's catch-up on the saved state at a given time.
#include <json/json.h>

#include <cstdio>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "tools/tool_registry.h"

namespace vexa {
// The result is used as an exit code: 0 means the save is set up and the tool can go on, anything
// else is returned as it is.
int setUpSaveTool(const std::string& tool, const ToolArgs& args);
}

static int heartsMain(const vexa::ToolArgs& args) {
    if (vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h")) {
        std::fputs(
            "usage: vexa hearts --now SECONDS [--data-dir DIR] [--key K]\n"
            "  loads the save, counts the hearts earned up to SECONDS (wall clock, seconds since 1970),\n"
            "  prints {\"curHearts\",\"curTime\",\"isUnlimited\",\"LastTime\",\"HeartTime\"} and saves.\n",
            stdout);
        return 0;
    }
    vx::setLogQuiet(true);
    std::string now, error;
    // A false result covers two cases: an empty `error` means the option is absent, a filled one
    // says what is wrong with it.
    if (!vexa::toolOption(args, "--now", now, error))
        return vexa::toolFail("hearts", error.empty() ? "--now SECONDS is required" : error);
    long long seconds = 0;
    size_t used = 0;
    try {
        // stoll throws when there are no digits or the number overflows, and both end as `used` =
        // 0. Trailing text shows as a short count: "12x" uses 2 of 3 characters and is refused.
        seconds = std::stoll(now, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != now.size())
        return vexa::toolFail("hearts", "--now needs a whole number of seconds");
    if (int rc = vexa::setUpSaveTool("hearts", args)) return rc;

    // The time must be set before the heart system is first asked for, because that call already
    // catches up to the clock.
    vx::Clock::set(seconds);
    GameData::getInstance()->loadMapData();
    HeartSystemUtil* hearts = HeartSystemUtil::getInstance();  // loads, catches up and saves
    GameData* data = GameData::getInstance();
    // Filled after the catch-up, so LastTime and HeartTime are the updated values, not those found
    // in the save.
    Json::Value out;
    out["curHearts"] = hearts->getCurHearts();
    out["curTime"] = hearts->getCurTime();
    out["isUnlimited"] = hearts->getIsUnlimited();
    out["LastTime"] = data->getLastTime();
    out["HeartTime"] = data->getHeartTime();
    std::fputs(Json::FastWriter().write(out).c_str(), stdout);
    HeartSystemUtil::destroyInstance();
    return 0;
}

static vexa::ToolRegistration reg("hearts", "catch the hearts up to a given time and save", heartsMain);
