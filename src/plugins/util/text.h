#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/text.h"

namespace wick::plugins {

/// A text, or raw bytes, that may be missing altogether. None, "" and "null" are three different answers.
using MaybeText = std::optional<std::string>;

inline bool IsEmpty(const MaybeText& text) {
    return !text || text->empty();
}

inline const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

/// The whole text as a decimal number of T's range.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if constexpr (std::is_integral_v<T>) {
        const auto number = ParseLong(text);
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else {
        const auto number = ParseDouble(text);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }
}

/// Halves go to the even neighbour. None when the result does not fit.
std::optional<int> RoundIfInRange(double value);

std::string WithoutByteOrderMark(std::string text);

/// The text's first line, of at most `longest` characters, as a log shows a text that may be long: what is left out is
/// counted in bytes.
std::string OneLineOf(std::string_view text, std::size_t longest = 160);

}  // namespace wick::plugins
