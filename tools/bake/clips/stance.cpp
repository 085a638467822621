/*
 * Finds the pose at a frame by cubic interpolation between the two keys around it, treating a
 * stance as a flat array of floats. Each channel's slope at a key comes from the segments on both
 * sides, and the foot lift is added last because the keys do not hold it.
 */
#include "bake/clips/stance.h"

#include <algorithm>
#include <bit>

namespace wick::bake {
namespace {

using Channels = std::array<float, sizeof(Stance) / sizeof(float)>;

constexpr float kStepHeightPerLength = 0.22f;
constexpr float kHighestStep = 0.09f;

Channels SlopesBetween(const StanceKey& from, const StanceKey& to) {
    Channels slopes = std::bit_cast<Channels>(to.stance);
    const auto start = std::bit_cast<Channels>(from.stance);
    for (std::size_t c = 0; c < slopes.size(); ++c) {
        slopes[c] = (slopes[c] - start[c]) / static_cast<float>(to.frame - from.frame);
    }
    return slopes;
}

/// Level at a turning point, and never so steep that the path would pass the next key.
Channels SlopesAt(std::span<const StanceKey> keys, std::size_t key, bool loops) {
    const std::size_t last = keys.size() - 1;
    if (!loops && key == last) return {};
    // The last key of a loop stands for the same moment as the first, so the segment that leaves
    // it is the one from key 0 to key 1.
    const std::size_t next = key == last ? 0 : key;
    Channels slopes = SlopesBetween(keys[next], keys[next + 1]);
    if (!loops && key == 0) return slopes;

    const std::size_t previous = key == 0 ? last : key;
    const Channels before = SlopesBetween(keys[previous - 1], keys[previous]);
    for (std::size_t c = 0; c < slopes.size(); ++c) {
        const float product = slopes[c] * before[c];
        // The harmonic mean stays near the gentler slope: 1 and 3 give 1.5. Slopes of opposite
        // sign, or a zero, give 0, which also avoids dividing by a zero sum.
        slopes[c] = product > 0 ? 2 * product / (slopes[c] + before[c]) : 0;
    }
    return slopes;
}

/// A foot that goes from one spot on the ground to another is lifted on the way.
float StepHeight(const FootStance& from, const FootStance& to, float t) {
    if (from.at.y > 0 || to.at.y > 0) return 0;
    // The parabola is 0 at both keys and 1 halfway. A step of 0.3 peaks at 0.066; from about 0.41
    // on, the cap holds.
    return std::min(Distance(from.at, to.at) * kStepHeightPerLength, kHighestStep) * 4 * t * (1 - t);
}

}  // namespace

Stance StanceAt(std::span<const StanceKey> keys, int frame, bool loops) {
    // Keys must be sorted by frame, with the first at or before `frame`. A frame exactly on a key
    // starts that key's segment, with t = 0.
    const std::size_t next = std::ranges::upper_bound(keys, frame, {}, &StanceKey::frame) - keys.begin();
    if (next == keys.size()) return keys.back().stance;

    const StanceKey& from = keys[next - 1];
    const StanceKey& to = keys[next];
    const auto span = static_cast<float>(to.frame - from.frame);
    const float t = static_cast<float>(frame - from.frame) / span;
    const Channels end = std::bit_cast<Channels>(to.stance);
    const Channels leaving = SlopesAt(keys, next - 1, loops);
    const Channels arriving = SlopesAt(keys, next, loops);

    auto values = std::bit_cast<Channels>(from.stance);
    for (std::size_t c = 0; c < values.size(); ++c) {
        // Slopes are per frame, so `span` scales them to the segment.
        values[c] +=
            (end[c] - values[c]) * t * t * (3 - 2 * t) + (leaving[c] * (1 - t) - arriving[c] * t) * t * (1 - t) * span;
    }
    auto stance = std::bit_cast<Stance>(values);
    for (const Side side : kSides) {
        stance.feet[side].at.y += StepHeight(from.stance.feet[side], to.stance.feet[side], t);
    }
    return stance;
}

}  // namespace wick::bake
