// Screen adaptation: the screen class chosen at launch, and the conversion of
// layout positions from the 768 x 1024 authoring canvas to design points.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

class WinResolutionUtil {
  public:
    static constexpr int kWideScreen = 7;  // wider than 2:3, the visible width grows
    static constexpr int kTallScreen = 8;  // 2:3 or taller, the visible height grows
    static constexpr int kEdgeTop = 0x100;
    static constexpr int kEdgeBottom = 0x1000;
    static constexpr int kEdgeLeft = 0x1;
    static constexpr int kEdgeRight = 0x10;

    static int winType;
    static float pixDis;
    static std::string typePathStr;
    static bool isPad;

    // The launch step: geometry of the director, the writable level folders and the search paths.
    static void winResolution();
    // Screen class and pixDis for a frame of w x h pixels (part of winResolution).
    static void chooseScreenClass(float w, float h);
    // The search paths in the order that decides which copy of a file wins.
    static std::vector<std::string> searchPathList(const std::string& writableDir);

    static vx::Vec2 getPositionFromWin(const vx::Vec2& p);
    static vx::Vec2 getPositionWithRelative(const vx::Vec2& p, int edges);
    static vx::Vec2 getPositionScaled(const vx::Vec2& p);
    static float getfScaled(float f);

    // One directory, writable by its owner only; true if it exists afterwards.
    static bool createDirectory(const std::string& path);
};
