/*
 * Runs the options screen, where one tab and one page are chosen at a time. On enabling, it writes
 * the version, chooses the opening tab, asks for a banner and picks the background. The tab
 * handlers go through ShowTab, which reports the tab to the analytics and then changes the page.
 */
#include "menus/options.h"

#include "core/game_manager.h"
#include "core/vk_analytics_manager.h"
#include "menus/toggle_handler.h"
#include "modes/screen_helpers.h"

namespace wick::game {

void Options::OpenPanel(Ref<ToggleHandler> tab) {
    for (const Ref<ToggleHandler>& other : {m_AboutUs, m_Credits, m_HelpButton, m_SettingButton}) {
        other->SetSilently(false);
    }
    tab->SetSilently(true);
}

void Options::ActivatePanel(Ref<Node> page) {
    // All pages go off before the chosen one goes on; in the other order this loop would switch it
    // off again.
    for (const Ref<Node>& other : {Settings, Help, AboutUs, Credits}) other->SetActive(false);
    page->SetActive(true);
}

void Options::ShowTab(const std::string& name, Ref<Node> page) {
    VKAnalyticsManager::SendEvent({.name = "Settings", .subEvent = name});
    ActivatePanel(page);
}

std::string Options::PrivacyPolicyUrl() {
    return DeviceSettings::Get("privacyPolicyUrl", "https://pintoragames.example/privacy-policy");
}

void Options::OpenUrl() {
    Application::OpenUrl(PrivacyPolicyUrl());
}

void Options::OnEnable() {
    const GameManager& game = *GameManager::SharedInstance();
    m_VersionText->text = "v " + Application::Version();
    OpenPanel(m_enabledButton);
    if (LoadBanner("Banner_Settings")) Log::Error("show Banner_Settings");
    // Night needs both the in-game scene and the ZQP tournament, so the home screen gets the day
    // background whatever tournament is set.
    const bool night = game.IsIngameScene() && game.m_TournamentType == eTournament::ZQP;
    m_BG->SetActive(!night);
    m_BGNight->SetActive(night);
}

// The menus have removed the banner by now, and the one on show may be the next screen's.
void Options::OnDisable() {
    Log::Error("DestroyBannerAd Banner_Settings");
}

}  // namespace wick::game
