// Puts the menu screens on the navigation registry: the main
// menu under "mainMenu". Called once at start-up, before the first scene.
#pragma once

void registerMenuScreens();
