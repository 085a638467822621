/*
 * Shows the button that matches the entry of the present set-up, with its price, and handles
 * payment in coins. Derived screens supply the lookup and the actions for playing and watching an
 * advert.
 */
#include "modes/entry_screen.h"

#include "core/game_manager.h"
#include "core/modes_data.h"
#include "modes/screen_helpers.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

constexpr float kHandOverSeconds = 0.3f;

}  // namespace

void EntryScreen::GetEntry() {
    EntryType = LookUpEntry();
    // An entry type outside the enum leaves the buttons as they were, whereas a missing entry
    // hides all four.
    if (EntryType && !EnumFromInt<eEntryType>(ToInt(EntryType->entryType))) return;

    const auto is = [this](eEntryType type) { return EntryType && EntryType->entryType == type; };
    m_PlayButton->SetActive(is(eEntryType::FREE));
    m_ADButton->SetActive(is(eEntryType::AD_ONLY));
    m_CoinsButton->SetActive(is(eEntryType::COIN_ONLY));
    m_CoinADButton->SetActive(is(eEntryType::AD_COIN));
}

void EntryScreen::UpdatePlayButtonCost(const EntryTypeInfo* entry) {
    if (!entry) return;
    if (entry->entryType == eEntryType::AD_COIN) m_CoinADText->text = std::to_string(entry->m_Amount);
    if (entry->entryType == eEntryType::COIN_ONLY) m_CoinText->text = std::to_string(entry->m_Amount);
}

void EntryScreen::RefreshEntry() {
    GetEntry();
    UpdatePlayButtonCost(EntryType);
}

void EntryScreen::OnPayCoinNextButtonClick() {
    GameManager::SharedInstance()->Just_Watch_Ad = false;
    if (ClicksBeforeCountingCoins()) PlayUiSound(eSoundName::Select_sfx);
    // Looked up again at the tap, so the fee checked is that of the present set-up.
    EntryType = LookUpEntry();
    if (!EntryType || !CanPayOrOfferCoins(EntryType->m_Amount)) return;
    if (!ClicksBeforeCountingCoins()) PlayUiSound(eSoundName::Select_sfx);
    OnPlayMatchButtonClick();
}

void EntryScreen::SwitchState(void (GameManager::*next)()) {
    constexpr char kCall[] = "SwitchState";
    GameManager& game = *GameManager::SharedInstance();
    // The pending check makes a second tap within the delay do nothing, so the first destination
    // stands.
    if (!game.IsCallPending(kCall)) game.CallAfter(kHandOverSeconds, kCall, [&game, next] { (game.*next)(); });
}

}  // namespace wick::game
