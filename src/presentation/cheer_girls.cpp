/*
 * Looks the dancers up by tag at each call and restarts their clips, passing over those without a
 * player.
 */
#include "presentation/cheer_girls.h"

#include "engine/animation/clip_player.h"

namespace wick::game {

void CheerGirls::StartCheerGirls() {
    cheerGirls = FindNodesWithTag(kTag);
    for (const Ref<Node>& dancer : cheerGirls) {
        const Ref<anim::ClipPlayer> player = dancer->Get<anim::ClipPlayer>();
        if (!player) continue;
        player->Stop();
        player->Play();
    }
}

}  // namespace wick::game
