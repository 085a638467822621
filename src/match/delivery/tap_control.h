#pragma once

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "match/delivery/finger_latch.h"

namespace wick::game {

// Confirms the length of the player's delivery on a quick tap on the ground.
class TapControl : public Component, public FingerLatch {
public:
    static Ref<TapControl> SharedInstance() { return FindShared<TapControl>(); }

    // For every tick on which the player is placing the cursor.
    void UpdateTap();

    bool touchPad = false;  // a tap counts anywhere on the screen

private:
    void HandleTouchEvent();
    bool IsOnGround(const Touch& touch) const;
    void Follow(const Touch& touch);
    Routine CheckForSingleTap(float sec);
    void SigleTap();

    bool checkTap = false;  // lifting the finger now makes a tap
};

}  // namespace wick::game
