#pragma once

#include "engine/ui/text.h"
#include "menus/state_behaviour.h"

namespace wick::game {

class ToggleHandler;

enum class eStoreTab { BATTING, BOWLING, COINS };

// The store's screen: a tab of boosters for each side of the game, and one for getting coins.
class StorePanel : public StateBehaviour {
public:
    Ref<ToggleHandler> m_StoreBatting, m_StoreBowling, m_StoreCoins;
    Ref<Node> m_battingPanel, m_bowlingPanel, m_coinsPanel;
    Ref<ui::Text> CurrentCoins, FreeCoin_Text;
    Ref<Node> FreeCoins_Button;
    Ref<Node> m_BG, m_BGNight;

    static Ref<StorePanel> instance();
    // The tab that the store opens on: the last one chosen, and at first COINS.
    static eStoreTab CurrentTab();
    static void SetCurrentTab(eStoreTab tab);

    void OnBattingStoreClick() { ActivatePanel(eStoreTab::BATTING); }
    void OnBowlingStoreClick() { ActivatePanel(eStoreTab::BOWLING); }
    void OnCoinsStoreClick() { ActivatePanel(eStoreTab::COINS); }
    void GoToCoinTab() { Openpanel(eStoreTab::COINS); }
    void UpdateStoreCoins();
    void OnFreeCoinButtonClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Openpanel(eStoreTab tab);
    void ActivatePanel(eStoreTab tab);
};

}  // namespace wick::game
