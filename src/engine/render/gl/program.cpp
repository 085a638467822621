/*
 * Compiles one shader text into both stages of a GL program and feeds its uniforms. The uniforms
 * are listed once, after a successful link, and Use walks that list to look each one up by name in
 * the sources. A program that fails to link keeps the name 0, and callers must check IsValid
 * before Use.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"
#include "engine/storage/assets.h"

namespace wick::render::gl {
namespace {

std::string ReadShader(const std::string& shader) {
    return Assets::Read("Shaders/" + shader, ".glsl").value_or("");
}

/// Appends the compiler's complaints to `messages`.
void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string& messages) {
    const GLuint shader = glCreateShader(stage);
    // GLSL demands the version line before anything else, so it cannot stand in the shader files
    // or after the macros. VERTEX lets a single text hold both stages.
    const char* texts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", source.c_str()};
    glShaderSource(shader, std::size(texts), texts, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    messages += log.data();
    glAttachShader(program, shader);
    // The shader is attached, so GL merely marks it here and frees it along with the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const std::string& shader, const std::string& macros) : name_(glCreateProgram()) {
    // The macros come first so that Common sees them too. The line directive restarts the count,
    // which makes compiler messages match the lines of the shader's own file.
    const std::string source = macros + ReadShader("Common") + "#line 1\n" + ReadShader(shader);
    std::string messages;
    AttachStage(name_, GL_VERTEX_SHADER, source, messages);
    AttachStage(name_, GL_FRAGMENT_SHADER, source, messages);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) {
        ListUniforms();
        return;
    }
    Log::Error("The shader \"{}\" is missing or does not compile. {}", shader, messages);
    // Name 0 makes IsValid false, and GL ignores the destructor's later call to delete it.
    glDeleteProgram(std::exchange(name_, 0));
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::ListUniforms() {
    GLint count = 0;
    // Active uniforms are those that the linked program really uses, so values for others are
    // never looked up.
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, name.size(), nullptr, &size, &type, name.data());
        uniforms_.push_back({name.data(), glGetUniformLocation(name_, name.data()), type});
    }
}

void Program::Use(std::initializer_list<const ShaderValues*> sources, Textures& textures) const {
    glUseProgram(name_);
    int nextUnit = 0;
    for (const auto& [name, location, type] : uniforms_) {
        const ShaderValues::Value* value = nullptr;
        // The first source with the name wins, so the order of the sources is their priority.
        for (const ShaderValues* source : sources)
            if (!value) value = source->Find(name);

        const glm::vec4 vector = ValueOr(value, glm::vec4(0));
        switch (type) {
            case GL_FLOAT: glUniform1f(location, ValueOr(value, 0.0f)); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, glm::value_ptr(vector)); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, glm::value_ptr(vector)); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, glm::value_ptr(vector)); break;
            case GL_FLOAT_MAT4:
                // A matrix without a value becomes the identity and not zero.
                glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(ValueOr(value, glm::mat4(1))));
                break;
            case GL_SAMPLER_2D:
                // Samplers take units 0, 1, 2 and so on in the order of the list. One without a
                // texture still takes up its unit.
                textures.Bind(nextUnit, ValueOr(value, TexturePtr()).get());
                glUniform1i(location, nextUnit++);
                break;
            default: break;
        }
    }
}

}  // namespace wick::render::gl
