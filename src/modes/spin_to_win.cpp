/*
 * Runs the prize wheel from the tap on Spin to the lock that follows. A spin moves the strips for
 * a fixed time, then a result is drawn, paid and shown, and the cooldown begins. The lock comes
 * down a little later, and OnUpdate lifts it once the cooldown has no time left. GachaLock drives
 * which buttons show, while SpinInMotion drives the strips. A watched advert ends the cooldown
 * early and leaves the unlocking to that same check in OnUpdate.
 */
#include "modes/spin_to_win.h"

#include "ads/vk_ad_support_manager.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/gui_manager.h"
#include "core/local_pn_manager.h"
#include "core/navigation.h"
#include "core/rewarded_video.h"
#include "core/stored_keys.h"
#include "core/vk_analytics_manager.h"
#include "modes/gacha_power_ups.h"
#include "modes/mini_game_result.h"
#include "modes/store.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

constexpr float kSpinSeconds = 5;
constexpr float kOutcomeSeconds = 2;  // before the lock comes down
constexpr int kCoinsPerStep = 100;
constexpr Rect kReelAtRest{0, 0, 0.15f, 1};
constexpr char kAdvertPlacement[] = "Free_Spin";

// PayOut indexes this by Result, so the order must match the first six Result values, which are
// also the booster ids.
constexpr std::array<const char*, GachaPowerUps::kCount> kPrizeNames = {
    "Spring Bat", "Vampire Batsman", "Mad Umpire", "Super Fast Ball", "Fire Ball", "Bowler Review"};

}  // namespace

Ref<SpinToWin> SpinToWin::Instance() {
    return PerRun<Ref<SpinToWin>>();
}

void SpinToWin::OnEnable() {
    GUIManager::SharedInstance()->ActiveLoadingObjects(false);
}

void SpinToWin::OnFirstFrame() {
    Log::Info("#### Start Spin and Win");
    // The stored cooldown is read only if the wheel has been spun before, so a new player starts
    // unlocked.
    if (Prefs::GetInt(key::kWheelWasSpun) == 1) {
        cooldown.Reload();
        GachaLock = cooldown.DifferenceInTime() > 0;
    }
    PerRun<Ref<SpinToWin>>() = this;
}

void SpinToWin::OnDisable() {
    AssignImage(OutCome.back());
    OutComeText->text.clear();
}

void SpinToWin::OnUpdate() {
    if (SpinInMotion) {
        for (const auto& reel : Slots) reel->uvRect.y += Speed * Time::Delta();
    }

    // Visibility is worked out again on each frame, so other methods only need to set GachaLock.
    // Between a result and the lock the spin button is visible but cannot be pressed, because
    // interactable comes back only when the lock is lifted.
    LockGacha->SetActive(GachaLock);
    FreeSpin->SetActive(GachaLock);
    SpinButton->node().SetActive(!GachaLock);
    if (!GachaLock) return;

    TimerText->text = cooldown.TotalTimeRemaining();
    if (cooldown.DifferenceInTime() <= 0) {
        GachaLock = false;
        SpinButton->interactable = true;
    }
}

void SpinToWin::OnClickSpinButton() {
    if (SpinInMotion) return;
    PlayUiSound(eSoundName::Select_sfx);
    SpinButton->interactable = false;
    OutComeText->text.clear();
    SetSpinning(true);
    CallAfter(kSpinSeconds, [this] { StopSpinningAndShowResult(); });
}

void SpinToWin::SetSpinning(bool spinning) {
    SpinInMotion = spinning;
    SpinningSlots->SetActive(spinning);
    IdleSlots->SetActive(!spinning);
    BackButton->SetActive(!spinning);
    for (size_t reel = 0; reel < Slots.size(); ++reel) {
        // Starting from rest each time keeps the offsets of an earlier spin from adding up. With
        // three reels they then begin at 0, 1/3 and 2/3 of a strip, and at a speed of 1.5 run 7.5
        // lengths in five seconds.
        Slots[reel]->uvRect = kReelAtRest;
        // Out of step with each other, as real reels are.
        if (spinning) Slots[reel]->uvRect.y = static_cast<float>(reel) / static_cast<float>(Slots.size());
    }
}

