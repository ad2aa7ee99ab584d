// The level's screens as the navigation point knows them: "level" made from
// the pending level request, its loading screen, and the way back from a level
// to the level map. The level itself never names the screens around it.
#pragma once

void registerLevelScreens();
