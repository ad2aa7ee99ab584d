/*
 * Builds and opens save files independently of the game: zlib compression, padding to 16 bytes,
 * then AES-128 in ECB mode, and the reverse. Both directions share one cipher helper, which leaves
 * the padding to its callers.
 */
#include <openssl/evp.h>
#include <zlib.h>

#include "progress_env.h"

namespace {
std::vector<uint8_t> ecb(const std::vector<uint8_t>& in, const std::string& key, bool enc) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                      nullptr, enc);
    // With OpenSSL's own padding off, the callers add and check it, and the input must be whole
    // blocks.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::vector<uint8_t> out(in.size() + 16);
    int n = 0, m = 0;
    EVP_CipherUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n + m);
    return out;
}
}  // namespace

std::vector<uint8_t> referenceEncrypt(const std::string& json, const std::string& key) {
    uLongf len = compressBound(json.size());
    std::vector<uint8_t> z(len);
    compress(z.data(), &len, reinterpret_cast<const Bytef*>(json.data()), json.size());
    z.resize(len);
    // Ranges from 1 to 16: 35 bytes get 13 more, and 32 bytes get a full extra block, so the last
    // byte always tells the padding length.
    size_t pad = 16 - z.size() % 16;
    z.insert(z.end(), pad, static_cast<uint8_t>(pad));
    return ecb(z, key, true);
}

bool referenceDecrypt(const std::vector<uint8_t>& file, const std::string& key, std::string& json) {
    if (file.empty() || file.size() % 16 != 0) return false;
    std::vector<uint8_t> p = ecb(file, key, false);
    size_t pad = p.back();
    if (pad < 1 || pad > 16) return false;
    for (size_t i = p.size() - pad; i < p.size(); ++i)
        if (p[i] != pad) return false;
    p.resize(p.size() - pad);
    // Text that inflates to more than 1 MiB does not fit and makes the function return false.
    std::vector<char> out(1 << 20);
    uLongf len = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &len, p.data(), p.size()) != Z_OK) return false;
    json.assign(out.data(), len);
    return true;
}
