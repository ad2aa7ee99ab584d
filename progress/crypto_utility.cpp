/*
 * Packs text for storage and transport and unpacks it again, each layer undone in reverse order.
 * Both directions meet in aesBlocks, which works on whole blocks: encryptBlocks pads its input to
 * get them, decryptBlocks drops a partial block and strips the padding afterwards. decode and the
 * block functions report failure through their return value, whereas encodeData and decodeData
 * turn it into an empty string. No state is kept between calls.
 */
#include "progress/crypto_utility.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "vexa_config.h"

namespace {

constexpr size_t kBlock = 16;
constexpr size_t kKeyBytes = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-128-ECB over whole blocks, no padding of its own.
bool aesBlocks(const unsigned char* in, size_t size, const std::string& key, bool encrypt, std::string& out) {
    out.clear();
    if (key.size() < kKeyBytes) {
        // Only the first 16 bytes are the key; fewer would read past it.
        vx::log("codec: the key is shorter than 16 bytes");
        return false;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    // ECB takes no IV, hence the null; equal input under one key therefore gives equal output.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return false;
    // The callers handle the padding. Left on, OpenSSL would add a block of its own when
    // encrypting and strip one when decrypting.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    // One spare block leaves OpenSSL room to write; the resize after the final call trims the
    // string to what was really produced.
    out.resize(size + kBlock);
    int written = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (size > 0 && EVP_CipherUpdate(ctx.get(), o, &written, in, static_cast<int>(size)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1) return false;
    out.resize(static_cast<size_t>(written + tail));
    return true;
}

// Encoded texts hold only hex digits; anything else (a line break someone
// added after the text) reads as 0 and fails, if at all, at the padding or
// zlib check, like any other damage.
int nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace

std::string CryptoUtility::gameKey() {
    return VEXA_CODEC_KEY;
}

bool CryptoUtility::encryptBlocks(const std::string& bytes, const std::string& key, std::string& out) {
    std::string padded = bytes;
    // 20 bytes get 12 bytes of value 12. A length already divisible by 16 gets a full block of
    // 16s, so the last byte can be read as the pad length in every case.
    size_t pad = kBlock - bytes.size() % kBlock;
    padded.append(pad, static_cast<char>(pad));
    return aesBlocks(reinterpret_cast<const unsigned char*>(padded.data()), padded.size(), key, true, out);
}

// out is cleared before bytes is read, so the two must not be the same string.
bool CryptoUtility::decryptBlocks(const std::string& bytes, const std::string& key, std::string& out) {
    out.clear();
    // Bytes after the last whole block are not part of the cipher text.
    size_t whole = bytes.size() / kBlock * kBlock;
    // Even an empty text is padded to one block, so less than 16 bytes cannot be cipher text.
    if (whole == 0) return false;
    std::string plain;
    if (!aesBlocks(reinterpret_cast<const unsigned char*>(bytes.data()), whole, key, false, plain))
        return false;
    // The cast keeps bytes above 127 from turning negative. 32 bytes ending in 12 leave 20; a
    // value outside 1 to 16 points to a wrong key or damaged data.
    size_t pad = static_cast<unsigned char>(plain.back());
    if (pad == 0 || pad > kBlock || pad > plain.size()) return false;
    plain.resize(plain.size() - pad);
    out = std::move(plain);
    return true;
}

std::string CryptoUtility::encodeData(const std::string& plain, const std::string& key) {
    // compressBound gives the worst case, so the buffer cannot be too small; compress then sets
    // packedSize to the length really used.
    uLongf packedSize = compressBound(static_cast<uLong>(plain.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(plain.data()),
                 static_cast<uLong>(plain.size())) != Z_OK)
        return std::string();
    std::string cipher;
    // zlib output is not empty even for an empty text, so a successful encode gives at least one
    // block, 32 digits, and "" can stand for failure.
    if (!encryptBlocks(std::string(reinterpret_cast<const char*>(packed.data()), packedSize), key, cipher))
        return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(cipher.size() * 2);
    for (unsigned char b : cipher) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 15]);
    }
    return text;
}

bool CryptoUtility::decode(const std::string& text, const std::string& key, unsigned capacity,
                           std::string& out) {
    out.clear();
    // Two digits per byte; a lone last digit is a high nibble.
    std::string bytes;
    bytes.reserve(text.size() / 2 + 1);
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = nibble(text[i]);
        int lo = i + 1 < text.size() ? nibble(text[i + 1]) : 0;
        bytes.push_back(static_cast<char>(hi << 4 | lo));
    }
    std::string packed;
    if (!decryptBlocks(bytes, key, packed)) return false;
    // size goes in as the room available and comes back as the length written. A text longer than
    // that makes uncompress fail; it is not cut short.
    uLongf size = capacity ? capacity : kDefaultCapacity;
    std::string plain(size, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK)
        return false;
    plain.resize(size);
    out = std::move(plain);
    return true;
}

std::string CryptoUtility::decodeData(const std::string& text, const std::string& key, unsigned capacity) {
    std::string out;
    // The result can be ignored because decode leaves out empty when it fails.
    decode(text, key, capacity, out);
    return out;
}
