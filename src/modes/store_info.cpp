/*
 * Takes a purchase from the click on a booster's card through the question and the sale in Store
 * to the message about the outcome. The game manager's store_popup flags tie these steps together:
 * one is set while the question is open, another from the sale until its message is closed.
 * OnClick does nothing while any of them is set, so each callback that ends a pop-up has to clear
 * its flag.
 */
#include "modes/store_info.h"

#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/vk_analytics_manager.h"
#include "modes/store.h"
#include "modes/store_panel.h"
#include "presentation/audio_names.h"

namespace wick::game {

void StoreInfo::OnEnable() {
    // A flag left set by a question that never got its answer would make OnClick ignore every
    // card.
    GameManager::SharedInstance()->store_popup = false;
    ShowOwnership();
}

void StoreInfo::ShowOwnership() {
    const bool owned = Store::SharedInstance()->isUnLock(index);
    Purchasedbtn->SetActive(owned);
    BuyButton->SetActive(!owned);
}

void StoreInfo::OnClick() {
    const auto game = GameManager::SharedInstance();
    const bool busy = game->store_popup || game->store_popup_success || game->store_popup_Not_Succesfull ||
                      game->store_popup_insufficient_coins;
    if (busy || Store::SharedInstance()->isUnLock(index)) return;

    PlayUiSound(eSoundName::Select_sfx);
    game->currentSelectedStore = index;
    ConfirmationPopUp();
}

void StoreInfo::ConfirmationPopUp() {
    const auto game = GameManager::SharedInstance();
    // Too few coins ends the purchase here, before the question is asked. UnLock repeats the test
    // at the sale, and a balance equal to the price passes both: at a price of 500, say, 499 is
    // turned away and 500 goes on.
    if (game->GetCurrentCoinsWithPendingTransaction() < Store::PriceOf(index)) return OfferMoreCoins();

    game->store_popup = true;
    AskQuestion(
        "Excellent decision Captain! Confirm this purchase?", [this] { Buy(); },
        [game] {
            game->store_popup = false;
            ClearBackKeyLatches();
        });
}

// The result waits a frame for the question to close. It runs on the store itself, which is never hidden.
void StoreInfo::Buy() {
    const auto game = GameManager::SharedInstance();
    const auto store = Store::SharedInstance();
    // The question is over, so its flag goes first. For a booster not yet owned, UnLock then
    // raises the success or the insufficient flag, which keeps OnClick shut during the frame
    // before the message.
    game->store_popup = false;
    store->UnLock(index);

    if (game->store_popup_insufficient_coins) {
        PlayUiSound(eSoundName::BUTTON_CLICK_NEGATIVE);
        store->StartRoutine(InsufficientCoinsPopUp_());
        return;
    }
    PlayUiSound(eSoundName::Select_sfx);
    ShowOwnership();
    ReportPurchase();
    store->StartRoutine(PurhcaseSuccessfulPopUp());
}

void StoreInfo::ReportPurchase() const {
    const std::string side = Store::IsBattingBooster(index) ? "Batting" : "Bowling";
    VKAnalyticsManager::SendEvent({.name = "Store",
                                   .subEvent = side,
                                   .param1 = NameOf(index),
                                   .param10 = "Sink",
                                   .currencyName = "1",
                                   .currencyValue = std::to_string(Store::PriceOf(index)),
                                   .accountBalance = std::to_string(GameManager::SharedInstance()->GetCurrentCoins())});
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_SelectContent(ToLower(side),
                                                                                GameManager::GetItemName(index));
}

Routine StoreInfo::InsufficientCoinsPopUp_() {
    co_await NextFrame();
    ShowMessage("Insufficient coins", [] {
        GameManager::SharedInstance()->store_popup_insufficient_coins = false;
        ClearBackKeyLatches();
    });
}

Routine StoreInfo::PurhcaseSuccessfulPopUp() {
    co_await NextFrame();
    ShowMessage("Purchase successful.", [] {
        GameManager::SharedInstance()->store_popup_success = false;
        // The balance on the screen is refreshed when the player closes the message, not at the
        // moment of sale.
        StorePanel::instance()->UpdateStoreCoins();
        ClearBackKeyLatches();
    });
}

}  // namespace wick::game
