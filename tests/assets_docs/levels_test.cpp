// The starter levels: the plain sources carry every field the board reads, in
// shapes it can build, with targets a player can reach; the packaged copies are
// those sources under the game's data codec.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdlib>
#include <set>

#include "asset_tree.h"
#include "vexa_config.h"

namespace {

// hex → AES-128-ECB (PKCS#7) → zlib, written here from the standards so the
// packaged files are checked independently of the game's own codec.
bool decode(const std::string& hex, const std::string& key, std::string& out) {
    // Only whole pairs of digits are read, so a lone last character such as a newline is ignored.
    // An empty result, or one that is not a multiple of the 16-byte AES block, is refused before
    // any decryption.
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    if (bytes.empty() || bytes.size() % 16) return false;
    // The extra 16 bytes are headroom, as OpenSSL may write up to a block more than it was given.
    std::string plain(bytes.size() + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    // ECB takes no IV, and the cipher reads 16 bytes from the key's data, so the key must be at
    // least that long. The last call checks and strips the padding, which is where a wrong key
    // normally shows. Failure at any step still reaches the free below.
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.data()), nullptr) &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &n1,
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())) &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return false;
    plain.resize(n1 + n2);
    // The unpacked text may be at most 102400 bytes; a longer one makes uncompress fail, and so
    // this function. On success len comes back as the real size and the buffer is cut to it.
    out.assign(102400, '\0');
    uLongf len = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(plain.data()),
                   plain.size()) != Z_OK)
        return false;
    out.resize(len);
    return true;
}

// Suffixes are peeled off before the lookup: a final M goes first, then a code of three characters
// keeps only its first letter. "D1M" becomes "D1" and passes; "M" alone becomes empty and fails.
bool validPiece(std::string s) {
    if (!s.empty() && s.back() == 'M') s.pop_back();
    if (s.size() == 3) s = s.substr(0, 1);
    static const std::set<std::string> ok = {"D", "D1", "D2", "D3", "T", "T1", "T2", "T3",
                                             "@", "G",  "Y",  "P",  "R", "B",  "I",  "O",
                                             " ", "K",  "H",  "F",  "U", "V",  "A",  "E"};
    return ok.count(s) > 0;
}
// The length test matters because find would also accept a run of letters such as "GY".
bool isBirdCode(const std::string& s) {
    return s == "@" || (s.size() == 1 && std::string("GYPRBIO").find(s) != std::string::npos);
}

