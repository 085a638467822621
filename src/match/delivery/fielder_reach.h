#pragma once

namespace wick::game {

// A fielder's run to a point on the ball's predicted path. Times are counted in fixed steps.
struct Chase {
    float distance;
    float turnDegrees;  // between the way he faces and the way he must go
    float normalSpeed;
    float fastSpeed;
};

// `stride` is the seconds in a step times the innings' run-speed multiplier.
bool CanReach(const Chase& chase, int steps, float stride);

}  // namespace wick::game
