#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace wick::render {
class Camera;
}

namespace wick::game {

// Carries the markers of the view from behind the bowler's arm, whose aim and lens are fixed once the ball is half-way
// down the pitch. It moves in on the batsman as the ball is bowled, backs off when it is hit, and slides so as to keep
// it in the picture until a shot camera takes over.
class DeliveryDolly : public Component {
public:
    DeliveryDolly();

    void OnFixedStep() override;

    Ref<render::Camera> camera;
    Vec3 closest;  // its local position when it is right in; at rest that is zero

private:
    Vec3 BeyondFrame(Vec3 fromCamera) const;

    bool isOnAir = false;
    float progress = 0;  // 0 at rest, 1 right in
    Vec3 slide;
};

}  // namespace wick::game
