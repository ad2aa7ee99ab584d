// vexa-assetgen: draws the game's pictures, sprite sheets and bitmap fonts.
//   vexa-assetgen --out DIR [--group NAME]... [--stamp FILE] [--list] [--frames]
// Without --group every group is built. DIR is the resolution folder ("iphone-hd").
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/assetgen/registry.h"

// Exit codes are 0 for success, 1 when some output could not be written and 2 for bad arguments, a
// missing --out or no matching group.
int main(int argc, char** argv) {
    std::string out, stamp;
    std::vector<std::string> want;
    bool list = false, frames = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it. If the option comes
        // last it returns false, the chain of tests falls through, and the option itself is
        // reported as a bad argument.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--out" && value(v))
            out = v;
        else if (a == "--group" && value(v))
            want.push_back(v);
        else if (a == "--stamp" && value(v))
            stamp = v;
        else if (a == "--list")
            list = true;
        else if (a == "--frames")
            frames = true;
        else if (a == "--help") {
            std::printf(
                "usage: vexa-assetgen --out DIR [--group NAME]... [--stamp FILE] [--list] [--frames]\n");
            return 0;
        } else {
            std::fprintf(stderr, "vexa-assetgen: bad argument '%s'\n", a.c_str());
            return 2;
        }
    }
    // Listing and frame output come before the check for --out because they write to standard
    // output only. If both are given, --list wins.
    if (list) {
        for (auto& g : art::groups()) std::printf("%s\n", g.name.c_str());
        return 0;
    }
    if (frames) {
        // Every sprite frame, with the sheet that holds it, for the animation documents.
        std::printf("# Sprite frames drawn by the art builder: frame name, tab, the sheet that holds it\n");
        std::printf("# (relative to the resolution folder). Generated: vexa-assetgen --frames\n");
        for (auto& g : art::groups()) {
            // The group's function fills a Build, and only the sheet and frame names are read from
            // it.
            art::Build b;
            g.fn(b);
            for (auto& s : b.sheets)
                for (auto& f : s.frames)
                    std::printf("%s\t%s/%s.plist\n", f.name.c_str(), s.dir.c_str(), s.name.c_str());
        }
        return 0;
    }
    if (out.empty()) {
        std::fprintf(stderr, "vexa-assetgen: --out DIR is required\n");
        return 2;
    }
    bool ok = true;
    int built = 0;
    for (auto& g : art::groups()) {
        // With no --group given, every group is on; otherwise one matching name is enough.
        bool on = want.empty();
        for (auto& w : want) on = on || w == g.name;
        if (!on) continue;
        ++built;
        art::Build b;
        g.fn(b);
        // The write call stands before `&& ok` on purpose. The other way round, the first failure
        // would short-circuit and skip every later file.
        for (auto& s : b.sheets) ok = art::writeSheet(s, out) && ok;
        for (auto& im : b.images) ok = art::writeImage(im, out) && ok;
        for (auto& f : b.fonts) ok = art::writeFont(f, out) && ok;
        for (auto& t : b.texts) ok = art::writeText(t.first, t.second, out) && ok;
    }
    if (built == 0) {
        std::fprintf(stderr, "vexa-assetgen: no such group\n");
        return 2;
    }
    if (!ok) return 1;
    // The stamp is written only after all output succeeded, so its presence marks a complete run.
    if (!stamp.empty()) std::ofstream(stamp) << "built\n";
    return 0;
}
