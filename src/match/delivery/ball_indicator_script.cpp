/*
 * Takes a delivery through its length, pace and spin, with one method ticked for each choice and
 * the match state moved on when that choice is made. The same three methods serve both sides:
 * isPlayerBatting decides whether random draws or presses on invisible buttons settle the values.
 * The results stay in public fields, from which the speed, the no ball and the spin are read
 * later. Starting the spin choice's last step also raises StartBlinking, which the per-frame
 * display code uses to blink the controls and then clears. The tutorials cut in at several points,
 * fixing the computer's line and spin and reporting the player's steps.
 */
#include "match/delivery/ball_indicator_script.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/vk_analytics_manager.h"
#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_cursor.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/nearest_marker.h"
#include "match/delivery/scene_tags.h"
#include "match/delivery/tap_control.h"
#include "match/roles.h"
#include "menus/gui.h"
#include "screens/bats_man_hand_tutorial.h"
#include "screens/bowling_hand_tutorial.h"

namespace wick::game {
namespace {

// On the 960 by 640 screen. The buttons are invisible parts of the match, under the HUD, and leave gaps for its
// controls; a press on one is still the match's, so the same finger drags the cursor and its release confirms it.
constexpr Rect kHudControls[] = {
    {0, 20, 100, 100}, {768, 403, 110, 130}, {785, 550, 350, 100}, {0, 0, 150, 150},    {893, 533, 150, 150},
    {10, 228, 83, 66}, {135, 575, 100, 100}, {0, 562, 181, 79},    {700, 581, 250, 52}, {26, 20, 41, 41},
    {122, 27, 26, 31}, {120, 560, 100, 200}, {0, 560, 100, 200},
};
constexpr Rect kLengthButtons[] = {
    {244, 0, 560, 650}, {802, 93, 154, 228}, {803, 484, 154, 157}, {12, 482, 233, 160}, {-5, 218, 250, 264},
};
constexpr Rect kPaceButtons[] = {{0, 0, 865, 479}, {0, 475, 960, 166}};
constexpr Rect kSpinButton{0, 0, 960, 640};

// The computer's line, in metres across the pitch. A wide makes it careful for the rest of the over.
constexpr Vec2 kLessonLine{-1, 0.4f};
// Each pair holds the two ends of a random offset, added to the x of the chosen length's marker.
constexpr Vec2 kUsualLine{-1.18f, 0.82f};
constexpr Vec2 kCarefulLineToRightHander{-0.83f, 0.17f};
constexpr Vec2 kCarefulLineToLeftHander{-0.38f, 0.62f};
constexpr float kLengthScatter = 0.5f;

// The computer's pace, on the bar.
constexpr float kQuickest = 0.4f;
constexpr float kSlowest = 0.84f;
constexpr float kSlowerBall = 0.92f;
// Out of 99 equally likely draws, so about one ball in twenty may be a slower one.
constexpr int kSlowerBallsIn99 = 5;
constexpr float kTooQuick = 0.125f;
constexpr float kReinedIn = 0.2f;

constexpr int kLessonSpins[] = {-1, 1, 0};  // one for each ball of the batting lesson
constexpr float kMoveHintDelay = 2;

// Degrees.
constexpr float kArrowSwing = 30;
constexpr float kSlightTurn = 5;
constexpr float kSharpTurn = 20;
constexpr float kMarkerTiltPerStep = -15;

// True if one or more of the rectangles is pressed; the search stops at the first.
bool IsAnyPressed(std::span<const Rect> buttons) {
    return std::ranges::any_of(buttons, [](Rect button) { return gui::WorldButton(button); });
}

// None once the lesson's balls have been faced.
std::optional<int> LessonSpin() {
    const auto lesson = BatsManHandTutorial::Instance();
    if (!lesson || lesson->NoOfTimeToShow >= std::ssize(kLessonSpins)) return std::nullopt;
    // A count below zero is taken as the first ball. The third ball's spin is 0, which is still a
    // value, so callers must test whether the optional is filled and not whether the spin is
    // nonzero.
    return kLessonSpins[std::max(lesson->NoOfTimeToShow, 0)];
}

// The lesson's line outranks the count of wides, and the striker's hand matters once a wide has
// been bowled in the over.
Vec2 ComputerLine() {
    if (LessonSpin()) return kLessonLine;
    if (TheMatch().OverWideBalls < 1) return kUsualLine;
    return TheStriker().IsLeftHanded() ? kCarefulLineToLeftHander : kCarefulLineToRightHander;
}

bool IsBowlingLessonOn() {
    const auto lesson = BowlingHandTutorial::instance();
    return lesson && lesson->IstutorialOn();
}

void ReportLessonStep(const char* step, const char* numberedStep) {
    // The lesson must exist here, as its pointer is not tested; the callers ask IsBowlingLessonOn
    // first. For ball 2 the second report reads "2" followed by the numbered step.
    const std::string ball = std::to_string(BowlingHandTutorial::instance()->NoOfTimeTut);
    VKAnalyticsManager::SendEvent({.name = "FTUE", .subEvent = ball, .param1 = step});
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_TutorialBall(ball + numberedStep);
}

// From 0 up to 1 and down again every two seconds.
float SweepingBar() {
    // At 0.5 seconds the sum is 1 - |0.5 - 1| = 0.5, at 1 second it is 1, and at 1.5 it is back to
    // 0.5. It follows the clock alone, so the bar does not start from 0 for each ball.
    return static_cast<float>(1 - std::abs(std::fmod(Time::Now(), 2.0) - 1));
}

}  // namespace

bool IsBattingLessonDue() {
    const auto lesson = BatsManHandTutorial::Instance();
    return lesson && TheMatch().isPlayerBatting && lesson->HasStepsLeft();
}

// An arrow at 25 degrees gives 2, at 12 gives 1, at 3 gives 0 and at -12 gives -1.
int SpinOfArrow(float degrees) {
    if (degrees > kSharpTurn) return 2;
    if (degrees > kSlightTurn && degrees < kSharpTurn) return 1;
    if (std::abs(degrees) < kSlightTurn) return 0;
    return degrees > -kSharpTurn && degrees < -kSlightTurn ? -1 : -2;
}

Ref<BallIndicatorScript> BallIndicatorScript::SharedInstance() {
    return FindShared<BallIndicatorScript>();
}

void BallIndicatorScript::OnCreate() {
    BallCursorTrans = FindNodeWithTag(tag::kPitchingCursor);
}

BALL_LENGTH_TYPES BallIndicatorScript::GetBallLengthType() const {
    // A marker's index is used as the enum value, so the scene must list the markers in the enum's
    // order. If no nearest marker is found the result is -1, which must not be used as an index.
    const auto nearest = NearestMarker(BallLengthTypes, BallCursorTrans->Position());
    return static_cast<BALL_LENGTH_TYPES>(nearest ? static_cast<int>(*nearest) : -1);
}

int BallIndicatorScript::GetBowlingspeed() const {
    // The fraction is cut off: a bar at 0 gives 16, at 0.4 gives 14.4 and so 14, and at 1 gives
    // 12.
    return static_cast<int>(bowlingMaxSpeed - indicatorCurrentValue * bowlingSpeedConstant);
}

void BallIndicatorScript::setBallCursor() {
    // Clears the last ball's spin, and the arrow and marker that showed it, before a new length is
    // chosen.
    ballSpinDirection = 0;
    Indicator->SetRotation({});
    SpinDirObj->SetLocalRotation({});

    // The computer needs a single tick: its cursor is placed and the match moves straight on to
    // the pace.
    if (TheMatch().isPlayerBatting) {
        initCursorPos();
        TheMatch().setCurrentInGameStateTo(INGAME_STATES::SET_BOWLING_SPEED);
        return;
    }

    // The cursor is updated before the buttons are tested, so a press confirms the length where
    // the cursor now stands.
    BallCursor::SharedInstance()->BallCursorUpdate();
    const bool onHud = std::ranges::any_of(kHudControls, [](Rect control) { return gui::Contains(control); });
    // A touch on the HUD or the back key is kept from the tap control, but the length buttons
    // below are still tested.
    if (!onHud && !gui::isBackKeyPressed()) TapControl::SharedInstance()->UpdateTap();
    if (IsAnyPressed(kLengthButtons)) ConfirmLength(IsBowlingLessonOn());
}

void BallIndicatorScript::ConfirmLength(bool reportLesson) {
    ballLenghtType = GetBallLengthType();
    if (reportLesson) ReportLessonStep("Set_Ball_Cursor", "1_ball_cursor");
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::SET_BOWLING_SPEED);
}

