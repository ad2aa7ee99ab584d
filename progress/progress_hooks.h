// Connects the player data and the heart timer to the application frame's
// hooks (loading at start-up, pausing in the background, crediting purchases).
#pragma once

void installProgressHooks();
