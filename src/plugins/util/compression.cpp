/*
 * Wraps deflating, inflating, Base64 and MD5 so that a failure gives none and a log line instead
 * of an exception. The codec calls run inside OrNone, which does the catching. The text forms put
 * Base64 around the same deflated bytes that the byte forms use, so each decompressing method
 * undoes its compressing partner, as long as the result stays within kMostInflatedBytes.
 */
#include <array>
#include <fstream>

#include "plugins/cipher/codecs.h"
#include "plugins/network/download_limits.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

MaybeText OrNone(const std::function<std::string()>& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
        return std::nullopt;
    }
}

// Each UTF-8 character outside ASCII becomes one "?".
std::string ToAscii(const std::string& text) {
    std::string ascii;
    for (const unsigned char c : text) {
        // UTF-8 continuation bytes have the top bits 10. “é” is C3 A9: C3 & C0 is C0, so it gives
        // “?”, while A9 & C0 is 80 and adds nothing.
        const bool continuesCharacter = (c & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return ascii;
}

// What is inflated here came from a server, whose few bytes may inflate without end. The replies are lists of the
// size of a data file, so they are held to its bound.
constexpr std::size_t kMostInflatedBytes = kLargestDataFileBytes;

}  // namespace

MaybeText Util::DecompressBytes(const MaybeText& bytes) {
    if (!bytes) return std::nullopt;
    return OrNone([&] { return codec::Inflate(*bytes, kMostInflatedBytes); });
}

MaybeText Util::DecompressToString(const std::string& base64Text) {
    if (base64Text.empty()) return std::nullopt;
    return OrNone([&] { return codec::Inflate(codec::FromBase64(base64Text), kMostInflatedBytes); });
}

MaybeText Util::CompressToBytes(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return OrNone([&] { return codec::Deflate(text); });
}

MaybeText Util::CompressToString(const std::string& text) {
    // None here stands for an empty text as well as for a failed compression, and both are passed
    // on.
    const MaybeText stream = CompressToBytes(text);
    return stream ? MaybeText(codec::ToBase64(*stream)) : std::nullopt;
}

std::string Util::ReadAllBytesFromStream(std::istream& stream) {
    std::string bytes;
    std::array<char, 0x4000> chunk{};
    // The last, partly filled read marks the stream as failed, so the loop tests the count and not
    // the stream. With 20,000 bytes the reads give 16,384, then 3,616, then 0, which ends it.
    while (stream.read(chunk.data(), chunk.size()).gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    return bytes;
}

MaybeText Util::GenerateMD5FromString(const std::string& text) {
    // Texts that differ just in characters outside ASCII share a digest: “é” and “ü” are both
    // hashed as “?”.
    return OrNone([&] { return codec::Md5Hex(ToAscii(text)); });
}

MaybeText Util::GenerateMD5(const std::string& filePath) {
    return OrNone([&] {
        const FileBytes read = ReadPlainFile(filePath, kLargestDataFileBytes);
        // Thrown to leave the work early; OrNone logs it and returns none.
        if (!read.bytes) throw std::runtime_error(fmt::format("Could not read {}: {}", filePath, read.status.Cause()));
        std::string digest = codec::Md5Hex(*read.bytes);
        Logs::Log("Generated MD5: {}", digest);
        return digest;
    });
}

}  // namespace wick::plugins
