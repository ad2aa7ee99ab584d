// Resolves asset names the way the game does, over the built asset tree: files
// through the game's search paths, sprite frames through the sheets the screens
// load, fonts through the font cache, documents through the timeline runtime.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "registry.h"

namespace ac {

// What a document must hold (from assets/docs/required.txt).
struct DocNeeds {
    std::vector<int> tags;
    std::vector<std::string> nodeNames;
    std::string note;
};

class AssetCheck {
  public:
    // Installs the game's launch search paths plus `extraPaths` over `assetRoot`.
    AssetCheck(const std::string& assetRoot, const std::vector<std::string>& extraPaths);
    ~AssetCheck();

    // Loads each sheet into the sprite-frame cache; "" or why it failed.
    std::string loadSheet(const std::string& plist);
    // The loaded sheets that hold a frame of this name.
    std::vector<std::string> sheetsWithFrame(const std::string& frame) const;
    // "" when the name resolves as its kind; else why not. Documents are only
    // looked up here (see checkDoc).
    std::string resolve(const std::string& kind, const std::string& name) const;
    // Full path of a file through the search paths, "" when none has it.
    std::string fullPath(const std::string& name) const;
    // Loads a document as a timeline, checks the tags and node names it must hold
    // and collects the pictures, sounds and fonts its layers name.
    std::string checkDoc(const std::string& fullPath, const DocNeeds& needs,
                         std::vector<std::pair<std::string, std::string>>& layerAssets) const;
    // "" when the font loads with its pages and has every character.
    std::string checkGlyphs(const std::string& font, const std::u32string& chars) const;

    // Engine log lines since the last call (the reasons behind a failure).
    std::string takeLog();

  private:
    std::string logged_;
    std::map<std::string, std::vector<std::string>> frameSheets_;  // frame -> loaded sheets holding it
    std::vector<std::string> savedPaths_;
    std::string savedRoot_;
};

}  // namespace ac
