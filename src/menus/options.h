#pragma once

#include "engine/ui/ui.h"
#include "menus/state_behaviour.h"

namespace wick::game {

class ToggleHandler;

/// The tabs Settings, Help, About and Credits. It opens from the home screen and from the pause menu.
class Options : public StateBehaviour {
public:
    /// Chooses a tab without a sound.
    void OpenPanel(Ref<ToggleHandler> tab);
    void ActivatePanel(Ref<Node> page);

    void OnSettingsButtonClick() { ShowTab("Settings", Settings); }
    void OnHelpButtonClick() { ShowTab("Help", Help); }
    void OnAboutUsButtonClick() { ShowTab("About", AboutUs); }
    void OnCreditsButtonClick() { ShowTab("Credits", Credits); }
    static std::string PrivacyPolicyUrl();
    /// The privacy policy, in the browser.
    static void OpenUrl();

    Ref<Node> Settings, Help, AboutUs, Credits;
    Ref<ToggleHandler> m_HelpButton, m_SettingButton, m_AboutUs, m_Credits;
    /// The tab that the screen opens on.
    Ref<ToggleHandler> m_enabledButton;
    Ref<ui::Text> m_VersionText;
    Ref<Node> m_BG, m_BGNight;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowTab(const std::string& name, Ref<Node> page);
};

void LayOutOptions(Node& root);

}  // namespace wick::game
