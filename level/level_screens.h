// The level's screens as the navigation point knows them.
#pragma once

// Registers "level": a GameScene for the level the pre-level dialog asked for.
void registerLevelScreens();
