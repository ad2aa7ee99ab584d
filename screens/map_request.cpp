/*
 * Holds the one request in a function-local static, made on first use; storing overwrites it and
 * taking empties it.
 */
#include "screens/map_request.h"

#include <optional>

namespace {
std::optional<MapRequest>& pending() {
    static std::optional<MapRequest> request;
    return request;
}
}  // namespace

void setPendingMapRequest(const MapRequest& request) {
    pending() = request;
}

MapRequest takePendingMapRequest() {
    MapRequest request = pending().value_or(MapRequest{});
    pending().reset();
    return request;
}
