#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/maths.h"
#include "engine/render/texture.h"

namespace wick::render {

/// Named uniforms and keywords. A shader takes the values that it declares, and sees each keyword as a macro.
class ShaderValues {
public:
    using Value = std::variant<float, glm::vec4, glm::mat4, TexturePtr>;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, glm::vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetMatrix(std::string_view name, const glm::mat4& value);
    void SetTexture(std::string_view name, TexturePtr value);

    /// Zero, or none, for a name that was never set.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    const Value* Find(std::string_view name) const;

    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    /// For the usual pair of opposites: exactly one of the two is enabled.
    void ChooseKeyword(bool condition, std::string_view whenTrue, std::string_view whenFalse);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
    const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

private:
    void Set(std::string_view name, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> keywords_;
};

/// `fallback` for no value, or one of another type.
template <class T>
T ValueOr(const ShaderValues::Value* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

}  // namespace wick::render