void SpinToWin::StopSpinningAndShowResult() {
    Prefs::SetInt(key::kWheelWasSpun, 1);
    SetSpinning(false);
    ShowOutCome(GenerateOutCome());

    // The cooldown must begin before the delayed lock is set. Otherwise OnUpdate could find no
    // time left and lift the lock at once. The two seconds that show the outcome count towards the
    // wait.
    cooldown.Begin();
    CallAfter(kOutcomeSeconds, [this] { DelayLockGacha(); });
    GameManager::SharedInstance()->m_LocalPNManager->SetNotification(eLocalPNId::SPIN_TO_WIN, cooldown.WaitingTime);
}

SpinToWin::Result SpinToWin::GenerateOutCome() const {
    // At 80, rolls 1 to 80 pay coins and the rest try for a booster. A negative id means that none
    // was chosen, and coins are paid instead.
    if (Random::Range(1, 100) <= CoinsProb) return Result::COINS;
    const int powerUp = GachaPowerUps::Instance()->ChoosePowerUps();
    return powerUp < 0 ? Result::COINS : static_cast<Result>(powerUp);
}

void SpinToWin::ShowOutCome(Result result) {
    const std::string prize = PayOut(result);
    AssignImage(OutCome.at(ToInt(result)));
    OutComeText->text = prize;
    // Award is filled in before the dialog is switched on, so it is already there when the dialog
    // appears. A coin prize of 500 reads 500 COINS here but plain 500 on the cabinet.
    AwardShow->Get<MiniGameResult>()->Award = result == Result::COINS ? prize + " COINS" : prize;
    AwardShow->SetActive(true);
}

// Answers the prize in words.
std::string SpinToWin::PayOut(Result result) {
    const auto game = GameManager::SharedInstance();
    if (result != Result::COINS) {
        const char* prize = kPrizeNames.at(ToInt(result));
        Store::SharedInstance()->Grant(GachaPowerUps::BoosterOf(ToInt(result)));
        VKAnalyticsManager::SendEvent({.name = "Spin",
                                       .subEvent = prize,
                                       .currencyName = std::to_string(game->GetCurrentCoins()),
                                       .currencyValue = "0"});
        return prize;
    }

    // Repeated entries in Coins act as weights: three of the eight are 1, which pays 100, and a
    // single 8 pays 800. The list must not be empty.
    const int amount = Random::Game().Pick(Coins) * kCoinsPerStep;
    game->AddCoins(amount, "spin&win");
    VKAnalyticsManager::SendEvent({.name = "Spin",
                                   .subEvent = "Coins",
                                   .param10 = "Source",
                                   .currencyName = "1",
                                   .currencyValue = std::to_string(amount),
                                   .accountBalance = std::to_string(game->GetCurrentCoins())});
    return std::to_string(amount);
}

void SpinToWin::DelayLockGacha() {
    OutComeText->text.clear();
    GachaLock = true;
    Log::Info("###### DelayLockGacha");
}

void SpinToWin::AssignImage(const ui::Sprite& sprite) {
    // Each window gets the same picture, so a result shows as a matching row.
    for (const auto& window : Slots_Images) window->sprite = sprite;
}

void SpinToWin::OnClickFreeSpin() {
    RequestedVideo = true;
    if (VKAdSupportManager::IsVideoAvailable(kAdvertPlacement)) {
        PlayUiSound(eSoundName::Select_sfx);
        Log::Info("#### Requesting interstitial Free Spin");
        ShowRewardedVideo(kAdvertPlacement, [this] {
            EndCooldown();
            Log::Info("You have successfully seen the video ad. Here is the reward.");
            FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_WatchAd(kAdvertPlacement, "free_spin", 1);
        });
    } else {
        PlayUiSound(eSoundName::BUTTON_CLICK_NEGATIVE);
        Log::Info("#### Not available Rewarded video Free coins");
        ToastNoVideo();
    }
    VKAnalyticsManager::SendEvent({.name = "Minigames", .subEvent = "FreeSpin"});
}

void SpinToWin::EndCooldown() {
    RequestedVideo = false;
    // GachaLock is left alone here. OnUpdate sees that the wait is over, clears it and makes the
    // spin button usable again.
    cooldown.EndNow();
    VKAnalyticsManager::SendEvent({.name = "Spin", .subEvent = "Unlock"});
}

}  // namespace wick::game
