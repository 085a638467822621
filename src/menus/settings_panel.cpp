/*
 * Copies the game's settings into four sliders that serve as on/off switches, and writes changes
 * back from the toggle methods. Initialise runs on every enable, so the switches follow the
 * settings again on each visit. The batting choice is one number, controlCount, shown on two
 * sliders that must stay opposite.
 */
#include "menus/settings_panel.h"

#include "core/game_manager.h"
#include "core/stored_keys.h"
#include "match/control/in_game_controller.h"
#include "menus/main.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

// Answers whether it is now on.
bool Flip(ui::Slider& toggle) {
    // Anything above 0 counts as on: a slider at 0.4 goes to 0, and one at 0 goes to 1.
    toggle.value = toggle.value > 0 ? 0 : 1;
    return toggle.value > 0;
}

void StartMusic() {
    AudioManager& audio = *AudioManager::Instance();
    if (GameManager::SharedInstance()->IsIngameScene()) {
        audio.PlayAudio(InGamecontroller::SharedInstance()->node(), eAudioSource::INGAME_MUSIC,
                        eSoundName::INGAME_CROWD_MUSIC, true);
    } else {
        audio.PlayAudio(*Main::Canvas(), eAudioSource::MENU_MUSIC, eSoundName::MAIN_MENU_MUSIC, true);
    }
}

}  // namespace

void SettingsPanel::Initialise() {
    const GameManager& game = *GameManager::SharedInstance();
    m_MusicSlider->value = game.IsMusicOn() ? 1 : 0;
    m_SFXSlider->value = game.IsSfxOn() ? 1 : 0;
    m_SwipeSlider->value = game.controlCount == 0 ? 1 : 0;
    // Derived from the other slider, so the pair starts opposite: a controlCount of 0 gives 1 and
    // 0, any other value 0 and 1.
    m_TapSlider->value = 1 - m_SwipeSlider->value;
}

void SettingsPanel::TogggleMusic() {
    PlayUiSound(eSoundName::Select_sfx);
    const bool on = Flip(*m_MusicSlider);
    GameManager::SharedInstance()->SetIsSfxOn(on);
    if (on) StartMusic();
    AudioManager::Instance()->PauseAudioAll(!on, true);
}

void SettingsPanel::ToggleSFX() {
    PlayUiSound(eSoundName::Select_sfx);
    Prefs::SetInt("SFXON", Flip(*m_SFXSlider) ? 0 : 1);
}

void SettingsPanel::ToggleSwipe() {
    PlayUiSound(eSoundName::Select_sfx);
    Flip(*m_SwipeSlider);
    Flip(*m_TapSlider);
    OnBattingControlValueChange();
}

void SettingsPanel::OnBattingControlValueChange() {
    GameManager& game = *GameManager::SharedInstance();
    // The inverse of the mapping in Initialise: swipe at 1 stores 0, swipe at 0 stores 1.
    game.controlCount = m_SwipeSlider->value == 0 ? 1 : 0;
    Prefs::SetInt(key::kControls, game.controlCount);
}

}  // namespace wick::game
