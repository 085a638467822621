/*
 * Helpers that turn one value into another and keep no state.
 */
#include "plugins/util/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wick::plugins {

std::optional<int> RoundIfInRange(double value) {
    const double rounded = std::nearbyint(value);
    // The check must precede the cast, which is undefined for a double outside int's range. NaN
    // fails both comparisons, so it gives none.
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(rounded)) : std::nullopt;
}

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.erase(0, kMark.size());
    return text;
}

std::string OneLineOf(std::string_view text, std::size_t longest) {
    // "ab\ncd" gives "ab... (5 bytes)". With no line break, find_first_of returns npos and
    // `longest` alone sets the cut.
    const std::string_view line = text.substr(0, std::min(text.find_first_of("\r\n"), longest));
    if (line.size() == text.size()) return std::string(line);
    return fmt::format("{}... ({} bytes)", line, text.size());
}

}  // namespace wick::plugins
