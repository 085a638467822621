#include "plugins/util/text.h"

#include <cmath>
#include <limits>

namespace wick::plugins {

std::optional<int> RoundIfInRange(double value) {
    const double rounded = std::nearbyint(value);
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(rounded)) : std::nullopt;
}

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.erase(0, kMark.size());
    return text;
}

}  // namespace wick::plugins
