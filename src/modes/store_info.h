#pragma once

#include <string>

#include "core/game_enums.h"
#include "engine/engine.h"

namespace wick::game {

// One booster's card in the store, and the pop-ups of buying it.
class StoreInfo : public Component {
public:
    STORE index = STORE::SPRING_BAT;
    Ref<Node> BuyButton, Purchasedbtn;  // one or the other shows

    // Ignored while any of a purchase's pop-ups is open or on its way.
    void OnClick();

private:
    void OnEnable() override;
    void ShowOwnership();
    void ConfirmationPopUp();
    void Buy();
    void ReportPurchase() const;
    static Routine InsufficientCoinsPopUp_();
    static Routine PurhcaseSuccessfulPopUp();
};

}  // namespace wick::game
