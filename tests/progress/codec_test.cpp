// The data codec: its byte format, its failures, and agreement with an
// independent implementation (codec_check.py) in both directions.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "progress/crypto_utility.h"
#include "support/paths.h"

namespace {

const std::string kKey = CryptoUtility::gameKey();

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary);
    out << data;
}

std::string hexOf(const std::string& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    // As unsigned char, bytes from 0x80 up cannot become negative indexes. Byte 0xa7 gives digits
    // 10 and 7, written "a7".
    for (unsigned char b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

size_t compressedSize(const std::string& plain) {
    // compress needs room for the worst case and then sets n to the size it really used.
    uLongf n = compressBound(plain.size());
    std::string buf(n, '\0');
    compress(reinterpret_cast<Bytef*>(buf.data()), &n, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    return n;
}

// Enciphers raw bytes (already a whole number of blocks) and hexes them, so
// tests can build texts whose padding or zlib stream is broken on purpose.
std::string cipherHex(const std::string& blocks, const std::string& key = kKey) {
    std::string cipher;
    EXPECT_TRUE(CryptoUtility::encryptBlocks(blocks, key, cipher));
    // encryptBlocks adds padding of its own: 16 bytes in give 32 out. Keeping the first 16 leaves
    // one block whose last plain byte, read as padding by the decoder, is the one the caller
    // chose.
    return hexOf(cipher.substr(0, blocks.size()));  // drop the padding block
}

// The text with its first '0' digit written as 'g'.
std::string zeroAsG(std::string text) {
    size_t at = text.find('0');
    // Without a '0' the text would come back unchanged and the case would prove nothing, so that
    // counts as a failure.
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text[at] = 'g';
    return text;
}

std::string bomb(size_t size) {
    // One repeated character compresses to a tiny fraction of its size, so a short text unpacks to
    // a large one.
    return std::string(size, 'x');
}

}  // namespace

TEST(Codec, EncodedForm) {
    struct Case {
        const char* name;
        std::string plain;
        size_t hexDigits;
    };
    // Without repeats, each letter costs 8 bits. 24 letters take 3 + 192 + 7 = 202 bits, or 26
    // bytes, and zlib's header and checksum add 6, making 32. One letter fewer gives 31.
    const std::string exact32 = "abcdefghijklmnopqrstuvwx";
    // The expected sizes below hold only if zlib really produces this length, so the test stops
    // here otherwise.
    ASSERT_EQ(compressedSize(exact32), 32u);
    // Padding always adds 1 to 16 bytes. 8 bytes become 16, or 32 digits; 31 become 32, or 64
    // digits; 32 become 48, or 96 digits. A count of 0 means the exact size is not checked.
    const Case cases[] = {
        {"empty text: the 8-byte stream of nothing, one block", "", 32},
        {"compressed length 32 gains a whole padding block", exact32, 96},
        {"compressed length 31", "abcdefghijklmnopqrstuvw", 64},
        {"large repetitive text", std::string(100000, 'a'), 0},
    };
    for (const auto& c : cases) {
        std::string text = CryptoUtility::encodeData(c.plain, kKey);
        if (c.hexDigits) {
            EXPECT_EQ(text.size(), c.hexDigits) << c.name;
        }
        EXPECT_EQ(text.size() % 32, 0u) << c.name;
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos) << c.name;
        std::string back;
        EXPECT_TRUE(CryptoUtility::decode(text, kKey, 0, back)) << c.name;
        EXPECT_EQ(back, c.plain) << c.name;
    }
}

TEST(Codec, KnownVector) {
    // Written by the independent implementation under the default key.
    std::string plain = readFile(vt::fixture("codec/small_level.json"));
    std::string hex = readFile(vt::fixture("codec/small_level.hex"));
    // A missing fixture reads as empty, so stop before comparing against it.
    ASSERT_FALSE(plain.empty());
    // The comparison is exact, so the hex fixture must not end in a line break.
    EXPECT_EQ(CryptoUtility::encodeData(plain, "Tz8&Wq3^Nd6~Hr1$"), hex);
    EXPECT_EQ(CryptoUtility::decodeData(hex, "Tz8&Wq3^Nd6~Hr1$"), plain);
    // Only the first 16 bytes of a key count.
    EXPECT_EQ(CryptoUtility::decodeData(hex, "Tz8&Wq3^Nd6~Hr1$ and more"), plain);
}

TEST(Codec, Decoding) {
    // These 16 characters compress to 24 bytes and are padded to 32, so the text has 64 digits.
    // Cutting 32 leaves one whole block, while 30 digits fall a byte short of one.
    const std::string plain = "{\"moveLimit\":20}";
    const std::string text = CryptoUtility::encodeData(plain, kKey);
    // The last byte of the final block gives the padding length, valid from 1 to 16. The values 0
    // and 17 lie just outside on either side.
    std::string zeroPad(16, 'a');
    zeroPad[15] = 0;
    std::string pad17(16, 'a');
    pad17[15] = 17;
    std::string notZlib(16, 'a');
    // Padding of 1 is valid and removes only this byte, so the refusal has to come from zlib. The
    // stream would start with 'a', 0x61, whose low four bits are 1 where zlib requires 8.
    notZlib[15] = 1;
    struct Case {
        const char* name;
        std::string text;
        unsigned capacity;
        bool ok;
        std::string plain;
    };
    // Capacity 0 stands for the default limit of 102400 bytes, which is itself still allowed. The
    // last two rows test the same border with a limit of their own: 16 bytes pass at 16 and fail
    // at 15.
    const Case cases[] = {
        {"as encoded", text, 0, true, plain},
        {"upper-case digits", upper(text), 0, true, plain},
        {"a lone last digit after the blocks is ignored", text + "f", 0, true, plain},
        {"a byte after the blocks is ignored", text + "ab", 0, true, plain},
        {"another key", CryptoUtility::encodeData(plain, "another key 16 b"), 0, false, ""},
        {"shorter than one block", text.substr(0, 30), 0, false, ""},
        {"empty text", "", 0, false, ""},
        {"a block cut off", text.substr(0, text.size() - 32), 0, false, ""},
        {"a trailing line break is ignored", text + "\n", 0, true, plain},
        {"other characters read as 0", zeroAsG(text), 0, true, plain},
        {"padding value 0", cipherHex(zeroPad), 0, false, ""},
        {"padding value 17", cipherHex(pad17), 0, false, ""},
        {"not a zlib stream", cipherHex(notZlib), 0, false, ""},
        {"exactly the default capacity", CryptoUtility::encodeData(bomb(102400), kKey), 0, true,
         bomb(102400)},
        {"a 102401-byte bomb", CryptoUtility::encodeData(bomb(102401), kKey), 0, false, ""},
        {"a 10 MB bomb", CryptoUtility::encodeData(bomb(10 << 20), kKey), 0, false, ""},
        {"a capacity of its own", text, static_cast<unsigned>(plain.size()), true, plain},
        {"one byte over its own capacity", text, static_cast<unsigned>(plain.size() - 1), false, ""},
    };
    for (const auto& c : cases) {
        // The old content shows that decode clears the output on failure too and does not leave it
        // as it was.
        std::string out = "junk";
        EXPECT_EQ(CryptoUtility::decode(c.text, kKey, c.capacity, out), c.ok) << c.name;
        EXPECT_EQ(out, c.plain) << c.name;
        // decodeData has only the empty string to signal failure. Telling that apart from an
        // encoded empty text takes the result of decode.
        EXPECT_EQ(CryptoUtility::decodeData(c.text, kKey, c.capacity), c.plain) << c.name;
    }
}

TEST(Codec, ShortKeysAreRefused) {
    EXPECT_EQ(CryptoUtility::encodeData("level", "short"), "");
    // The text is made with a full key, so the short key is the only thing that can fail.
    EXPECT_EQ(CryptoUtility::decodeData(CryptoUtility::encodeData("level", kKey), "short"), "");
    EXPECT_EQ(CryptoUtility::gameKey().size(), 16u);
}

namespace {

// Runs the independent implementation; false when it exits non-zero.
bool runReference(const std::string& mode, const std::string& key, const std::string& input,
                  std::string& output, unsigned capacity = 0) {
    // One folder serves the whole run, and each call overwrites the same two files, so calls must
    // not overlap.
    static const std::string dir = vt::makeTempDir("codec");
    const std::string in = dir + "/in", out = dir + "/out";
    writeFile(in, input);
    // The key travels as hex digits, so characters such as & or $ in it mean nothing to the shell.
    // Input and output go through files, which keeps binary data intact.
    std::string cmd = "/usr/bin/python3 '" + vt::sourceDir() + "/tests/progress/codec_check.py' " + mode +
                      " " + hexOf(key) + " " + std::to_string(capacity) + " < '" + in + "' > '" + out + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    // pclose waits for the process to end, so the output file is complete when it is read.
    int status = pclose(p);
    // Filled even when the run failed, so that callers can compare the output of failures as well.
    output = readFile(out);
    return status == 0;
}

}  // namespace

TEST(Codec, AgreesWithAnIndependentImplementation) {
    std::string binary;
    // The cast keeps the low byte, which spreads the values over the whole range: 0x00, 0xdd, 0xbb
    // and so on. Zero bytes and bytes above 0x7f are both included.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) >> 3));
    std::string level = readFile(vt::fixture("board/level_target.json"));
    std::string large;
    for (int i = 0; large.size() < 100 * 1024; ++i)
        large += "{\"cell\":" + std::to_string(i * 31 % 977) + "},";
    // The loop may overshoot. Cutting to exactly 102400 bytes puts this text right at the default
    // capacity, so it must still decode.
    large.resize(100 * 1024);
    const std::pair<const char*, std::string> plains[] = {
        {"empty", ""}, {"one byte", "x"}, {"a level", level}, {"binary", binary}, {"100 KB", large},
    };
    for (const auto& key : {kKey, std::string("0123456789abcdef")}) {
        for (const auto& [name, plain] : plains) {
            std::string ours = CryptoUtility::encodeData(plain, key);
            std::string theirs, back;
            // Stops at once if the other implementation cannot run, since the comparisons after it
            // would mean nothing.
            ASSERT_TRUE(runReference("encode", key, plain, theirs)) << "python3 with AES and zlib is needed";
            EXPECT_EQ(ours, theirs) << name;  // byte-exact: same zlib level, same padding, same hex
            EXPECT_TRUE(runReference("decode", key, ours, back)) << name;
            EXPECT_EQ(back, plain) << name;
            EXPECT_EQ(CryptoUtility::decodeData(theirs, key), plain) << name;
        }
    }
}

TEST(Codec, FailuresAgreeWithTheIndependentImplementation) {
    const std::string text = CryptoUtility::encodeData("{\"a\":1}", kKey);
    std::string notZlib(16, 'a');
    notZlib[15] = 1;
    // Some of these still decode, such as upper case or an odd length. The table states no
    // expected outcome, because the test asks only that both sides agree.
    const std::pair<const char*, std::string> texts[] = {
        {"upper case", upper(text)},
        {"odd length", text + "7"},
        {"not hexadecimal", zeroAsG(text)},
        {"a damaged digit",
         [&] {
             std::string t = text;
             // The digit lies in the last block. Choosing between 'a' and 'b' makes sure that it
             // really changes.
             t[t.size() - 5] = t[t.size() - 5] == 'a' ? 'b' : 'a';
             return t;
         }()},
        {"another key", CryptoUtility::encodeData("{\"a\":1}", "another key 16 b")},
        {"short", text.substr(0, 31)},
        {"bomb", CryptoUtility::encodeData(bomb(102401), kKey)},
        {"not zlib", cipherHex(notZlib)},
    };
    for (const auto& [name, t] : texts) {
        std::string ours, theirs;
        bool ok = CryptoUtility::decode(t, kKey, 0, ours);
        // The exit status must match the result of decode, so both sides accept or refuse the same
        // texts.
        EXPECT_EQ(runReference("decode", kKey, t, theirs), ok) << name;
        EXPECT_EQ(ours, theirs) << name;
    }
}
