#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace wick::render {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
};

/// PNG or JPEG. Nothing when the bytes are damaged.
std::optional<Image> DecodeImage(std::string_view bytes);
/// The size alone, from the header, when it is one that `DecodeImage` would decode.
std::optional<glm::ivec2> DecodeImageSize(std::string_view bytes);
/// The size that the header claims, however large: nothing is decoded.
std::optional<glm::ivec2> ReadImageHeader(std::string_view bytes);

/// Without alpha. The quality is 1 to 100.
std::string EncodeJpeg(const Image& image, int quality = 90);
std::string EncodePng(const Image& image);
/// Makes the folders on the way. False when the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace wick::render
