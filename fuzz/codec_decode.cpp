// Any bytes as an encoded text: decoding fails or succeeds, never crashes;
// and any text up to the capacity comes back from its own encoding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "progress/crypto_utility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    static const std::string key = CryptoUtility::gameKey();
    std::string plain;
    CryptoUtility::decode(input, key, 0, plain);
    if (plain.size() > CryptoUtility::kDefaultCapacity) __builtin_trap();
    CryptoUtility::decode(input, key, 64, plain);
    if (plain.size() > 64) __builtin_trap();

    if (size > CryptoUtility::kDefaultCapacity) return 0;
    std::string back;
    if (!CryptoUtility::decode(CryptoUtility::encodeData(input, key), key, 0, back) || back != input)
        __builtin_trap();
    return 0;
}
