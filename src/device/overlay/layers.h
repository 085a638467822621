#pragma once

#include "engine/base/event.h"
#include "menus/theme/view.h"

namespace wick::device {

using game::theme::View;

/// What the device draws, from the bottom up. The boot image is the window's background, so the game's first
/// screens, and the permission pop-up among them, lie over it; every other layer lies over the game.
enum class Layer { BootImage, Banner, Advert, Indicator, Dialog, Toast };

// Plain greys, so that what is the device's is not taken for the game's.
constexpr Color kSlate = Color::Hex(0x23262e);
constexpr Color kAsh = Color::Hex(0xb9bec9);

/// A canvas over the whole game, which outlives scenes.
View OpenLayer(std::string name, Layer layer);
/// Harmless when there is none.
void CloseLayer(Ref<Node>& root);

/// While its node shows, the game below is held: its time stands still and it gets no touches and no back key.
class Modal final : public Component {
public:
    /// Raised on the newest of them only.
    Event<> onBackKey;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace wick::device
