/*
 * Builds the indicator's layer and animates it from one running clock. Frame and angles are
 * computed anew from the total time, so uneven frames add up to no drift.
 */
#include "device/overlay/loading_indicator.h"

#include "device/overlay/layers.h"
#include "engine/scene/time.h"

namespace wick::device {

Node& LoadingIndicator::Show(const Look& look, ui::Anchor anchor, float padding) {
    constexpr float kSide = 96;
    const View root = OpenLayer("LoadingIndicator", Layer::Indicator);
    const View picture = root.Group("Margin").Fill(padding).Picture("Indicator").At(anchor, 0, 0, kSide, kSide);
    auto& indicator = root.node().Add<LoadingIndicator>();
    indicator.look = look;
    indicator.face = picture;
    // Boxes are added in the order of the look's rotors, because OnUpdate pairs the two lists by
    // index.
    for (const Rotor& rotor : look.rotors) {
        const View turning = picture.Picture("Rotor");
        turning.Get<ui::Image>().sprite = rotor.sprite;
        indicator.rotors.emplace_back(turning.box());
    }
    return root.node();
}

void LoadingIndicator::OnUpdate() {
    seconds += Time::RealDelta();
    // With 4 frames and 2 seconds a pass, 2.5 seconds give step 5, and 5 % 4 shows frame 1. An
    // empty list would divide by zero.
    const auto step = static_cast<std::size_t>(seconds / look.secondsPerPass * static_cast<float>(look.frames.size()));
    face->sprite = look.frames[step % look.frames.size()];
    for (std::size_t i = 0; i < rotors.size(); ++i) rotors[i]->rotation = look.rotors[i].degreesPerSecond * seconds;
}

}  // namespace wick::device
