/*
 * Wraps OpenSSL and zlib for AES-CBC, Base64, zlib streams and MD5. Both cipher directions run
 * through RunCipher, which has CipherFor check the key pair. RunCipher, FromBase64 and Deflate
 * first size their output for the worst case and then cut it to the length the library reports.
 * Inflate grows its output chunk by chunk instead, as a zlib stream does not tell its full length
 * in advance.
 */
#include "plugins/cipher/codecs.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace wick::plugins::codec {
namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kChunkBytes = 0x4000;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The length of the key alone picks the AES variant. Both lengths are checked here because OpenSSL
// gets bare pointers and would read past the end of a string that is too short.
const EVP_CIPHER* CipherFor(const KeyPair& pair) {
    if (pair.iv.size() != kBlockBytes) throw std::runtime_error("The initialisation vector must have 16 bytes");
    switch (pair.key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::runtime_error("The key must have 16, 24 or 32 bytes");
    }
}

std::string RunCipher(std::string_view input, const KeyPair& pair, PaddingMode padding, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // PKCS7 adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input encrypt to 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The order matters, and the first failure ends the chain. The final call writes behind the
    // `body` bytes already produced. With padding off it fails unless the input is a multiple of
    // 16 bytes.
    const bool done =
        EVP_CipherInit_ex(context.get(), CipherFor(pair), nullptr, In(pair.key), In(pair.iv), encrypt) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), padding == PaddingMode::PKCS7) == 1 &&
        EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1;
    if (!done) throw std::runtime_error("The length or the padding is not valid");
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string EncryptAesCbc(std::string_view plain, const KeyPair& pair, PaddingMode padding) {
    std::string input(plain);
    // Rounds up to whole blocks, as RunCipher adds nothing in this mode: 20 bytes become 32, while
    // 32 and 0 stay as they are.
    if (padding == PaddingMode::Zeros) input.resize((input.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes);
    return RunCipher(input, pair, padding, true);
}

// With PaddingMode::Zeros the filling zeros stay in the result, and the caller has to remove them.
std::string DecryptAesCbc(std::string_view cipher, const KeyPair& pair, PaddingMode padding) {
    return RunCipher(cipher, pair, padding, false);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes: 16 bytes give 24 characters. The NUL
    // that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c) != 0; });
    const std::size_t digits = std::min(compact.find('='), compact.size());
    const std::size_t padding = compact.size() - digits;
    std::string bytes(compact.size(), '\0');
    // The decoder counts each '=' as zero bits and reports three bytes per four characters, so the
    // padding is taken off below: "QQ==" reports 3 and leaves 1.
    const int written = EVP_DecodeBlock(Out(bytes), In(compact), static_cast<int>(compact.size()));
    const bool paddedWell = padding <= 2 && compact.find_first_not_of('=', digits) == std::string::npos;
    // The cast keeps the comparison signed, so that the decoder's -1 is caught even when there is
    // no padding.
    if (written < static_cast<int>(padding) || compact.size() % 4 != 0 || !paddedWell) {
        throw std::runtime_error("The text is not valid Base64");
    }
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

std::string Deflate(std::string_view bytes) {
    // Goes in as the room available and comes back as the length used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(Out(stream), &size, In(bytes), bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("Compression failed");
    }
    stream.resize(size);
    return stream;
}

std::string Inflate(std::string_view stream, std::size_t mostBytes) {
    // The fields left out are zero, which selects zlib's own allocators.
    z_stream z{.next_in = const_cast<Bytef*>(In(stream)), .avail_in = static_cast<uInt>(stream.size())};
    std::string bytes;
    std::string chunk(kChunkBytes, '\0');
    int status = inflateInit(&z);
    // Checked before each chunk, so the output passes the limit by at most one chunk. A stream
    // that is cut short ends the loop with an error status once its input runs out.
    while (status == Z_OK && bytes.size() <= mostBytes) {
        z.next_out = Out(chunk);
        z.avail_out = kChunkBytes;
        status = inflate(&z, Z_NO_FLUSH);
        bytes.append(chunk, 0, kChunkBytes - z.avail_out);
    }
    inflateEnd(&z);
    if (bytes.size() > mostBytes) throw std::runtime_error(fmt::format("The stream inflates past {} bytes", mostBytes));
    if (status != Z_STREAM_END) throw std::runtime_error("The bytes are not a whole zlib stream");
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace wick::plugins::codec