void BallIndicatorScript::initCursorPos() {
    // In the lesson, in button mode and for a spinner, the lengths past GOOD_LENGTH are left out
    // of the draw.
    const bool pitchesItUp = LessonSpin() || TheGame().isButtonMode || TheBowler().IsSpinner();
    const BALL_LENGTH_TYPES shortest = pitchesItUp ? BALL_LENGTH_TYPES::GOOD_LENGTH : BALL_LENGTH_TYPES::BOUNCER;
    // The upper end of a whole-number range is not drawn, hence the 1 added to let the shortest
    // length come up.
    const int length = Random::Range(0, ToInt(shortest) + 1);
    ballLenghtType = static_cast<BALL_LENGTH_TYPES>(length);

    const Vec2 line = ComputerLine();
    const Vec3 marker = BallLengthTypes.at(length)->Position();
    // The cursor lands up to half a metre either side of the marker along the pitch. The length
    // stored above stays as drawn, even if the scatter brings the cursor nearer to another marker.
    BallCursorTrans->SetPosition({marker.x + Random::Range(line.x, line.y), BallCursor::kHeight,
                                  marker.z + Random::Range(-kLengthScatter, kLengthScatter)});
}

void BallIndicatorScript::setBowlingSpeed() {
    if (TheMatch().isPlayerBatting) {
        ChooseComputerSpeed();
    } else {
        // The bar is moved before the press is tested, so the value of this same tick is the one
        // that stands when the state changes.
        indicatorCurrentValue = SweepingBar();
        if (IsAnyPressed(kPaceButtons)) {
            if (IsBowlingLessonOn()) ReportLessonStep("SET_BOWLING_SPEED", "2_bowling_speed");
            TheMatch().setCurrentInGameStateTo(INGAME_STATES::SET_SPIN_DIR);
        }
    }
    // Worked out afresh each tick, so the value at which the bar stops decides: 0.1 is a no ball
    // and 0.14 is not.
    isNoBall = indicatorCurrentValue < kNoBallBelow;
}

