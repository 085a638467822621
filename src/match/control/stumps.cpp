#include "match/control/stumps.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"

namespace wick::game {
namespace {

constexpr float kBreakFadeSeconds = 0.03f;  // a longer fade would soften the blow

}  // namespace

Ref<Stumps> Stumps::SharedInstance() {
    return FindShared<Stumps>();
}

void Stumps::play(STUMPS_ANIMATION anim) {
    anim::ClipPlayer& player = *node().Get<anim::ClipPlayer>();
    player.clip = animationClips.at(ToInt(anim));
    player.CrossFade(player.clip->name, kBreakFadeSeconds);
}

}  // namespace wick::game
