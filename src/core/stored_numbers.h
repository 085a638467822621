#pragma once

#include <cstdint>
#include <string_view>

namespace wick::game {

// Counts, positions and totals read back from the player's stored settings. The file may have been damaged, edited or
// restored from elsewhere, so each is bounded where it is read, and one that lies outside its bounds is logged and
// brought within them. A total that play adds to saturates, so that no stored figure ever wraps.

// The largest figures that play stores. Each lies far beyond any real match, and far enough inside an int that the
// sums made on it cannot wrap.
inline constexpr int kLongestOver = 1000;  // deliveries, wides and no-balls included
inline constexpr int kMostRunsInAnInnings = 1'000'000;
inline constexpr int kMostWickets = 10;

// The stored number under `key`, from `least` to `most`. A missing key reads as `missing`, or else as `least`.
int StoredNumber(std::string_view key, int least, int most, int missing);
int StoredNumber(std::string_view key, int least, int most);
// A total that only grows: from 0 to the largest int.
int StoredTotal(std::string_view key);
// The stored position under `key` in a list of `size`, or `fallback` when it lies outside the list.
int StoredPosition(std::string_view key, int size, int fallback = 0);

// `total` + `more`, held within the limits of an int.
int SaturatingSum(int total, int64_t more);

}  // namespace wick::game
