#pragma once

#include <span>

#include "core/image_type.h"
#include "engine/base/maths.h"
#include "match/delivery/batsman_states.h"

namespace wick::game {

// One of the six buttons of the tap controls, on the 960 by 640 screen.
struct ShotButton {
    static constexpr Vec2 kAreaSize{120, 110};
    static constexpr Vec2 kPictureSize{59, 58};

    struct Pictures {
        IMAGE_TYPE normal;
        IMAGE_TYPE pressed;
    };
    struct Stroke {
        BATSMAN_STATES shot;
        int sector;
    };
    enum class Second { Never, SixTimesInTen, ToABouncer };

    Pictures pictures;
    Vec2 area;  // takes the touch, and is larger than the picture
    Vec2 picture;
    Stroke first;
    Second playsSecond = Second::Never;
    Stroke second = first;
};

// In the order in which they are offered a touch. The front view's are drawn raised by the striker's `tempX`.
std::span<const ShotButton> ShotButtons(bool leftHanded, bool backView);

}  // namespace wick::game
