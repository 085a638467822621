#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/maths.h"

namespace wick::game {

enum class DebugCategory { ALL, USER1, USER2, USER3, USER4, CRITICAL, USER5, USER6, USER7, EVENTS };

// Coloured lines for the developer, which can be narrowed to one category.
class DebugUtils {
public:
    static bool BIsDebugBuild() { return true; }
    static void SetCategory(DebugCategory category);

    // Throws std::logic_error.
    static void Assert(bool condition, const std::string& message = "");

    // `color` is a position in the colour table.
    static void Log1(std::string_view message, int color, DebugCategory category = DebugCategory::ALL);
    // The quiet form: gives the line that Log1 would write, or none when it is filtered out.
    static std::optional<std::string> Log(std::string_view message, int color,
                                          DebugCategory category = DebugCategory::ALL);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void LogError(std::string_view message) { Error(message); }

    // Between two points of the world, for `duration` seconds.
    static void DrawLine(Vec3 start, Vec3 end, Color color, float duration);
};

}  // namespace wick::game
