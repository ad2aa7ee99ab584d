// vexa save dump|write: the player's save file as JSON.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/base/log.h"
#include "engine/runtime/files.h"
#include "progress/game_data.h"
#include "tools/tool_registry.h"

namespace {

const char* kHelp =
    "usage: vexa save dump  [--data-dir DIR] [--key K]   print the save as one JSON object\n"
    "       vexa save write [--data-dir DIR] [--key K]   read such an object on stdin and save it\n"
    "  --data-dir DIR   folder holding the save file \"Data\" (default: the player's folder)\n"
    "  --key K          16-character save key instead of the build's\n"
    "write sets only the members given; the others keep what the save held.\n";

}  // namespace

namespace vexa {

// The options every save-reading tool shares; returns 0 when set up, else the exit status.
int setUpSaveTool(const std::string& tool, const ToolArgs& args) {
    // error stays empty unless an option lacks its value. It is tested after each toolOption call
    // because a false return alone could also mean that the option is absent.
    std::string dir, key, error;
    if (toolOption(args, "--data-dir", dir, error)) vx::Files::instance().setWritableDir(dir);
    if (!error.empty()) return toolFail(tool, error);
    // An empty key given on purpose fails the length test too, so an empty key further down can
    // only mean that the option was absent.
    if (toolOption(args, "--key", key, error) && key.size() != 16)
        return toolFail(tool, "--key needs exactly 16 characters");
    if (!error.empty()) return toolFail(tool, error);
    // The old instance is dropped once the writable folder is set, and the key goes to the
    // instance fetched afterwards. A key set before this line would go to the old one.
    GameData::destroyInstance();
    GameData* data = GameData::getInstance();
    if (!key.empty()) data->setSaveKey(key);
    return 0;
}

}  // namespace vexa

static int saveMain(const vexa::ToolArgs& args) {
    if (vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    vx::setLogQuiet(true);
    auto pos = vexa::toolPositionals(args, {"--data-dir", "--key"});
    if (pos.size() != 1 || (pos[0] != "dump" && pos[0] != "write"))
        return vexa::toolFail("save", "expected 'dump' or 'write' (see --help)");
    if (int rc = vexa::setUpSaveTool("save", args)) return rc;
    GameData* data = GameData::getInstance();
    // write needs this load as much as dump does: overlayFromText works on the loaded state, and
    // saveMapData then stores the result.
    data->loadMapData();
    if (pos[0] == "dump") {
        std::fputs(data->toJsonText().c_str(), stdout);
        return 0;
    }
    // The inner parentheses keep this from being parsed as a function declaration. The iterators
    // read to the end of input and keep white space.
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    // Refused input returns here, before saveMapData is reached.
    if (!data->overlayFromText(text)) return vexa::toolFail("save", "standard input is not a JSON object");
    if (!data->saveMapData()) return vexa::toolFail("save", "cannot write " + data->savePath());
    return 0;
}

static vexa::ToolRegistration reg("save", "print or write the player's save file as JSON", saveMain);
