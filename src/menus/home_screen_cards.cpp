// The home screen's row of cards.

#include "core/data_manager.h"
#include "menus/game_mode_type_panel.h"
#include "menus/home_screen.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

using Mode = UIGameModeData::eGameMode;

constexpr float kCardsComeInAfter = 0.2f;  // seconds

const char* NameOfCard(Mode mode) {
    // The mode's number picks the name, so these must stand in the enum's order. A new mode needs
    // its name here too, or the read goes past the end.
    constexpr const char* kNames[] = {"QUICKMATCH", "TOURNAMENT", "CHALLENGE", "SPINTOWIN", "LIVE_EVENT"};
    return kNames[ToInt(mode)];
}

// Get asks for the base type that the panels of the different recipes share, so one function
// serves them all.
Ref<GameModeTypePanel> AddCard(const Template& recipe, Ref<Node> parent, std::string name) {
    return Instantiate(recipe, parent).SetName(std::move(name)).Get<GameModeTypePanel>();
}

}  // namespace

// Cards join the row in the order of the data, behind the column with the logo and the store.
// Nothing is cleared first, so a second call adds a second set. A mode without a branch below gets
// no card.
void HomeScreen::FillDataForGameModes() {
    AddLogoAndStore();

    Ref<Node> secondColumn;
    for (UIGameModeData& mode : DataManager::Instance()->dataHandler_Obj.m_UIGameModeData) {
        if (mode.m_GameMode == Mode::QUICKMATCH) {
            m_GameModePanelList_QuickMatch = AddModeCard(gameModeTypePanel_Obj_QuickMatch, Content, mode);
        } else if (mode.m_GameMode == Mode::LIVE_EVENT) {
            m_GameModePanelList_LiveEvents = AddModeCard(gameModeTypePanel_Obj_LiveEvents, Content, mode);
        } else if (mode.m_GameMode == Mode::CHALLENGE) {
            // The first challenge entry decides where this column stands in the row, and later
            // entries reuse it.
            if (!secondColumn) secondColumn = Instantiate(Verical, Content);
            m_GameModePanelList_Challenges = AddModeCard(gameModeTypePanel_Obj_Challenges, secondColumn, mode);
        } else if (mode.m_GameMode == Mode::TOURNAMENT) {
            // It has a place in the row only when it is listed after the challenges.
            m_GameModePanelList_Tournament = AddModeCard(gameModeTypePanel_Obj_Tournament, secondColumn, mode);
        }
    }
    ModeScorollRect->SetPosition(0);
}

void HomeScreen::AddLogoAndStore() {
    Node& column = Instantiate(Verical, Content);

    GameModeTypePanel& logo = *(m_GameModePanelList_Logo = AddCard(gameModeTypePanel_Obj_Logo, column, "LOGO"));
    logo.Overlay_Image->sprite = Logo_Sprite;
    logo.Button_Panel->image->SetEnabled(false);
    logo.MainImage->SetEnabled(false);

    GameModeTypePanel& store = *(m_GameModePanelList_Store = AddCard(gameModeTypePanel_Obj_Store, column, "STORE"));
    store.Overlay_Image->sprite = Store_Button_Sprite;
    store.UpdateData(Store_Color, "STORE", Store_Main_Sprite);
    store.Button_Panel->onClick.Add(this, &HomeScreen::OnStoreButtonClick);
}

Ref<GameModeTypePanel> HomeScreen::AddModeCard(const Template& recipe, Ref<Node> parent, UIGameModeData& mode) {
    const Ref<GameModeTypePanel> card = AddCard(recipe, parent, NameOfCard(mode.m_GameMode));

    const std::vector<ColorPallette>& palette = DataManager::Instance()->dataHandler_Obj.m_ColorPallette;
    const auto theme = std::ranges::find(palette, mode.m_GameMode, &ColorPallette::m_ColorTheme);
    // The entry belongs to the shared data, so the colour stays there after this call. It is set
    // before UpdateData receives the entry. Without a matching theme both colours keep their
    // values.
    if (theme != palette.end()) card->Overlay_Image->shineColor = mode.m_BGColor = theme->m_Color;

    card->UpdateData(mode);
    card->MainImage->node().SetActive(false);
    card->PanelText->node().SetActive(false);
    // The handler reads the mode from the card at the tap, so it follows a later change of
    // GameMode.
    card->Button_Panel->onClick.Add(this, [this, card] { OnClickGameModes(card->GameMode); });
    return card;
}

Routine HomeScreen::AnimateCards() {
    co_await Seconds(kCardsComeInAfter);
    PlayUiSound(eSoundName::Challenges_transition);
    // The list is built after the wait, so it takes the cards as they are by then. A mode that was
    // not in the data has no card and is skipped. The id must match the one that LayOutCard gives
    // the spring.
    for (const Ref<GameModeTypePanel>& card :
         {m_GameModePanelList_Logo, m_GameModePanelList_Store, m_GameModePanelList_QuickMatch,
          m_GameModePanelList_Tournament, m_GameModePanelList_Challenges, m_GameModePanelList_LiveEvents}) {
        if (card) card->m_InfoAnimationRef->RestartById("InfoAnimReverse");
    }
}

}  // namespace wick::game
