#pragma once

#include "engine/render/live_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace wick::render {

struct Atmosphere {
    MaterialPtr sky;
    Color ambientSky{0.55f, 0.62f, 0.74f, 1};  // light on surfaces that face up, sideways and down
    Color ambientEquator{0.55f, 0.56f, 0.56f, 1};
    Color ambientGround{0.36f, 0.42f, 0.30f, 1};
    float hazeDensity = 0;  // per unit of distance; the haze has the colour of the sky's horizon
    float hazeStart = 0;
};

/// Gives its scene a sky, ambient light and haze. A scene without one has the defaults of `Atmosphere`.
class Environment : public Component, public Atmosphere {
private:
    void OnEnable() override { LiveList<Environment>::Add(this); }
    void OnDisable() override { LiveList<Environment>::Remove(this); }
};

}  // namespace wick::render
