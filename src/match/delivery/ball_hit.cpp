// How hard, and how well, the bat strikes the ball.

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/batsman_state_data.h"
#include "match/delivery/nearest_marker.h"
#include "match/delivery/shot_power.h"
#include "match/roles.h"
#include "menus/main.h"
#include "presentation/audio_manager.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

constexpr float kOlderCollisionPace = 15;
constexpr int kFramesToClearTheBatsman = 3;
constexpr float kHitTimingRange = 0.3f;  // on a scale of -1 to 1; a miss lies outside it

constexpr int kVampireFirstGroundHandicap = 10;
constexpr int kVampireLeastYaw = 110;
constexpr int kVampireMostYaw = 249;

constexpr float kMediumHit = 1200;
constexpr float kHeavyHit = 1500;
constexpr float kHeavyLoft = 1800;

// The limits differ by kind of shot: a power of 1600 is heavy along the ground but only medium
// when lofted, and below 1200 both are light.
eSoundName BatSound(float power, bool lofted) {
    using enum eSoundName;
    if (power < kMediumHit) return lofted ? BALL_HIT_LIGHT_LOFT : BALL_HIT_LIGHT;
    if (lofted) return power < kHeavyLoft ? BALL_HIT_MEDIUM_LOFT : BALL_HIT_HEAVY_LOFT;
    return power < kHeavyHit ? BALL_HIT_MEDIUM : BALL_HIT_HEAVY;
}

float TimingOfHit(const BatsmanStateData* row, int contactFrame) {
    if (!row || contactFrame == 0) return Random::Range(-kHitTimingRange, kHitTimingRange);
    const auto window = static_cast<float>(row->m_HitFrame - row->m_HitFrameMin);
    // A window of no width would divide by zero, so it counts as perfect timing.
    if (window == 0) return 0;
    // Contact midway through the window gives 0. With a window from frame 10 to 20, frame 14 gives
    // (0.4 - 0.5) * 0.3 = -0.03; its two ends give -0.15 and 0.15.
    return (static_cast<float>(contactFrame - row->m_HitFrameMin) / window - 0.5f) * kHitTimingRange;
}

}  // namespace

void BallScript::setShortPercentForNormalMode() {
    const InGamecontroller& match = TheMatch();
    const Vec2 range = match.isLaftShot || match.use_Power_SpringBat ? Range_Loft : Range_Normal;
    ShotPowerDecrease = Random::Range(range.x, range.y);

    const auto band = PowerBandOf({.difficulty = static_cast<eDifficulty>(TheGame().GetDifficultyIndex()),
                                   .byPlayer = match.isPlayerBatting,
                                   .lofted = match.isLaftShot,
                                   .scooped = TheStriker().currentState == BATSMAN_STATES::SCOOP,
                                   .vampire = match.use_Power_VampireBatsMan,
                                   .springBat = match.use_Power_SpringBat});
    // The two draws multiply: a ShotPowerDecrease of 0.5 with a band of 80 to 100 gives 40 to 50.
    // Without a band the former percentage stays.
    if (band) shotPowerPercent = ShotPowerDecrease * Random::Range(band->least, band->most);
}

void BallScript::OnBatHit() {
    // With the newer collision this is also reached on a miss, and the stroke counts only if
    // MeetBat recorded a contact. The older one counts every call as a hit.
    if (isHitToBat || !TheGame().UseNewBatCollision()) {
        PlaceOnBat();
        isHitToBatExecuted = true;
    }
    // A hit ball reappears with its trail, a missed one without it, and a missed ball the keeper
    // already has is not shown.
    if (isHitToBatExecuted || !_isBallAtWicketKeeper) setRendererON(isHitToBatExecuted);
    isHitToBatEventCalled = true;
    ShowTiming();
    if (isHitToBatExecuted) Strike();
}

void BallScript::PlaceOnBat() {
    BatsmanScript& striker = TheStriker();
    if (isUsedBatPos) node().SetPosition(TheGame().UseNewBatCollision() ? striker.pos->Position() : striker.TempPos);
    // The ball now stands at the bat, where the striker's own collider could stop it.
    striker.SetBatsmanColliderEnable(false);
}

void BallScript::ShowTiming() const {
    const BatsmanScript& striker = TheStriker();
    float timing = 0;
    if (isHitToBatExecuted) {
        timing = TimingOfHit(TheGame().m_BatsmanStateData->Find(striker.currentState), m_BatCollisionFrame);
    } else {
        const float miss = Random::Range(kHitTimingRange, 1.0f);
        // The size is drawn from 0.3 to 1, outside the range of hits. The sign is positive while
        // the shot collider is enabled and the body was not hit, otherwise negative.
        timing = striker.IsShotColliderEnabled() && !isHitToBody ? miss : -miss;
    }
    if (const auto hud = InGameScore::instance()) hud->m_BatsmanTimingSlider->value = timing;
}

void BallScript::Strike() {
    const bool lofted = TheMatch().isLaftShot;
    isActivateBowlerAsFielder = false;
    _isBallAtWicketKeeper = false;
    isBallGrounded = false;
    isHitToBody = false;
    m_ballRigidbody->useGravity = true;
    // The ball starts close to the batsman, so these shots pass through everything for the first
    // few updates.
    if (lofted || !TheMatch().isPlayerBatting) m_ballRigidbody->detectCollisions = false;
    // Set for every shot, even with collisions left on, because the end of the countdown also
    // activates the fielders.
    iDetectCollisionDelay = kFramesToClearTheBatsman;

    const float pace = TheGame().UseNewBatCollision() ? Random::Range(static_cast<float>(bowlingSpeed),
                                                                      float{BallIndicatorScript::bowlingMaxSpeed})
                                                      : kOlderCollisionPace;
    // A percentage of 90 at the older pace of 15 gives 1350. Along the ground powerMultiplier
    // alters the force, but the sound is chosen from the 1350.
    power = shotPowerPercent * pace;
    SimulateBallPositionDelayed();
    AddForceToBall(lofted ? power : power * powerMultiplier, TheStriker().shotDirection);
    AudioManager::Instance()->PlayAudio(*Main::Canvas(), eAudioSource::SFX, BatSound(power, lofted));
}

void BallScript::VampireStrike() {
    // Clears the speed of the delivery first, so that the direction depends on the stroke alone.
    setBallVelocitToZero();
    const bool onFirstGround = Prefs::GetInt(TheMatch().DataPrefix + "GroundIndex") <= 0;
    shotPowerPercent = static_cast<float>(PowerToHit - (onFirstGround ? kVampireFirstGroundHandicap : 0));

    Vec3 direction = TheStriker().shotDirection;
    if (TheStriker().IsWaitingForBall()) {
        // The whole-number range leaves out its upper end, hence the + 1 to let 249 be drawn. All
        // these angles point toward negative z, with 180 straight back.
        const int yaw = Random::Range(kVampireLeastYaw, kVampireMostYaw + 1);
        direction = Quat::Euler(0, static_cast<float>(yaw), 0) * kForward;
    }
    AddForceToBall(shotPowerPercent * static_cast<float>(bowlingSpeed), direction);
}

void BallScript::setShotAccuracyType() {
    if (const auto nearest = NearestMarker(shotAccuracyTypes, Accuracy_Ball->Position())) {
        // The marker's index is used as the enum value, so shotAccuracyTypes must keep the order
        // of SHOT_ACCURACY. If no marker is found, the type and label stay as they were.
        shotAccuracyType = static_cast<SHOT_ACCURACY>(*nearest);
        shotAccuracyLabel = shotAccuracyTypes[*nearest]->Name();
    }
}

}  // namespace wick::game
