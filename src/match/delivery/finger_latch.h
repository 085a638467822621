#pragma once

namespace wick::game {

// Remembers which finger a touch control is following.
class FingerLatch {
public:
    bool IsFingerDown() const { return lastFingerId != kNoFinger; }
    void ResetJoystick() { lastFingerId = kNoFinger; }
    // Another control has taken that finger.
    void LatchedFinger(int fingerId) {
        if (fingerId == lastFingerId) ResetJoystick();
    }

protected:
    static constexpr int kNoFinger = -1;

    void OnTouchReleased() { ResetJoystick(); }

    int lastFingerId = kNoFinger;
};

}  // namespace wick::game
