#include "playtest/bot/bowling_bot.h"

#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"

namespace wick::playtest {
namespace {

using namespace game;

// Metres, with the off side negative.
constexpr Vec2 kPractisedLine{-0.8f, 0.2f};
constexpr Vec2 kWaywardLine{-1.3f, 0.9f};
constexpr Vec2 kLength{5.2f, 8.3f};

// The pace bar moves by 1 in a second.
constexpr Vec2 kQuickBall{0.23f, 0.4f};
constexpr Vec2 kSlowerBall{0.5f, 0.95f};
constexpr float kSlowerBallChance = 0.35f;
constexpr int kFramesOfOneSweep = 2 * kFramesPerSecond;

}  // namespace

void BowlingBot::Act() {
    switch (TheMatch().currentState) {
        case INGAME_STATES::SHOW_PITCH: return hands.TapPitch();
        case INGAME_STATES::SET_BALL_CURSOR: return PlaceCursor();
        case INGAME_STATES::SET_BOWLING_SPEED: return StopPaceBar();
        case INGAME_STATES::SET_SPIN_DIR:
            hands.session.Step(hands.luck.Range(0, kFramesOfOneSweep));
            return hands.TapPitch();
        default: return hands.session.Step();
    }
}

// The cursor goes a metre down the pitch for each metre that the finger rises beside it. Letting go confirms it.
void BowlingBot::PlaceCursor() {
    const Vec2 lines = hands.IsPractised() ? kPractisedLine : kWaywardLine;
    const float line = hands.luck.Range(lines.x, lines.y) * (TheStriker().IsLeftHanded() ? -1.0f : 1.0f);
    const Vec3 cursor = TheBall().BallCursor->Position();
    const Vec3 held{line, hands.luck.Range(kLength.x, kLength.y) - cursor.z, cursor.z};

    const render::Camera& camera = *render::Camera::Main();
    const Vec3 travel = camera.WorldToScreenPoint(held) - camera.WorldToScreenPoint(cursor);
    hands.Drag(Hands::Pitch(), Hands::Pitch() + Vec2{travel.x, -travel.y});
}

// He watches the bar climb and lifts his finger at the pace that he wants, give or take his timing.
void BowlingBot::StopPaceBar() {
    constexpr float kTop = 0.05f;
    const Vec2 paces = hands.Chance(kSlowerBallChance) ? kSlowerBall : kQuickBall;
    const float stopAt = Clamp(hands.luck.Range(paces.x, paces.y) - hands.TimingError(), kTop, 1.0f);

    hands.session.Down(Hands::Pitch());
    float before = 0;
    for (int frame = 0; frame < 2 * kFramesOfOneSweep; ++frame) {
        const float next = TheBowlingControls().indicatorCurrentValue - 1.0f / kFramesPerSecond;
        if (next <= stopAt && before > stopAt) break;
        before = next;
        hands.session.Step();
    }
    hands.session.Up(Hands::Pitch());
}

}  // namespace wick::playtest
