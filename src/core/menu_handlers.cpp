/*
 * Answers the taps on the main menu and the end of a rewarded video. A tap handler typically plays
 * a sound, reports the tap and pushes a screen through the navigation functions. Steps that depend
 * on a service, such as signing in or watching a video, carry on in a callback that runs after the
 * handler has returned.
 */
#include "ads/interstitials.h"
#include "ads/vk_ad_support_manager.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/rewarded_video.h"
#include "core/vk_analytics_manager.h"
#include "engine/render/camera.h"
#include "match/control/in_game_controller.h"
#include "menus/home_screen.h"
#include "menus/main.h"
#include "menus/utility.h"
#include "modes/gpgs_manager.h"
#include "modes/spin_to_win.h"
#include "modes/store_panel.h"
#include "plugins/plugins.h"
#include "presentation/audio_manager.h"

namespace wick::game {

using plugins::VKPluginsLogs;

void GameManager::MainMenu1() {
    SetGameLevel();
    if (render::Camera::Main())
        AudioManager::Instance()->PlayAudio(*Main::Canvas(), eAudioSource::MENU_MUSIC, eSoundName::MAIN_MENU_MUSIC,
                                            true);
    // A scale of 0, as a paused match would leave it, would freeze the menu. Other scales are left
    // as they are.
    if (Time::Scale() == 0) Utility::SetTimeScale(1);
    isLoading = false;
}

// Reports the tap and does nothing else; it pushes no screen.
void GameManager::OnSpinWinButtonClick() {
    ReportMenuTap("spin&win");
}

void GameManager::OnHelpButtonClick() {
    CloseOptionsPlate();
    PushScreen(MenuState::HELP);
}

void GameManager::OnInfoButtonClick() {
    CloseOptionsPlate();
    PushScreen(MenuState::ABOUT_US);
}

void GameManager::OnFacebookButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    // With no address configured nothing opens, but the options plate still closes.
    if (const auto address = DeviceSettings::Get("sponsorUrl"); !address.empty()) Application::OpenUrl(address);
    CloseOptionsPlate();
}

void GameManager::OnOptionsButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    ReportMenuTap("settings", "Settings");
    CloseOptionsPlate();
    PushScreen(MenuState::OPTIONS);
}

// Also called by OfferMoreCoins, which picks the coin tab first. The screen is pushed before the
// interstitial is requested, so the store does not wait for an ad.
void GameManager::OnStoreButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    PlayUiSound(eSoundName::Transition_sfx);
    PushScreen(MenuState::STORE);
    ReportMenuTap("store", "Store");
    RequestInterstitial("Store", "#### Requesting Interstitial: Store", "#### NoAdAvavaliable: Store");
}

void GameManager::OnGPGSButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    if (!IsOnline()) return ShowToast("No Internet Connection");
    ReportMenuTap("gpgs", "GPGS");

    const auto service = GPGSManager::Instance();
    // After a login the handler runs again from the top, so the connection is checked once more
    // and the screen opens on the second pass. The sound and the report of the tap are repeated
    // too.
    if (service->IsGPGSLoggedIn())
        PushScreen(MenuState::GPGS);
    else
        service->Login([this] { OnGPGSButtonClick(); });
}

void GameManager::OnFreeCoinButtonClick() {
    constexpr char kPlacement[] = "Free_Coins";
    if (!VKAdSupportManager::IsVideoAvailable(kPlacement)) {
        PlayUiSound(eSoundName::BUTTON_CLICK_NEGATIVE);
        VKPluginsLogs::Log("#### Not available Rewarded video Free coins");
        return ToastNoVideo();
    }

    PlayUiSound(eSoundName::Select_sfx);
    VKPluginsLogs::Log("#### Requesting Rewarded video Free coins");
    // The coins are added only inside this callback, never on the tap itself. The home screen and
    // the store each show a balance, so both are refreshed after AddCoins.
    ShowRewardedVideo(kPlacement, [this] {
        AddCoins(FreeCoins, "ads_freecoins");
        HomeScreen::instance()->CurrentCoins->text = std::to_string(GetCurrentCoinsWithPendingTransaction());
        ShowToast(fmt::format("{} COINS RECEIVED", FreeCoins));
        StorePanel::instance()->UpdateStoreCoins();
        VKPluginsLogs::Log("You have successfully seen the video ad. Here is the reward.");
        FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_WatchAd("Free_Coins", "coins", 1);
    });
}

// Finds out who was waiting for the video, in a fixed order: a match with an open pop-up first,
// then the wheel if it had asked for one. Only when neither was waiting is the video logged as a
// main menu reward, and that branch adds no coins.
void GameManager::OnVideoAddSeenSuccessful(const std::string& reward) {
    if (const auto match = InGamecontroller::SharedInstance(); match && match->m_isPopupActive) {
        match->setCurrentInGameStateTo(INGAME_STATES::NONE);
        match->setCurrentInGameStateTo(INGAME_STATES::TOSS_SCREEN);
        match->m_isPopupActive = false;
    } else if (const auto wheel = SpinToWin::Instance(); wheel && wheel->RequestedVideo) {
        // Set before EndCooldown, so that the flag already holds when the cooldown ends.
        wheel->VideoWatched = true;
        wheel->EndCooldown();
    } else {
        VKAnalyticsManager::SendEvent({.name = "Main_Menu",
                                       .subEvent = "Get_Free",
                                       .param10 = "Source",
                                       .currencyName = "1",
                                       .currencyValue = reward,
                                       .accountBalance = std::to_string(Total_Coins)});
    }
}

}  // namespace wick::game
