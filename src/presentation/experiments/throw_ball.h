#pragma once

#include "engine/scene/node.h"

namespace wick::game {

/// An experiment that no scene of the game carries: lobs a ball along an arch, or throws it under gravity.
class ThrowBall : public Component {
public:
    /// Throws the ball's body at `player`, once only.
    void ballThrow();

    /// Degrees above the level, negative below it.
    static float ElevationAngle(Vec3 toTarget);
    static Vec3 BallisticVel(Vec3 toTarget, float degrees, float gravity);

    Ref<Node> ballToThrow;
    Ref<Node> player;
    Ref<Node> target;  // of the lob
    float speed = 1;   // lobs a second
    float trajectoryHeight = 10;

private:
    void OnUpdate() override;
    void LobTrajectory(Node& ball, Vec3 destination);

    bool ballCounter = false;
    Vec3 startPos;
    float lerpPos = 0;
};

}  // namespace wick::game
