// The game's data codec: level files and server bodies travel as
// hex(AES-128-ECB(PKCS#7(zlib(text)))) under one build-time key.
#pragma once

#include <string>

class CryptoUtility {
public:
    // Largest plain text a decode gives back when the caller passes capacity 0.
    static constexpr unsigned kDefaultCapacity = 102400;

    // The key every caller uses (a build setting).
    static std::string gameKey();

    // The encoded form of `plain` (lowercase hex); "" if compression fails or
    // the key is shorter than 16 bytes.
    static std::string encodeData(const std::string& plain, const std::string& key);
    // The plain text, or "" on any failure. capacity: the most bytes the text
    // may decompress to; 0 means kDefaultCapacity.
    static std::string decodeData(const std::string& text, const std::string& key, unsigned capacity = 0);
    // Same, but tells a failure apart from an encoded empty text.
    static bool decode(const std::string& text, const std::string& key, unsigned capacity, std::string& out);

    // The cipher layer alone (PKCS#7 padding, AES-128-ECB), for data stored as
    // raw bytes. decryptBlocks fails on a bad length or padding.
    static bool encryptBlocks(const std::string& bytes, const std::string& key, std::string& out);
    static bool decryptBlocks(const std::string& bytes, const std::string& key, std::string& out);
};
