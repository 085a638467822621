/*
 * Chooses one batting action at a time from the state of the match. TakeGuard draws a fresh intent
 * for each ball, and later calls of Act spend it: loft, a step to the line, one stroke, then the
 * call for a run. Directions are yaws in degrees, with 0 straight behind the bat, 180 back toward
 * the bowler and positive toward greater x. Errors drawn from Hands make the timing, the aim and
 * the judgement of runs human.
 */
#include "playtest/bot/batting_bot.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "engine/ui/inspection.h"
#include "engine/ui/toggle.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/shot_buttons.h"
#include "match/fielding/fielder.h"
#include "match/roles.h"
#include "menus/gui.h"
#include "scenes/match_scene_tuning.h"
#include "screens/bats_man_hand_tutorial.h"
#include "screens/in_game_score.h"

namespace wick::playtest {
namespace {

using namespace game;

// Seconds.
constexpr float kStrokeLead = 0.25f;
// A swipe is three calls, down, move and up, so it has to begin this much earlier.
constexpr float kGestureTime = 3.0f / kFramesPerSecond;
constexpr float kRunTime = 3.1f;
constexpr float kPickUpAndTake = 1.3f;

constexpr float kSwipeLength = 140;  // pixels
constexpr float kYawOfRightwardSwipe = 70;
constexpr float kStraightBall = 0.25f;  // metres off the middle within which either side of the field will do
constexpr float kEasyReach = 0.6f;
constexpr float kKeepersArc = 40;    // degrees either side of straight behind
constexpr int kGapsConsidered = 4;   // by a practised player
constexpr float kFielderSpeed = 10;  // metres a second, by eye
constexpr float kThrowSpeed = 30;
constexpr float kComfortableRate = 1.5f;  // runs a ball

float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

// Degrees between a line from the bat and the fielder nearest to it.
float GapAt(float yaw) {
    // Stays at half a turn when there are no fielders.
    float gap = 180;
    for (const Ref<Fielder>& fielder : TheMatch().Fielders) {
        const float fielderYaw = YawOf(fielder->node().Position() - TheStriker().node().Position());
        gap = std::min(gap, std::abs(DeltaAngle(yaw, fielderYaw)));
    }
    return gap;
}

// How far to the screen's right of his bat the ball is going to pitch.
float LineFromBat() {
    const BatsmanScript& striker = TheStriker();
    // How far he has moved from his idle place; with the marker at 0.9 and a shuffle of 0.4, the
    // line is 0.5.
    const float shuffled = striker.node().Position().x - striker.batsManIdlePos->Position().x;
    return TheBall().BallCursor->Position().x - shuffled;
}

bool IsBehindTheRate() {
    const InGamecontroller& match = TheMatch();
    // Needing 30 from 18 balls is behind, since 30 is more than 27; needing 27 is not.
    return static_cast<float>(match.runsRequireToWin) > kComfortableRate * static_cast<float>(match.ballsRemaining);
}

// Until the ball can be back in the keeper's gloves.
float SecondsToReturn() {
    const BallScript& ball = TheBall();
    const Vec3 soon = OnGround(ball.Position() + ball.Velocity() * 0.7f);
    float nearest = tuning::kRopeRadius;
    for (const Ref<Fielder>& fielder : TheMatch().Fielders)
        nearest = std::min(nearest, Distance(fielder->node().Position(), soon));
    // A run to the ball, the pick-up and the throw: 20 m to run and 45 m to throw make 2 + 1.3 +
    // 1.5 = 4.8 seconds.
    return nearest / kFielderSpeed + kPickUpAndTake + Distance(soon, TheMatch().stumps->Position()) / kThrowSpeed;
}

// On the screen, with y down.
Vec2 ScreenDirection(float degrees) {
    return {std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)};
}

Vec2 ButtonToward(Vec2 direction) {
    const Vec2 middle{gui::kWidth / 2, gui::kHeight / 2};
    const auto buttons = ShotButtons(TheStriker().IsLeftHanded(), false);
    // The button whose picture lies nearest in angle to the stroke, seen from the middle of the
    // layout.
    const Vec2 corner = std::ranges::min(buttons, {}, [&](const ShotButton& button) {
                            return Angle(button.picture - middle, direction);
                        }).picture;
    // Raised by the same tempX as the striker holds, then scaled, so that the tap is made in
    // window pixels.
    const float top = corner.y - static_cast<float>(TheStriker().tempX);
    return gui::ScaleRect({corner.x, top, ShotButton::kPictureSize.x, ShotButton::kPictureSize.y}).Centre();
}

}  // namespace

// Needs the HUD to exist, which Bot::Act checks first. Each branch that acts returns, so one call
// makes one gesture. Loft and footwork come before the stroke because they must be settled by
// then, and a press that finds no control falls through to the next choice.
void BattingBot::Act() {
    const InGamecontroller& match = TheMatch();
    const InGameScore& hud = *InGameScore::instance();
    const bool plays = hands.skill != Skill::Idle;
    const bool live = match.currentState == INGAME_STATES::READY_TO_PLAY;

    if (match.currentState == INGAME_STATES::SHOW_PITCH) return TakeGuard();
    if (AnswerLesson()) return;
    if (plays && intent.loft && match.showLaftButton && !match.isLaftShot && hands.Press(hud.m_lofttoggle->node()))
        return;
    if (hands.IsPractised() && StepToTheLine()) return;
    if (plays && live && !intent.played && IsTimeToPlay()) return PlayShot();
    if (plays && live && !hud.m_runToggle->IsOn() && IsRunOn() && hands.Press(hud.m_runToggle->node())) return;
    hands.session.Step();
}

