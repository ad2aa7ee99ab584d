/*
 * Turns a line-based text list of asset names into lookup tables, and holds the matching and
 * decoding helpers that go with it. loadRegistry reads one line at a time, takes the first word as
 * the entry type and the second as its name, and passes value lists to expandValues and
 * placeholders to expandTemplate. Problems are collected in the errors list instead of stopping
 * the read, so one bad line does not hide the next. templateCovers works the other way round: it
 * compares a literal found in code with a template whose placeholders are still in place.
 */
#include "registry.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace ac {
namespace {

// Carriage return is in the set so that lines ending in CRLF compare equal to plain ones. Input
// made only of these characters gives an empty string.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool isKind(const std::string& k) {
    static const char* kinds[] = {"any",   "frame", "file", "sheet", "particle", "font",
                                  "sound", "doc",   "data", "level", "download"};
    for (const char* x : kinds)
        if (k == x) return true;
    return false;
}

// The template with every placeholder (or format conversion) turned into one marker.
std::string markHoles(const std::string& s, bool isFormat) {
    // Both patterns map to the same byte, so "level_{n}.json" and "level_%02d.json" become
    // identical strings once marked.
    static const std::regex braces(R"(\{[A-Za-z0-9_]+\})");
    static const std::regex conversions(R"(%[-0-9.]*[dsiu])");
    return std::regex_replace(s, isFormat ? conversions : braces, "\x01");
}

}  // namespace

std::vector<std::string> expandValues(const std::string& spec) {
    std::vector<std::string> out;
    std::string item;
    // The added comma makes getline deliver the last item even when it is empty: "" gives one
    // empty value and "a," gives "a" and "". Without it both would lose that empty value.
    std::istringstream in(spec + ",");
    while (std::getline(in, item, ',')) {
        size_t dots = item.find("..");
        if (dots != std::string::npos) {
            // Both ends are included, so "1..3" gives 1, 2, 3. The values pass through int, so
            // leading zeros vanish, and a range that runs downwards adds nothing.
            int a = std::atoi(item.substr(0, dots).c_str()), b = std::atoi(item.substr(dots + 2).c_str());
            for (int v = a; v <= b; ++v) out.push_back(std::to_string(v));
        } else {
            out.push_back(item);
        }
    }
    return out;
}

// Starts from the bare template and multiplies the list once per variable: two values for one and
// three for another give six names. The map fixes the order, with the variable that sorts last
// changing fastest. A variable with no values empties the result, while a placeholder without a
// variable stays in the names.
std::vector<std::string> expandTemplate(const std::string& tmpl,
                                        const std::map<std::string, std::vector<std::string>>& vars) {
    std::vector<std::string> names = {tmpl};
    for (const auto& [var, values] : vars) {
        const std::string hole = "{" + var + "}";
        std::vector<std::string> next;
        for (const std::string& n : names) {
            for (const std::string& v : values) {
                std::string s = n;
                // The search resumes after the inserted value, so the text just put in is not
                // scanned again for the same placeholder.
                for (size_t p = s.find(hole); p != std::string::npos; p = s.find(hole, p + v.size()))
                    s.replace(p, hole.size(), v);
                next.push_back(s);
            }
        }
        names = next;
    }
    return names;
}

// A format string must match the whole template, marker for marker. A joined piece only has to
// occur somewhere in it, and because a marker stands in each hole, a piece cannot match across a
// placeholder.
bool templateCovers(const std::string& tmpl, const std::string& piece, bool isFormat) {
    std::string t = markHoles(tmpl, false);
    if (isFormat) return t == markHoles(piece, true);
    return t.find(piece) != std::string::npos;
}

