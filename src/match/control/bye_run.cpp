/*
 * Sets the match's `takeRunDecision` when the ball enters the zone, and ignores any other
 * collider.
 */
#include "match/control/bye_run.h"

#include "engine/physics/collider.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/scene_tags.h"
#include "match/roles.h"

namespace wick::game {

void byeRun::OnTriggerEnter(physics::Collider& other) {
    if (other.HasTag(tag::kBall)) TheMatch().takeRunDecision = true;
}

}  // namespace wick::game
