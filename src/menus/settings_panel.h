#pragma once

#include "engine/ui/slider.h"

namespace wick::game {

/// The switches for sound and the batting controls.
class SettingsPanel : public Component {
public:
    /// Sets the switches from the game's settings.
    void Initialise();
    /// The master switch: every sound of the game obeys it.
    void TogggleMusic();
    /// Only stores its own position.
    void ToggleSFX();
    /// Flips both of the batting switches, as one is always on.
    void ToggleSwipe();
    void OnBattingControlValueChange();

    Ref<ui::Slider> m_MusicSlider, m_SFXSlider, m_SwipeSlider, m_TapSlider;

private:
    void OnEnable() override { Initialise(); }
};

}  // namespace wick::game
