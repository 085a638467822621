/*
 * Holds pictures as four-byte pixels and converts them from and to PNG and JPEG through stb.
 * Decoding goes through checks first: ReadImageHeader reads the size, DecodeImageSize limits it,
 * and only then does DecodeImage allocate pixels. The encoders collect their output in a string,
 * which WritePng hands to the file writer.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "engine/storage/files.h"

namespace wick::render {
namespace {

constexpr int kLargestSide = 8192;  // a damaged header must not ask for gigabytes

const stbi_uc* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

std::uint8_t ToByte(float channel) {
    // Clamps before rounding, so 1.2 gives 255 rather than wrapping, and 0.5 gives 128. A byte
    // read by At and given back to Set is unchanged.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, fill);
}

Color Image::At(int x, int y) const {
    // Coordinates are not checked and must lie inside the picture. At width 10, pixel (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::Set(int x, int y, Color color) {
    std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

std::optional<glm::ivec2> ReadImageHeader(std::string_view bytes) {
    glm::ivec2 size{0};
    // stb takes the length as an int. DecodeImage casts without a check of its own and depends on
    // this one.
    if (bytes.size() > INT_MAX) return std::nullopt;
    if (!stbi_info_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr))
        return std::nullopt;
    if (std::min(size.x, size.y) < 1) return std::nullopt;
    return size;
}

std::optional<glm::ivec2> DecodeImageSize(std::string_view bytes) {
    const std::optional<glm::ivec2> size = ReadImageHeader(bytes);
    // A side of exactly 8192 still passes, which bounds the decoded pixels at 8192 * 8192 * 4
    // bytes, or 256 MiB.
    if (!size || std::max(size->x, size->y) > kLargestSide) return std::nullopt;
    return size;
}

std::optional<Image> DecodeImage(std::string_view bytes) {
    if (!DecodeImageSize(bytes)) return std::nullopt;

    Image image;
    // Asks for four channels whatever the file holds; stb fills in a missing alpha as 255. The
    // pointer frees stb's buffer even if copying the pixels throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &image.width, &image.height, nullptr,
                              Image::kChannels),
        stbi_image_free);
    if (!decoded) return std::nullopt;
    const std::size_t size = static_cast<std::size_t>(image.width) * image.height * Image::kChannels;
    image.pixels.assign(decoded.get(), decoded.get() + size);
    return image;
}

// stb may deliver the output in many pieces, so each is added to the end.
static void AppendBytes(void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
}

std::string EncodeJpeg(const Image& image, int quality) {
    std::string bytes;
    // stb skips the fourth channel, so transparent pixels come out in their full stored colour.
    stbi_write_jpg_to_func(AppendBytes, &bytes, image.width, image.height, Image::kChannels, image.pixels.data(),
                           quality);
    return bytes;
}

std::string EncodePng(const Image& image) {
    std::string bytes;
    stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, Image::kChannels, image.pixels.data(),
                           image.width * Image::kChannels);
    return bytes;
}

bool WritePng(const Image& image, const std::filesystem::path& file) {
    return static_cast<bool>(WriteFileSafely(file, EncodePng(image)));
}

}  // namespace wick::render