// Problems of one level file; the level is `name` in messages.
std::vector<std::string> checkLevel(const Json::Value& L) {
    std::vector<std::string> e;
    // A missing field reads as 0 here, so an absent size fails the range checks below instead of
    // passing unseen.
    int w = L["visibleSize"]["width"].asInt(), vh = L["visibleSize"]["height"].asInt();
    int h = vh + L["numberOfRowsUnderVisibleBoard"].asInt();
    if (w < 3 || w > 7) e.push_back("width must fit the screen (3..7 columns)");
    if (vh < 3 || vh > 9) e.push_back("visible height must be 3..9 rows");
    // Rows are stored top first while y counts up from the bottom: with h = 9, y = 0 is row 8 and
    // y = 8 is row 0.
    auto cell = [&](const char* key, int x, int y) { return L[key][h - 1 - y][x].asString(); };
    for (const char* key : {"tiles", "pieces"}) {
        if (!L[key].isArray() || static_cast<int>(L[key].size()) != h) {
            e.push_back(std::string(key) + " must have one row per board row");
            return e;
        }
        for (auto& row : L[key])
            if (!row.isArray() || static_cast<int>(row.size()) != w)
                e.push_back(std::string(key) + " row of wrong width");
    }
    // Shape errors end the check here, because everything below looks cells up by position and
    // relies on h rows of w entries.
    if (!e.empty()) return e;
    // Counts cells, not layers: a tile code starting with J adds one whatever follows it.
    int sludge = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::string t = cell("tiles", x, y), p = cell("pieces", x, y);
            if (!validPiece(p)) e.push_back("unknown piece code '" + p + "'");
            if ((t == "E" || t == "S") && p != " ") e.push_back("a piece stands on a hole or stone");
            if (t.size() >= 1 && t[0] == 'J') ++sludge;
        }
    // Entries 0 to 6 name fixed colours, with duplicates merged by the set, and 7 asks for a
    // random one. The list 0, 1, 7, 7 gives two fixed and two random, so ncol is 4. No list at all
    // means all seven colours.
    std::set<int> colours;
    int randoms = 0;
    for (auto& c : L["randNodeType"]) {
        if (!c.isInt() || c.asInt() < 0 || c.asInt() > 7) e.push_back("randNodeType entry out of 0..7");
        if (c.asInt() == 7)
            ++randoms;
        else
            colours.insert(c.asInt());
    }
    if (L["randNodeType"].isNull()) colours = {0, 1, 2, 3, 4, 5, 6};
    // Randoms may only fill what the fixed colours leave over: with five fixed, two randoms fit
    // and a third is an error.
    if (randoms > 7 - static_cast<int>(colours.size())) e.push_back("too many random colours");
    int ncol = static_cast<int>(colours.size()) + randoms;
    int s1 = L["levelMasteryScore1"].asInt(), s2 = L["levelMasteryScore2"].asInt(),
        s3 = L["levelMasteryScore3"].asInt();
    if (!(0 < s1 && s1 < s2 && s2 < s3)) e.push_back("star scores must rise");
    int moves = L["moveLimit"].asInt(), secs = L["timeLimit"].asInt();
    if (moves <= 0 && secs <= 0) e.push_back("no move or time limit");
    int type = L.isMember("mapType") ? L["mapType"].asInt() : 1;
    const Json::Value& ice = L["icePos"];
    if (ice.size() != L["iceType"].size()) e.push_back("iceType must match icePos");
    for (Json::ArrayIndex i = 0; i < ice.size(); ++i) {
        int x = ice[i][0].asInt(), y = ice[i][1].asInt();
        // The range tests come first so that cell is only asked about squares on the board.
        if (x < 0 || x >= w || y < 0 || y >= h || !isBirdCode(cell("pieces", x, y)))
            e.push_back("ice over no bird");
        if (L["iceType"][i].asInt() < 0 || L["iceType"][i].asInt() > 2) e.push_back("ice type out of 0..2");
    }
    if (type == 1) {
        // A plain match of three scores 60; a reachable first star needs no luck.
        if (moves > 0 && s1 > moves * 60) e.push_back("score target out of reach of the moves");
        // Time-only levels are held to 40 points a second, so 60 seconds allow a first star of at
        // most 2400.
        if (moves <= 0 && s1 > secs * 40) e.push_back("score target out of reach of the time");
    } else if (type == 2) {
        int targets = 0;
        for (int k = 1; k <= 4; ++k) {
            int t = L["targetType" + std::to_string(k)].asInt(),
                n = L["targetCount" + std::to_string(k)].asInt();
            if (t == 0) continue;
            ++targets;
            if (n <= 0) e.push_back("target without a count");
            // Target types 7 to 11 are colours 0 to 4, and 14 and 15 are colours 5 and 6; other
            // types give -1 and skip the colour checks.
            int colour = t >= 7 && t <= 11 ? t - 7 : t == 14 || t == 15 ? t - 9 : -1;
            // With a random colour in the list the check is dropped, since the target colour may
            // still be drawn.
            if (colour >= 0 && !colours.count(colour) && randoms == 0)
                e.push_back("colour target not in play");
            // Allows 4.5 birds a move, shared evenly among the colours. For 20 moves and 5 colours
            // the limit is 90, so a target of 18 passes (18 * 5 = 90) and 19 fails (95).
            if (colour >= 0 && n * ncol > moves * 9 / 2) e.push_back("colour target too large for the moves");
            if (t == 16 && n > static_cast<int>(ice.size())) e.push_back("more ice to break than laid");
            if (t == 2 && n > sludge) e.push_back("more sludge to clear than laid");
            if ((t == 16 || t == 2) && n > moves) e.push_back("more obstacles than moves");
        }
        if (targets == 0) e.push_back("target level without targets");
        if (moves <= 0) e.push_back("target level without moves");
    } else if (type == 3) {
        int pt = L["propType"].asInt();
        if (pt < 1 || pt > 3 || L["propCount"].asInt() <= 0)
            e.push_back("prop level needs propType 1..3 and propCount");
        if (L["hint"].empty()) e.push_back("prop level without exits");
        for (auto& c : L["hint"])
            if (c[0].asInt() < 0 || c[0].asInt() >= w || c[1].asInt() < 0 || c[1].asInt() >= h)
                e.push_back("exit off the board");
    } else if (type != 4) {
        // Type 4 has no rules of its own and passes on the shared checks above.
        e.push_back("mapType must be 1..4");
    }
    return e;
}

