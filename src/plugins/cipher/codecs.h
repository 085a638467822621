#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The standard algorithms under the library's envelope, over raw bytes. Each throws std::runtime_error on input that
/// it cannot take. They keep no state and need no engine, so the bake step and any thread may use them.
namespace wick::plugins {

enum class PaddingMode { PKCS7, Zeros };

struct KeyPair {
    std::string key;  // 16, 24 or 32 bytes
    std::string iv;   // 16 bytes
};

namespace codec {

std::string EncryptAesCbc(std::string_view plain, const KeyPair& pair, PaddingMode padding = PaddingMode::PKCS7);
std::string DecryptAesCbc(std::string_view cipher, const KeyPair& pair, PaddingMode padding = PaddingMode::PKCS7);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);  // white space is ignored

std::string Deflate(std::string_view bytes);  // a zlib stream at level 9
/// A stream that inflates past `mostBytes` counts as broken.
std::string Inflate(std::string_view stream, std::size_t mostBytes = std::size_t{256} << 20);

std::string Md5Hex(std::string_view bytes);

}  // namespace codec
}  // namespace wick::plugins
