/*
 * Compares on each update whether a delivery is being prepared with the last slide started, and
 * restarts an animation only when the answer has changed. The player's role at that moment chooses
 * between the batting and the bowling pair of animations.
 */
#include "screens/animate_power_up_panel.h"

#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"

namespace wick::game {
namespace {

bool IsPreparingDelivery(INGAME_STATES state, CAMERA_TYPES camera) {
    using enum INGAME_STATES;
    constexpr INGAME_STATES kPreparing[] = {SHOW_PITCH,   SET_BALL_CURSOR, SET_BOWLING_SPEED,
                                            SET_SPIN_DIR, READY_TO_PLAY,   START_BOWLING};
    return std::ranges::count(kPreparing, state) > 0 &&
           (camera == CAMERA_TYPES::SHOW_PITCH || camera == CAMERA_TYPES::FOLLOW_BOWLER);
}

}  // namespace

void AnimatePowerUpPanel::OnUpdate() {
    const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
    if (!match) return;
    const bool wanted = IsPreparingDelivery(match->currentState, TheCameras().cameraType);
    // Both flags start false, so the first update with a match starts a slide either way;
    // afterwards exactly one is true and keeps that slide from restarting every frame.
    if (wanted ? OnceToShow : OnceToHide) return;

    const char* show = match->isPlayerBatting ? "ShowPower" : "ShowBowlingPower";
    const char* hide = match->isPlayerBatting ? "HidePower" : "HideBowlingPower";
    ui::RestartById(m_AnimationList, wanted ? show : hide);
    OnceToShow = wanted;
    OnceToHide = !wanted;
}

}  // namespace wick::game
