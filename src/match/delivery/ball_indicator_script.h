#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "match/control/ingame_states.h"
#include "match/delivery/bowler_states.h"

namespace wick::game {

// The three choices of a delivery: where it pitches, how fast it is and how it turns. The player makes them on the
// bowling controls, one match state each; the computer makes them at once.
class BallIndicatorScript : public Component {
public:
    static constexpr int bowlingMaxSpeed = 16;
    static constexpr int bowlingSpeedConstant = 4;  // what the slowest setting of the pace bar takes off
    static constexpr float kNoBallBelow = 0.14f;    // on the pace bar

    static Ref<BallIndicatorScript> SharedInstance();

    // One tick of each choice: ball_indicator_script.cpp.
    void setBallCursor();
    void setBowlingSpeed();
    void SetSpinDirection();
    void initCursorPos();
    void ConfirmLength(bool reportLesson);
    void StartBowling();
    void DelayMovTut();
    // The length whose marker is nearest to the cursor.
    BALL_LENGTH_TYPES GetBallLengthType() const;
    int getSpinDirection() const { return ballSpinDirection; }
    int GetBowlingspeed() const;

    // What the controls show: ball_indicator_display.cpp.
    void DisplayIndicator();
    void ShowPowerbar(float value);
    void blinkingEffect();
    void RotateBallIndicator(float value);

    void OnCreate() override;
    void OnUpdate() override;

    // Given by the scene.
    std::vector<Ref<Node>> BallLengthTypes;  // a marker for each BALL_LENGTH_TYPES
    Ref<Node> ArrowBall;                     // hints that the cursor can be dragged
    Ref<Node> Tutobj;
    Ref<Node> PowerIndicator;          // the pace bar
    std::vector<Ref<Node>> PowerBars;  // its segments, slowest first
    Ref<Node> BallDirectionObj;        // the spin control
    Ref<Node> Indicator;               // its swinging arrow
    Ref<Node> SpinDirObj;              // shows the batsman which way the computer will turn the ball
    std::array<Ref<Node>, 5> Pos;      // where the arrow points for each spin direction
    std::vector<Ref<Node>> HideObj;    // blink and vanish once the choices are made
    float Speed_1 = 1;                 // radians a second of the arrow's swing
    float indicatorSpeed = 0.5f;       // of the computer's pace bar

    BALL_LENGTH_TYPES ballLenghtType = BALL_LENGTH_TYPES::YORKER;
    float indicatorCurrentValue = 0;  // the pace bar, from 0 for the fastest to 1
    int ballSpinDirection = 0;        // -2 to 2
    bool isNoBall = false;
    bool ShowIndicator = false;
    float angle = 0;  // degrees of the swinging arrow

private:
    void ChooseComputerSpeed();
    void ChooseComputerSpin();
    void SwingArrow();
    void ShowPlayersControls(INGAME_STATES state);
    void ShowCursorOnly(INGAME_STATES state);
    void ShowAll(bool shown);

    Ref<Node> BallCursorTrans;
    float maxValue = 0;  // where the computer will stop the pace bar
    float timer = 0;     // the phase of the arrow's swing

    bool StartBlinking = false;
    bool ShowOrNot = true;
    int noOftimeToBlink = 0;
    float sec = 0;  // since the last blink
};

// The spin direction for an angle of the swinging arrow.
int SpinOfArrow(float degrees);
// Whether the coming ball belongs to the player's first lesson in batting.
bool IsBattingLessonDue();

}  // namespace wick::game
