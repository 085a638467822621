#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "menus/state_behaviour.h"
#include "modes/stadium_card.h"

namespace wick::game {

// The last step before a quick match or a tournament match: the choice of ground.
class StadiumSelection : public StateBehaviour, public ITransitionAnimation {
public:
    static constexpr char kEnterTween[] = "StadiumSelectionEnter";

    std::vector<Ref<StadiumCard>> StadiumCards;
    Ref<ui::ScrollView> m_ScrollRect;
    Ref<ui::Text> WalletBalance;
    Ref<Node> m_StadiumCointainer;  // hidden; keeps the cards that the data does not list
    Ref<Node> m_BG, m_BGNight;

    Ref<StadiumCard> GetStadiumCard(eStadium stadium) const;
    // Uses up one of a counted ground's matches.
    void OnNextButtonClick(StadiumCard& card);
    void OnCoinsButtonClicked(StadiumCard& card);
    void OnAdButtonClicked(StadiumCard& card);
    void OnStoreButtonClick();

private:
    void OnEnable() override;
    void LoadStadiumScroll();
    void UpdateWalletBalance();
    void CountAdvert(StadiumCard& card);
};

}  // namespace wick::game
