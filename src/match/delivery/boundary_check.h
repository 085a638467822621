#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace wick::game {

// Keeps a node on the pitch turned toward the ball, and measures how far off the ball is.
class BoundaryCheck : public Component {
public:
    void OnUpdate() override {
        const Vec3 ball = Ball->Position();
        DistOfBallAndPitch = Distance(ball, Pitch->Position());
        Pitch->LookAt({ball.x, Pitch->Position().y, ball.z});
    }

    Ref<Node> Ball;
    Ref<Node> Pitch;
    float DistOfBallAndPitch = 0;
};

}  // namespace wick::game