// Asks the built program for its help text through the shell; only exit status 0 counts as
// present.
bool codecToolPresent() {
    std::string cmd = std::string(VEXA_BINARY_DIR) + "/vexa codec --help > /dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

}  // namespace

// Problems are added as non-fatal failures, so one run lists them for all levels, while an
// unreadable or unparsable source stops the test. The closing count keeps the loop from passing
// when it matched too few levels.
TEST(StarterLevels, SourcesAreBuildableAndWinnable) {
    int n = 0;
    for (auto& r : at::loadRequired()) {
        if (r.kind != "level") continue;
        std::string rel = r.path.substr(std::string("mapData/").size()), text;
        ASSERT_TRUE(at::readFile(at::sourcePath("assets/levels/" + rel), text)) << rel;
        Json::Value level;
        ASSERT_TRUE(at::parseJson(text, level)) << rel;
        for (auto& e : checkLevel(level)) ADD_FAILURE() << rel << ": " << e;
        ++n;
    }
    EXPECT_EQ(n, 10);
}

TEST(StarterLevels, CheckerCatchesBrokenLevels) {
    Json::Value good;
    std::string text;
    ASSERT_TRUE(at::readFile(at::sourcePath("assets/levels/data1/level_3.json"), text) &&
                at::parseJson(text, good));
    // The unspoiled level must pass first; otherwise the cases below would fail the checker for
    // reasons unrelated to their edits.
    ASSERT_TRUE(checkLevel(good).empty());
    // Each edit is made on a fresh copy and leans on this level's layout. The "@" is a valid code,
    // for instance, so that case needs a hole or stone at row 7, column 0. Changing the level file
    // or choosing another means revisiting these positions.
    struct Case {
        const char* what;
        void (*spoil)(Json::Value&);
    } cases[] = {
        {"short row", [](Json::Value& L) { L["pieces"][0].resize(3); }},
        {"unknown piece", [](Json::Value& L) { L["pieces"][0][1] = "Q"; }},
        {"piece on a hole", [](Json::Value& L) { L["pieces"][7][0] = "@"; }},
        {"ice count above the laid ice", [](Json::Value& L) { L["targetCount1"] = 99; }},
        {"falling star scores", [](Json::Value& L) { L["levelMasteryScore3"] = 10; }},
        {"iceType shorter than icePos", [](Json::Value& L) { L["iceType"].resize(2); }},
    };
    for (auto& c : cases) {
        Json::Value bad = good;
        c.spoil(bad);
        EXPECT_FALSE(checkLevel(bad).empty()) << c.what;
    }
}

TEST(StarterLevels, PackagedFilesAreTheSourcesEncoded) {
    AT_NEED_TREE();
    if (!codecToolPresent())
        GTEST_SKIP() << "this build has no codec tool yet, so the levels are not encoded";
    for (auto& r : at::loadRequired()) {
        if (r.kind != "level") continue;
        std::string encoded, plain, source;
        ASSERT_TRUE(at::readFile(at::assetRoot() + "/" + r.path, encoded)) << r.path << " missing";
        ASSERT_TRUE(decode(encoded, VEXA_CODEC_KEY, plain))
            << r.path << " does not decode under the level key";
        // The 8 is the length of "mapData/", the prefix that the source folder does not have.
        ASSERT_TRUE(at::readFile(at::sourcePath("assets/levels/" + r.path.substr(8)), source));
        Json::Value a, b;
        ASSERT_TRUE(at::parseJson(plain, a) && at::parseJson(source, b));
        // Parsed values are compared, not text, so spacing and key order may differ between the
        // two.
        EXPECT_EQ(a, b) << r.path;
    }
}
