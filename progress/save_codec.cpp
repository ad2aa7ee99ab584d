/*
 * Turns JSON text into save-file bytes and back. encode compresses, pads to whole 16-byte blocks
 * and enciphers; decode undoes these steps in reverse order, and aesEcb does the cipher work for
 * both. Failure shows as an empty vector or false, and decode sets its result string only on
 * success.
 */
#include "progress/save_codec.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>

#include "engine/base/log.h"
#include "vexa_config.h"

namespace SaveCodec {
namespace {

constexpr size_t kBlock = 16;

// Every complete block through AES-128-ECB; padding is handled by the caller.
bool aesEcb(const uint8_t* in, size_t len, const std::string& key, bool encrypt, uint8_t* out) {
    // The cipher reads 16 bytes through the key pointer, so a shorter key is refused here.
    if (key.size() < kBlock || len % kBlock != 0) return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return false;
    // Without this, OpenSSL would add a padding block of its own when enciphering, and the output
    // would outgrow the len bytes of out.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int outLen = 0, tail = 0;
    if (len > 0 && EVP_CipherUpdate(ctx.get(), out, &outLen, in, static_cast<int>(len)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out + outLen, &tail) != 1) return false;
    return static_cast<size_t>(outLen + tail) == len;
}

}  // namespace

std::string buildKey() {
    return std::string(VEXA_SAVE_KEY).substr(0, kBlock);
}

std::vector<uint8_t> encode(const std::string& json, const std::string& key) {
    // The loader inflates into kCompressedCapacity bytes: a longer text could never be read back.
    if (key.size() != kBlock || json.size() > kCompressedCapacity) return {};
    std::vector<uint8_t> packed(kCompressedCapacity);
    uLongf packedLen = packed.size();
    if (compress(packed.data(), &packedLen, reinterpret_cast<const Bytef*>(json.data()), json.size()) != Z_OK)
        return {};
    packed.resize(packedLen);
    // pad runs from 1 to 16: 100 packed bytes get 12 to reach 112, and 96 get a full 16, so the
    // last byte tells decode how many to drop.
    size_t pad = kBlock - packed.size() % kBlock;
    packed.insert(packed.end(), pad, static_cast<uint8_t>(pad));
    std::vector<uint8_t> out(packed.size());
    if (!aesEcb(packed.data(), packed.size(), key, true, out.data())) return {};
    return out;
}

bool decode(const std::vector<uint8_t>& file, const std::string& key, std::string& json) {
    // A trailing partial block is ignored: of 100 bytes, 96 are deciphered.
    size_t whole = file.size() / kBlock * kBlock;
    if (whole == 0 || key.size() != kBlock) return false;
    std::vector<uint8_t> plain(whole);
    if (!aesEcb(file.data(), whole, key, false, plain.data())) return false;
    size_t pad = plain.back();
    if (pad > plain.size()) return false;
    plain.resize(plain.size() - pad);
    std::vector<char> text(kCompressedCapacity);
    uLongf textLen = text.size();
    // Text longer than the buffer and a failed zlib checksum both end here.
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &textLen, plain.data(), plain.size()) != Z_OK) {
        vx::log("uncompress game data has error !");
        return false;
    }
    json.assign(text.data(), textLen);
    return true;
}

}  // namespace SaveCodec
