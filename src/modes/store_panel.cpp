/*
 * Runs the store's screen: its tabs, the balance, the free coins button and the banner. On
 * enabling, the remembered tab is switched on through its ToggleHandler, whose call back to the
 * panel shows the matching page. The current panel and the chosen tab are held in state shared by
 * the static methods.
 */
#include "modes/store_panel.h"

#include "core/game_manager.h"
#include "menus/toggle_handler.h"
#include "modes/screen_helpers.h"

namespace wick::game {
namespace {

// Kept outside the panel itself, so the chosen tab is still known when the screen is built anew.
struct Shared {
    Ref<StorePanel> instance;
    eStoreTab tab = eStoreTab::COINS;
};

}  // namespace

Ref<StorePanel> StorePanel::instance() {
    return PerRun<Shared>().instance;
}

eStoreTab StorePanel::CurrentTab() {
    return PerRun<Shared>().tab;
}

void StorePanel::SetCurrentTab(eStoreTab tab) {
    PerRun<Shared>().tab = tab;
}

void StorePanel::OnCreate() {
    PerRun<Shared>().instance = this;
}

void StorePanel::OnEnable() {
    const auto game = GameManager::SharedInstance();
    FreeCoin_Text->text = fmt::format("FREE {}", game->FreeCoins);
    FreeCoins_Button->SetActive(game->RewardedAdsEnable == 1);
    Openpanel(CurrentTab());
    UpdateStoreCoins();
    if (LoadBanner("Banner_Store")) Log::Info("show Banner_Store");
    ShowBackdropOfPool(*m_BG, *m_BGNight);
}

// The menus have removed the banner by now, and the one on show may be the next screen's.
void StorePanel::OnDisable() {
    Log::Info("DestroyBannerAd Banner_Store");
}

// The tab's handler comes back to ActivatePanel.
void StorePanel::Openpanel(eStoreTab tab) {
    (tab == eStoreTab::BATTING   ? m_StoreBatting
     : tab == eStoreTab::BOWLING ? m_StoreBowling
                                 : m_StoreCoins)
        ->SetSilently(true);
}

// A tap on a tab and a call to Openpanel both end here, so the remembered tab and the page on show
// stay in step.
void StorePanel::ActivatePanel(eStoreTab tab) {
    SetCurrentTab(tab);
    m_battingPanel->SetActive(tab == eStoreTab::BATTING);
    m_bowlingPanel->SetActive(tab == eStoreTab::BOWLING);
    m_coinsPanel->SetActive(tab == eStoreTab::COINS);
}

void StorePanel::UpdateStoreCoins() {
    CurrentCoins->text = WalletText();
}

void StorePanel::OnFreeCoinButtonClick() {
    GameManager::SharedInstance()->OnFreeCoinButtonClick();
}

}  // namespace wick::game
