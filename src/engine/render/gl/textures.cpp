/*
 * Gives a texture its copy on the device and renews that copy when the texture's revision changes.
 * Bind and FramebufferOf both go through CopyOf, which creates, clears or uploads as needed, so a
 * first use may do GL work in the middle of drawing. That work therefore runs on a texture unit of
 * its own and puts the framebuffer bindings back. The copy is stored in the texture itself.
 */
#include "engine/render/gl/textures.h"

#include <bit>
#include <string_view>

#include "engine/render/render_settings.h"

namespace wick::render::gl {
namespace {

constexpr GLenum kScratchUnit = GL_TEXTURE15;  // uploads must not disturb what a shader has bound

void UploadPicture(Image image, bool withMipmaps) {
    // Multiplies colour by alpha, rounded to nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100. This must precede the mipmaps, or averaging would bleed the hidden colour of
    // transparent pixels into their neighbours. Alpha 255 changes nothing and is skipped.
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kChannels) {
        const int alpha = image.pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            image.pixels[channel] = static_cast<std::uint8_t>((image.pixels[channel] * alpha + 127) / 255);
    }
    // Counts the levels down to a single pixel: a longer side of 300 has bit width 9, for 300,
    // 150, 75, 37, 18, 9, 4, 2 and 1.
    const int levels = withMipmaps ? std::bit_width(static_cast<unsigned>(std::max(image.width, image.height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (withMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void UploadCoverage(const Texture& atlas) {
    // Rows of single bytes are tightly packed. With GL's default alignment of 4, a width of 30
    // would be read as 32 and the picture would slant. Four-channel uploads fit either setting.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An atlas is uploaded again at each new revision, so its storage stays respecifiable, unlike
    // that of glTexStorage2D.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Coverage().data());
    // A coverage of 0.5 then reads as 0.5 in each channel, which is half-transparent white with
    // premultiplied alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void ClearTarget(GLuint framebuffer) {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool scissoring = glIsEnabled(GL_SCISSOR_TEST);
    // A scissor left on would confine the clear to part of the target.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
    if (scissoring) glEnable(GL_SCISSOR_TEST);
}

GLint MinifyingFilter(TextureFilter filter, bool hasMipmaps) {
    if (filter == TextureFilter::Point) return GL_NEAREST;
    // A mipmap filter on a texture with a single level would leave it incomplete, and it would
    // sample as black.
    if (filter == TextureFilter::Bilinear || !hasMipmaps) return GL_LINEAR;
    return RenderSettings::Current().qualityPreset > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

// Only render targets have a framebuffer. hasMipmaps records what was allocated, since the
// texture's filter may change later.
struct Textures::Copy : DeviceCopy {
    explicit Copy(const ContextToken& context) : texture(context) {}

    TextureObject texture;
    std::optional<Framebuffer> framebuffer;
    int revision = -1;
    bool hasMipmaps = false;
};

// The context must be current here, as the extensions are asked for at once. Without
// EXT_color_buffer_float, StorageOf gives the float formats eight bits a channel.
Textures::Textures(ContextToken context)
    : context_(std::move(context)),
      white_(Texture::FromImage(Image(1, 1, {1, 1, 1, 1}))),
      floatTargets_(
          std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find("EXT_color_buffer_float") !=
          std::string_view::npos) {
    white_->filter = TextureFilter::Point;
}

void Textures::Bind(int unit, const Texture* texture) {
    if (!texture) texture = white_.get();
    // This comes before the unit is chosen, because an upload switches to the scratch unit. That
    // leaves units 0 to 14 for shaders.
    const Copy& copy = CopyOf(*texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());

    const GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(texture->filter, copy.hasMipmaps));
    // Magnifying has no mipmap modes, so false keeps the answer to nearest or linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, MinifyingFilter(texture->filter, false));
}

GLuint Textures::FramebufferOf(const Texture& target) {
    const Copy& copy = CopyOf(target);
    // A texture that is not a render target gives 0, the name of the default framebuffer.
    return copy.framebuffer ? copy.framebuffer->Name() : 0;
}

void Textures::DrawInto(const Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    glViewport(0, 0, target.Width(), target.Height());
}

GLenum Textures::StorageOf(TextureFormat format) const {
    switch (format) {
        case TextureFormat::RGB565: return GL_RGB565;
        case TextureFormat::RGB111110Float: return floatTargets_ ? GL_R11F_G11F_B10F : GL_RGB8;
        case TextureFormat::RGBAHalf: return floatTargets_ ? GL_RGBA16F : GL_RGBA8;
        case TextureFormat::Alpha8: return GL_R8;
        case TextureFormat::Depth: return GL_DEPTH_COMPONENT24;
        case TextureFormat::RGBA8: break;
    }
    return GL_RGBA8;
}

Textures::Copy& Textures::CopyOf(const Texture& texture) {
    auto* copy = static_cast<Copy*>(texture.deviceCopy.copy.get());
    const bool isNew = !copy || !copy->texture.IsAlive();
    if (!isNew && copy->revision == texture.Revision()) return *copy;

    if (isNew) {
        texture.deviceCopy.copy = std::make_unique<Copy>(context_);
        copy = static_cast<Copy*>(texture.deviceCopy.copy.get());
    }
    glActiveTexture(kScratchUnit);
    glBindTexture(GL_TEXTURE_2D, copy->texture.Name());
    if (isNew) Allocate(texture, *copy);
    // A render target starts out transparent, and a new revision empties it again. A decoded
    // picture is uploaded only in Allocate, so for it a new revision merely updates the number.
    if (copy->framebuffer)
        ClearTarget(copy->framebuffer->Name());
    else if (texture.Format() == TextureFormat::Alpha8)
        UploadCoverage(texture);
    copy->revision = texture.Revision();
    return *copy;
}

void Textures::Allocate(const Texture& texture, Copy& copy) {
    if (texture.IsRenderTarget()) {
        glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(texture.Format()), texture.Width(), texture.Height());
        GLint previous = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
        // Attaching through the read binding leaves the current draw target alone.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.framebuffer.emplace(context_).Name());
        const GLenum attachment = texture.Format() == TextureFormat::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D, copy.texture.Name(), 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
    } else if (texture.Format() != TextureFormat::Alpha8) {
        copy.hasMipmaps = texture.filter == TextureFilter::Mipmapped;
        // A picture that cannot be decoded becomes one transparent pixel, so the texture can still
        // be bound and sampled.
        UploadPicture(texture.Decode().value_or(Image(1, 1)), copy.hasMipmaps);
    }
}

}  // namespace wick::render::gl