void BallIndicatorScript::ChooseComputerSpeed() {
    // A bar at exactly 0 marks a new ball. Unless it is put back to 0 between deliveries, the
    // earlier target is used again.
    if (indicatorCurrentValue == 0) {
        maxValue = Random::Range(kQuickest, Random::Range(0, 99) < kSlowerBallsIn99 ? kSlowerBall : kSlowest);
    }
    // With the default indicatorSpeed of 0.5 the share equals the clock in seconds, held to 1, so
    // after the first second the bar reaches its target in one tick.
    const float share = Clamp01(indicatorSpeed * 2 * static_cast<float>(Time::Now()));
    indicatorCurrentValue = std::lerp(indicatorCurrentValue, maxValue, share);
    if (indicatorCurrentValue >= maxValue) TheMatch().setCurrentInGameStateTo(INGAME_STATES::SET_SPIN_DIR);
    // Lifting a very low value to 0.2 also keeps the bar off 0, which would have the target drawn
    // again on the next tick.
    if (indicatorCurrentValue < kTooQuick) indicatorCurrentValue = kReinedIn;
}

void BallIndicatorScript::SetSpinDirection() {
    BallDirectionObj->SetActive(true);
    if (TheMatch().isPlayerBatting) return ChooseComputerSpin();

    SwingArrow();
    // StartBlinking doubles as a latch: while the blink lasts, a second press cannot start the
    // bowling again.
    if (!StartBlinking && gui::WorldButton(kSpinButton)) {
        StartBlinking = true;
        StartBowling();
    }
}

void BallIndicatorScript::SwingArrow() {
    // At a timer of 0.52 the sine is about 0.5, which puts the arrow at 15 degrees and the spin at
    // 1. The phase is not reset here, so the next ball's swing goes on from where this one
    // stopped.
    angle = kArrowSwing * std::sin(timer);
    ballSpinDirection = SpinOfArrow(angle);
    Indicator->SetEuler({0, angle, 0});
    timer += Time::Delta() * Speed_1;
}

void BallIndicatorScript::ChooseComputerSpin() {
    if (const auto spin = LessonSpin()) {
        ballSpinDirection = *spin;
    } else {
        // A yorker is bowled straight; other lengths draw a whole number from -2 to 2.
        ballSpinDirection = ballLenghtType == BALL_LENGTH_TYPES::YORKER ? 0 : Random::Range(-2, 3);
    }
    StartBlinking = true;
    SpinDirObj->SetLocalEuler({0, 0, kMarkerTiltPerStep * static_cast<float>(ballSpinDirection)});

    // Until the bowler is idle the state stays where it is, so the next tick comes through here
    // again and may draw another spin. The draw made on the tick that starts the bowling is the
    // one that counts.
    if (TheBowler().currentState != BOWLER_STATES::IDLE) return;
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::START_BOWLING);
    CallAfter(kMoveHintDelay, [this] { DelayMovTut(); });
}

void BallIndicatorScript::StartBowling() {
    TheMatch().setCurrentInGameStateTo(INGAME_STATES::START_BOWLING);
    DelayMovTut();
}

void BallIndicatorScript::DelayMovTut() {
    // The flag is written both ways, so a hint left on from the lesson is turned off when no
    // lesson ball is due.
    if (const auto lesson = BatsManHandTutorial::Instance()) lesson->startMovTut = IsBattingLessonDue();
}

}  // namespace wick::game
