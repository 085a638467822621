/*
 * Watches touches while the bowling cursor is being placed and turns a short tap into a confirmed
 * length. UpdateTap checks the state of the match, HandleTouchEvent picks the finger to follow,
 * and Follow times it. The finger id is kept between ticks, so a touch that began on the ground is
 * still followed after it slides off.
 */
#include "match/delivery/tap_control.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/scene_tags.h"
#include "match/roles.h"
#include "screens/bowling_hand_tutorial.h"

namespace wick::game {
namespace {

constexpr float kLongestTap = 0.3f;  // seconds
constexpr int kLastReportedLessonBall = 2;

bool IsPlacingCursor() {
    return TheMatch().currentState == INGAME_STATES::SET_BALL_CURSOR;
}

}  // namespace

void TapControl::UpdateTap() {
    if (render::Camera::Main() && IsPlacingCursor() && TheGame().moveOut == -1) HandleTouchEvent();
}

void TapControl::HandleTouchEvent() {
    if (Input::Touches().empty()) ResetJoystick();
    for (const Touch& touch : Input::Touches()) {
        if (touchPad || IsOnGround(touch)) lastFingerId = touch.finger;
        if (touch.finger == lastFingerId) Follow(touch);
    }
}

bool TapControl::IsOnGround(const Touch& touch) const {
    const auto ray = render::Camera::Main()->ScreenPointToRay(touch.position);
    const auto hit = physics::Raycast(ray.origin, ray.direction);
    return hit && hit->collider->HasTag(tag::kGround);
}

void TapControl::Follow(const Touch& touch) {
    // The routine opens a window of 0.3 seconds. A finger lifted after 0.2 finds checkTap still
    // set; one lifted after 0.4 does not.
    if (touch.phase == TouchPhase::Began) StartRoutine(CheckForSingleTap(kLongestTap));
    if (touch.phase == TouchPhase::Ended && touch.tapCount == 1 && checkTap) {
        checkTap = false;
        Log::Error("Single Tap");
        SigleTap();
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) OnTouchReleased();
}

Routine TapControl::CheckForSingleTap(float sec) {
    checkTap = true;
    co_await Seconds(sec);
    checkTap = false;
}

void TapControl::SigleTap() {
    // An earlier touch in the same loop may already have confirmed the length, so the state is
    // asked again.
    if (!IsPlacingCursor()) return;
    const auto lesson = BowlingHandTutorial::instance();
    TheBowlingControls().ConfirmLength(lesson && lesson->NoOfTimeTut <= kLastReportedLessonBall);
}

}  // namespace wick::game
