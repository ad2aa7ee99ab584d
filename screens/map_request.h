// What the level map is asked to open with. Scenes are made by name through
// Navigation without arguments, so the screen leaving for the map leaves its
// request here and the map takes it when it is built.
#pragma once

struct MapRequest {
    int chapter = 1;          // the chapter (1..3) the map shows
    bool isNeedMove = false;  // the bird walks to nextLevel on arrival
    int nextLevel = 0;
    bool flag4 = false;
};

// Replaces any request not yet taken.
void setPendingMapRequest(const MapRequest& request);
// The pending request, or the default one (chapter 1, no walk) when none was
// left; taking it clears it.
MapRequest takePendingMapRequest();
