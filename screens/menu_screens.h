// Puts the menu screens on the navigation registry (the main menu under
// "mainMenu") and hands the level scene its loading screen. Called once at
// start-up, before the first scene.
#pragma once

void registerMenuScreens();
