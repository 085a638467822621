/*
 * Offers the main menu's button handlers and holds the parts they work on. The references and
 * templates are public so that they can be set from outside; OnEnable uses the coin texts and the
 * free coins and more-games buttons, so these have to be in place before the screen is first
 * enabled. The lifecycle methods are private overrides.
 */
#pragma once

#include <vector>

#include "core/data_handler.h"
#include "engine/ui/ui.h"
#include "menus/state_behaviour.h"

namespace wick::game {

class GameModeTypePanel;

/// The main menu: the wallet, and a row of cards that lead to the modes.
class HomeScreen : public StateBehaviour {
public:
    // Empty until a screen has been created in this run.
    static Ref<HomeScreen> instance();

    void OnClickGameModes(UIGameModeData::eGameMode mode);
    void OnClickQuickMatch();
    void OnClickTournament();
    void OnClickChallenge();
    void OnClickSpinToWin();
    void OnClickLiveEvent();
    void OnFreeCoinButtonClick();
    void OnGPGSButtonClick();
    void OnStoreButtonClick();
    void OnHelpButtonClick();
    void OnInfoButtonClick();
    void OnFacebookButtonClick();
    void OnOptionsButtonClick();
    void OnSettingsButtonClick();

    void OnMoreGamesButtonClick();
    // Gives the back key back to the menu, then refreshes the button.
    void OnMoreGameCloseEvent();
    // Opens the carousel at once and changes the button's picture, but does not make a hidden
    // button visible.
    void OnMoreGameInitialise();
    // Changes only the picture; the back key is left to the close event.
    void OnMoreGameCloseBtn() { SetMoreGameBtnTexture(); }

    Ref<Node> Content;
    Ref<ui::ScrollView> ModeScorollRect;
    Ref<Node> AgeGate;
    Ref<Node> m_ObjUICamera;  // the carousel hides the menus by it
    Ref<ui::Text> CurrentCoins, FreeCoin_Text;
    Ref<Node> FreeCoins_Button;
    Ref<ui::Button> MoreGames_Button;

    Color Store_Color;
    ui::Sprite Store_Main_Sprite, Store_Button_Sprite, Logo_Sprite;
    /// A column of two cards.
    Template Verical;
    Template gameModeTypePanel_Obj_QuickMatch, gameModeTypePanel_Obj_LiveEvents, gameModeTypePanel_Obj_Tournament,
        gameModeTypePanel_Obj_Challenges, gameModeTypePanel_Obj_Store, gameModeTypePanel_Obj_Logo;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void FillDataForGameModes();
    void AddLogoAndStore();
    Ref<GameModeTypePanel> AddModeCard(const Template& recipe, Ref<Node> parent, UIGameModeData& mode);
    Routine AnimateCards();
    void ChangeMoreGameTexture();
    void SetMoreGameBtnTexture();

    Ref<GameModeTypePanel> m_GameModePanelList_Logo, m_GameModePanelList_Store, m_GameModePanelList_LiveEvents,
        m_GameModePanelList_Challenges, m_GameModePanelList_QuickMatch, m_GameModePanelList_Tournament;
};

void LayOutHomeScreen(Node& root);

}  // namespace wick::game
