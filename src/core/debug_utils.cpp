/*
 * Builds coloured lines for the developer and passes them to the engine's log. Log applies the
 * category filter and makes the text, and Log1 writes what Log returns. Warnings and errors go
 * straight through, whatever the filter.
 */
#include "core/debug_utils.h"

#include <stdexcept>

#include "core/find_first.h"
#include "engine/engine.h"
#include "engine/render/debug_lines.h"

namespace wick::game {
namespace {

constexpr const char* kColors[] = {"FF0000", "FF9933", "669999", "52CC29", "99CCFF", "FFFF00", "CC6699",
                                   "D96EBF", "66FFCC", "FFFFFF", "666699", "AC5930", "BAC74A", "E38B81"};

struct Filter {
    DebugCategory category = DebugCategory::ALL;
};

}  // namespace

void DebugUtils::SetCategory(DebugCategory category) {
    PerRun<Filter>().category = category;
}

// An ordinary function and not the assert macro, so NDEBUG does not switch it off.
void DebugUtils::Assert(bool condition, const std::string& message) {
    if (!condition) throw std::logic_error(message);
}

std::optional<std::string> DebugUtils::Log(std::string_view message, int color, DebugCategory category) {
    const DebugCategory wanted = PerRun<Filter>().category;
    // ALL lets everything through only as the filter. Once the filter is USER1, a message left at
    // the default ALL is dropped just as a USER2 one is.
    if (wanted != DebugCategory::ALL && wanted != category) return std::nullopt;
    // Positions run from 0 to 13; any other, such as -1 or 14, takes the first colour.
    const auto* code = RowAt(kColors, color);
    return fmt::format("<color=#{}><b>{}</b></color>", code ? *code : kColors[0], message);
}

void DebugUtils::Log1(std::string_view message, int color, DebugCategory category) {
    // The wick:: is needed, since plain Log means the member function here.
    if (const auto line = Log(message, color, category)) wick::Log::Info("###{}", *line);
}

void DebugUtils::Warning(std::string_view message) {
    wick::Log::Warning(message);
}

void DebugUtils::Error(std::string_view message) {
    wick::Log::Error(message);
}

void DebugUtils::DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    render::AddDebugLine(start, end, color, duration);
}

}  // namespace wick::game
