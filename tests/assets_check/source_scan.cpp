/*
 * Walks C++ source text character by character and collects the string literals that end in an
 * asset extension, with the context needed to tell what they name. scanSources gathers the files
 * and feeds each to scanText, which steps over comments, raw strings and character literals so
 * that quotes inside them do not open a string. For each literal kept, the small helpers look at
 * the text around it to see whether it is joined with '+' and which call it is passed to.
 * kindFromCall then maps such a call name to an asset kind.
 */
#include "source_scan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ac {
namespace {

bool endsWith(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Looks strictly before pos and returns 0 when only whitespace is left, which cannot be mistaken
// for '+'.
char prevSignificant(const std::string& t, size_t pos) {
    while (pos > 0) {
        char c = t[--pos];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
    }
    return 0;
}

char nextSignificant(const std::string& t, size_t pos) {
    for (; pos < t.size(); ++pos) {
        char c = t[pos];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
    }
    return 0;
}

// The qualified name before the '(' that opens right before `pos`, if any.
std::string calleeBefore(const std::string& t, size_t pos) {
    // Walks backwards from the opening quote: whitespace, one '(', whitespace, then the name. A
    // later argument has a comma there and gives an empty result. Since '.' and '>' are not name
    // characters, cache->addImage("a.png") yields just "addImage".
    size_t p = pos;
    while (p > 0 && (t[p - 1] == ' ' || t[p - 1] == '\t' || t[p - 1] == '\n')) --p;
    if (p == 0 || t[p - 1] != '(') return {};
    --p;
    while (p > 0 && (t[p - 1] == ' ' || t[p - 1] == '\t')) --p;
    size_t end = p;
    while (p > 0 &&
           (std::isalnum(static_cast<unsigned char>(t[p - 1])) || t[p - 1] == '_' || t[p - 1] == ':'))
        --p;
    return t.substr(p, end - p);
}

}  // namespace

std::string kindFromCall(const std::string& callee) {
    // The part after the last ':' decides for most calls, so any qualifier is accepted. A bare
    // "create" says too little, which is why the sprite case compares the whole name.
    std::string last =
        callee.substr(callee.find_last_of(':') == std::string::npos ? 0 : callee.find_last_of(':') + 1);
    if (last == "createWithSpriteFrameName" || last == "setSpriteFrame" || last == "hasFrame" ||
        last == "frame")
        return "frame";
    if (last == "addImage" || last == "addImageAsync" || last == "file" || callee == "Sprite::create" ||
        callee == "vx::Sprite::create")
        return "file";
    if (last == "addSheet") return "sheet";
    return "";
}

bool hasAssetExtension(const std::string& s) {
    for (const char* e : {".png", ".plist", ".json", ".fnt", ".mp3", ".ttf"})
        if (endsWith(s, e)) return true;
    return false;
}

std::vector<CodeName> scanText(const std::string& t, const std::string& file) {
    std::vector<CodeName> out;
    int line = 1;
    // Each branch leaves i on the last character it consumed, and the loop's own increment then
    // moves past it. A new branch must do the same, or a closing quote would be read as an opening
    // one.
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') ++i;
            // The inner loop stops on the newline and the outer increment skips it, so the line
            // has to be counted here.
            ++line;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            size_t end = t.find("*/", i + 2);
            end = end == std::string::npos ? t.size() : end + 1;
            line += static_cast<int>(std::count(t.begin() + i, t.begin() + end, '\n'));
            i = end;
        } else if (c == 'R' && i + 1 < t.size() && t[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '_'))) {
            size_t open = t.find('(', i + 2);
            if (open == std::string::npos) break;
            // A raw string ends only at its own delimiter: R"x( closes at )x" and may hold plain
            // quotes before that.
            std::string close = ")" + t.substr(i + 2, open - i - 2) + "\"";
            size_t end = t.find(close, open);
            end = end == std::string::npos ? t.size() : end + close.size() - 1;
            line += static_cast<int>(std::count(t.begin() + i, t.begin() + end, '\n'));
            i = end;
        } else if (c == '\'') {
            // A digit separator (1'000) is not a character literal.
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1]))) continue;
            // Character literals are stepped over because '"' would otherwise open a string. The
            // extra step after a backslash keeps '\'' from ending early.
            for (++i; i < t.size() && t[i] != '\'' && t[i] != '\n'; ++i)
                if (t[i] == '\\') ++i;
        } else if (c == '"') {
            size_t start = i;
            std::string s;
            for (++i; i < t.size() && t[i] != '"' && t[i] != '\n'; ++i) {
                // The backslash and the character after it are both stored, so an escaped quote
                // does not end the literal.
                if (t[i] == '\\' && i + 1 < t.size()) s.push_back(t[i++]);
                s.push_back(t[i]);
            }
            // From here on s is known to be non-empty, which the s[0] tests below depend on.
            if (!hasAssetExtension(s)) continue;
            CodeName n;
            n.text = s;
            n.where = file + ":" + std::to_string(line);
            // A literal with no name before its extension ("_lr.json", ".png") is always a piece.
            n.joined = prevSignificant(t, start) == '+' || nextSignificant(t, i + 1) == '+' || s[0] == '.' ||
                       s[0] == '_';
            n.format = s.find('%') != std::string::npos;
            n.callee = calleeBefore(t, start);
            out.push_back(n);
        }
    }
    return out;
}

std::vector<CodeName> scanSources(const std::string& root, const std::vector<std::string>& dirs) {
    namespace fs = std::filesystem;
    std::vector<CodeName> out;
    for (const std::string& d : dirs) {
        std::error_code ec;
        fs::path base = fs::path(root) / d;
        // A directory that does not exist is passed over without a message.
        if (!fs::is_directory(base, ec)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(it->path());
        }
        // Directory iteration order is unspecified; sorting keeps the results in the same order
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& p : files) {
            std::ifstream in(p, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            std::vector<CodeName> found = scanText(ss.str(), fs::relative(p, root).string());
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

}  // namespace ac
