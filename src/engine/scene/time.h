#pragma once

namespace wick {

// Many rules count frames or steps, and the step scales every bat hit, so neither ever varies.
inline constexpr int kFramesPerSecond = 30;
inline constexpr float kFixedStep = 0.02f;

/// The frame's clocks, in seconds since the start. For the date, see Clock.
struct Time {
    /// Game time, which the scale slows and stops. During a fixed step, that step's.
    static double Now();
    /// Game time since the last frame; during a fixed step, kFixedStep.
    static float Delta();
    static double RealNow();
    static float RealDelta();

    /// A change is read back at once and moves the clock from the next frame.
    static float Scale();
    static void SetScale(float scale);
    /// For the device, while it covers the game: game time stands still, and the scale stays the game's own.
    static void SetHeld(bool held);

    static int FrameCount();
    static bool InFixedStep();
    /// How far the frame lies past the last fixed step, 0 to 1: the blend for drawing what moves in steps.
    static float StepFraction();
};

/// Moves those clocks on. Only the Engine holds one.
struct FrameClock {
    double now = 0, realNow = 0, stepTime = 0;
    float delta = 0, realDelta = 0, scale = 1;
    int frame = 0;
    bool inStep = false, held = false;

    void BeginFrame(double realSeconds);
    /// Begins the next fixed step, or answers false when the steps have caught up with the frame.
    bool NextStep();
};

}  // namespace wick
