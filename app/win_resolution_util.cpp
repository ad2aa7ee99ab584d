#include "app/win_resolution_util.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"

namespace {
// One authoring unit is 1/2.133 design points; the layouts were drawn against
// this single-precision value, so positions must use it exactly.
constexpr float kScale = 2.133f;
}  // namespace

int WinResolutionUtil::winType = WinResolutionUtil::kWideScreen;
float WinResolutionUtil::pixDis = 0;
std::string WinResolutionUtil::typePathStr = "iphone-hd/";
bool WinResolutionUtil::isPad = false;

void WinResolutionUtil::chooseScreenClass(float w, float h) {
    float ratio = w / h;
    if (ratio <= 2.0f / 3.0f) {
        winType = kTallScreen;
        pixDis = (320.0f * h / w - 480.0f) * 0.5f;
    } else {
        winType = kWideScreen;
        pixDis = (480.0f * w / h - 320.0f) * 0.5f;
    }
}

std::vector<std::string> WinResolutionUtil::searchPathList(const std::string& writableDir) {
    return {
        "jsonFile/",
        "aniFile/",
        writableDir + "mapData/",  // downloaded level files win over the packaged ones
        typePathStr,
        "mapData/",
        typePathStr + "fonts/",
        typePathStr + "loading/",
        "sounds/",
    };
}

void WinResolutionUtil::winResolution() {
    // The rasterizer is 2-D only, without a depth buffer: nothing to switch here.
    auto& director = vx::Director::instance();
    vx::Size frame = director.getFrameSize();
    isPad = false;
    typePathStr = "iphone-hd/";
    director.setContentScaleFactor(2.0f);
    vx::log("frameSize : %f, %f", frame.width, frame.height);

    chooseScreenClass(frame.width, frame.height);
    director.setDesignResolution(
        320, 480,
        winType == kTallScreen ? vx::ResolutionPolicy::FixedWidth : vx::ResolutionPolicy::FixedHeight);

    auto& files = vx::Files::instance();
    const std::string writable = files.writableDir();
    for (const char* dir :
         {"mapData/", "mapData/challenge", "mapData/data1", "mapData/data2", "mapData/data3"})
        createDirectory(writable + dir);
    files.setSearchPaths(searchPathList(writable));
}

vx::Vec2 WinResolutionUtil::getPositionFromWin(const vx::Vec2& p) {
    if (winType == kWideScreen) return {p.x / kScale - 20.0f + pixDis, p.y / kScale};
    return {p.x / kScale - 20.0f, p.y / kScale + pixDis};
}

vx::Vec2 WinResolutionUtil::getPositionWithRelative(const vx::Vec2& p, int edges) {
    vx::Vec2 r = p;
    bool tall = winType == kTallScreen;
    if (edges & kEdgeTop && tall) r.y += pixDis;
    if (edges & kEdgeBottom && tall) r.y -= pixDis;
    if (edges & kEdgeLeft && !tall) r.x -= pixDis;
    if (edges & kEdgeRight && !tall) r.x += pixDis;
    return r;
}

vx::Vec2 WinResolutionUtil::getPositionScaled(const vx::Vec2& p) {
    return {p.x / kScale, p.y / kScale};
}

float WinResolutionUtil::getfScaled(float f) {
    return f / kScale;
}

bool WinResolutionUtil::createDirectory(const std::string& path) {
    // The folders hold downloaded level files that win over the packaged ones,
    // so other users must not be able to write them: the process's creation
    // mask applies, and the folder is never made writable for everyone.
    int rc = mkdir(path.c_str(), 0755);
    int err = errno;
    if (rc == 0 || err == EEXIST) return true;
    vx::log("createDirectory: cannot create %s (errno %d)", path.c_str(), err);
    return false;
}
