// The data codec on a typical level file and on a 100 KB text, next to the
// bare zlib and AES-128-ECB calls it is made of (the baseline: what the codec
// adds is padding, hex text and buffers).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "progress/crypto_utility.h"

namespace {

// A 9 x 9 level as the game ships them: floors, pieces, random cells, ice.
std::string typicalLevel() {
    // A step of 5 over 15 pieces reaches just three entries in a row, and the row term shifts
    // them: row 0 repeats "@", "P", "@" and row 1 repeats "@", "G", "D2". The tile step of 7 over
    // 11 entries never repeats within a row.
    const char* pieces[] = {"@", "G", "@", "Y", "@", "P", "D2", "@", "T1", "R12", "@", "@", "B", "@", "GM"};
    const char* tiles[] = {"0", "0", "J", "0", "J2", "0", "S", "0", "0", "0", "E"};
    std::string t = "{\"visibleSize\":{\"width\":9,\"height\":9},\"tiles\":[", p = "\"pieces\":[";
    for (int y = 0; y < 9; ++y) {
        t += y ? ",[" : "[";
        p += y ? ",[" : "[";
        for (int x = 0; x < 9; ++x) {
            t += std::string(x ? "," : "") + "\"" + tiles[(x * 7 + y * 3) % 11] + "\"";
            p += std::string(x ? "," : "") + "\"" + pieces[(x * 5 + y * 11) % 15] + "\"";
        }
        t += "]";
        p += "]";
    }
    return t + "]," + p +
           "],\"randNodeType\":[0,1,2,3,7],\"levelMasteryScore1\":3000,\"levelMasteryScore2\":6000,"
           "\"levelMasteryScore3\":9000,\"moveLimit\":30,\"timeLimit\":0,\"mapType\":2,\"targetType1\":2,"
           "\"targetCount1\":12,\"targetType2\":3,\"targetCount2\":2,\"icePos\":[[1,1],[2,2],[3,3]],"
           "\"iceType\":[0,1,2]}";
}

// Objects are appended until at least 102,400 bytes exist, then the tail is cut. The last object
// may be incomplete, so this text suits the codec but not a JSON reader.
std::string largeText() {
    std::string s;
    for (int i = 0; s.size() < 100 * 1024; ++i)
        s += "{\"cell\":" + std::to_string(i * 31 % 977) + ",\"k\":\"v\"},";
    s.resize(100 * 1024);
    return s;
}

// Both texts are built on the first call and live until the program ends, so a benchmark may hold
// the returned reference.
const std::string& input(int which) {
    static const std::string level = typicalLevel(), large = largeText();
    return which == 0 ? level : large;
}

const std::string kKey = CryptoUtility::gameKey();

// Padding is off, so the input must be whole 16-byte blocks, and the key must hold at least 16
// bytes. ECB takes no IV, hence the null pointer after the key. The output has one spare block,
// which the last resize trims: 112 bytes in give 112 out.
std::vector<unsigned char> aes(const std::vector<unsigned char>& in, bool encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(kKey.data()),
                      nullptr, encrypt);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::vector<unsigned char> out(in.size() + 16);
    int n = 0, m = 0;
    EVP_CipherUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + m);
    return out;
}

std::vector<unsigned char> directCipher(const std::string& plain) {
    uLongf size = compressBound(plain.size());
    std::vector<unsigned char> packed(size);
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    packed.resize(size);
    // The pad is 1 to 16 bytes, each holding the pad length: 100 packed bytes get 12 more, and 96
    // get a full 16. Whole blocks are padded too, so the last byte can tell BM_DecodeDirect how
    // much to drop.
    size_t pad = 16 - size % 16;
    packed.insert(packed.end(), pad, static_cast<unsigned char>(pad));
    return aes(packed, true);
}

void BM_EncodeData(benchmark::State& state) {
    const std::string& plain = input(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(CryptoUtility::encodeData(plain, kKey));
    // Rates count plain bytes in both directions, so encoding and decoding can be compared for the
    // same argument.
    state.SetBytesProcessed(state.iterations() * plain.size());
}

void BM_EncodeDirect(benchmark::State& state) {
    const std::string& plain = input(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(directCipher(plain));
    state.SetBytesProcessed(state.iterations() * plain.size());
}

void BM_DecodeData(benchmark::State& state) {
    const std::string& plain = input(static_cast<int>(state.range(0)));
    const std::string text = CryptoUtility::encodeData(plain, kKey);
    for (auto _ : state) benchmark::DoNotOptimize(CryptoUtility::decodeData(text, kKey, 0));
    state.SetBytesProcessed(state.iterations() * plain.size());
}

void BM_DecodeDirect(benchmark::State& state) {
    const std::string& plain = input(static_cast<int>(state.range(0)));
    const std::vector<unsigned char> cipher = directCipher(plain);
    for (auto _ : state) {
        std::vector<unsigned char> packed = aes(cipher, false);
        packed.resize(packed.size() - packed.back());
        // This buffer is allocated and zeroed in each iteration, so that cost is part of the
        // baseline.
        std::vector<unsigned char> out(CryptoUtility::kDefaultCapacity);
        uLongf size = out.size();
        uncompress(out.data(), &size, packed.data(), packed.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * plain.size());
}

}  // namespace

// Argument 0: the typical level file; 1: the 100 KB text.
BENCHMARK(BM_EncodeData)->Arg(0)->Arg(1);
BENCHMARK(BM_EncodeDirect)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeData)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeDirect)->Arg(0)->Arg(1);
