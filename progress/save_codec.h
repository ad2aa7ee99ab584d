// The bytes of the save file "Data": the JSON text compressed with zlib into
// at most 20480 bytes, padded by PKCS#7 and enciphered with AES-128-ECB under
// the save key. Raw cipher bytes, no header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SaveCodec {

constexpr size_t kCompressedCapacity = 20480;

// The save key of this build (16 bytes).
std::string buildKey();

// Empty when the text or its compressed form is longer than kCompressedCapacity bytes, or the
// key is not 16 bytes.
std::vector<uint8_t> encode(const std::string& json, const std::string& key);
// False for anything that is not a save under this key (bad padding, zlib error, too large).
bool decode(const std::vector<uint8_t>& file, const std::string& key, std::string& json);

}  // namespace SaveCodec
