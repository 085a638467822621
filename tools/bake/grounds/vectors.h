/*
 * Gives short names to glm's vectors and turns hex colour codes into channels from 0 to 1.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <string>

namespace wick::bake {

using glm::vec2;
using glm::vec3;
using Rgb = glm::vec3;
using Rgba = glm::vec4;

constexpr Rgb Hex(unsigned code) {
    const auto channel = [code](int shift) { return static_cast<float>((code >> shift) & 255) / 255; };
    return {channel(16), channel(8), channel(0)};
}

/// From "#rrggbb".
inline Rgb Hex(const std::string& text) {
    // Drops the first character unread; empty text or text with no hex digits throws.
    return Hex(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)));
}

}  // namespace wick::bake
