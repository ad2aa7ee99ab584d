// Puts the shops where the level map and the pre-level dialog find them.
#pragma once

// Registers the heart shop and the coin and diamond shop with the shop hooks.
void registerShops();
