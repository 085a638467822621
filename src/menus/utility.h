#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace wick::game {

struct Utility {
    /// 0 stops play. Every pause and resume goes through here.
    static void SetTimeScale(float value);
    /// Between normal speed and a tenth of it.
    static void ToggleTimeScale();

    /// Depth first, starting with `parent` itself.
    static Ref<Node> FindTransform(Ref<Node> parent, std::string_view name);
    /// An active copy of `source`, built from its recipe, where `source` is; under its parent unless given another.
    static Node& CopyGameobject(const Template& recipe, const Node& source, Ref<Node> parent = {});

    static int ParseStrToInt(const std::optional<std::string>& text, int fallback);
    /// By name or by number.
    template <NamedEnum T>
    static T ParseEnum(T fallback, const std::optional<std::string>& text) {
        if (!text) return fallback;
        if (const std::optional<int> number = ParseInt(*text)) return static_cast<T>(*number);
        return EnumFromName<T>(Trim(*text)).value_or(fallback);
    }

    /// Turns the x axis, not the z axis, towards the target. A zero `up` is the world's.
    static Quat XLookRotation(Vec3 from, Vec3 target, Vec3 up = {});
};

struct FloatExtension {
    /// Wraps once only.
    static constexpr float Repeat(float value, float min, float max) {
        if (value < min) return max - (min - value);
        return value > max ? value - max + min : value;
    }
};

}  // namespace wick::game
