#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/textures.h"
#include "engine/render/shader_values.h"

namespace wick::render::gl {

/// One variant of a shader. One that does not compile is reported, and is not `IsValid`.
class Program {
public:
    Program(const std::string& shader, const std::string& macros);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool IsValid() const { return name_ != 0; }
    /// Makes the program current, and gives each uniform the value of its name in the first source that has one,
    /// or else zero.
    void Use(std::initializer_list<const ShaderValues*> sources, Textures& textures) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void ListUniforms();

    GLuint name_ = 0;
    std::vector<Uniform> uniforms_;
};

}  // namespace wick::render::gl
