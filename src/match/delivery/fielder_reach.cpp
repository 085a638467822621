#include "match/delivery/fielder_reach.h"

namespace wick::game {
namespace {

constexpr float kStepsBeforeSprint = 30;
constexpr float kJogSpeed = 5;      // metres a second
constexpr float kSprintSpeed = 10;  // metres a second
constexpr float kFreeTurn = 22;     // degrees that cost no time
constexpr float kLongChase = 10;    // metres; beyond this he turns in a wider arc
constexpr float kStepsForWideAboutTurn = 40;
constexpr float kStepsForTightAboutTurn = 30;
constexpr float kTurningAllowance = 2;  // metres by which a turning run may beat a straight one

float StraightReach(float steps) {
    if (steps <= kStepsBeforeSprint) return kJogSpeed * (steps - 1);
    return kJogSpeed * kStepsBeforeSprint + kSprintSpeed * (steps - kStepsBeforeSprint - 1);
}

// He turns at half his normal speed, runs on at normal speed and then sprints.
float TurningReach(const Chase& chase, float steps) {
    const float aboutTurn = chase.distance > kLongChase ? kStepsForWideAboutTurn : kStepsForTightAboutTurn;
    const float turning = aboutTurn * chase.turnDegrees / 180;
    const float sprintFrom = turning + kStepsBeforeSprint;

    float reach = turning * chase.normalSpeed * 0.5f;
    if (turning < steps) reach += (steps - turning - 1) * chase.normalSpeed;
    if (sprintFrom < steps) reach += (steps - sprintFrom - 1) * (chase.fastSpeed - chase.normalSpeed);
    return reach;
}

}  // namespace

bool CanReach(const Chase& chase, int steps, float stride) {
    const auto time = static_cast<float>(steps);
    const float straight = StraightReach(time) * stride;
    if (chase.turnDegrees <= kFreeTurn) return chase.distance < straight;
    return chase.distance < straight + kTurningAllowance && chase.distance < TurningReach(chase, time) * stride;
}

}  // namespace wick::game
