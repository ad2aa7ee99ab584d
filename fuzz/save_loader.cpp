// The save loader on hostile input. The first byte picks the layer under
// attack: 0 the raw file bytes (cipher, padding, zlib), 1 the JSON text a
// save decodes to, 2 the JSON text packed as a save and loaded back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "progress/game_data.h"
#include "progress/save_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameData* game = [] {
        vx::setLogQuiet(true);
        auto* g = new GameData();
        g->init();
        return g;
    }();
    if (size == 0) return 0;
    const std::string key = SaveCodec::buildKey();
    const uint8_t mode = data[0] % 3;
    std::vector<uint8_t> body(data + 1, data + size);
    std::string text(body.begin(), body.end());

    game->resetMap();
    if (mode == 0) {
        std::string json;
        if (SaveCodec::decode(body, key, json)) game->loadFromText(json);
    } else if (mode == 1) {
        game->loadFromText(text);
    } else {
        std::vector<uint8_t> file = SaveCodec::encode(text, key);
        std::string back;
        if (!file.empty() && (!SaveCodec::decode(file, key, back) || back != text)) __builtin_trap();
        if (!file.empty()) game->loadFromText(back);
    }
    // Whatever was loaded must write out and read back as the same values.
    std::string saved = game->toJsonText();
    GameData again;
    again.init();
    if (!again.loadFromText(saved) || again.toJsonText() != saved) __builtin_trap();
    return 0;
}
