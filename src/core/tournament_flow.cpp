/*
 * Takes the player through a tournament, from the menu button by way of standing, match-up and
 * stadium to the next round. OpenTournamentRound prepares a round, and the stadium screen's Next
 * launches its match. AfterTournamentMatch then counts the result and either opens the next round
 * or ends the tournament. Two stored flags carry this across a restart: one says that a tournament
 * is under way, the other that the last result has been counted.
 */
#include "core/game_manager.h"
#include "core/mode_handler.h"
#include "core/navigation.h"
#include "core/stored_enum.h"
#include "core/stored_keys.h"
#include "modes/store.h"

namespace wick::game {
namespace {

constexpr char kResultCountedKey[] = "b_TournamentWinCountStatus";
constexpr int kLastGroupRound = static_cast<int>(TOURNAMENT::KNOCK_OUT_ROUND4);
constexpr int kSemiFinal = static_cast<int>(TOURNAMENT::SEMI_FINAL);

}  // namespace

bool GameManager::IsTournamentUnderWay() const {
    return Prefs::GetInt(key::kTournamentUnderWay) != 0;
}

void GameManager::OnTournamentButtonClick() {
    DataPrefix = prefix::kTournament;
    ReportMenuTap("tournament", "Tournament");
    CurrPlayMode = ePlayMode::BAT_AND_BOWL;
    StoreEnum(Key(SavedMatchPrefs::kPlayMode), CurrPlayMode);
    m_TournamentType = eTournament::WQM;

    // An unfinished match comes first; only without one is the saved tournament taken up at its
    // current round.
    if (HasResumableMatch()) {
        Prefs::SetInt(key::kTournamentOffered, 1);
        PushScreen(MenuState::TOURNAMENT);
        AskQuestion(
            "Do you want to continue with  \n previous tournament played?", [this] { ResumeMatch(); },
            [this] { ResetMatchData(); });
    } else if (IsTournamentUnderWay()) {
        RestoreOversAndDifficulty();
        TournamentplayerTeamIndex = StoredEnum(key::kTournamentSide, eTeam::INDIA);
        // The game was closed between a match's end and its summary's Next.
        if (const auto result = StoredEnum(key::kUncountedResult, eMatchResult::WIP); result != eMatchResult::WIP) {
            isPlayerTeamWin = result == eMatchResult::WIN;
            isMatchDraw = result == eMatchResult::TIE;
            // The places in the group table are not stored, so they are worked out again before
            // the result is counted.
            setTournamentParameters();
            return AfterTournamentMatch();
        }
        JumpToSemiFinal();
        OpenTournamentRound();
    } else {
        PushScreen(MenuState::TOURNAMENT);
    }
}

void GameManager::OnTournamentNextButtonClick() {
    // When the fee cannot be held, the stored progress stays as it was, because the reset comes
    // after this test.
    if (!HoldEntryFee(ModeHandler::SharedInstance()->GetTournamentEntryType(CurrentDifficulty, OverIndex))) return;
    resetTournament();
    SwitchFromSelectTeamToGroupStanding = true;
    JumpToSemiFinal();
    OpenTournamentRound();
}

void GameManager::OpenTournamentRound() {
    setTournamentParameters();
    PushScreen(playerTournamentRoundIndex > kLastGroupRound ? MenuState::GROUP_MATCH : MenuState::GROUP_STANDING);
}

bool GameManager::TakeTournamentSides() {
    playerTeamIndex = TournamentplayerTeamIndex;
    opponentTeamIndex = TournamentOppenentTeamIndex;
    return BuildRosters();
}

void GameManager::OnGroupStandingNextButtonClick() {
    if (TakeTournamentSides()) PushScreen(MenuState::GROUP_MATCH);
}

void GameManager::OnGroupStandingBackButtonClick() {
    // Launching a match clears this flag, after which Back does nothing on the standing.
    if (!SwitchFromSelectTeamToGroupStanding) return;
    ClearBackKeyLatches();
    if (!IsTournamentUnderWay()) return PushScreen(MenuState::TOURNAMENT);
    PushScreen(MenuState::MAIN_MENU);
    GoToMainMenuScene();
}

void GameManager::OnGroupMatchNextButtonClick() {
    // Runs a second time for the same round; the stored draw keeps the opponent the player was
    // shown.
    setTournamentParameters();
    if (TakeTournamentSides()) ChooseStadium();
}

void GameManager::OnTournamentStadiumSelectionNextButtonClick() {
    // Only a tournament's first launch charges the pending fee and locks a booster used to start
    // at the semi-final, so this test has to come before the flag is set below.
    if (!IsTournamentUnderWay()) {
        if (iCoinsPendingForMatchEntry > 0) ChargeEntryFee("tournament", "");
        if (playerTournamentRoundIndex == kSemiFinal) Store::SharedInstance()->Lock(STORE::JUMP_TO_SEMIFINAL);
    }
    StoreMatchSetUp();
    Prefs::SetInt(key::kTournamentUnderWay, 1);
    Prefs::SetInt(Key("MatchEnd"), 0);
    SwitchFromSelectTeamToGroupStanding = false;
    b_TournamentWinCountStatus = false;
    Prefs::SetInt(kResultCountedKey, 0);
    EnterMatch();
}

void GameManager::AfterTournamentMatch() {
    // Read before the flag is set. A repeated call for the same match is not fresh, so it counts
    // nothing and can only open the round again.
    const bool fresh = Prefs::GetInt(kResultCountedKey) != 1;
    b_TournamentWinCountStatus = true;
    Prefs::SetInt(kResultCountedKey, 1);
    Prefs::DeleteKey(key::kUncountedResult);

    const int played = playerTournamentRoundIndex;
    // The final ends the tournament whether it was won or lost.
    if (fresh && played > kSemiFinal) {
        resetTournament();
        return ReturnToMenuAfterMatch();
    }
    // The order matters: an unlocked booster is used before the result is looked at, so a player
    // who would go out of the group moves to the semi-final instead.
    if (fresh && !JumpToSemiFinal() && !CountTournamentResult()) {
        // At once, so that closing the game on this message does not give the match a second time.
        resetTournament();
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
        resetInGameVariables();
        return ShowMessage(" You are not qualified for the next round.", [this] { OnTournamentLoseButtonClick(); });
    }
    // After the final or an exit the reset has cleared this flag, so a repeated call stops here.
    if (!IsTournamentUnderWay()) return;

    // Through the main menu, which empties the back stack: neither the team choice nor the match can be gone back to.
    PushScreen(MenuState::MAIN_MENU);
    OpenTournamentRound();
}

// Enters the result of a group match or the semi-final. False when it puts the player out.
bool GameManager::CountTournamentResult() {
    const int played = playerTournamentRoundIndex;
    // The last group match is played but never entered in the table.
    if (played < kLastGroupRound)
        setGroupTablePoints();
    else if ((played == kLastGroupRound && !HasQualified(GroupTable, playerTeamGroupIndex)) ||
             (played == kSemiFinal && !isPlayerTeamWin))
        return false;

    // Winning round 2 with one earlier win stores round 3 and two wins. A lost match before the
    // last group round still moves the round on.
    SetTournamentProgress(played + 1, playerTournamentWinCount + (isPlayerTeamWin ? 1 : 0));
    return true;
}

void GameManager::OnTournamentLoseButtonClick() {
    resetTournament();
    SetSavedGameExistFlag(DataPrefix, false);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    PushScreen(MenuState::MAIN_MENU);
    GoToMainMenuScene();
}

}  // namespace wick::game
