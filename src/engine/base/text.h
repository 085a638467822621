#pragma once

// Text helpers. None of them depends on the locale.

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace wick {

/// Letter case is ASCII only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "" gives one piece and "a-" two.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text must be the number, apart from blanks around it and a leading '+'.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Numbers print shortest ("0.1", "3"), booleans as "True" and "False", named enumerations by name.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>) {
        return fmt::to_string(value);  // the same digits as "{}", without reading a format: the HUD asks every frame
    } else {
        return fmt::format("{}", value);
    }
}

/// 25000 gives "25,000".
std::string WithThousands(int64_t value);

}  // namespace wick

template <>
struct fmt::formatter<wick::Vec3> : fmt::formatter<std::string_view> {
    auto format(wick::Vec3 v, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    }
};
