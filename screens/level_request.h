// What the level scene is asked to play. Scenes are made by name through
// Navigation without arguments, so the pre-level dialog leaves the chapter,
// the level and the boosters chosen here and the level scene takes them.
#pragma once

#include <optional>
#include <vector>

struct LevelRequest {
    int bigLevel = 1;            // chapter 1..3
    int smallLevel = 1;          // global level number 1..90
    std::vector<int> coinItems;  // boosters chosen, in the order chosen
    bool isChallenge = false;
};

namespace level_request_detail {
inline std::optional<LevelRequest>& pending() {
    static std::optional<LevelRequest> request;
    return request;
}
}  // namespace level_request_detail

// Replaces any request not yet taken.
inline void setPendingLevelRequest(const LevelRequest& request) {
    level_request_detail::pending() = request;
}
inline bool hasPendingLevelRequest() {
    return level_request_detail::pending().has_value();
}
// The pending request, or the default one (level 1, no boosters) when none
// was left; taking it clears it.
inline LevelRequest takePendingLevelRequest() {
    LevelRequest r = level_request_detail::pending().value_or(LevelRequest{});
    level_request_detail::pending().reset();
    return r;
}
