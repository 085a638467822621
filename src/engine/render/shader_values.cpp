/*
 * Keeps named values of several types in one map and the enabled keywords in a set. Setters go
 * through Set, which replaces an earlier value of the name even if its type differs. Getters go
 * through Find and ValueOr, so a wrong type reads like a missing name.
 */
#include "engine/render/shader_values.h"

#include "engine/render/glm_bridge.h"

namespace wick::render {

void ShaderValues::SetFloat(std::string_view name, float value) {
    Set(name, value);
}
void ShaderValues::SetVector(std::string_view name, glm::vec4 value) {
    Set(name, value);
}
void ShaderValues::SetColor(std::string_view name, Color value) {
    Set(name, ToGlm(value));
}
void ShaderValues::SetMatrix(std::string_view name, const glm::mat4& value) {
    Set(name, value);
}
void ShaderValues::SetTexture(std::string_view name, TexturePtr value) {
    Set(name, std::move(value));
}

float ShaderValues::GetFloat(std::string_view name) const {
    return ValueOr(Find(name), 0.0f);
}
glm::vec4 ShaderValues::GetVector(std::string_view name) const {
    return ValueOr(Find(name), glm::vec4(0));
}
TexturePtr ShaderValues::GetTexture(std::string_view name) const {
    return ValueOr(Find(name), TexturePtr());
}

// Reads through GetVector, so a value stored by SetVector can be read as a colour too.
Color ShaderValues::GetColor(std::string_view name) const {
    const glm::vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

// The pointer leads into the map: it survives the setting of other names, and setting the same
// name changes what it points to.
const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void ShaderValues::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled)
        keywords_.emplace(keyword);
    else
        keywords_.erase(std::string(keyword));
}

void ShaderValues::ChooseKeyword(bool condition, std::string_view whenTrue, std::string_view whenFalse) {
    SetKeyword(whenTrue, condition);
    SetKeyword(whenFalse, !condition);
}

void ShaderValues::Set(std::string_view name, Value value) {
    values_.insert_or_assign(std::string(name), std::move(value));
}

}  // namespace wick::render
