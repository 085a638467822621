/*
 * Keeps one run's game, real and fixed-step clocks. BeginFrame moves the frame's clocks on;
 * NextStep is then called until it answers false, which also switches Now() and Delta() from the
 * step's time back to the frame's.
 */
#include "engine/scene/time.h"

#include "engine/base/maths.h"
#include "engine/base/per_run.h"

namespace wick {
namespace {

constexpr double kLongestFrame = 0.1;  // after a hitch the game loses time rather than leap ahead
constexpr double kStep = 0.02;         // kFixedStep, without a float's error adding up

FrameClock& Current() {
    return PerRun<FrameClock>();
}

}  // namespace

// A hitch of 0.5 s at scale 0.5 moves the real clock by 0.5 but game time by 0.05, and `realDelta`
// is capped at 0.1.
void FrameClock::BeginFrame(double realSeconds) {
    ++frame;
    realNow += realSeconds;
    const double capped = std::min(realSeconds, kLongestFrame);
    const double passed = held ? 0 : capped * scale;
    now += passed;
    realDelta = static_cast<float>(capped);
    delta = static_cast<float>(passed);
}

// The tolerance keeps rounding from putting off a step. With frames of 1/30 s, the first holds one
// step and the second two, up to 0.06.
bool FrameClock::NextStep() {
    inStep = stepTime + kStep <= now + 1e-9;
    if (inStep) stepTime += kStep;
    return inStep;
}

double Time::Now() {
    return InFixedStep() ? Current().stepTime : Current().now;
}

float Time::Delta() {
    return InFixedStep() ? kFixedStep : Current().delta;
}

double Time::RealNow() {
    return Current().realNow;
}

float Time::RealDelta() {
    return Current().realDelta;
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    Current().scale = std::max(scale, 0.0f);
}

void Time::SetHeld(bool held) {
    Current().held = held;
}

int Time::FrameCount() {
    return Current().frame;
}

bool Time::InFixedStep() {
    return Current().inStep;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>((Current().now - Current().stepTime) / kStep));
}

}  // namespace wick
