/*
 * Settles an innings or a match once play stops: it sorts the score cards, adds the runs to the
 * stored total, sets the win coins and picks the next screen. GameDecision and
 * RegisterMatchResultEvent may run more than once for one match, so OncePerGameDecision and
 * m_MatchResultEvent keep the runs and the coins from being counted again. The summary screen's
 * buttons then lead back to play, on through a tournament or out to the main menu.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "modes/achievement.h"
#include "modes/gpgs_manager.h"
#include "plugins/plugins.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

constexpr int kRunsForAStar = 5000;

// By difficulty, for a run rate up to 5, up to 10, and above.
constexpr int kWinCoins[3][3] = {
    {75, 100, 125},
    {150, 175, 200},
    {300, 350, 400},
};

// A negative result from compare puts the first player ahead. Both records are dereferenced, so a
// card must hold no null entry.
void SortCard(Roster& card, int (*compare)(const Player_Details&, const Player_Details&)) {
    std::ranges::stable_sort(card, [compare](const PlayerRecord& first, const PlayerRecord& second) {
        return compare(*first, *second) < 0;
    });
}

bool MatchActorsExist() {
    const auto bowler = BowlerScript::SharedInstance();
    return InGamecontroller::SharedInstance() && BatsmanScript::SharedInstance() && Achievement::SharedInstance() &&
           bowler && bowler->BowlerObject;
}

}  // namespace

void GameManager::OnInningsEndUI() {
    m_startBatsmanScreen = true;
    if (IsPlayersInnings())
        OnMatchSummaryUI(PlayerTeam, OpponentTeam);
    else
        OnMatchSummaryUI(OpponentTeam, PlayerTeam);
}

void GameManager::OnMatchSummaryUI(const Roster& batting, const Roster& bowling) {
    // The lists are copied before sorting, so the teams' own rosters keep their order.
    playerSortedBattingTeamList = batting;
    playerSortedBowlingTeamList = bowling;
    SortCard(playerSortedBattingTeamList, Player_Details::CompareByRuns);
    // The order of these two sorts matters. The last one, by average, decides, and because the
    // sort is stable, bowlers with equal averages stay in the order that the maidens sort gave
    // them.
    SortCard(playerSortedBowlingTeamList, Player_Details::CompareByMaidens);
    SortCard(playerSortedBowlingTeamList, Player_Details::CompareByBowlerAverage);
}

void GameManager::OnInningsSummaryNextButtonClick() {
    playerSortedBattingTeamList.clear();
    playerSortedBowlingTeamList.clear();
    InGamecontroller::SharedInstance()->SetInningEndVariables();
}

void GameManager::GameDecision() {
    // Only the runs are guarded by the flag. The screen choice below is made afresh on each call.
    if (!OncePerGameDecision) GetTotalRuns();
    OncePerGameDecision = true;
    ShowPlayerNameAndScore = IsOnline() ? plugins::PluginsManager::GetVariableValue("ShowGPGSName").value_or("0") : "0";
    const MenuState screen = CurrentScreen();

    // A quick challenge pays its own coins and has its own result screen, so it returns before the
    // over details and the back-key pop-up.
    if (isPlayingQuickChallenges()) {
        Quick_Challenge_CoinsEarned();
        Prefs::SetInt(Key(SavedMatchPrefs::kRunsCounted), 1);
        if (screen != MenuState::MAIN_MENU) ShowScreen(MenuState::CHALLENGE_RESULT);
        return;
    }

    if (MatchActorsExist()) InGamecontroller::SharedInstance()->setOverDetails();
    const bool movedOn = screen == MenuState::MAIN_MENU || screen == MenuState::MATCH_SUMMARY ||
                         screen == MenuState::GROUP_MATCH || screen == MenuState::GROUP_STANDING;
    if (!movedOn) ShowScreen(MenuState::RESULT_SCREEN);
    if (isbackkey) BackKey_PopUp();
}

void GameManager::GetTotalRuns() {
    if (CurrPlayMode == ePlayMode::BAT_ONLY)
        Total_Runs = SaturatingSum(Total_Runs, CurrentMatchRuns);
    else if (CurrPlayMode == ePlayMode::BAT_AND_BOWL)
        GetTotalRuns_isBattingBowling();
    StoreTotalRuns();
    if (Total_Runs > kRunsForAStar) ++StarCount;
}

// A player who bowled last batted first, and set the target.
void GameManager::GetTotalRuns_isBattingBowling() {
    // The target is one more than the first innings: a target of 151 adds 150 runs. With a target
    // of 0 the max gives 0 instead of -1.
    Total_Runs = SaturatingSum(Total_Runs, isPlayerBatting ? CurrentMatchRuns : std::max(TargetRuns - 1, 0));
}

void GameManager::StoreTotalRuns() const {
    Prefs::SetInt(key::kTotalRuns, Total_Runs);
    if (const auto service = GPGSManager::Instance()) service->PostScore(GPGSManager::LeaderboardId(), Total_Runs);
}

void GameManager::RegisterMatchResultEvent() {
    if (m_MatchResultEvent) CalculateWinCoins();
    m_MatchResultEvent = false;
}

void GameManager::CalculateWinCoins() {
    // The bounds belong to the lower band: a run rate of exactly 5 is band 0 and exactly 10 is
    // band 1. A rate of 7 at difficulty index 1 therefore sets 175 coins. The difficulty index
    // must stay within 0 to 2, the rows of the table.
    const int band = RunRate > 10 ? 2 : RunRate > 5 ? 1 : 0;
    wincoins = kWinCoins[GetDifficultyIndex()][band];
}

void GameManager::EndResultSounds() {
    isResultSoundDue = false;
    AudioManager::Instance()->StopAudio(eAudioSource::INGAME_MUSIC);
    AudioManager::Instance()->StopAudio(eAudioSource::VOICE_COMM1);
}

void GameManager::OnMatchSummaryNextButtonClick() {
    if (isPlayingTournament() && CurrPlayMode == ePlayMode::BAT_AND_BOWL)
        AfterTournamentMatch();
    else
        ReturnToMenuAfterMatch();
}

void GameManager::ReturnToMenuAfterMatch() {
    SetSavedGameExistFlag(DataPrefix, false);
    GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
    PushScreen(MenuState::MAIN_MENU);
    resetInGameVariables();
    GoToMainMenuScene();
}

}  // namespace wick::game
