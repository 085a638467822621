/*
 * Animates a box by turning elapsed time into laps, laps into a progress that suits the loop, and
 * the eased progress into the box's motion. The tweens of a node all write that one motion, so
 * rewinding one stops the others before it plays.
 */
#include "engine/ui/tween.h"

#include "engine/scene/time.h"

namespace wick::ui {
namespace {

constexpr float kOvershoot = 1.7f;  // about a tenth past the end

TweenList TweensOn(const Node& node) {
    TweenList tweens;
    for (const auto& component : node.Components()) {
        if (auto* tween = dynamic_cast<Tween*>(component.get())) tweens.emplace_back(tween);
    }
    return tweens;
}

}  // namespace

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return SmoothStep(t);
        // Halfway, 1 - 0.25 * (2.7 * 0.5 - 1.7) gives 1.0875, already past the end; at t = 1 it is
        // exactly 1.
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::RestartById(std::string_view wanted) {
    for (const Ref<Tween>& tween : TweensOn(node())) {
        if (tween->id == wanted) tween->Restart();
    }
}

void Tween::RestartAllById(std::string_view wanted) {
    ui::RestartById(FindComponents<Tween>(), wanted);
}

void Tween::Rewind() {
    for (const Ref<Tween>& tween : TweensOn(node())) tween->playing_ = false;
    elapsed_ = 0;
    Show(0);
}

void Tween::Complete() {
    elapsed_ = delay + duration;
    Show(1);
    // The flag is lowered before the event, so a listener may restart the tween. One that was not
    // playing raises nothing.
    if (std::exchange(playing_, false)) onComplete();
}

void Tween::OnEnable() {
    if (restartsWhenEnabled) Restart();
}

void Tween::OnUpdate() {
    if (!playing_) return;
    elapsed_ += unscaledTime ? Time::RealDelta() : Time::Delta();
    if (elapsed_ < delay) return;

    // With no duration it counts as one finished lap, which avoids a division by zero.
    const float laps = duration > 0 ? (elapsed_ - delay) / duration : 1;
    switch (loop) {
        case Loop::Once: return laps >= 1 ? Complete() : Show(laps);
        case Loop::Repeat: return Show(Repeat(laps, 1));
        // Laps of 0.25, 1 and 1.75 show 0.25, 1 and 0.25.
        case Loop::BackAndForth: return Show(1 - std::abs(Repeat(laps, 2) - 1));
    }
}

void Tween::Show(float progress) {
    const float t = Eased(ease, progress);
    // Unclamped, so that OutBack can overshoot; opacity alone is held between its two ends.
    node().GetOrAdd<Box>().motion = {LerpUnclamped(from.shift, to.shift, t), LerpUnclamped(from.scale, to.scale, t),
                                     LerpUnclamped(from.rotation, to.rotation, t), Lerp(from.opacity, to.opacity, t)};
}

void RestartById(const TweenList& tweens, std::string_view id) {
    for (const Ref<Tween>& tween : tweens) {
        if (tween) tween->RestartById(id);
    }
}

}  // namespace wick::ui
