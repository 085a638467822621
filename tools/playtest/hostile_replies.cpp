#include "playtest/hostile_replies.h"

#include <zlib.h>

#include "plugins/cipher/codecs.h"
#include "plugins/cipher/key_pairs.h"

namespace wick::playtest {
namespace {

std::uint64_t Mix(std::uint64_t value) {  // SplitMix64's finaliser
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    const auto be32 = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift & 0xff);
    };
    be32(static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    be32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

}  // namespace

std::uint64_t HashOf(std::uint64_t seed, int start, std::string_view path, int nth) {
    std::uint64_t hash = Mix(seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(start));
    for (const char c : path) hash = Mix(hash ^ static_cast<unsigned char>(c));
    return Mix(hash + static_cast<std::uint64_t>(nth));
}

std::string Seal(std::string_view text) {
    const plugins::KeyPair pair{std::string(plugins::kLibraryKey.defaultValue),
                                std::string(plugins::kLibraryIv.defaultValue)};
    return plugins::codec::ToBase64(plugins::codec::EncryptAesCbc(text, pair));
}

std::string DeflatedZeros(std::size_t bytes) {
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    std::string out, in(std::size_t{1} << 20, '\0');
    std::string chunk(1 << 16, '\0');
    for (std::size_t left = bytes; left > 0 || z.avail_in > 0;) {
        if (z.avail_in == 0) {
            const std::size_t now = std::min(left, in.size());
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = static_cast<uInt>(now);
            left -= now;
        }
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk.data());
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(chunk, 0, chunk.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

std::string PngOfSide(int side, bool whole) {
    std::string header;
    for (const std::uint32_t value : {std::uint32_t(side), std::uint32_t(side)}) {
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(value >> shift & 0xff);
    }
    header += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA
    const std::size_t rowBytes = 1 + std::size_t{4} * static_cast<std::size_t>(side);
    const std::size_t bytes = whole ? rowBytes * static_cast<std::size_t>(side) : std::size_t{1} << 20;
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", DeflatedZeros(bytes));
    if (whole) AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace wick::playtest
