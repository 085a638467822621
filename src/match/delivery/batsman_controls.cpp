// The three ways for the player to bat (swipes, buttons, joystick), and the shifting of his stance.

#include <algorithm>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "engine/engine.h"
#include "engine/ui/joystick.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/shot_buttons.h"
#include "match/delivery/swipe_control.h"
#include "match/roles.h"
#include "menus/gui.h"

namespace wick::game {
namespace {

// On the 960 by 640 screen. A tap on one of the HUD's controls is not a shot.
constexpr Rect kHudControls[] = {
    {0, 0, 150, 150}, {893, 533, 150, 150}, {10, 228, 83, 66}, {496, 155, 317, 57}, {175, 561, 83, 66},
};
constexpr Rect kJoystickShotButton{862, 552, 82, 84};
constexpr Rect kJoystickLoftButton{790, 552, 96, 96};
// A threshold on the coins held: at 99 the loft button is not offered, at 100 it can be.
constexpr int kCoinsForJoystickLoft = 100;

// Metres.
constexpr float kStanceRange = 1;
constexpr float kFrontViewExtraStep = 0.2f;

// Swipes are the mode left when neither buttons nor joystick is chosen. They count only in live
// play, with the player batting and the pointer off the HUD's controls.
bool ReadsSwipes() {
    const GameManager& game = TheGame();
    return !game.isButtonMode && !game.isJoyStickMode && TheMatch().IsPlayLive() && TheMatch().isPlayerBatting &&
           std::ranges::none_of(kHudControls, [](Rect control) { return gui::Contains(control); });
}

Rect At(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

// Picks between a button's two strokes. For SixTimesInTen, a draw of 0 to 3 gives the first and 4
// to 9 the second. For ToABouncer the second is played only when the chosen length is a bouncer.
ShotButton::Stroke StrokeOf(const ShotButton& button) {
    switch (button.playsSecond) {
        case ShotButton::Second::SixTimesInTen: return Random::Range(0, 10) < 4 ? button.first : button.second;
        case ShotButton::Second::ToABouncer:
            return TheBowlingControls().ballLenghtType == BALL_LENGTH_TYPES::BOUNCER ? button.second : button.first;
        case ShotButton::Second::Never: break;
    }
    return button.first;
}

}  // namespace

// Runs each frame while he waits. IDLE_STAND_TO_TAP lasts only until the first such frame, and
// IDLE_TAP holds the run count at 0 until the ball is played.
void BatsmanScript::idle() {
    if (currentState == BATSMAN_STATES::IDLE_TAP) {
        TheMatch().AIRunDecision = false;
        RunningRuns = 0;
    } else if (currentState == BATSMAN_STATES::IDLE_STAND_TO_TAP) {
        setCurrentStateTo(BATSMAN_STATES::IDLE_TAP);
    }
    if (isEnableSwipeHandler && ReadsSwipes()) SwipeHandler();
    // Each change of state clears this flag, so it is set again here; without it DrawShotButtons
    // ignores presses.
    isShotButtonVisible = true;
}

// NONE means that the input gave no shot. Returning first matters because SwipeHandler polls every
// idle frame, and the state must not change on those.
void BatsmanScript::ArcadeModeControls(BATSMAN_STATES state) {
    if (state == BATSMAN_STATES::NONE) return;
    TheBall().moveAccuracyBall = false;
    setCurrentStateTo(state);
}

void BatsmanScript::SwipeHandler() {
    ArcadeModeControls(Swipe().GetSwipe());
}

void BatsmanScript::joystickHandler() {
    ArcadeModeControls(Swipe().getJoyStickShot(minForceToHit));
}

void BatsmanScript::BatsManOnGUI() {
    const InGamecontroller& match = TheMatch();
    // The buttons lie above the menus, and the match goes on ticking behind the bowler's card.
    const bool hudShows = match.isDisplayHud && CurrentScreen() == MenuState::INGAME_SCORE;
    const bool batting = hudShows && match.isPlayerBatting && match.currentState != INGAME_STATES::UMPIRE_DECISION;

    const bool byJoystick = batting && TheGame().isJoyStickMode;
    Shotjoystick->node().SetActive(byJoystick);
    // They give way to the run button, which has the same corner.
    if (byJoystick && !match.takeRunDecision) DrawJoystickButtons();

    const bool byButtons = batting && TheGame().isButtonMode;
    // No buttons are drawn, and so none can be pressed, while the pitch is shown or once the bat
    // has met the ball.
    if (byButtons && match.currentState != INGAME_STATES::SHOW_PITCH && !TheBall().isHitToBat) DrawShotButtons();
}

void BatsmanScript::CentreJoystick() {
    Shotjoystick->Centre();
}

void BatsmanScript::DrawJoystickButtons() {
    const bool shot =
        gui::Button(kJoystickShotButton, IMAGE_TYPE::BTN_HUD_PLAY_SHOT_NORMAL, IMAGE_TYPE::BTN_HUD_PLAY_SHOT_ACTIVE);
    const bool offersLoft = TheGame().Total_Coins >= kCoinsForJoystickLoft && TheMatch().showLaftButton;
    // The short circuit keeps the loft button from being drawn at all unless it is offered.
    const bool loft =
        offersLoft && gui::Button(kJoystickLoftButton, IMAGE_TYPE::BTN_LOFT_NORMAL, IMAGE_TYPE::BTN_LOFT_ACTIVE);
    // Once a ball: they stay on screen after the shot, and do nothing more.
    if (!(shot || loft) || isJoystickShotPlayed || !TheMatch().IsPlayLive()) return;

    // The loft flag is set before the state changes, so it already holds when the shot is entered.
    // The press uses up the ball's one chance even if the stick yields NONE; StartBatsMan gives it
    // back.
    if (loft) TheMatch().isLaftShot = true;
    joystickHandler();
    isJoystickShotPlayed = true;
}

void BatsmanScript::DrawShotButtons() {
    const bool backView = TheGame().isBackview;
    // The front view lifts the whole set by tempX; the back view leaves it in place.
    const Vec2 raised{0, backView ? 0 : -static_cast<float>(tempX)};

    for (const ShotButton& button : ShotButtons(IsLeftHanded(), backView)) {
        // Both results are taken before they are tested, so a press on the area does not stop the
        // picture from being drawn.
        const bool onArea = gui::InvisibleButton(At(button.area + raised, ShotButton::kAreaSize));
        const bool onPicture = gui::Button(At(button.picture + raised, ShotButton::kPictureSize),
                                           button.pictures.normal, button.pictures.pressed, true);
        if (!(onArea || onPicture) || !isShotButtonVisible) continue;

        const ShotButton::Stroke stroke = StrokeOf(button);
        // Stored before the change of state, which goes on to choose the shot's direction.
        CurrenShotDirection = stroke.sector;
        ArcadeModeControls(stroke.shot);
    }
}

// The sign turns with the camera, so that a step to the right of the screen looks so in both
// views. With a sideStepsspeed of 0.1, an input of 1 moves him -0.1 in the back view and 0.3 in
// the front view.
void BatsmanScript::SideStep(float toScreenRight) {
    ShiftStance(toScreenRight * (TheGame().isBackview ? -sideStepsspeed : sideStepsspeed + kFrontViewExtraStep));
}

// Only the direction of the drag counts, not its length: from x 400 to 401 or to 430 is the same
// half step. No sideways movement means no step.
void BatsmanScript::SlidePlayerHere() {
    if (!Input::PointerHeld() || !isBattingPos) return;
    const Vec2 Cp = Input::PointerPosition();
    if (Cp.x != Pp.x) ShiftStance((Cp.x > Pp.x ? sideStepsspeed : -sideStepsspeed) / 2);
    Pp = Cp;
}

// Moves him along x only and keeps him within a metre of his guard: with the guard at 3, between 2
// and 4.
void BatsmanScript::ShiftStance(float metres) {
    const float guard = batsManIdlePos->Position().x;
    const Vec3 stance = node().Position();
    node().SetPosition(stance.WithX(std::clamp(stance.x + metres, guard - kStanceRange, guard + kStanceRange)));
}

}  // namespace wick::game
