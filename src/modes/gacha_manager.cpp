/*
 * Runs the slot machine's rules: balls, spins, prizes and the wait for a free ball. The
 * immediate-mode pass drives it, calling UpdateLock each time, StartSpin on a hit and Claim when
 * the result is accepted. A spin counts timed ticks, draws its outcome on the last one and settles
 * briefly before isSpinning clears. Power-ups are granted as soon as they are drawn, while coins
 * are held as a number of runs until Claim pays them.
 */
#include "modes/gacha_manager.h"

#include "core/coins.h"
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "core/vk_analytics_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "menus/pop_up_manager.h"
#include "menus/utility.h"
#include "modes/gacha_outcome.h"
#include "modes/gacha_power_ups.h"
#include "modes/store.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

constexpr char kBallsKey[] = "totalBalls";
constexpr int kMostBalls = 50;  // the largest stack that the wheel pays for
constexpr char kTick[] = "TextureChange";
constexpr int kTicksOfASpin = 5;
constexpr float kSettleSeconds = 0.75f;

// The backdrop's width for the screen widths that it was fitted to.
constexpr std::pair<int, float> kBackdropWidths[] = {{800, 12.15f},  {888, 13},  {960, 14.5f},
                                                     {1024, 13.36f}, {1280, 15}, {1920, 18}};
constexpr float kBackdropDepth = 9.051362f;

// Picture names count from 1, so booster 0 uses the icon numbered 1.
std::string IconOf(STORE booster) {
    return fmt::format("TEXTURES/TEX_STORE_ICON_{}_G", ToInt(booster) + 1);
}

}  // namespace

Ref<GachaManager> GachaManager::SharedInstance() {
    return FindShared<GachaManager>();
}

void GachaManager::OnCreate() {
    for (const auto& [screenWidth, width] : kBackdropWidths) {
        // Only an exact width match resizes the backdrop; on other screens it keeps the scale it
        // has in the scene.
        if (screenWidth != Screen::Width()) continue;
        if (const auto backdrop = FindNode("TEX_BG")) backdrop->SetLocalScale({width, 1, kBackdropDepth});
    }
    ShowReels(false);
    CoinsProb = Utility::ParseStrToInt(plugins::PluginsManager::GetVariableValue("SpinCoinsPercent"), CoinsProb);
}

void GachaManager::OnEnable() {
    GUIManager::SharedInstance()->ActiveLoadingObjects(false);
}

void GachaManager::OnFirstFrame() {
    GameManager::SharedInstance()->isLoading = false;
    totalBalls = StoredNumber(kBallsKey, 0, kMostBalls);
    // Set once from the stack held on entry and not changed as balls are spent: 12 balls make a
    // run worth 100 for all twelve spins. A count without a value keeps the present rewardValue.
    if (const int value = CoinsPerRun(totalBalls); value > 0) rewardValue = value;

    // The first visit only records itself and leaves the machine unlocked; later visits lock it
    // while the shared wait is still running.
    if (Prefs::GetInt(key::kWheelWasSpun) != 1) return Prefs::SetInt(key::kWheelWasSpun, 1);
    Log::Info("#### Gacha Manager Start");
    cooldown.Reload();
    GachaLock = cooldown.DifferenceInTime() > 0;
}

void GachaManager::OnUpdate() {
    if (PopUpManager::IsPauseMenuActive()) return;
    TrackFreeSpinButton();
    if (Time::Scale() != 1) Utility::SetTimeScale(1);
}

void GachaManager::TrackFreeSpinButton() {
    // The raycast is needed only on frames where the pointer goes down or up.
    if (!Input::PointerDown() && !Input::PointerUp()) return;
    const auto ray = mainCam->ScreenPointToRay(Input::PointerPosition());
    const auto hit = physics::Raycast(ray.origin, ray.direction);
    const bool onButton = hit && hit->collider->node().Name() == "FreeSpin_Normal";

    if (onButton && Input::PointerDown()) FreeSpin->OwnMaterial().mainTexture = Active;
    if (!Input::PointerUp()) return;
    if (onButton) VKAnalyticsManager::SendEvent({.name = "minigames", .subEvent = "FreeSpin"});
    if (onButton || GachaLock) FreeSpin->OwnMaterial().mainTexture = Normal;
}

