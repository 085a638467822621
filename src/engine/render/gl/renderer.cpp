/*
 * Draws a whole frame: each camera renders its scene into a SceneBuffer, which is resolved, passed
 * through the camera's image effect if it has one, and put into its target texture or the shared
 * frame. The overlay then goes on top at full size, and the frame is copied to the window if there
 * is one. Backend does the work and is also the Graphics that effects call back into while a
 * camera is being drawn. Scene buffers and temporary targets are reused between cameras and
 * frames.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <list>

#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_settings.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace wick::render {
namespace {

constexpr std::size_t kSceneBuffersKept = 5;  // the main view, its insets, and a few more

/// The share of the screen's size at which cameras draw.
glm::vec2 RenderScale(glm::ivec2 screen) {
    const std::optional<glm::ivec2> size = RenderSettings::Current().renderSize;
    // A render size of 960 by 540 on a screen of 1920 by 1080 gives 0.5 for both axes. The limit
    // of 1 means that a larger setting does not draw above screen size.
    return size ? glm::min(glm::vec2(*size) / glm::vec2(screen), 1.0f) : glm::vec2(1);
}

ImageEffect* EnabledEffectOf(const Camera& camera) {
    ImageEffect* effect = camera.node().Get<ImageEffect>().Get();
    return effect && effect->IsLive() ? effect : nullptr;
}

}  // namespace

struct Renderer::Backend final : Graphics {
    explicit Backend(Output output) : output(output) {}

    TexturePtr Temporary(int width, int height, TextureFormat format) override {
        return device.Temporary({width, height}, format);
    }

    void Copy(const TexturePtr& source, const TexturePtr& destination) override {
        device.textures.DrawInto(*destination);
        device.DrawTexture(source, gl::Mixing::Replace);
    }

    void Blit(const TexturePtr& source, const TexturePtr& destination, const Material& material, int pass) override {
        device.textures.DrawInto(*destination);
        // The pass number becomes part of the variant's name, so every pass of an effect is a
        // program of its own.
        const std::string macros = gl::KeywordMacros(material) + "#define PASS " + std::to_string(pass) + "\n";
        // The source comes first, so a material cannot replace _MainTex, and the camera's values
        // outrank the material's too.
        if (device.Use(material.shader, macros, gl::SourceValues(source), cameraValues, material))
            device.FillViewport(gl::Mixing::Replace);
    }

    void RenderWithShader(const Camera& camera, const std::string& shader) override {
        if (!camera.targetTexture) return;
        gl::SceneBuffer& buffer = BufferOf(camera.targetTexture->Size());
        scene.DrawWithShader(camera, shader, buffer);
        Copy(Resolved(buffer, TextureFormat::RGBA8), camera.targetTexture);
    }

    // Finds or makes the buffer of this size and moves it to the front. The reference holds until
    // later calls push the buffer off the end of the list, and another call with the same size
    // returns the same buffer, to be drawn over.
    gl::SceneBuffer& BufferOf(glm::ivec2 size) {
        const auto found = std::ranges::find(buffers, size, &gl::SceneBuffer::Size);
        if (found != buffers.end())
            buffers.splice(buffers.begin(), buffers, found);
        else
            buffers.emplace_front(device.context, size);
        if (buffers.size() > kSceneBuffersKept) buffers.pop_back();
        return buffers.front();
    }

    TexturePtr Resolved(gl::SceneBuffer& buffer, TextureFormat format) {
        TexturePtr target = device.Temporary(buffer.Size(), format);
        // Blending neighbouring depths would yield a depth at which nothing stands.
        if (format == TextureFormat::Depth) target->filter = TextureFilter::Point;
        buffer.Resolve(device, *target);
        return target;
    }

    TexturePtr ApplyEffect(ImageEffect& effect, const Camera& camera, gl::SceneBuffer& buffer) {
        // Holding the depth texture here also keeps the pool from handing it out again while the
        // effect runs.
        cameraValues.SetTexture("_CameraDepthTexture", Resolved(buffer, TextureFormat::Depth));
        cameraValues.SetVector("_CameraPlanes", {camera.nearClipPlane, camera.farClipPlane, 0, 0});
        TexturePtr reworked = device.Temporary(buffer.Size(), TextureFormat::RGBA8);
        // Colour and depth are both resolved before the effect starts, so it may call
        // RenderWithShader and reuse the scene buffer without harm to its input.
        effect.OnRenderImage(*this, Resolved(buffer, TextureFormat::RGBA8), reworked);
        // Lets the depth texture return to the pool, and keeps it away from the blits of the next
        // camera's OnPreRender.
        cameraValues = {};
        return reworked;
    }

    void DrawCamera(const Camera& camera) {
        const Texture& target = camera.targetTexture ? *camera.targetTexture : *frame;
        const Rect area = camera.PixelRect();
        const glm::ivec2 areaSize = glm::round(glm::vec2(area.width, area.height));
        // An inset is too small to be worth drawing any smaller.
        const glm::vec2 scale = areaSize == target.Size() ? RenderScale(frame->Size()) : glm::vec2(1);
        // At a scale of 0.5, an area of 1920 by 1080 is drawn at 960 by 540 and stretched back at
        // the end, with sharpening because the sizes differ.
        const glm::ivec2 size = glm::round(glm::vec2(areaSize) * scale);
        if (size.x < 1 || size.y < 1) return;

        ImageEffect* effect = EnabledEffectOf(camera);
        // Must come before BufferOf: the effect may call RenderWithShader, which can reorder,
        // evict or draw over the scene buffers.
        if (effect) effect->OnPreRender(*this);
        gl::SceneBuffer& buffer = BufferOf(size);
        // The height is given as a share of the full frame, whatever the scale of the buffer.
        scene.Draw(camera, area.height / static_cast<float>(frame->Height()), buffer);

        const bool drawsOver = camera.clearMode == ClearMode::DepthOnly;
        // Resolving straight into the target saves a copy, but it can neither blend, stretch nor
        // convert, so each of those cases takes the longer way.
        if (!effect && !drawsOver && size == target.Size() && target.Format() == TextureFormat::RGBA8) {
            buffer.Resolve(device, target);
            return;
        }
        const TexturePtr picture =
            effect ? ApplyEffect(*effect, camera, buffer) : Resolved(buffer, TextureFormat::RGBA8);
        // Resolving and the effect have bound other framebuffers since, so the target is bound
        // again before the viewport is narrowed to the camera's area.
        device.textures.DrawInto(target);
        glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), areaSize.x, areaSize.y);
        device.DrawTexture(picture, drawsOver ? gl::Mixing::Over : gl::Mixing::Replace, size != areaSize);
    }

    void BeginFrame(glm::ivec2 size) {
        if (!frame || frame->Size() != size) frame = Texture::RenderTarget(size.x, size.y);
        device.textures.DrawInto(*frame);
        // Opaque black is what shows where no camera draws.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void ShowInWindow() {
        const glm::ivec2 size = frame->Size();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, device.textures.FramebufferOf(*frame));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    Output output;
    // Declared before the scene pass, which is built from it and must be destroyed first.
    gl::Device device;
    gl::ScenePass scene{device};
    std::list<gl::SceneBuffer> buffers;  // most recently used first
    ShaderValues cameraValues;
    TexturePtr frame;
};

// A GL context must already be current, because building the device calls GL.
Renderer::Renderer(Output output) : backend_(std::make_unique<Backend>(output)) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const DrawList& overlay) {
    Backend& backend = *backend_;
    backend.BeginFrame({Screen::Width(), Screen::Height()});

    backend.scene.BeginFrame();
    for (const Camera* camera : CamerasToDraw()) backend.DrawCamera(*camera);
    backend.scene.EndFrame();

    // The cameras may have left another target bound.
    backend.device.textures.DrawInto(*backend.frame);
    gl::DrawOverlay(backend.device, overlay, backend.frame->Size());
    if (backend.output == Output::Window) backend.ShowInWindow();
    // Comes last, when the temporary targets of this frame have been let go.
    backend.device.EndFrame();
}

Image Renderer::ReadPixels() {
    // No frame exists before the first DrawFrame, and the image is then empty.
    if (!backend_->frame) return {};
    Image image(backend_->frame->Width(), backend_->frame->Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backend_->device.textures.FramebufferOf(*backend_->frame));
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * Image::kChannels;
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL returns the bottom row first, so the rows are turned over: of four rows, row 3 as read
    // becomes row 0 of the image.
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y)
        std::copy_n(&bottomUp[(image.height - 1 - y) * rowBytes], rowBytes, &image.pixels[y * rowBytes]);
    // Blending can leave any alpha in the frame, so the image is made opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kChannels) image.pixels[alpha] = 255;
    return image;
}

void Renderer::Finish() {
    // Waits until GL has carried out everything issued so far, which DrawFrame does not ask for.
    glFinish();
}

std::string Renderer::DeviceName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

}  // namespace wick::render
