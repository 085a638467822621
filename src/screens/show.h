#pragma once

#include "engine/scene/node.h"

namespace wick::game {

/// For a part of a screen that is shown or hidden on every frame. Node::SetActive works out the tree below it again
/// even when nothing changes; this leaves it alone then.
inline void Show(Node& part, bool shown) {
    if (part.IsActive() != shown) part.SetActive(shown);
}

}  // namespace wick::game
