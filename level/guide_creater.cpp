/*
 * Turns tutorial files into steps: a JSON array for a level or the boss win, a list of built
 * NewGuide objects for the pre-level dialog. The public calls choose a path and a test for the
 * step types, and readFile does the reading and checking for them. Whatever goes wrong there, the
 * caller gets an empty array, so it needs to check only the size.
 */
#include "level/guide_creater.h"

#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "progress/json_read.h"

Json::Value NewGuideCreater::readFile(const std::string& name, bool (*allowed)(int type)) {
    Json::Value none(Json::arrayValue);
    // Most levels have no tutorial: no file is no fault.
    if (!vx::Files::instance().exists(name)) return none;
    std::string text = vx::Files::instance().readText(name);
    if (text.empty()) return none;
    Json::Value root;
    // A guide file may come down with the level files: read it with the parse that never throws.
    if (!JsonRead::parse(text, root) || !root.isArray()) {
        vx::log("guide: %s is not a list of steps; no tutorial", name.c_str());
        return none;
    }
    // 32 steps pass, 33 give none.
    if (root.size() > static_cast<unsigned>(kMaxSteps)) {
        vx::log("guide: %s has %u steps; no tutorial", name.c_str(), root.size());
        return none;
    }
    // Each step is built only to see that it can be, then dropped; the caller gets the array as it
    // was read.
    for (const Json::Value& step : root) {
        vx::RefPtr<NewGuide> guide(NewGuide::create(step));
        if (!guide || !allowed(guide->getType())) {
            vx::log("guide: %s has a step that cannot be played here; no tutorial", name.c_str());
            return none;
        }
    }
    return root;
}

Json::Value NewGuideCreater::arrayWithLevel(int bigLevel, int smallLevel) {
    return readFile(vx::format("data%d/guideData_%d", bigLevel, smallLevel), &NewGuide::isLevelType);
}

Json::Value NewGuideCreater::arrayForBoss() {
    return readFile("data1/guideDataBoss", &NewGuide::isLevelType);
}

NewGuideList NewGuideCreater::createVectorWithLevelForEnter(int bigLevel, int smallLevel) {
    return createVector(
        readFile(vx::format("data%d/guideDataEnter_%d", bigLevel, smallLevel), &NewGuide::isEnterType));
}

// Unlike readFile, this skips a step that cannot be built and keeps the others.
NewGuideList NewGuideCreater::createVector(const Json::Value& steps) {
    NewGuideList out;
    if (!steps.isArray()) return out;
    for (const Json::Value& step : steps)
        if (NewGuide* g = NewGuide::create(step)) out.emplace_back(g);
    return out;
}
