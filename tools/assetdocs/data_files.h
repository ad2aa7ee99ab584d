// The level map's data files (level places and button kinds per chapter) and the
// packaged data sources (guide steps) copied into the asset tree after a check.
#pragma once

#include <string>

namespace datafiles {

// "level%d/levelPos" from the shared list of map places (chapter level posX posY).
bool writeLevelPositions(const std::string& positionsFile, const std::string& outRoot);
// "data%d/levelData": the kind of every level button (100 boss, 3 small boss, 1 plain).
bool writeLevelTypes(const std::string& outRoot);
int levelType(int level);
// Copies every file below `srcDir` to the same place below `outRoot`, each
// parsed as JSON first (a broken source fails the build instead of the game).
bool copyJsonTree(const std::string& srcDir, const std::string& outRoot);

bool writeJson(const std::string& path, const std::string& text);

}  // namespace datafiles
