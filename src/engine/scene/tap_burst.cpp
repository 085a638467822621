#include "engine/scene/tap_burst.h"

#include <algorithm>

#include "engine/scene/input.h"

namespace wick {
namespace {

constexpr double kGapSeconds = 0.3;         // from the end of one tap of a burst to the press of the next
constexpr double kLongestTapSeconds = 0.3;  // a touch held down longer is looked at, and ends the burst
constexpr float kReach = 0.1f;              // of the window's height, from the tap that began the burst

}  // namespace

void TapBurst::Begin(Vec2 place, double now) {
    place_ = place;
    lastEnded_ = now;
    down_.clear();
}

bool TapBurst::Takes(int finger, Vec2 place, double now) {
    const bool takes = place_ && now - lastEnded_ <= kGapSeconds &&
                       Distance(place, *place_) <= kReach * static_cast<float>(Screen::Height());
    if (takes) down_.push_back({finger, now});
    return takes;
}

void TapBurst::Lift(int finger, double now) {
    const auto press = std::ranges::find(down_, finger, &Press::finger);
    if (press == down_.end()) return;
    if (now - press->at <= kLongestTapSeconds) {
        lastEnded_ = now;
    } else {
        place_.reset();
    }
    down_.erase(press);
}

}  // namespace wick
