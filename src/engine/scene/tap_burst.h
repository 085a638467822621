#pragma once

#include <optional>
#include <vector>

#include "engine/base/maths.h"

namespace wick {

/// A burst of quick taps at about one place, the first of which changed the screen. The player began the rest before
/// seeing the change, so only the first acts, however long the burst: each press near the first tap, soon after the
/// last tap of the burst ended, is one more of it and reaches nothing. A press after a pause, or away from it, is a
/// tap on the new screen, and so is every press after a touch of the burst that was held down longer than a tap.
///
/// Times are seconds of the engine's real clock, as the change may have stopped game time; places are pixels.
class TapBurst {
public:
    /// A tap on a control, which ended at `place`, changed the screen: a new burst begins with it.
    void Begin(Vec2 place, double now);
    /// Whether this press is one more tap of the burst. If it is, the finger belongs to the burst until it lifts.
    bool Takes(int finger, Vec2 place, double now);
    /// The finger lifted, or the device cancelled its touch.
    void Lift(int finger, double now);

private:
    struct Press {
        int finger;
        double at;
    };

    std::optional<Vec2> place_;  // where the tap that began it ended
    double lastEnded_ = 0;
    std::vector<Press> down_;  // the taps of it that are still down
};

}  // namespace wick
