/*
 * Watches the match state on each update: when the pitch is shown it shuffles the fielders once,
 * sets a few of them idling and starts the active batsmen a second later, and when bowling starts
 * it makes them ready again. OncePerIdle ties the two together: Shuffle raises it and GetReady
 * lowers it, so a new shuffle needs a start of bowling in between.
 */
#include "match/fielding/idle_shuffle.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/fielder.h"
#include "match/roles.h"

namespace wick::game {
namespace {

constexpr std::size_t kRestlessFielders = 4;
constexpr int kBatsmanIdles = 4;
constexpr float kBatsmanDelay = 1;  // seconds

}  // namespace

void RandomiseFilederAndBatsManIdlePos::OnUpdate() {
    const INGAME_STATES state = TheMatch().currentState;
    if (state == INGAME_STATES::SHOW_PITCH && !OncePerIdle)
        Shuffle();
    else if (state == INGAME_STATES::START_BOWLING)
        GetReady();
}

// Nobody keeps his place in the order.
void RandomiseFilederAndBatsManIdlePos::Shuffle() {
    OncePerIdle = true;
    // The upper bound is left out of the draw, so place k always swaps with a lower one; if k
    // could draw itself, somebody might stay put.
    for (int k = static_cast<int>(Fielders.size()) - 1; k > 0; --k)
        std::swap(Fielders[k], Fielders[Random::Range(0, k)]);
    for (std::size_t i = 0; i < std::min(kRestlessFielders, Fielders.size()); ++i) {
        Fielders[i]->Fielder_Animator->SetInteger("IdleState", 1);
    }
    CallAfter(kBatsmanDelay, [this] { RandomiseBatsMan(); });
}

void RandomiseFilederAndBatsManIdlePos::RandomiseBatsMan() {
    for (const Ref<BatsmanScript>& batsman : BatsMan) {
        if (batsman->node().IsActive()) batsman->Player->SetInteger("IdleState", Random::Range(1, kBatsmanIdles + 1));
    }
}

// This runs on every update while START_BOWLING lasts, so what it calls must bear repeating.
void RandomiseFilederAndBatsManIdlePos::GetReady() {
    OncePerIdle = false;
    for (const Ref<Fielder>& fielder : Fielders) fielder->MakeFielderReady();
    for (const Ref<BatsmanScript>& batsman : BatsMan) {
        if (batsman->node().IsActive()) batsman->Player->SetInteger("IdleState", 0);
    }
}

}  // namespace wick::game