// While locked, shows the time left. When the wait is over it gives one ball and unlocks, and the
// next call hides the lock and the free-spin button.
void GachaManager::UpdateLock() {
    LockGacha->SetActive(GachaLock);
    FreeSpin->node().SetActive(GachaLock);
    if (!GachaLock) return;
    Timer->text = cooldown.TotalTimeRemaining();
    if (cooldown.DifferenceInTime() > 0) return;
    SetBalls(1);
    GachaLock = false;
}

void GachaManager::SetBalls(int balls) {
    totalBalls = balls;
    Prefs::SetInt(kBallsKey, balls);
}

void GachaManager::StartSpin() {
    ShowReels(true);
    isSpinning = isGameEnd = true;
    // The ball is taken and stored before the outcome is drawn, so leaving during a spin does not
    // give it back.
    SetBalls(totalBalls - 1);
    spinningTime = 0;
    CallEvery(0, 1, kTick, [this] { TextureChange(); });
    cooldown.Begin();
}

void GachaManager::TextureChange() {
    // The first tick comes at once and the others a second apart, so the fifth, about four seconds
    // in, ends the spin.
    if (++spinningTime < kTicksOfASpin) return;
    CancelCall(kTick);
    DrawOutcome();
    ShowReels(false);
    // isSpinning outlasts the reels by this pause, which holds back both the next hit and the
    // result panel while the windows show the outcome.
    CallAfter(kSettleSeconds, [this] { isSpinning = false; });
}

void GachaManager::DrawOutcome() {
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated, and the two rolls have different roles.
    const int first = Random::Range(1, 100);
    const GachaOutcome outcome = RollGacha(first, Random::Range(1, 100), CoinsProb);
    if (outcome.name) gachaOutput = outcome.name;

    // -1 stands both for a coin outcome and for a power-up outcome with none left to win; both go
    // on to the coins below.
    const int powerUp = outcome.isPowerUp ? GachaPowerUps::Instance()->ChoosePowerUps() : -1;
    PowerUp = powerUp >= 0;
    if (PowerUp) return ShowImage(powerUp);
    ShowInWindows("TEXTURES/coins");
    // With every power-up already held, a few runs take its place.
    totlaRunsGains = outcome.isPowerUp ? Random::Range(1, 5) : Coins.at(outcome.runsIndex);
}

void GachaManager::ShowImage(int powerUp) {
    const STORE booster = GachaPowerUps::BoosterOf(powerUp);
    Prize_Power = Store::NameOf(booster);
    // One booster has a separate picture for the result panel; the windows still use its ordinary
    // icon.
    Power = ui::Sprite(booster == STORE::VAMPIRE_BATSMAN ? "TEXTURES/TEX_STORE_ICON_2_A_G" : IconOf(booster));
    ShowInWindows(IconOf(booster));
    Store::SharedInstance()->Grant(booster);
}

void GachaManager::ShowReels(bool spinning) {
    for (const auto& reel : reels) reel->SetActive(spinning);
    for (const auto& window : resultWindows) window->node().SetActive(!spinning);
}

void GachaManager::ShowInWindows(const std::string& picture) {
    for (const auto& window : resultWindows) window->OwnMaterial().mainTexture = render::Texture::Load(picture);
}

void GachaManager::Claim() {
    const auto game = GameManager::SharedInstance();
    isPopUpEnable = isGameEnd = false;
    GachaLock = true;

    StreamEvent event{.name = "Spin&Win", .subEvent = "Reward", .param1 = Prize_Power};
    if (!PowerUp) {
        const int coins = CoinsTimes(totlaRunsGains, rewardValue);
        game->AddCoins(coins, "spin&win");
        event.param1 = std::to_string(totlaRunsGains);
        event.param9 = "source";
        event.param10 = "1";
        event.currencyName = std::to_string(coins);
    }
    // Read after AddCoins, so the reported balance includes the prize.
    event.currencyValue = std::to_string(game->GetCurrentCoins());
    VKAnalyticsManager::SendEvent(event);
}

void GachaManager::DelayFunct_() {
    isBack = false;
    GameManager::SharedInstance()->GoToMainMenuScene();
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

// Static, so the waiting routine does not depend on a GachaManager. It changes only the state and
// loads no scene.
Routine GachaManager::CallDelay(float wait) {
    co_await Seconds(wait);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

}  // namespace wick::game
