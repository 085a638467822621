/*
 * Spawns one streak at the swipe's start, eases it towards the end on each update, and destroys it
 * shortly after it arrives.
 */
#include "match/delivery/swipe_trail.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace wick::game {
namespace {

constexpr float kClosingRate = 5;  // a second
constexpr float kArrivalDistance = 1.2f;
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void SwipeTrail::setSwipeTrailEffect(Vec2 StartPos, Vec2 EndPos, bool showFlag) {
    showTrailEffect = showFlag;
    if (swipeMovingObject) return;

    const float depth = TrailCamera->WorldToScreenPoint({StartPos.x, StartPos.y, 0}).z;
    swipeMovingObject = Instantiate(swipeParticle, TrailCamera->ScreenToWorldPoint({StartPos.x, StartPos.y, depth}));
    endPos = TrailCamera->ScreenToWorldPoint({EndPos.x, EndPos.y, depth});
}

void SwipeTrail::OnUpdate() {
    if (!showTrailEffect || !swipeMovingObject) return;

    swipeMovingObject->SetPosition(Lerp(swipeMovingObject->Position(), endPos, Time::Delta() * kClosingRate));
    // Each step covers a share of the remaining gap, so he may never land exactly; closer than 1.2
    // counts as arrival.
    if (Distance(swipeMovingObject->Position(), endPos) >= kArrivalDistance) return;

    showTrailEffect = false;
    // The call keeps its own reference to this streak, which may already be gone when the delay
    // ends.
    CallAfter(kLingerSeconds, [streak = swipeMovingObject] {
        if (streak) streak->Destroy();
    });
}

}  // namespace wick::game
