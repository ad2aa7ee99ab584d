// Finds the asset names the game's sources write out: string literals ending in
// a picture, sheet, font, sound or document extension, outside comments.
#pragma once

#include <string>
#include <vector>

namespace ac {

struct CodeName {
    std::string text;     // the literal's contents
    std::string where;    // file:line, relative to the source root
    bool joined = false;  // a piece joined to others with '+': part of a built name
    bool format = false;  // holds a %d / %s conversion
    std::string callee;   // the call it is the first argument of ("Sprite::create", "addSheet", ...)
};

// The kind a call gives its first argument: "frame" for the sprite-frame lookups,
// "file" for pictures loaded by file, "sheet", or "" when the call does not tell.
std::string kindFromCall(const std::string& callee);

// String literals of one C++ text (escapes kept as written; comments, character
// literals and raw strings skipped over).
std::vector<CodeName> scanText(const std::string& text, const std::string& file);
// Every asset-like literal in the .cpp/.h files under `root`/`dir` for each dir.
std::vector<CodeName> scanSources(const std::string& root, const std::vector<std::string>& dirs);
bool hasAssetExtension(const std::string& s);

}  // namespace ac
