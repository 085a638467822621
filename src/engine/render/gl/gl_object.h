#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <utility>

namespace wick::render::gl {

/// Held by the device. Textures and meshes may outlive it, and must not touch its context then.
using ContextToken = std::shared_ptr<const int>;

/// Owns one GL name.
template <auto Generate, auto Delete>
class Object {
public:
    explicit Object(const ContextToken& context) : context_(context) { Generate(1, &name_); }
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)), context_(std::move(other.context_)) {}
    Object& operator=(Object&&) = delete;
    ~Object() {
        if (IsAlive()) Delete(1, &name_);
    }

    GLuint Name() const { return name_; }
    bool IsAlive() const { return !context_.expired(); }

private:
    GLuint name_ = 0;
    std::weak_ptr<const int> context_;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;

}  // namespace wick::render::gl
