#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/image.h"

namespace wick::device {

/// A small picture over the game that steps through frames, with others turning on top of it. It runs in real time.
class LoadingIndicator final : public Component {
public:
    struct Rotor {
        ui::Sprite sprite;
        float degreesPerSecond = 360;
    };
    struct Look {
        std::vector<ui::Sprite> frames;  // at least one
        float secondsPerPass = 1;
        std::vector<Rotor> rotors;
    };

    /// Gives the root of its layer. The padding is from the window's edges.
    static Node& Show(const Look& look, ui::Anchor anchor, float padding);

private:
    void OnUpdate() override;

    Look look;
    Ref<ui::Image> face;
    std::vector<Ref<ui::Box>> rotors;
    float seconds = 0;
};

}  // namespace wick::device
