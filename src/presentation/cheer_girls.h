#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace wick::game {

/// Sets the cheerleaders dancing when the match turns to them.
class CheerGirls : public Component {
public:
    static constexpr const char* kTag = "CheerGirls";

    static Ref<CheerGirls> SharedInstance() { return FindShared<CheerGirls>(); }

    /// Every dancer starts her dance from the beginning.
    void StartCheerGirls();

    std::vector<Ref<Node>> cheerGirls;
};

}  // namespace wick::game
