/*
 * Makes one card for each challenge category when the screen is created and opens the challenge
 * info screen for the one clicked. The categories come from the shared data tables, and each click
 * handler carries its own mode. A click removes the banner loaded on opening, reports the choice
 * to analytics, stores it in the game manager and then fills the info panel.
 */
#include "modes/quick_challenges.h"

#include <array>

#include "core/data_manager.h"
#include "core/find_first.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/vk_analytics_manager.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "modes/challenge_info.h"
#include "modes/screen_helpers.h"
#include "presentation/audio_names.h"

namespace wick::game {

void ChallengeModeTypePanel::UpdateData(const UIChallengeData& category) {
    BgImage->color = category.m_BGColor;
    OverlayImage->sprite = category.m_overlayTexture;
    MainImage->sprite = category.m_MainTexture;
    PanelText->text = category.m_ChallengeModeName;
    ChallengeMode = category.m_ChallengeMode;
}

// The names follow the order of eChallengeMode, so both must change together. A value beyond the
// four names makes at() throw.
const char* QuickChallenges::StreamNameOf(eChallengeMode mode) {
    constexpr std::array kNames = {"Beginner", "Professional", "WorldClass", "Legendary"};
    return kNames.at(ToInt(mode));
}

void QuickChallenges::FillDataForChallenges() {
    DataHandler& tables = DataManager::Instance()->dataHandler_Obj;
    const auto* modeCard =
        FindFirst(tables.m_UIGameModeData, &UIGameModeData::m_GameMode, UIGameModeData::eGameMode::CHALLENGE);

    for (UIChallengeData& category : tables.m_UIChallengeData) {
        // Writes into the shared table, not a copy. Without a CHALLENGE entry among the game
        // modes, the category keeps the overlay it has.
        if (modeCard) category.m_overlayTexture = modeCard->m_overlayTexture;
        Node& copy = Instantiate(challengeModeTypePanel_Obj, ChallengeModePanelContent)
                         .SetName(NameOf(category.m_ChallengeMode));
        const auto card = copy.Get<ChallengeModeTypePanel>();
        card->UpdateData(category);
        // The mode is captured by value, as the click comes long after the loop.
        card->Button_Panel->onClick.Add([this, mode = category.m_ChallengeMode] { OnClickChallengeModes(mode); });
    }
}

void QuickChallenges::OnEnable() {
    PlayUiSound(eSoundName::Challenges_transition);
    LoadBanner("Banner_Challenges");
}

void QuickChallenges::OnClickChallengeModes(eChallengeMode mode) {
    PlayUiSound(eSoundName::Select_sfx);
    DestroyBanner();
    VKAnalyticsManager::SendEvent({.name = "Challenge", .subEvent = StreamNameOf(mode)});

    const auto game = GameManager::SharedInstance();
    // The choice is stored twice, as a number and as the enum, so both must be set together.
    game->CurrentChallengeNo = ToInt(mode);
    game->CurrentQuickmatchSelected = mode;
    PushScreen(MenuState::CHALLENGE_INFO);
    Main::MyUiMenuControl()
        .GetPanelObject<ChallengeInfo>(MenuState::CHALLENGE_INFO)
        ->UpdateDatabasedOnChallengeType(mode);
}

}  // namespace wick::game
