#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/maths.h"

// Drawing needs matrices, which the scene does without; it works in glm's types.
namespace wick::render {

inline glm::vec2 ToGlm(Vec2 v) {
    return {v.x, v.y};
}
inline glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec4 ToGlm(Color c) {
    return {c.r, c.g, c.b, c.a};
}
inline glm::mat3 ToGlm(Quat q) {
    return glm::mat3_cast(glm::quat(q.w, q.x, q.y, q.z));
}
inline Vec3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

inline glm::mat4 ToGlm(const Pose& pose) {
    glm::mat4 matrix = ToGlm(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = {ToGlm(pose.position), 1};
    return matrix;
}

}  // namespace wick::render
