// The asset registry (assets/asset-registry.txt): the names the game builds from
// pieces, the search paths its screens add and what each bitmap font must show.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ac {

struct AssetName {
    std::string kind;  // any, frame, file, sheet, particle, font, sound, doc, data, level
    std::string name;
    std::string note;                  // where it is used
    bool pending = false;              // listed as not yet built: a warning, not a failure
    std::vector<std::string> screens;  // the screens that show it, when the registry says
};

struct Registry {
    std::vector<std::string> paths;
    std::vector<AssetName> names;                             // patterns already expanded
    std::vector<std::string> builtNames;                      // every name a template with placeholders gives
    std::vector<std::string> templates;                       // the entries as written, placeholders kept
    std::map<std::string, std::vector<std::string>> screens;  // screen -> the sheets it loads
    std::vector<std::pair<std::string, std::vector<std::string>>> codeScreens;  // source prefix -> screens
    std::map<std::string, std::u32string> glyphs;  // font -> characters its labels show
    std::map<std::string, std::string> glyphNotes;
    std::vector<std::string> ignored;
    std::vector<std::string> errors;  // lines that could not be read
};

// Reads the registry; unreadable lines land in `errors`.
Registry loadRegistry(const std::string& path);

// "a..b" ranges and comma lists; an empty item stays an empty value.
std::vector<std::string> expandValues(const std::string& spec);
// Every name the template gives over the product of its variables' values.
std::vector<std::string> expandTemplate(const std::string& tmpl,
                                        const std::map<std::string, std::vector<std::string>>& vars);
// True when `piece` (a format string with %d / %s, or a piece joined with "+")
// is covered by a registry template.
bool templateCovers(const std::string& tmpl, const std::string& piece, bool isFormat);

std::u32string utf8To32(const std::string& s);
// The kind a name has when only its extension tells.
std::string kindFromExtension(const std::string& name);

}  // namespace ac
