/*
 * Turns a swipe, a joystick push or an already chosen shot into the ball's direction, and the
 * first two also into a shot. The direction is kept as the rotation of one scene node,
 * SwipeIndicator, which the methods share: the yaw is set first, then setLaftAngle adds the upward
 * pitch. getSwipeDirection comes last and reads the node's forward vector; for the computer and
 * the buttons it needs the striker's currentState to be set by then.
 */
#include "match/delivery/swipe_control.h"

#include <algorithm>
#include <cmath>

#include "core/find_first.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/scene_tags.h"
#include "match/delivery/swipe_sectors.h"
#include "match/roles.h"
#include "menus/utility.h"

namespace wick::game {
namespace {

// The yaw at which a swipe to the screen's right sends the ball.
constexpr float kFrontViewYaw = 70;
constexpr float kBackViewYaw = 270;
constexpr float kLeftHandYaw = 270;
constexpr float kJoystickYaw = 80;
constexpr float kButtonYaw = 90;

// Ranges of pitch: 360 is level, and less is upward.
constexpr Vec2 kLoftByClass[] = {{320, 340}, {315, 330}, {330, 335}};
constexpr Vec2 kScoopLoft{310, 320};
constexpr Vec2 kComputerLoft{345, 360};
constexpr Vec2 kComputerMishit{355, 380};
constexpr float kSpringBatLoft = 340;
constexpr float kVampireLoft = 322;

// The computer's chances in a hundred, by difficulty.
constexpr int kLoftChance[] = {31, 41, 61};
constexpr int kCleanLoftChance[] = {41, 61, 81};

bool IsScooping() {
    return TheStriker().currentState == BATSMAN_STATES::SCOOP;
}

bool IsLoftCalledFor() {
    return TheMatch().isLaftShot || TheMatch().use_Power_SpringBat;
}

// A difficulty without a row takes the last chance, 81. The mishit range reaches 380, which is 20
// degrees below level.
Vec2 DrawComputerLoft() {
    const int* chance = RowAt(kCleanLoftChance, TheGame().GetDifficultyIndex());
    return Random::Range(0, 100) < (chance ? *chance : kCleanLoftChance[2]) ? kComputerLoft : kComputerMishit;
}

}  // namespace

SwipeControl::SwipeControl(Ref<ui::Joystick> joystick)
    : SwipeIndicator(FindNode(node_name::kSwipeIndicator)), joystick(joystick) {}

// Sets the pitch to 0, so loft must be given after the last Aim or it is lost.
void SwipeControl::Aim(float yaw) {
    SwipeIndicator->SetEuler({0, yaw, 0});
}

float SwipeControl::Yaw() const {
    return SwipeIndicator->Euler().y;
}

bool SwipeControl::IsTouchEnded() {
    if (Input::Touches().empty()) return false;
    const TouchPhase phase = Input::Touches().front().phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Follows the first touch only and answers NONE until that touch ends or is cancelled.
BATSMAN_STATES SwipeControl::GetSwipe() {
    if (Input::Touches().empty()) return BATSMAN_STATES::NONE;

    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) StartSwipe(touch.position);
    if (!IsTouchEnded()) return BATSMAN_STATES::NONE;

    Utility::SetTimeScale(1);
    return GetSwipeType(touch.position);
}

BATSMAN_STATES SwipeControl::GetSwipeType(Vec2 touchEndPos) {
    return ShotOfSector(AimAlongSwipe(touchEndPos), TheStriker().IsLeftHanded());
}

BATSMAN_STATES SwipeControl::GetSwipeType(Vec3 pointerEndPos) {
    const float direction = AimAlongSwipe({pointerEndPos.x, pointerEndPos.y});
    if (TheStriker().IsLeftHanded()) return ShotOfSector(direction, true);
    // The sector number is used as the state itself, so the order of BATSMAN_STATES matters here.
    return static_cast<BATSMAN_STATES>(std::ceil(direction / shotAngleConstant));
}

// Gives the swipe's direction as the front view would have it.
float SwipeControl::AimAlongSwipe(Vec2 end) {
    const Vec2 swipe = end - touchStartPos;
    const float direction = ClampAngle(std::atan2(swipe.y, swipe.x) * kRadToDeg);
    const bool backView = TheGame().isBackview;

    // A swipe to the right has direction 0: it aims at 70 in the front view and at 270 in the back
    // view, where 180 is returned in place of 0.
    Aim((backView ? kBackViewYaw : kFrontViewYaw) - direction);
    if (IsLoftCalledFor() && !TheMatch().use_Power_VampireBatsMan) setLaftPower();
    return backView ? ClampAngle(direction + 180) : direction;
}

void SwipeControl::joystickRotation(float RotateFactor_Y, float RotateFactor_X) {
    SwipeIndicator->SetRotation(Quat::LookRotation({RotateFactor_X, 0, RotateFactor_Y}));
}

BATSMAN_STATES SwipeControl::getJoyStickShot(float minForceToHit) {
    joystickRotation(joystick->Direction().y, joystick->Direction().x);
    // A stick pushed straight up has yaw 0 and so direction 80. In the back view both the
    // indicator and the direction are then turned by half a circle.
    float direction = ClampAngle(kJoystickYaw - Yaw());
    if (TheGame().isBackview) {
        Aim(Yaw() + 180);
        direction = ClampAngle(direction - 180);
    }
    if ((IsLoftCalledFor() || IsScooping()) && !TheMatch().use_Power_VampireBatsMan) setLaftPower();

    // The indicator has been aimed by now, even if the push is too weak to count as a shot.
    if (joystick->Force() <= minForceToHit) return BATSMAN_STATES::SKIP_SHOT;
    // States numbered beyond ON_DRIVE are cut down to it.
    return std::min(ShotOfSector(direction, TheStriker().IsLeftHanded()), BATSMAN_STATES::ON_DRIVE);
}

Vec3 SwipeControl::getSwipeDirection() {
    const InGamecontroller& match = TheMatch();
    // A swipe or the joystick has aimed already; the computer and the buttons get a direction
    // drawn within the sector of the current shot, anew at each call.
    if (!match.isPlayerBatting || TheGame().isButtonMode) setSwipeDirection();

    if (match.isPlayerBatting) {
        if (match.isLaftShot || IsScooping()) setLaftPower();
    } else if (const int* chance = RowAt(kLoftChance, TheGame().GetDifficultyIndex())) {
        if (Random::Range(0, 100) < *chance) setLaftPower();
    }
    return SwipeIndicator->Forward();
}

void SwipeControl::setSwipeDirection() {
    const float start = SectorStartOf(TheStriker().currentState);
    const float direction = Random::Range(start, start + shotAngleConstant);
    // The yaw turns opposite ways for the two hands: a drawn 90 gives -20 for a right-hander and
    // 360 for a left-hander.
    Aim(TheStriker().IsLeftHanded() ? kLeftHandYaw + direction : kFrontViewYaw - direction);
}

void SwipeControl::setButtonSwipeDirection() {
    const float start = static_cast<float>(TheStriker().CurrenShotDirection) * shotAngleConstant;
    Aim(kButtonYaw - Random::Range(start, start + shotAngleConstant));
}

void SwipeControl::setLaftPower() {
    // The scoop has its steeper range only in the HIGH class; otherwise the class is the index
    // into kLoftByClass, whose rows must follow the order of LAFT_POWER.
    const Vec2 range = laftPower == LAFT_POWER::HIGH && IsScooping() ? kScoopLoft : kLoftByClass[ToInt(laftPower)];
    setLaftAngle(range.x, range.y);
}

void SwipeControl::setLaftAngle(float Min, float Max) {
    const InGamecontroller& match = TheMatch();
    if (match.use_Power_VampireBatsMan) {
        angle = kVampireLoft;
        TheStriker().HelperT->text = "In Vampire Shot True";
    } else {
        // Min and Max count only in the player's innings. The spring bat replaces either range by
        // a fixed 340, which is 20 degrees upward.
        const Vec2 range = match.isPlayerBatting ? Vec2{Min, Max} : DrawComputerLoft();
        angle = match.use_Power_SpringBat ? kSpringBatLoft : Random::Range(range.x, range.y);
    }
    SwipeIndicator->SetEuler({angle, Yaw(), 0});
}

}  // namespace wick::game
