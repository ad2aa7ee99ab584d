#include "tools/game_main.h"

#include <cstdio>

namespace vexa {

int gameMain(const char*, const std::vector<std::string>&) {
    std::printf("vexa: the game is not built yet\n");
    return 0;
}

}  // namespace vexa
