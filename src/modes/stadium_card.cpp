/*
 * Fills one stadium card from its data and shows either the play button or the first way to unlock
 * the ground. UpdateInfo hides both offers before choosing, so it can be called again after a
 * purchase or an advert.
 */
#include "modes/stadium_card.h"

#include <algorithm>

#include "core/game_manager.h"
#include "modes/stadium_data.h"

namespace wick::game {
namespace {

std::string MatchesLeftText(int useCount) {
    // No count is shown for zero or for a negative count, which stands for a permanent unlock. A
    // count of 1 gives Match and 3 gives Matches.
    if (useCount <= 0) return "";
    return fmt::format("{} {} <color=#08eaecff> Remaining </color>", useCount, useCount == 1 ? "Match" : "Matches");
}

}  // namespace

void StadiumCard::UpdateInfo(const StadiumInfo& info) {
    StadiumCity->text = info.m_CityName;
    StadiumCountry->text = info.m_CountryName;
    StadiumCapacity->text = WithThousands(info.m_Capacity) + " Capacity";

    BtnCoinsOnly->SetActive(false);
    BtnADsOnly->SetActive(false);
    BtnPlay->SetActive(info.IsAvailable());
    if (info.IsAvailable())
        TxtPlay_UnlockInfo->text = MatchesLeftText(GameManager::SharedInstance()->GetStadiumUseCount(info.m_Stadium));
    else
        OfferUnlock(info, info.m_UnlockType.front());
}

void StadiumCard::OfferUnlock(const StadiumInfo& info, const PurchaseInfo& unlock) {
    if (unlock.m_Quantity == 0) return;  // it would take the price and grant nothing
    const std::string grant =
        unlock.m_Quantity < 0 ? "Unlock Permanently" : fmt::format("Unlock for {} Matches", unlock.m_Quantity);

    if (unlock.m_PurchaseType == ePurchaseType::COINS) {
        BtnCoinsOnly->SetActive(true);
        TxtCoinsOnly_UnlockInfo->text = grant;
        TxtCoinsOnly_PriceInfo->text = std::to_string(unlock.m_Cost);
    } else if (unlock.m_PurchaseType == ePurchaseType::AD && unlock.m_Cost > 0) {
        // With a cost of 5 and 3 adverts remaining, 2 are watched: the text reads 2/5 and the
        // slider stands at 0.4. The cost was tested above zero, so the division is defined.
        const int watched =
            std::max(0, unlock.m_Cost - GameManager::SharedInstance()->GetStadiumAdWatchCountRemaining(info));
        BtnADsOnly->SetActive(true);
        TxtADsOnly_UnlockInfo->text = grant;
        TxtADsOnly_PriceInfo->text = fmt::format("{}/{}", watched, unlock.m_Cost);
        sliderADsOnly->value = static_cast<float>(watched) / static_cast<float>(unlock.m_Cost);
    }
}

}  // namespace wick::game
