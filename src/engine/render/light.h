#pragma once

#include "engine/base/maths.h"
#include "engine/render/live_list.h"
#include "engine/scene/component.h"

namespace wick::render {

/// The scene's one directional light. It shines along its node's z.
class Light : public Component {
public:
    Color color{1, 1, 1, 1};
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.55f;  // the share of the ground's brightness that a shadow takes
    /// Above 1 the light stands for a ring of floodlights, and throws this many fainter shadows around each figure.
    int shadowCount = 1;

private:
    void OnEnable() override { LiveList<Light>::Add(this); }
    void OnDisable() override { LiveList<Light>::Remove(this); }
};

}  // namespace wick::render
