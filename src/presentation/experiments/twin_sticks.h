#pragma once

#include "engine/scene/node.h"
#include "engine/ui/joystick.h"

// An experiment that no scene of the game carries: a character moved by one stick and aimed by another.
namespace wick::game {

/// What the two sticks tell each other. The aiming stick decides the facing for as long as it is pushed.
struct TwinSticks {
    static TwinSticks& Shared();

    bool MovePlayer = false;      // the aiming stick is in charge
    bool isRight = false;         // the aiming stick set the facing last
    bool isMoveAround = false;    // the moving stick did
    bool rotatevariable = false;  // the moving stick is pushed
    Vec3 tempAngle;               // the facing that each set
    Vec3 tempAngle1;
};

/// Degrees clockwise from the right, 0 up to 360, of a stick pushed from its rest point.
float AngleFromVector(Vec2 push);

class RightJoystick : public Component {
public:
    Ref<ui::Joystick> rotateJoystick;
    float initX = 0, initY = 0;  // the stick's rest point
    float rotatePos = 0;
    float angleinradian1 = 0;  // degrees

private:
    void OnFirstFrame() override { TwinSticks::Shared().tempAngle = {}; }
    void OnUpdate() override;
    float joyStickInput(Vec2 stick);
};

/// Needs a clip player with the clips "idle rifle" and "run".
class MoveAround : public Component {
public:
    Ref<ui::Joystick> moveJoystick;
    float initX = 0, initY = 0;
    float angleinradian1 = 0;  // degrees

private:
    void OnFirstFrame() override { TwinSticks::Shared().tempAngle1 = {}; }
    void OnUpdate() override;
    float joyStickInput(Vec2 stick);
    void KeepPlaying(std::string_view clip);
    void Move();

    bool AnimationFlag = false;
    bool runFlag = false;
    Vec3 directionVector;
};

}  // namespace wick::game
