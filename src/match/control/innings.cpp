// The end of an innings, the result, and what it pays.

#include "core/game_manager.h"
#include "core/live_event.h"
#include "core/mode_handler.h"
#include "core/stored_enum.h"
#include "core/stored_keys.h"
#include "match/control/in_game_controller.h"
#include "match/control/match_menus.h"
#include "match/control/match_rules.h"
#include "match/delivery/batsman_script.h"
#include "match/roles.h"
#include "modes/achievement.h"
#include "screens/in_game_score.h"

namespace wick::game {
namespace {

// Coins to pay, with the label that AddCoins receives beside the amount.
struct Payout {
    int coins;
    const char* source;
};

// Picks the first case that fits: a live event's own reward, then a tournament's, then that of a
// quick match. The order matters for a match that is flagged as both a live event and a
// tournament, which is paid as the event. Without a current event the live flag is ignored.
Payout PayoutOf(const InGamecontroller& match) {
    const GameManager& game = TheGame();
    const auto difficulty = static_cast<eDifficulty>(game.GetDifficultyIndex());
    if (game.isPlayingLiveEvents() && game.CurrPlayingEvent) {
        return {game.CurrPlayingEvent->GetReward(game.CurrPlayMode, game.CurrentDifficulty, match.isPlayerTeamWin,
                                                 match.isMatchDraw),
                "result_live_quick"};
    }
    const ModeHandler& modes = *ModeHandler::SharedInstance();
    if (game.isPlayingTournament()) return {modes.GetTournamentMatchReward(difficulty), "result_tournament"};

    // The draw is tested first, because isPlayerTeamWin is false in a draw and would read as a
    // loss.
    const eMatchResult result = match.isMatchDraw       ? eMatchResult::TIE
                                : match.isPlayerTeamWin ? eMatchResult::WIN
                                                        : eMatchResult::LOSE;
    return {modes.GetQuickMatchReward(game.m_TournamentType, match.GetPlayMode(), difficulty, game.OverIndex, result),
            "result_quick"};
}

// Files the innings under the side that is batting now, so it has to run before
// SetInningEndVariables changes the sides and clears the figures.
void RecordInnings(const InGamecontroller& match) {
    GameManager& game = TheGame();
    (match.isPlayerBatting ? game.PlayerTeamRuns : game.OppTeamRuns) = match.CurrentMatchRuns;
    (match.isPlayerBatting ? game.PlayerTeamWickets : game.OppTeamWickets) = match.WicketCount;
    InGameScore::NoOfOversDone() = match.NoOfOversDone;
    InGameScore::goodBallCnt() = match.goodBallCnt;
}

}  // namespace

// Asks whether the score ends the innings or the match, and enters the state that follows. In the
// middle of an innings it changes no state, so callers may ask after any ball.
void InGamecontroller::CheckGameStatus() {
    // Both bounds count: the computer all out for 10 or for 20 unlocks it, for 9 or 21 it does
    // not.
    if (!isPlayerBatting && IsAllOut() && CurrentMatchRuns >= 10 && CurrentMatchRuns <= 20) {
        if (const Ref<Achievement> achievements = Achievement::SharedInstance())
            achievements->UnLock(ACHIEVEMENTS::NUKER);
    }

    const bool isInningsOver = AreOversUsedUp() || IsAllOut();
    // The first innings of two ends by overs or wickets alone. The target has no say before the
    // sides change.
    if (isBattingBowling && !inningChange) {
        if (!isInningsOver) return;
        firstinningcomplete = true;
        RecordInnings(*this);
        GameStates::SetCurrent_State_TO(GAME_STATE::INNINGS_END);
        setCurrentInGameStateTo(INGAME_STATES::INNING_END);
        ShowScreen(MenuState::INNING_SUMMARY);
    } else if (isInningsOver || IsTargetReached()) {
        CheckGameDecision();
        firstinningcomplete = false;
        if (TheGame().isPlayingQuickChallenges()) TheGame().ballsRemaining = ballsRemaining - 1;
    }
}

void InGamecontroller::CheckGameDecision() {
    // The exchange lets the decision through once. Later calls find MatchEnd set and return, so
    // the coins are not paid again.
    if (std::exchange(MatchEnd, true)) return;

    // The target is one more than the score to beat. With a target of 121, 120 is a draw, 121 wins
    // for the batting side and 119 for the fielding side.
    isMatchDraw = CurrentMatchRuns + 1 == TargetRuns;
    isPlayerTeamWin = !isMatchDraw && isPlayerBatting == IsTargetReached();

    GameManager& game = TheGame();
    RecordInnings(*this);
    // Copies the two result flags, so it has to follow the lines that set them.
    MirrorToGameManager();
    game.WicketCount = WicketCount;
    if (game.isPlayingQuickChallenges()) checkForQuickChallenges();

    game.m_MatchResultEvent = game.isResultSoundDue = true;
    game.OncePerGameDecision = game.m_screenshotTaken = false;
    GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
    setCurrentInGameStateTo(INGAME_STATES::MATCH_END);
    calculateCoinsEarned();
}

void InGamecontroller::calculateCoinsEarned() {
    GameManager& game = TheGame();
    game.QuickChallengesOnce = true;
    game.SetSavedGameExistFlag(DataPrefix, false);

    // A challenge's own rewards are paid with its result screen.
    if (game.isPlayingQuickChallenges()) {
        const auto difficulty = static_cast<eDifficulty>(game.GetDifficultyIndex());
        // On MEDIUM a rate of 8.0 falls in the second column and gives 175 coins.
        game.RunRateCoins = RunRateReward(difficulty, RunRate());
        game.challengerewardcoins += RunRateReward(difficulty, 0);
        return;
    }
    const Payout payout = PayoutOf(*this);
    CoinsEarnedForMatch() = payout.coins;
    game.AddCoins(payout.coins, payout.source);

    // Stored with the pay, so that closing the game on the result does not give the match a second time.
    if (game.isPlayingTournament()) {
        using enum eMatchResult;
        StoreEnum(key::kUncountedResult, isMatchDraw ? TIE : isPlayerTeamWin ? WIN : LOSE);
    }
}

// Turns the match over to its second innings. It flips the stored side, so a second call for the
// same match would hand the batting back.
void InGamecontroller::SetInningEndVariables() {
    GameManager& game = TheGame();
    inningChange = true;
    isPlayerBatting = Prefs::GetInt(game.Key("isPlayerBatting")) == 0;
    Prefs::SetInt(game.Key("isPlayerBatting"), isPlayerBatting);
    // Has to precede ResetInningsFigures, which clears the runs. A first innings of 150 sets a
    // target of 151.
    TargetRuns = CurrentMatchRuns + 1;

    ResetInningsFigures();
    resetPowerUps();
    SelectBowlerScreenAlreadyShown = Once = isDisplayHud = false;
    isLeftSideBowler = true;
    ReadPendingTutorials();

    game.BatsManIndex = 0;
    game.RunnerIndex = 1;
    // No one has bowled in this innings yet, and -1 is no bowler's index.
    game.prevBowlerIndex = -1;
    game.isBackview = isPlayerBatting && game.cameraCount != 0;
    game.m_startBatsmanScreen = true;
    setCurrentInGameStateTo(INGAME_STATES::START_BATSMAN_SELECT_SCREEN);

    // The stored side has changed, so the stored score must change with it.
    SaveBothHalves();
}

void InGamecontroller::OnBatsmanOutNextButtonClick() {
    GameManager& game = TheGame();
    TheStriker().ResetParameters();
    TheStriker().setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
    game.selectBatsman = game.stopAllCoroutine = true;
    game.StopAllRoutines();
    ShowScreen(MenuState::SELECT_BATSMAN);

    // An over change alone does not end an innings, and CheckGameStatus sorts that out. It is
    // asked last, so that a state it enters is not overridden here.
    if (game.OverChange || AreOversUsedUp() || IsAllOut() || IsChaseWon()) CheckGameStatus();
}

}  // namespace wick::game
