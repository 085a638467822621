/*
 * Shows what a finished challenge earned and offers the next step. FillData reads objectives and
 * coins from the GameManager and then picks the buttons; the click handlers report the result and
 * return control to the GameManager. A retry skips the result event and enters the same challenge
 * again.
 */
#include "modes/challenge_result.h"

#include "ads/vk_ad_support_manager.h"
#include "core/game_manager.h"
#include "core/rewarded_video.h"
#include "core/vk_analytics_manager.h"
#include "engine/ui/localisation.h"
#include "modes/challenge.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

std::string CoinsText(int coins) {
    return fmt::format("{} Coins", coins);
}

StreamEvent ResultEvent(const GameManager& game, const std::string& result, const std::string& button) {
    // Indexed by CurrentChallengeNo, so the order must follow the numbering of the categories. An
    // index past the end throws.
    constexpr std::array kCategories = {"Beginner", "Profesional", "World_Class", "Legendary"};
    return {.name = "Challenges_Match_Result",
            .subEvent = kCategories.at(game.CurrentChallengeNo),
            .param1 = std::to_string(game.CurrentChallengeMatchNo.at(game.CurrentChallengeNo)),
            .param2 = result,
            .param3 = button};
}

}  // namespace

void ChallengeResult::FillData() {
    const auto game = GameManager::SharedInstance();
    game->stopAllCoroutine = true;
    game->IngameFlag = false;

    // With no current challenge the objective texts stay as they are, while the coins are still
    // filled in.
    if (const Challenge* challenge = game->CurrentChallenge()) {
        m_Objectives[0]->text = ui::localisation::Translate(challenge->PrimaryObjective.ObjectiveKey);
        m_Objectives[1]->text = ui::localisation::Translate(challenge->SubObjective1.ObjectiveKey);
        m_Objectives[2]->text = ui::localisation::Translate(challenge->SubObjective2.ObjectiveKey);
    }
    m_PrimaryObj->text = CoinsText(game->primaryCoins);
    m_SecendaryObj1->text = CoinsText(game->secondary1Coins);
    m_SecondaryObj2->text = CoinsText(game->secondary2Coins);
    m_BonusObj->text = CoinsText(game->defaultcoins);
    // The whole row is hidden when there is no bonus, so the parent of the text must be that row
    // and hold nothing else that should stay visible.
    m_BonusObj->node().Parent()->SetActive(game->defaultcoins != 0);
    // Sums the four amounts shown above: 100, 50, 0 and a bonus of 20 give "170 Coins".
    m_Total->text = CoinsText(game->primaryCoins + game->secondary1Coins + game->secondary2Coins + game->defaultcoins);
    EnableButton();
}

void ChallengeResult::EnableButton() {
    // Two independent choices are made: the result picks next match or main menu, and the presence
    // of a video picks the advert retry or the plain one. Two buttons are therefore active at a
    // time, and a retry is offered after a win as well.
    const bool won = GameManager::SharedInstance()->isQuickChallengeWin;
    m_nextMatchButton->SetActive(won);
    m_mainMenuButton->SetActive(!won);
    const bool hasVideo = VKAdSupportManager::IsVideoAvailable(VKAdSupportManager::VIDEO_REWARD_RETRY_CHALLENGE);
    m_retryAdButton->SetActive(hasVideo);
    m_retryButton->SetActive(!hasVideo);
}

void ChallengeResult::OnNextMatchButtonClick() {
    const auto game = GameManager::SharedInstance();
    PlayUiSound(eSoundName::Select_sfx);
    GameManager::ClearChallengeObjectives();

    // The event is built and sent before the GameManager moves on, so it carries the category,
    // number and coin total as they stand on this screen.
    StreamEvent event = ResultEvent(*game, "win", "Next Match");
    event.param9 = "Sorce";
    event.param10 = "1";
    event.currencyName = std::to_string(game->challengerewardcoins);
    event.currencyValue = std::to_string(game->Total_Coins);
    VKAnalyticsManager::SendEvent(event);

    game->OnChallengeResultNextMatchButtonClick();
    game->SendMatchEndEvents("win");
}

void ChallengeResult::OnMainMenuButtonClick() {
    const auto game = GameManager::SharedInstance();
    PlayUiSound(eSoundName::Select_sfx);
    GameManager::ClearChallengeObjectives();
    // Sent before the GameManager is told to leave, for the same reason as in
    // OnNextMatchButtonClick.
    VKAnalyticsManager::SendEvent(ResultEvent(*game, "lose", "MainMenu"));
    game->OnChallengeResultMainMenuButtonClick();
    game->SendMatchEndEvents("loss");
}

void ChallengeResult::OnRetryButtonClick() {
    const auto game = GameManager::SharedInstance();
    // The old win and the match counters are cleared before the match is entered again. The chosen
    // category and number are not touched here, and this path takes no coins itself.
    game->isQuickChallengeWin = false;
    game->resetInGameVariables();
    game->OnChallengeInfoButtonClick();
}

void ChallengeResult::OnRetryAdButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    // The callback holds this screen by its plain pointer, so the screen must still exist when the
    // callback runs.
    ShowRewardedVideoOrExplain("Retry_Challenge", [this] { OnRetryButtonClick(); });
}

}  // namespace wick::game
