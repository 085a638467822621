/*
 * Keeps a four-sample framebuffer with one colour and one depth renderbuffer for a camera to draw
 * into. Begin binds and empties it, Resume binds it again with its contents kept after drawing
 * elsewhere, and Resolve copies colour or depth into a plain texture.
 */
#include "engine/render/gl/scene_buffer.h"

namespace wick::render::gl {
namespace {

constexpr GLsizei kSamples = 4;  // every ES 3 device has them

void Attach(const Renderbuffer& buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

SceneBuffer::SceneBuffer(const ContextToken& context, glm::ivec2 size)
    : size_(size), framebuffer_(context), color_(context), depth_(context) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    Attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    Attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
}

void SceneBuffer::Resume() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, size_.x, size_.y);
}

void SceneBuffer::Begin(Color background) {
    Resume();
    // glClear obeys the depth mask, so an earlier draw that left depth writing off would otherwise
    // keep the old depth in place.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneBuffer::Resolve(Device& device, const Texture& target) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, device.textures.FramebufferOf(target));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
    const GLbitfield part = target.Format() == TextureFormat::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
    // Reading from a multisampled buffer requires equal rectangles on both sides, hence the rule
    // about equal sizes.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, part, GL_NEAREST);
}

}  // namespace wick::render::gl
