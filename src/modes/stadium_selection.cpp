/*
 * Runs the screen where a ground is chosen or unlocked. Opening it fills the scroll list from the
 * stadium data, and each card's buttons then lead to playing, paying coins or watching adverts.
 * Use counts, advert counts and the balance live in the game manager, so handlers change them
 * there first and redraw the card afterwards. An unlock by adverts can carry on straight to the
 * match through OnNextButtonClick.
 */
#include "modes/stadium_selection.h"

#include <algorithm>

#include "ads/vk_ad_support_manager.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/rewarded_video.h"
#include "modes/screen_helpers.h"
#include "modes/stadium_data.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

constexpr char kAdvertPlacement[] = "Stadium_Selection";

// Only a card whose ground is in the data is ever shown.
const StadiumInfo& InfoOf(const StadiumCard& card) {
    return *GameManager::SharedInstance()->m_StadiumData().Find(card.StadiumName);
}

std::string VenueOf(const StadiumInfo& info) {
    return "stadium_" + NameOf(info.m_Stadium);
}

void ReportUnlock(const StadiumInfo& info, const PurchaseInfo& unlock, const std::string& means) {
    const auto analytics = FirebaseAnalyticsManager::SharedInstance();
    analytics->SendAnalyticEvent_SelectContent("stadium", VenueOf(info));
    // A quantity of 5 is reported as 5_Matches and -1 as Permanent.
    analytics->SendAnalyticEvent_StadiumUnlock(
        VenueOf(info), means, unlock.m_Quantity <= 0 ? "Permanent" : fmt::format("{}_Matches", unlock.m_Quantity));
}

}  // namespace

void StadiumSelection::OnEnable() {
    ui::RestartById(m_AnimationList, kEnterTween);
    LoadBanner("Banner_Stadium");
    LoadStadiumScroll();
    UpdateWalletBalance();
    // Clears the flag that OnNextButtonClick may have set for an earlier choice.
    GameManager::SharedInstance()->ShowStadiumUseWarning = false;
    ShowBackdropOfPool(*m_BG, *m_BGNight);
}

void StadiumSelection::LoadStadiumScroll() {
    // All cards are first parked in the container, then those with data are moved into the scroll
    // list in the order of the data. A card whose ground is not listed stays parked, and a listed
    // ground without a card is skipped.
    for (const auto& card : StadiumCards) card->node().SetParent(m_StadiumCointainer, Node::Keep::LocalPose);
    for (const StadiumInfo& info : GameManager::SharedInstance()->m_StadiumData().StadiumCollection) {
        const auto card = GetStadiumCard(info.m_Stadium);
        if (!card) continue;
        card->UpdateInfo(info);
        card->node().SetParent(m_ScrollRect->content, Node::Keep::LocalPose);
    }
}

void StadiumSelection::UpdateWalletBalance() {
    WalletBalance->text = WalletText();
}

Ref<StadiumCard> StadiumSelection::GetStadiumCard(eStadium stadium) const {
    const auto found =
        std::ranges::find_if(StadiumCards, [&](const auto& card) { return card->StadiumName == stadium; });
    return found == StadiumCards.end() ? nullptr : *found;
}

void StadiumSelection::OnNextButtonClick(StadiumCard& card) {
    const auto game = GameManager::SharedInstance();
    DestroyBanner();
    if (!InfoOf(card).IsAvailable()) return PlayUiSound(eSoundName::BUTTON_CLICK_NEGATIVE);

    // Only a limited unlock is used up: a count of 3 drops to 2 and sets the warning flag. A
    // permanent ground at -1 and one that needs no unlock are left as they are.
    if (game->GetStadiumUseCount(card.StadiumName) > 0) {
        game->ShowStadiumUseWarning = true;
        game->DecrementStadiumUseCount(card.StadiumName);
    }
    // Both indexes are set before the call below, so the game manager already has the chosen
    // ground when it moves on.
    game->QM_GroundIndex = game->GroundIndex = ToInt(card.StadiumName);
    game->OnStadiumSelectionNextButtonClick();
}

void StadiumSelection::OnCoinsButtonClicked(StadiumCard& card) {
    const auto game = GameManager::SharedInstance();
    const StadiumInfo& info = InfoOf(card);
    const PurchaseInfo* unlock = info.GetPurchaseInfo(ePurchaseType::COINS);
    if (!unlock) return;
    // The held entry fee is about to be charged, so it cannot be spent here as well.
    if (game->GetCurrentCoinsWithPendingTransaction() < unlock->m_Cost) {
        PlayUiSound(eSoundName::BUTTON_CLICK_NEGATIVE);
        return OfferMoreCoins();
    }

    PlayUiSound(eSoundName::Select_sfx);
    game->SubstractCoins(unlock->m_Cost, "stadium_unlock", VenueOf(info));
    // The count must be stored before UpdateInfo, which reads it to swap the offer for the play
    // button. The quantity replaces the old count and is not added to it.
    game->SetStadiumUseCount(info.m_Stadium, unlock->m_Quantity);
    card.UpdateInfo(info);
    UpdateWalletBalance();
    ReportUnlock(info, *unlock, "coins");
}

void StadiumSelection::OnAdButtonClicked(StadiumCard& card) {
    PlayUiSound(eSoundName::Select_sfx);
    if (!VKAdSupportManager::IsVideoAvailable(kAdvertPlacement)) return ToastNoVideo();
    // The callback keeps a reference to the card, so the card has to outlive the advert.
    ShowRewardedVideo(kAdvertPlacement, [this, &card] { CountAdvert(card); });
}

void StadiumSelection::CountAdvert(StadiumCard& card) {
    const auto game = GameManager::SharedInstance();
    const StadiumInfo& info = InfoOf(card);
    const PurchaseInfo* unlock = info.GetPurchaseInfo(ePurchaseType::AD);
    if (!unlock) return;

    // True means that this advert completed the unlock. Closing the message then goes on with this
    // ground as if its play button had been pressed, which takes one match off a limited unlock.
    if (game->DecrementStadiumAdRemainingCount(info)) {
        ReportUnlock(info, *unlock, "watch_ad");
        ShowMessage("Congrats Captain! The crowd at " + info.m_CityName + " will surely enjoy your game.",
                    [this, &card] { OnNextButtonClick(card); });
    }
    card.UpdateInfo(info);
    // One advert has just been seen, so at least 1 is reported. With a cost of 5 and 3 remaining
    // the figure is 2.
    const int watched = std::max(1, unlock->m_Cost - game->GetStadiumAdWatchCountRemaining(info));
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_WatchAd(kAdvertPlacement, NameOf(info.m_Stadium),
                                                                          watched);
}

void StadiumSelection::OnStoreButtonClick() {
    GameManager::SharedInstance()->OnStoreButtonClick();
}

}  // namespace wick::game
