/*
 * Runs the main menu: refreshes it when it is enabled, routes the cards and buttons, and keeps the
 * more-games carousel and the back key in step. OnEnable repeats on each return, whereas
 * OnFirstFrame does the work that is needed once, filling the cards before their animation starts.
 * The button handlers hand over to the game manager, push a screen, or do both. Opening the
 * carousel makes the menu ignore the back key, and its close event undoes that.
 */
#include "menus/home_screen.h"

#include "ads/interstitials.h"
#include "ads/vk_more_game_manger.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "menus/damage_notice.h"
#include "menus/main.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

using Mode = UIGameModeData::eGameMode;

// Holds the screen created last in the run; a newer one takes the place of the older.
struct Latest {
    Ref<HomeScreen> screen;
};

GameManager& Game() {
    return *GameManager::SharedInstance();
}

VKMoreGameManger& MoreGames() {
    return *VKMoreGameManger::Instance();
}

// The back key belongs to the carousel for as long as it is open, and it may decline to open.
void OpenCarousel(void (VKMoreGameManger::*open)()) {
    (MoreGames().*open)();
    // Read after the call, when it tells whether the popup really opened.
    Main::MyUiMenuControl().bIgnoreBackKey = MoreGames().bIsMoreGamePopupOn;
}

}  // namespace

Ref<HomeScreen> HomeScreen::instance() {
    return PerRun<Latest>().screen;
}

void HomeScreen::OnCreate() {
    PerRun<Latest>().screen = this;
}

void HomeScreen::OnEnable() {
    Game().MainMenu1();
    CurrentCoins->text = ToText(Game().GetCurrentCoins());
    FreeCoin_Text->text = fmt::format("FREE {}", Game().FreeCoins);
    Log::Info("### show float for MAIN_MENU");
    RequestInterstitial("Main_Menu");
    // Only the value 1 shows the button.
    FreeCoins_Button->SetActive(Game().RewardedAdsEnable == 1);
    // Paired with the removal in OnDisable, so that a hidden menu does not answer the carousel's
    // close event.
    VKMoreGameManger::OnMoreGameClose().Add(this, &HomeScreen::OnMoreGameCloseEvent);
    ChangeMoreGameTexture();
    Game().m_TournamentType = eTournament::WQM;
    // Here rather than at the start, where the boot image, the age gate or the bonus would hide the word of it.
    TellOfDamagedFiles();
}

void HomeScreen::OnFirstFrame() {
    VKMoreGameManger::Initialize(MOREGAMES_ORIENTATION::LANDSCAPE);
    FillDataForGameModes();
    MoreGames().SetGUICamera(m_ObjUICamera);
    // If the carousel is not ready yet, opening it is left to OnMoreGameInitialise.
    if (MoreGames().bIsMoreGameInitilized()) OpenCarousel(&VKMoreGameManger::ShowMoreGamesOnLaunch);
    StartRoutine(AnimateCards());
}

void HomeScreen::OnDisable() {
    VKMoreGameManger::OnMoreGameClose().Remove(this);
}

void HomeScreen::OnClickGameModes(Mode mode) {
    PlayUiSound(eSoundName::Select_sfx);
    switch (mode) {
        case Mode::CHALLENGE: return OnClickChallenge();  // its screen has a sound of its own
        case Mode::QUICKMATCH: OnClickQuickMatch(); break;
        case Mode::TOURNAMENT: OnClickTournament(); break;
        case Mode::SPINTOWIN: OnClickSpinToWin(); break;
        case Mode::LIVE_EVENT: OnClickLiveEvent(); break;
        // Plays the two sounds and goes nowhere.
        case Mode::NONE: break;
    }
    PlayUiSound(eSoundName::Transition_sfx);
}

void HomeScreen::OnClickQuickMatch() {
    PushScreen(MenuState::QUICK_MATCH);
    Game().OnQuickMatchButtonClick();
}

void HomeScreen::OnClickSpinToWin() {
    PlayUiSound(eSoundName::Select_sfx);
    Game().OnSpinWinButtonClick();
    PushScreen(MenuState::SPIN_TO_WIN);
}

void HomeScreen::OnClickTournament() {
    Game().OnTournamentButtonClick();
}

void HomeScreen::OnClickChallenge() {
    Game().OnChallengeButtonClick();
}

void HomeScreen::OnClickLiveEvent() {
    Game().OnLiveEventButtonClicked();
}

void HomeScreen::OnFreeCoinButtonClick() {
    Game().OnFreeCoinButtonClick();
}

void HomeScreen::OnGPGSButtonClick() {
    Game().OnGPGSButtonClick();
}

void HomeScreen::OnStoreButtonClick() {
    Game().OnStoreButtonClick();
}

void HomeScreen::OnHelpButtonClick() {
    Game().OnHelpButtonClick();
}

void HomeScreen::OnInfoButtonClick() {
    Game().OnInfoButtonClick();
}

void HomeScreen::OnFacebookButtonClick() {
    Game().OnFacebookButtonClick();
}

void HomeScreen::OnOptionsButtonClick() {
    Game().OnOptionsButtonClick();
}

void HomeScreen::OnSettingsButtonClick() {
    PushScreen(MenuState::OPTIONS);
}

void HomeScreen::OnMoreGamesButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_MainMenu("moregames");
    OpenCarousel(&VKMoreGameManger::ShowMoreGames);
}

void HomeScreen::OnMoreGameCloseEvent() {
    // Set without asking the carousel, as this is its close event. Left true, the menu would go on
    // ignoring the back key.
    Main::MyUiMenuControl().bIgnoreBackKey = false;
    ChangeMoreGameTexture();
}

void HomeScreen::OnMoreGameInitialise() {
    OpenCarousel(&VKMoreGameManger::ShowMoreGamesOnLaunch);
    SetMoreGameBtnTexture();
}

void HomeScreen::ChangeMoreGameTexture() {
    // The button stays hidden until the carousel is ready. As this runs on each enable and each
    // close, the button can still appear on a later visit.
    MoreGames_Button->node().SetActive(MoreGames().bIsMoreGameInitilized());
    if (MoreGames().bIsMoreGameInitilized()) SetMoreGameBtnTexture();
}

void HomeScreen::SetMoreGameBtnTexture() {
    // With no preview to show, the button keeps the picture it has.
    if (const ui::Sprite preview = MoreGames().GetMoreGamePreviewImage()) MoreGames_Button->image->sprite = preview;
}

}  // namespace wick::game
