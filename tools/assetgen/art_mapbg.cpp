#include "tools/assetgen/kit.h"
#include "tools/assetgen/registry.h"
