#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

namespace wick::game {

// LEFT and RIGHT are the side from which the keeper breaks the wicket; NORMAL stands it up again.
NAMED_ENUM(STUMPS_ANIMATION, FAST_BALL_1, FAST_BALL_2, SPIN_BALL_1, SPIN_BALL_2, STUMPING_LEFT_1, STUMPING_LEFT_2,
           STUMPING_LEFT_3, STUMPING_RIGHT_1, STUMPING_RIGHT_2, STUMPING_RIGHT_3, NORMAL);

// The striker's wicket. Its node also carries the clip player.
class Stumps : public Component {
public:
    static Ref<Stumps> SharedInstance();

    void play(STUMPS_ANIMATION anim);

    std::vector<anim::ClipRef> animationClips;  // by STUMPS_ANIMATION
};

}  // namespace wick::game
