#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace wick::anim {

enum class Easing {
    Linear,  // straight from key to key
    Smooth,  // a spline through the keys, at rest at the first and the last
    Step,    // each key holds until the next
};

/// A number or a vector that changes with time. It holds its first and last values outside its keys.
template <class T>
struct Curve {
    struct Key {
        float time;  // seconds, rising from key to key
        T value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys, Easing easing = Easing::Linear) : keys(keys), easing(easing) {}

    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    T At(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;

        const std::size_t to = next - keys.begin();
        const Key& from = keys[to - 1];
        if (easing == Easing::Step) return from.value;

        const float span = next->time - from.time;
        const float t = (time - from.time) / span;
        if (easing == Easing::Linear) return from.value + (next->value - from.value) * t;
        return from.value + (next->value - from.value) * (t * t * (3 - 2 * t)) +
               (SlopeAt(to - 1) * (1 - t) - SlopeAt(to) * t) * (t * (1 - t) * span);
    }

    std::vector<Key> keys;
    Easing easing = Easing::Linear;

private:
    T SlopeAt(std::size_t i) const {
        if (i == 0 || i + 1 == keys.size()) return T{};
        return (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time);
    }
};

}  // namespace wick::anim
