#pragma once

#include "engine/base/maths.h"

// The four points between which the batsmen run: 0 and 1 at the keeper's end, 2 and 3 at the bowler's. The even pair is
// on one side of the pitch and the odd pair on the other; the non-striker keeps to the side away from the bowler.
namespace wick::game::crease {

constexpr int StrikersStart(bool leftSideBowler) {
    return leftSideBowler ? 0 : 1;
}
constexpr int RunnersStart(bool leftSideBowler) {
    return leftSideBowler ? 3 : 2;
}
constexpr int Opposite(int point) {
    return (point + 2) % 4;
}
constexpr bool IsAtKeepersEnd(int point) {
    return point == 0 || point == 1;
}
constexpr Vec3 FacingDownThePitch(int point) {
    return {0, IsAtKeepersEnd(point) ? 180.0f : 0.0f, 0};
}

}  // namespace wick::game::crease
