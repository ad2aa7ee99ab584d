// The sounds of the built asset tree are real MPEG audio layer III streams of a
// plausible length: short effects, music loops of several seconds.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "asset_tree.h"

namespace {

// An empty error means the walk met no bad header. Empty input also ends that way, with zero
// frames and zero seconds, so callers must check the length too.
struct Mp3Scan {
    int frames = 0;
    double seconds = 0;
    size_t frameBytes = 0;
    bool mono = true;
    std::string error;
};

// Walks the frames from the first header on (after an ID3v2 tag, if any) to the
// end (or an ID3v1 tag); every frame must follow on from the last one.
Mp3Scan scan(const std::string& b) {
    Mp3Scan s;
    size_t i = 0;
    // The tag size holds 7 bits per byte and leaves out the 10-byte tag header: size bytes 0, 0,
    // 2, 1 mean 257, so the frames start at byte 267.
    if (b.size() >= 10 && b.compare(0, 3, "ID3") == 0) {
        i = 10 + ((size_t(b[6] & 0x7f) << 21) | (size_t(b[7] & 0x7f) << 14) | (size_t(b[8] & 0x7f) << 7) |
                  size_t(b[9] & 0x7f));
    }
    static const int kbps[2][16] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
                                    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
    static const int rates[3] = {44100, 48000, 32000};
    size_t end = b.size();
    if (end >= 128 && b.compare(end - 128, 3, "TAG") == 0) end -= 128;
    while (i + 4 <= end) {
        auto u = [&](size_t k) { return static_cast<unsigned char>(b[i + k]); };
        if (u(0) != 0xFF || (u(1) & 0xE0) != 0xE0) {
            s.error = "lost frame sync at byte " + std::to_string(i);
            return s;
        }
        int version = (u(1) >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        int layer = (u(1) >> 1) & 3;    // 1: layer III
        int bri = u(2) >> 4, sri = (u(2) >> 2) & 3, pad = (u(2) >> 1) & 1;
        // Bitrate indexes 0 and 15 and rate index 3 are refused before the tables are used, which
        // keeps the rate lookup in bounds and len above zero, so the loop moves on.
        if (version == 1 || layer != 1 || bri == 0 || bri == 15 || sri == 3) {
            s.error = "bad frame header at byte " + std::to_string(i);
            return s;
        }
        bool mpeg1 = version == 3;
        int rate = rates[sri] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
        int bitrate = kbps[mpeg1 ? 0 : 1][bri] * 1000;
        // At 64 kbps and 22050 Hz this is 72 * 64000 / 22050, cut to 208 bytes, plus one if the
        // padding bit is set. A wrong length would land the next step off a header and report lost
        // sync.
        size_t len = (mpeg1 ? 144 : 72) * bitrate / rate + pad;
        if ((u(3) >> 6) != 3) s.mono = false;
        s.frames++;
        s.seconds += (mpeg1 ? 1152.0 : 576.0) / rate;
        s.frameBytes += len;
        i += len;
    }
    return s;
}

// Lines of other kinds are skipped. Keys get the "sounds/" prefix to match the required paths.
std::map<std::string, std::string> soundKinds() {
    std::map<std::string, std::string> kinds;
    std::string text;
    at::readFile(at::sourcePath("assets/sounds/sounds.txt"), text);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string kind, name;
        if (ss >> kind >> name && (kind == "effect" || kind == "music")) kinds["sounds/" + name] = kind;
    }
    return kinds;
}

}  // namespace

TEST(Sounds, EverySoundIsARealMp3OfPlausibleLength) {
    AT_NEED_TREE();
    auto kinds = soundKinds();
    int checked = 0;
    for (auto& r : at::loadRequired()) {
        if (r.kind != "sound") continue;
        // This also keeps the kinds[r.path] lookup below from inserting an entry, which would
        // upset the final count.
        ASSERT_TRUE(kinds.count(r.path)) << r.path << " has no recipe";
        std::string bytes;
        ASSERT_TRUE(at::readFile(at::assetRoot() + "/" + r.path, bytes))
            << r.path << " missing (asset tree built?)";
        Mp3Scan s = scan(bytes);
        EXPECT_TRUE(s.error.empty()) << r.path << ": " << s.error;
        EXPECT_TRUE(s.mono) << r.path;
        EXPECT_GT(s.frameBytes, bytes.size() * 9 / 10) << r.path << ": most of the file must be audio frames";
        if (kinds[r.path] == "music") {
            EXPECT_GE(s.seconds, 6.0) << r.path;
            EXPECT_LE(s.seconds, 25.0) << r.path;
        } else {
            EXPECT_GE(s.seconds, 0.04) << r.path;
            EXPECT_LE(s.seconds, 3.0) << r.path;
        }
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(kinds.size())) << "every recipe is a sound the game plays";
}

TEST(Sounds, ScannerRefusesWhatIsNotMp3) {
    // The literal ends at its first NUL, leaving five bytes, still enough for one header check.
    EXPECT_FALSE(scan("RIFF\x24\0\0\0WAVEfmt ").error.empty());
    std::string frame("\xFF\xF3\x80\xC4", 4);  // MPEG-2 layer III, 64 kbps, 22.05 kHz, mono
    // 208 is the length the scanner works out for this header, so the second copy starts exactly
    // where the next frame is expected; four bytes of junk there break the sync.
    frame.resize(208, '\0');
    EXPECT_TRUE(scan(frame + frame).error.empty());
    EXPECT_FALSE(scan(frame + "junk" + frame).error.empty());
}
