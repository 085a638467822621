/*
 * Holds small helpers that screens share for banners, backdrops, wallet text and price checks.
 * They keep no state and ask the GameManager singleton afresh on each call, so a wallet label has
 * to be set again after the balance changes.
 */
#include "modes/screen_helpers.h"

#include "ads/vk_iron_source_manager.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "presentation/audio_names.h"

namespace wick::game {

bool LoadBanner(const std::string& placement) {
    if (GameManager::SharedInstance()->IsRemovedAds()) return false;
    VKIronSourceManager::LoadBannerAd(placement, BannerAnchor::BOTTOM);
    return true;
}

void DestroyBanner() {
    VKIronSourceManager::DestroyBannerAd();
}

void ShowBackdropOfPool(Node& day, Node& night) {
    const eTournament pool = GameManager::SharedInstance()->m_TournamentType;
    // Each node is tested on its own, so a pool that is neither WQM nor ZQP hides both.
    day.SetActive(pool == eTournament::WQM);
    night.SetActive(pool == eTournament::ZQP);
}

std::string WalletText() {
    return std::to_string(GameManager::SharedInstance()->GetCurrentCoinsWithPendingTransaction());
}

bool CanPayOrOfferCoins(int price) {
    if (GameManager::SharedInstance()->GetCurrentCoins() >= price) return true;
    PlayUiSound(eSoundName::BUTTON_CLICK_NEGATIVE);
    OfferMoreCoins("Insufficient coins! Do you want to get more coins?");
    return false;
}

}  // namespace wick::game
