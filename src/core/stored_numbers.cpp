/*
 * Reads integers from the settings and corrects bad ones through two rules: quantities move to the
 * nearest bound, while list positions are replaced by a fallback. The corrected value is not
 * written back, so a bad setting is logged at each read.
 */
#include "core/stored_numbers.h"

#include <limits>

#include "engine/engine.h"

namespace wick::game {

// `missing` passes through the same bounds, so it should lie within them. With limits 0 and 10, a
// stored 15 gives 10.
int StoredNumber(std::string_view key, int least, int most, int missing) {
    const int stored = Prefs::GetInt(key, missing);
    if (stored >= least && stored <= most) return stored;
    const int bounded = Clamp(stored, least, most);
    Log::Warning("The stored setting {} is {}, outside {} to {}; it is taken as {}", key, stored, least, most, bounded);
    return bounded;
}

int StoredNumber(std::string_view key, int least, int most) {
    return StoredNumber(key, least, most, least);
}

int StoredTotal(std::string_view key) {
    return StoredNumber(key, 0, std::numeric_limits<int>::max());
}

// The fallback is returned unchecked, and for an empty list it is the only possible result.
int StoredPosition(std::string_view key, int size, int fallback) {
    const int stored = Prefs::GetInt(key, fallback);
    if (stored >= 0 && stored < size) return stored;
    Log::Warning("The stored setting {} is {}, which names none of {}; it is taken as {}", key, stored, size, fallback);
    return fallback;
}

// For example, 2,147,483,000 plus 1,000 gives 2,147,483,647.
int SaturatingSum(int total, int64_t more) {
    constexpr int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    // `more` is first held to what could carry an int from one limit to the other, so that the sum cannot overflow.
    return static_cast<int>(Clamp(int64_t{total} + Clamp(more, kLeast - kMost, kMost - kLeast), kLeast, kMost));
}

}  // namespace wick::game
