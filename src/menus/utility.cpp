/*
 * Small helpers for time scale, node lookup and copying, number parsing and rotation, which keep
 * no state of their own.
 */
#include "menus/utility.h"

namespace wick::game {
namespace {

constexpr float kSlowMotion = 0.1f;

}  // namespace

void Utility::SetTimeScale(float value) {
    Time::SetScale(value);
}

void Utility::ToggleTimeScale() {
    // Any scale other than exactly 1 goes back to 1, so a toggle during a pause at 0 resumes
    // normal play.
    SetTimeScale(Time::Scale() == 1 ? kSlowMotion : 1);
}

Ref<Node> Utility::FindTransform(Ref<Node> parent, std::string_view name) {
    // A null parent is returned as it is, which means not found.
    if (!parent || parent->Name() == name) return parent;
    for (Node* child : parent->Children()) {
        if (const Ref<Node> found = FindTransform(child, name)) return found;
    }
    return nullptr;
}

Node& Utility::CopyGameobject(const Template& recipe, const Node& source, Ref<Node> parent) {
    Node& copy = Instantiate(recipe, parent ? parent : source.Parent());
    copy.SetPosition(source.Position()).SetRotation(source.Rotation()).SetLocalScale(source.LocalScale());
    return copy.SetLayer(source.Layer(), false).SetActive(true);
}

int Utility::ParseStrToInt(const std::optional<std::string>& text, int fallback) {
    return text ? ParseInt(*text).value_or(fallback) : fallback;
}

Quat Utility::XLookRotation(Vec3 from, Vec3 target, Vec3 up) {
    // LookRotation aims the z axis; the quarter turn applied before it brings the x axis there
    // instead.
    return Quat::LookRotation(target - from, up == Vec3{} ? kUp : up) * Quat::Euler(0, -90, 0);
}

}  // namespace wick::game
