/*
 * Runs the map encoder over a fixture folder and reads its output back. Encoded text must decode
 * with the game key to the exact source text, and the returned count must match the three files
 * expected on disk.
 */
#include "app/game_util.h"
#include "progress/crypto_utility.h"
#include "progress_env.h"

namespace {

using EncodeMapsTest = ProgressEnv;

std::string readText(const std::string& path) {
    std::vector<uint8_t> b;
    // The marker contains characters that are not hex digits, so an output file that was never
    // written fails the hex check below instead of passing as an empty string.
    if (!vx::Files::readFile(path, b)) return "<missing>";
    return std::string(b.begin(), b.end());
}

TEST_F(EncodeMapsTest, PlainLevelAndChallengeFilesAreEncodedUnderMapData) {
    const std::string src = vt::fixture("progress/maps");
    EXPECT_EQ(GameUtil::encodeMaps(src), 3);
    const std::string out = vx::Files::instance().writableDir() + "mapData/";
    for (const char* name : {"data1/level_1.json", "data2/level_31.json", "challenge/challenge_1_2_3.json"}) {
        SCOPED_TRACE(name);
        std::string encoded = readText(out + name);
        EXPECT_EQ(CryptoUtility::decodeData(encoded, CryptoUtility::gameKey()), readText(src + "/" + name));
        EXPECT_EQ(encoded.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    EXPECT_FALSE(vx::Files::fileExists(out + "data1/level_2.json"));  // not plain JSON
    EXPECT_FALSE(vx::Files::fileExists(out + "challenge/notes.json"));
    EXPECT_EQ(GameUtil::encodeMaps(src + "/nowhere"), 0);
}

}  // namespace
