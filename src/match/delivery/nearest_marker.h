#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include "engine/scene/node.h"

namespace wick::game {

// The place in `markers` of the one nearest to `point`; the first wins a tie.
inline std::optional<std::size_t> NearestMarker(std::span<const Ref<Node>> markers, Vec3 point) {
    std::optional<std::size_t> nearest;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!markers[i]) continue;
        if (const float distance = Distance(markers[i]->Position(), point); distance < least) {
            nearest = i;
            least = distance;
        }
    }
    return nearest;
}

}  // namespace wick::game
