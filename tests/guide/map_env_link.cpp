// The level map's test environment, shared with the map's own suite.
#include "screens_map/map_env.cpp"
