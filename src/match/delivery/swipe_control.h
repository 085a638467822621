#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "match/delivery/batsman_states.h"

namespace wick::ui {
class Joystick;
}

namespace wick::game {

// Turns a swipe or a push of the joystick into a shot, and keeps the direction in which the ball will be struck: it is
// the way that the scene's swipe indicator faces. The computer's batsman aims through it too.
class SwipeControl {
public:
    explicit SwipeControl(Ref<ui::Joystick> joystick);

    // NONE until a swipe ends.
    BATSMAN_STATES GetSwipe();
    static bool IsTouchEnded();
    void StartSwipe(Vec2 position) { touchStartPos = position; }
    BATSMAN_STATES GetSwipeType(Vec2 touchEndPos);
    BATSMAN_STATES GetSwipeType(Vec3 pointerEndPos);  // rounds a right-hander's sector up
    BATSMAN_STATES getJoyStickShot(float minForceToHit);
    void joystickRotation(float RotateFactor_Y, float RotateFactor_X);

    Vec3 getSwipeDirection();
    void setSwipeDirection();
    void setButtonSwipeDirection();
    void setLaftPower();
    void setLaftAngle(float Min, float Max);

    LAFT_POWER laftPower = LAFT_POWER::LOW;  // of the shot being entered
    float angle = 0;                         // the pitch of the last loft; 360 is level, less is upward

private:
    float AimAlongSwipe(Vec2 end);
    void Aim(float yaw);
    float Yaw() const;

    Vec2 touchStartPos;
    Ref<Node> SwipeIndicator;
    Ref<ui::Joystick> joystick;
};

}  // namespace wick::game
