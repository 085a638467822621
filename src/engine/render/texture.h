#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/device_copy.h"
#include "engine/render/image.h"

namespace wick::render {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureFormat {
    RGBA8,
    RGB565,          // render targets only; no alpha
    RGB111110Float,  // render targets only; no alpha
    RGBAHalf,        // render targets only
    Alpha8,          // white, with the byte as its coverage: glyphs
    Depth,           // a camera's depth buffer, as image effects see it
};

enum class TextureWrap { Clamp, Repeat };

enum class TextureFilter {
    Point,
    Bilinear,
    Mipmapped,  // bilinear in the nearest mip level
};

/// A picture to draw with, or to draw into. Only the renderer decodes it, so a run that draws nothing pays nothing.
class Texture {
public:
    /// The packed picture at `path`, whose ".png" or ".jpg" may be left out; none when there is no such file. All who
    /// hold it share one texture. A damaged file is reported when first used and draws as nothing.
    static TexturePtr Load(std::string_view path);
    /// The packed pictures that someone still holds, by path. What a scene loaded, its unloading gives back.
    static std::vector<std::string> Loaded();
    /// From the bytes of a PNG or JPEG file; none when they are neither.
    static TexturePtr FromBytes(std::string bytes, std::string name = {});
    static TexturePtr FromImage(Image image);
    /// An empty `Alpha8` texture, filled with `WriteAlpha`.
    static TexturePtr AlphaAtlas(int width, int height);
    static TexturePtr RenderTarget(int width, int height, TextureFormat format = TextureFormat::RGBA8);

    /// Whether every device that runs the game can draw into the format.
    static bool SupportsRenderTarget(TextureFormat format);

    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    glm::ivec2 Size() const;
    TextureFormat Format() const { return format_; }
    bool IsRenderTarget() const { return isRenderTarget_; }

    /// Copies `width` by `height` bytes, whose rows lie `pitch` apart, into an atlas at (x, y) from its top left.
    void WriteAlpha(int x, int y, int width, int height, const std::uint8_t* coverage, int pitch);
    /// Makes an atlas or a render target transparent black (opaque black in a format without alpha).
    void Clear();

    /// The pixels of a picture, decoded anew; nothing for a damaged one, an atlas or a render target.
    std::optional<Image> Decode() const;
    const std::vector<std::uint8_t>& Coverage() const { return coverage_; }
    /// Grows with every write and clearing.
    int Revision() const { return revision_; }

    std::string name;
    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Mipmapped;
    DeviceCopySlot deviceCopy;

private:
    std::string Encoded() const;

    std::string assetPath_;
    std::string bytes_;
    std::optional<Image> image_;
    std::vector<std::uint8_t> coverage_;
    mutable std::optional<glm::ivec2> size_;
    TextureFormat format_ = TextureFormat::RGBA8;
    bool isRenderTarget_ = false;
    int revision_ = 0;
};

}  // namespace wick::render
