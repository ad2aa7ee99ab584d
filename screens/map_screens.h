// Puts the level map on the navigation table ("levelMap", made from the
// pending map request) and lets the host's advert callback reach the live map.
#pragma once

void registerMapScreens();
