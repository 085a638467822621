/*
 * Makes textures from packed files, byte strings, decoded images or a bare size, and gives back
 * their pixels on request. A packed picture is found by path and shared through a table of weak
 * pointers, but its bytes are read only when its size or pixels are wanted. The size is then kept,
 * while the pixels are decoded again on each call. Atlases hold coverage bytes instead, and a
 * revision number tells users of the texture that these have changed.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/assets.h"

namespace wick::render {
namespace {

// Weak pointers, so the table keeps no texture alive. The entry of a texture that has gone stays
// and is filled again by the next Load of that path.
struct LoadedTextures {
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> byPath;
};

// Tries ".png" before ".jpg" and adds the extension where it is lacking: "hero" tries "hero.png",
// then "hero.jpg", while "hero.jpg" tries "hero.jpg.png" before itself.
std::optional<std::string> FindPicture(std::string_view path) {
    for (const std::string_view extension : {".png", ".jpg"}) {
        const std::string candidate = std::string(path).append(path.ends_with(extension) ? "" : extension);
        if (Assets::FindStreaming(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

TexturePtr Texture::Load(std::string_view path) {
    // This makes an entry even when no file is found; it stays expired, so Loaded passes over it.
    std::weak_ptr<Texture>& loaded = PerRun<LoadedTextures>().byPath[std::string(path)];
    if (TexturePtr texture = loaded.lock()) return texture;

    std::optional<std::string> file = FindPicture(path);
    if (!file) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->name = path;
    texture->assetPath_ = std::move(*file);
    loaded = texture;
    return texture;
}

std::vector<std::string> Texture::Loaded() {
    std::vector<std::string> held;
    for (const auto& [path, loaded] : PerRun<LoadedTextures>().byPath)
        if (!loaded.expired()) held.push_back(path);
    return held;
}

TexturePtr Texture::FromBytes(std::string bytes, std::string name) {
    // Measuring first refuses unreadable bytes before a texture exists; the pixels wait for
    // Decode.
    const std::optional<glm::ivec2> size = DecodeImageSize(bytes);
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->bytes_ = std::move(bytes);
    texture->size_ = size;
    return texture;
}

TexturePtr Texture::FromImage(Image image) {
    auto texture = std::make_shared<Texture>();
    texture->size_ = {image.width, image.height};
    texture->image_ = std::move(image);
    return texture;
}

TexturePtr Texture::AlphaAtlas(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->size_ = {width, height};
    texture->format_ = TextureFormat::Alpha8;
    texture->filter = TextureFilter::Bilinear;
    // The cast comes before the product, so a large atlas does not overflow int. The new bytes are
    // zero, hence transparent.
    texture->coverage_.resize(static_cast<std::size_t>(width) * height);
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height, TextureFormat format) {
    auto texture = std::make_shared<Texture>();
    texture->size_ = {std::max(width, 1), std::max(height, 1)};
    texture->format_ = format;
    texture->filter = TextureFilter::Bilinear;
    texture->isRenderTarget_ = true;
    return texture;
}

// A device that cannot draw into floats is given eight-bit targets in their place.
bool Texture::SupportsRenderTarget(TextureFormat format) {
    return format != TextureFormat::Alpha8;
}

glm::ivec2 Texture::Size() const {
    // A picture that cannot be measured counts as 1 by 1, and that answer is kept too, so the file
    // is not read again for its size.
    if (!size_) size_ = DecodeImageSize(Encoded()).value_or(glm::ivec2(1));
    return *size_;
}

void Texture::WriteAlpha(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch) {
    // A block that does not fit is dropped whole, not clipped. Empty coverage means that this is
    // no atlas.
    if (coverage_.empty() || x < 0 || y < 0 || width <= 0 || x + width > Width() || y + height > Height()) return;
    // In an atlas 256 wide, row 1 of a block at (3, 2) starts at byte (2 + 1) * 256 + 3 = 771.
    for (std::ptrdiff_t row = 0; row < height; ++row)
        std::copy_n(coverage + row * pitch, width, coverage_.begin() + (y + row) * Width() + x);
    ++revision_;
}

void Texture::Clear() {
    // A render target has no coverage to fill, so the new revision is the only trace of its
    // clearing.
    std::ranges::fill(coverage_, 0);
    ++revision_;
}

std::optional<Image> Texture::Decode() const {
    if (image_) return image_;
    // Atlases and render targets have no encoded source, and leave here without the error meant
    // for damaged pictures.
    if (assetPath_.empty() && bytes_.empty()) return std::nullopt;
    std::optional<Image> image = DecodeImage(Encoded());
    if (!image) Log::Error("The picture \"{}\" is damaged and cannot be shown", name);
    return image;
}

std::string Texture::Encoded() const {
    return assetPath_.empty() ? bytes_ : Assets::ReadStreaming(assetPath_).value_or("");
}

}  // namespace wick::render
