/*
 * Turns drawing callbacks into PNG pages, property-list atlases and text files. Groups sit in one
 * shared list, and a Build holds names, sizes and callbacks that are not run until a writer needs
 * the pixels. Writing a sheet makes its folder, packs the frame sizes, then draws each frame at
 * its packed place and lists it in the atlas. Packing keeps the order of its items, so frame i
 * always belongs to item i.
 */
#include "tools/assetgen/registry.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>

namespace art {

Sheet& Sheet::add(std::string n, int w, int h, DrawFn fn, bool loose) {
    frames.push_back({std::move(n), w, h, std::move(fn), loose});
    return *this;
}

// A repeated dir and name gives back the same sheet, so separate callers can add frames to one
// page. The reference points into a vector and holds only until another sheet is appended.
Sheet& Build::sheet(std::string dir, std::string name) {
    for (auto& s : sheets)
        if (s.dir == dir && s.name == name) return s;
    sheets.push_back({std::move(dir), std::move(name), {}});
    return sheets.back();
}

void Build::image(std::string path, int w, int h, DrawFn fn) {
    images.push_back({std::move(path), w, h, std::move(fn)});
}

// Built on the first call, so a GroupRegistration made during static initialization finds the list
// ready whatever order the source files start in.
std::vector<Group>& groups() {
    static std::vector<Group> g;
    return g;
}
GroupRegistration::GroupRegistration(std::string name, GroupFn fn) {
    groups().push_back({std::move(name), std::move(fn)});
}

// Lays the items in shelves on pages 64, 128 and so on up to maxSide wide and keeps the cheapest
// trial. items, pageW and pageH change only on success. An empty list succeeds: pad 2 gives a 64
// by 4 page.
bool pack(std::vector<PackItem>& items, int pad, int maxSide, int& pageW, int& pageH) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so the first item on a shelf sets its height. Sorting indexes leaves the
    // items themselves in the caller's order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].h > items[b].h; });
    int widest = 0;
    for (auto& it : items) widest = std::max(widest, it.w + 2 * pad);
    long bestArea = -1;
    std::vector<PackItem> best;
    for (int W = 64; W <= maxSide; W *= 2) {
        // On a narrower page the widest item would cross the right edge even on a shelf of its
        // own.
        if (W < widest) continue;
        std::vector<PackItem> trial = items;
        int x = pad, y = pad, shelfH = 0;
        for (size_t i : order) {
            PackItem& it = trial[i];
            // With pad 2 and W 128, two items 60 wide land at x 2 and 64, as 64 + 60 + 2 is 126;
            // at W 64 the second opens a new shelf.
            if (x + it.w + pad > W) x = pad, y += shelfH + pad, shelfH = 0;
            it.x = x, it.y = y;
            x += it.w + pad;
            shelfH = std::max(shelfH, it.h);
        }
        int H = y + shelfH + pad;
        if (H > maxSide) continue;
        // Pages with height rounded to 4 keep rows aligned and sizes plain.
        H = (H + 3) / 4 * 4;
        // At equal area, 64 by 256 scores 65536 and 128 by 128 scores 16384, so the square wins.
        long area = long(W) * H + long(std::abs(W - H)) * 256;  // prefer squarish pages
        if (bestArea < 0 || area < bestArea) bestArea = area, best = trial, pageW = W, pageH = H;
    }
    if (bestArea < 0) return false;
    items = best;
    return true;
}

bool makeDirs(const std::string& path) {
    std::string cur;
    std::stringstream ss(path);
    std::string part;
    if (!path.empty() && path[0] == '/') cur = "/";
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        cur += part + "/";
        // EEXIST counts as success, so parents that are already there do not stop the walk.
        if (mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) {
            std::fprintf(stderr, "assetgen: cannot create %s\n", cur.c_str());
            return false;
        }
    }
    return true;
}

static std::string dirOf(const std::string& root, const std::string& rel) {
    std::string d = root + "/" + rel;
    return d.back() == '/' ? d : d + "/";
}

static Canvas render(int w, int h, const DrawFn& fn) {
    Canvas c(w, h);
    if (fn) fn(c);
    return c;
}

bool writeSheet(const Sheet& s, const std::string& root) {
    std::string dir = dirOf(root, s.dir);
    if (!makeDirs(dir)) return false;
    std::vector<PackItem> items;
    for (auto& f : s.frames) items.push_back({f.w, f.h});
    int W = 0, H = 0;
    if (!pack(items, 2, 2048, W, H)) {  // 2048: the largest texture every phone takes
        std::fprintf(stderr, "assetgen: sheet %s does not fit one page\n", s.name.c_str());
        return false;
    }
    Canvas page(W, H);
    std::ostringstream pl;
    pl << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
          "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    bool ok = true;
    for (size_t i = 0; i < s.frames.size(); ++i) {
        const Frame& f = s.frames[i];
        Canvas c = render(f.w, f.h, f.draw);
        page.draw(c, items[i].x, items[i].y);
        // The write comes before ok in the expression so that it still runs after an earlier frame
        // has failed.
        if (f.loose) ok = writePng(dir + f.name, f.w, f.h, c.rgba8()) && ok;
        pl << "        <key>" << f.name << "</key>\n        <dict>\n"
           << "            <key>frame</key>\n            <string>{{" << items[i].x << "," << items[i].y
           << "},{" << f.w << "," << f.h << "}}</string>\n"
           << "            <key>offset</key>\n            <string>{0,0}</string>\n"
           << "            <key>rotated</key>\n            <false/>\n"
           << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f.w << "," << f.h
           << "}}</string>\n"
           << "            <key>sourceSize</key>\n            <string>{" << f.w << "," << f.h
           << "}</string>\n"
           << "        </dict>\n";
    }
    std::string png = s.name + ".png";
    pl << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
       << "        <key>format</key>\n        <integer>2</integer>\n"
       << "        <key>realTextureFileName</key>\n        <string>" << png << "</string>\n"
       << "        <key>size</key>\n        <string>{" << W << "," << H << "}</string>\n"
       << "        <key>textureFileName</key>\n        <string>" << png << "</string>\n"
       << "    </dict>\n</dict>\n</plist>\n";
    ok = writePng(dir + png, W, H, page.rgba8()) && ok;
    std::ofstream out(dir + s.name + ".plist");
    out << pl.str();
    return ok && bool(out);
}

bool writeImage(const Image& im, const std::string& root) {
    std::string full = root + "/" + im.path;
    // A slash is always found, because one was just put between root and path.
    size_t slash = full.rfind('/');
    if (!makeDirs(full.substr(0, slash))) return false;
    Canvas c = render(im.w, im.h, im.draw);
    return writePng(full, im.w, im.h, c.rgba8());
}

bool writeText(const std::string& path, const std::string& content, const std::string& root) {
    std::string full = root + "/" + path;
    if (!makeDirs(full.substr(0, full.rfind('/')))) return false;
    std::ofstream out(full);
    out << content;
    return bool(out);
}

}  // namespace art