void BattingBot::TakeGuard() {
    const float loftChance = IsBehindTheRate() ? 0.6f : 0.3f;
    // Replacing the whole intent also clears `played`, which allows a stroke at the new ball. A
    // positive error shortens the lead, so he swings late. Nerve has a separate draw, with a
    // spread of 0.2 s for a practised player and 0.6 s for others.
    intent = {
        .loft = hands.Chance(loftChance), .lead = kStrokeLead - hands.TimingError(), .nerve = hands.TimingError() * 4};
    hands.TapPitch();
}

bool BattingBot::AnswerLesson() {
    // Stopped time is taken as the mark of a lesson; while time runs there is nothing to answer.
    if (Time::Scale() > 0) return false;

    const BatsManHandTutorial& lesson = *BatsManHandTutorial::Instance();
    if (lesson.MovementTut->IsActive()) {
        hands.TapPitch();
        return true;
    }
    return hands.Press(lesson.LoftButton) || hands.Press(lesson.LeftButton) || hands.Press(lesson.RightButton);
}

bool BattingBot::StepToTheLine() {
    const float away = LineFromBat();
    // One press a call, repeated until the line is within reach.
    return TheStriker().isBattingPos && std::abs(away) > kEasyReach &&
           hands.Press({away > 0 ? "MoveRight" : "MoveLeft"});
}

bool BattingBot::IsTimeToPlay() const {
    if (TheMatch().resetPlayerCalled) return false;  // still in the bowler's hand
    const float pace = tuning::kTravelSpeed.at(ToInt(TheBowler().bowlerType));
    // At 30 metres a second and a lead of 0.25, he starts 7.5 m before the bat, plus the gesture's
    // share. A ball already past gives a negative time and still counts.
    return (tuning::kBatZ - TheBall().Position().z) / pace <= intent.lead + kGestureTime;
}

// With the line of the ball, into the widest gap that he notices. A new player mostly swings anywhere.
float BattingBot::ChooseYaw() {
    const float line = LineFromBat();
    const bool readsLine = std::abs(line) > kStraightBall && (hands.IsPractised() || hands.Chance(0.6f));

    float best = 180;
    for (int tried = 0; tried < (hands.IsPractised() ? kGapsConsidered : 1); ++tried) {
        const float side = readsLine ? line : hands.luck.Range(-1.0f, 1.0f);
        // The size keeps clear of the keeper's arc and the sign picks the side of the field.
        const float yaw = std::copysign(hands.luck.Range(kKeepersArc, 180.0f), side);
        // The first try always replaces the starting 180, which was not drawn by luck.
        if (tried == 0 || GapAt(yaw) > GapAt(best)) best = yaw;
    }
    // An error of 0.05 turns the stroke by 5 degrees, so the final yaw may stray into the keeper's
    // arc.
    return best + hands.TimingError() * 100;
}

void BattingBot::PlayShot() {
    // Set before any control is tried, so a ball gets one attempt even if the joystick or button
    // is not found.
    intent.played = true;
    const float yaw = ChooseYaw();
    const Vec2 direction = ScreenDirection(kYawOfRightwardSwipe - yaw);

    if (TheGame().isButtonMode) {
        hands.session.Tap(ButtonToward(direction));
    } else if (!TheGame().isJoyStickMode) {
        hands.Drag(Hands::Pitch(), Hands::Pitch() + direction * kSwipeLength);
    } else if (const auto stick = ui::FindTappable("Joystick"),
               button = ui::FindTappable(NameOf(IMAGE_TYPE::BTN_HUD_PLAY_SHOT_NORMAL));
               stick && button) {
        // The stick points up for yaw 0 and right for 90; four tenths of its width keeps the touch
        // inside it.
        const Vec2 pushed = stick->rect.Centre() + ScreenDirection(90 - yaw) * stick->rect.width * 0.4f;
        hands.session.Tap(pushed);
        hands.session.Tap(button->rect.Centre());
    }
}

bool BattingBot::IsRunOn() const {
    const BallScript& ball = TheBall();
    const BatsmanScript& striker = TheStriker();
    const bool ready = striker.insideCrease && striker.isBatsmanAtCreaseEndLine && !striker.isBatsManOut;
    const bool loose = !ball.isBallAtWicketKeeper() && !ball.isBallThrownAtWeeketKeeper &&
                       !ball.isBallReadyToCollectByFielder && !ball.isHitToBoundaryLine;
    const bool awayFromTheBat =
        Distance(ball.Position(), TheMatch().stumps->Position()) > 8 && TheMatch().takeRunDecision;
    // An estimate of 2.9 s is a run with a nerve of 0.3, but not with 0.
    return ready && loose && awayFromTheBat && SecondsToReturn() + intent.nerve > kRunTime;
}

}  // namespace wick::playtest
