/*
 * Switches the coin's renderer by the progress of its clip, leaving the node active so that the
 * updates go on.
 */
#include "screens/toss_coin.h"

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace wick::game {
namespace {

constexpr float kTossed = 0.336f, kLanded = 0.769f;  // shares of the coin's clip

}  // namespace

void Toss_Coin::OnUpdate() {
    const float progress = node().Get<anim::ClipPlayer>()->NormalizedTime();
    // Up to kTossed nothing is touched, so the coin stays hidden as the first frame left it.
    if (progress > kTossed) Show(progress <= kLanded);
}

void Toss_Coin::Show(bool shown) {
    node().GetInChildren<render::MeshRenderer>(true)->SetEnabled(shown);
}

}  // namespace wick::game