std::u32string utf8To32(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length. Zero means a byte that cannot start a
        // sequence, such as a stray continuation byte; that byte, or the lead of a sequence cut
        // off by the end of the string, is dropped and decoding resumes at the next byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        // The shift leaves just the payload bits of the lead byte. For C3 A9, len is 2, the mask
        // is 0x1F and the lead gives 3; then 3 << 6 | 0x29 is 0xE9.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string kindFromExtension(const std::string& name) {
    auto ends = [&](const char* ext) {
        std::string e(ext);
        return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    if (ends(".png")) return "any";
    if (ends(".plist")) return "sheet";
    if (ends(".fnt")) return "font";
    if (ends(".mp3")) return "sound";
    if (ends(".json")) return "doc";
    return "file";
}

Registry loadRegistry(const std::string& path) {
    Registry reg;
    std::ifstream in(path);
    if (!in) {
        reg.errors.push_back("cannot read " + path);
        return reg;
    }
    std::string raw;
    // Once the marker comment is met this stays true, so entries below it down to the end of the
    // file are pending. The order of the file's sections therefore matters.
    bool pending = false;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (line == "# [not yet built]") pending = true;
            continue;
        }
        std::string note;
        // The note is cut off before the words are split; otherwise its words would be read as
        // sheets or VAR=VALUES items.
        if (size_t dash = line.find(" -- "); dash != std::string::npos) {
            note = trim(line.substr(dash + 4));
            line = trim(line.substr(0, dash));
        }
        std::istringstream words(line);
        std::string head, name;
        words >> head >> name;
        const std::string where = path + ":" + std::to_string(lineNo);
        if (name.empty()) {
            reg.errors.push_back(where + ": no name");
        } else if (head == "path") {
            reg.paths.push_back(name);
        } else if (head == "ignore") {
            reg.ignored.push_back(name);
        } else if (head == "screen") {
            // Indexing creates the screen even when no sheets follow, and a second line for the
            // same screen adds to its list.
            std::vector<std::string>& sheets = reg.screens[name];
            for (std::string sheet; words >> sheet;) sheets.push_back(sheet);
        } else if (head == "code") {
            std::string screens;
            words >> screens;
            reg.codeScreens.push_back({name, expandValues(screens)});
        } else if (head == "glyphs") {
            std::string chars;
            words >> chars;
            // A repeated font replaces the earlier characters and note. The characters are read as
            // one word, so they cannot contain a space.
            reg.glyphs[name] = utf8To32(chars);
            reg.glyphNotes[name] = note;
        } else if (isKind(head)) {
            std::map<std::string, std::vector<std::string>> vars;
            std::string v;
            std::vector<std::string> screens;
            bool ok = true;
            while (words >> v) {
                // Tested before the general VAR=VALUES form, which "on=" would also fit, making it
                // a variable named "on".
                if (v.rfind("on=", 0) == 0) {
                    screens = expandValues(v.substr(3));
                    continue;
                }
                size_t eq = v.find('=');
                if (eq == std::string::npos || eq == 0) {
                    reg.errors.push_back(where + ": \"" + v + "\" is not VAR=VALUES");
                    ok = false;
                    break;
                }
                vars[v.substr(0, eq)] = expandValues(v.substr(eq + 1));
            }
            // A malformed item drops the whole entry before anything of it is stored.
            if (!ok) continue;
            reg.templates.push_back(name);
            if (!vars.empty()) {
                std::vector<std::string> built = expandTemplate(name, vars);
                // Names from entries without variables stay out of builtNames, since they were
                // written out in full and not built.
                reg.builtNames.insert(reg.builtNames.end(), built.begin(), built.end());
            }
            if (head == "download") continue;  // never in the built tree
            for (const std::string& n : expandTemplate(name, vars)) {
                // Names from one template share the same unfilled placeholder, so the first one is
                // enough to report and the rest are skipped.
                if (n.find('{') != std::string::npos) {
                    reg.errors.push_back(where + ": " + n + " keeps a placeholder with no values");
                    break;
                }
                reg.names.push_back({head, n, note, pending, screens});
            }
        } else {
            reg.errors.push_back(where + ": unknown entry \"" + head + "\"");
        }
    }
    return reg;
}

}  // namespace ac
