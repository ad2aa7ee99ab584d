// vexa-assetdocs: builds the game's animation documents, the level map's data
// files and the sounds (as WAV, for the MP3 encoder) from the sources in assets/.
#include <json/json.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/base/log.h"
#include "tools/assetdocs/data_files.h"
#include "tools/assetdocs/doc.h"
#include "tools/assetdocs/synth.h"

namespace {

const char* kUsage =
    "usage: vexa-assetdocs docs --frames FILE --out ROOT [--stamp FILE]\n"
    "       vexa-assetdocs data --positions FILE --sources DIR --out ROOT [--stamp FILE]\n"
    "       vexa-assetdocs sound --recipes FILE --name NAME --out WAV\n";

// Scans from index 2, past the command word, and stops one short of the end so that argv[i + 1]
// exists. The first match wins. A missing option comes back as an empty string, which main reports
// as an error for the options a command needs.
std::string option(int argc, char** argv, const char* name) {
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return "";
}

// Returns the exit status, so a caller can report a problem and leave in one statement.
int fail(const std::string& msg) {
    std::cerr << "vexa-assetdocs: " << msg << "\n";
    return 2;
}

// An empty path succeeds because --stamp is optional. If the file cannot be opened, the write
// fails too and good() returns false.
bool stamp(const std::string& path) {
    if (path.empty()) return true;
    std::ofstream out(path);
    out << "ok\n";
    return out.good();
}

int buildDocs(const std::string& out, const std::string& frames) {
    std::string error;
    if (!docs::loadFrameSizes(frames, error)) return fail(error);
    docs::DocSet set;
    docs::addBoardDocs(set);
    docs::addLevelDocs(set);
    docs::addMetaDocs(set);
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    for (auto& [name, doc] : set) {
        // rfind with position 0 is a prefix test: "jsonFile/a" keeps its path, while "b" becomes
        // "aniFile/b".
        std::string rel = name.rfind("jsonFile/", 0) == 0 ? name : "aniFile/" + name;
        if (!datafiles::writeJson(out + "/" + rel, Json::writeString(b, doc.toJson()))) return 1;
    }
    // The documents are already on disk here. Returning 1 still marks the run as failed, and main
    // then leaves the stamp unwritten.
    if (!docs::unknownFrames().empty()) {
        for (auto& f : docs::unknownFrames())
            std::cerr << "vexa-assetdocs: frame " << f << " is not in " << frames << "\n";
        return 1;
    }
    std::cout << "assetdocs: wrote " << set.size() << " animation documents\n";
    return 0;
}

// Finds the recipe line of one sound: "<effect|music> NAME part | part ...".
bool findRecipe(const std::string& file, const std::string& name, std::string& kind, std::string& recipe) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string k, n;
        // Skips lines with fewer than two words, comment lines and other sounds. The first line
        // with the right name wins.
        if (!(ss >> k >> n) || k[0] == '#' || n != name) continue;
        kind = k;
        // The rest of the line is the recipe, leading space included; renderRecipe skips white
        // space as it reads words.
        std::getline(ss, recipe);
        return true;
    }
    return false;
}

int buildSound(const std::string& recipes, const std::string& name, const std::string& out) {
    std::string kind, recipe, error;
    if (!findRecipe(recipes, name, kind, recipe)) return fail("no recipe for " + name + " in " + recipes);
    synth::Buffer b;
    if (!synth::renderRecipe(b, recipe, error)) return fail(name + ": " + error);
    // finish sets the peak after mixing, so vol in a recipe balances the parts against each other,
    // not the final loudness.
    bool isMusic = kind == "music";
    // Effects stay well below full scale so several can play over the music.
    synth::finish(b, isMusic ? 0.45 : 0.5, isMusic ? 0.03 : 0.004);
    if (!synth::writeWav(b, out)) return fail("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::cout << kUsage;
        return argc < 2 ? 2 : 0;
    }
    std::string cmd = argv[1];
    std::string out = option(argc, argv, "--out");
    if (out.empty()) return fail("missing --out");
    int rc = 0;
    if (cmd == "docs") {
        std::string frames = option(argc, argv, "--frames");
        if (frames.empty()) return fail("docs needs --frames");
        rc = buildDocs(out, frames);
    } else if (cmd == "data") {
        std::string positions = option(argc, argv, "--positions"), sources = option(argc, argv, "--sources");
        if (positions.empty() || sources.empty()) return fail("data needs --positions and --sources");
        // The steps are chained with &&, so a failed one stops those after it.
        bool ok = datafiles::writeLevelPositions(positions, out) && datafiles::writeLevelTypes(out) &&
                  datafiles::copyJsonTree(sources, out + "/mapData");
        rc = ok ? 0 : 1;
    } else if (cmd == "sound") {
        std::string recipes = option(argc, argv, "--recipes"), name = option(argc, argv, "--name");
        if (recipes.empty() || name.empty()) return fail("sound needs --recipes and --name");
        // Returns directly, so a sound run takes no --stamp.
        return buildSound(recipes, name, out);
    } else {
        return fail("unknown command '" + cmd + "'");
    }
    // The stamp comes last and needs rc to be 0, so a failed build does not leave a new one.
    if (rc == 0 && !stamp(option(argc, argv, "--stamp"))) return fail("cannot write the stamp");
    return rc;
}
