/*
 * Builds team rosters and carries the match through the choice of batsman and bowler. The methods
 * that prepare a choice act once, while selectBatsman or selectBowler is set, and then clear that
 * flag. The button handlers set it again for the next choice and let play go on through
 * ResumePlay, or pass to the bowler's screen at a change of over. IsPlayersInnings decides which
 * side each choice is for.
 */
#include "core/bowler_choice.h"
#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/stored_keys.h"
#include "core/teams_handler.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "presentation/material_checker.h"

namespace wick::game {
namespace {

const char* LabelOf(eBowlingStyle style) {
    switch (style) {
        case eBowlingStyle::FAST: return "FAST";
        case eBowlingStyle::MEDIUM_FAST: return "MED FAST";
        case eBowlingStyle::SPIN: return "SPIN";
    }
    // Reached only by a value that none of the cases names.
    return "";
}

PlayerRecord MakeRecord(const CharacterInfo& character, int position) {
    auto player = std::make_shared<Player_Details>();
    player->PlayerId = position;
    player->Name = character.CharacterName;
    player->batsManType = character.BattingStyle;
    player->BatsmanTypeLabel = character.BattingStyle == ePlayingStyle::RIGHT_HAND ? "RH" : "LH";
    player->BowlerBowlingType = character.BowlingType;
    player->BowlerBowlingTypeLabel = LabelOf(character.BowlingType);
    player->BowlerHandType = character.BowlingStyle;
    player->CharacterSkin = character.CharacterSkin;
    return player;
}

void ResumePlay(INGAME_STATES state) {
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    InGamecontroller::SharedInstance()->setCurrentInGameStateTo(state);
    PushScreen(MenuState::INGAME_SCORE);
}

}  // namespace

Roster GameManager::GetTeamInfo(eTeam team) {
    Roster roster;
    if (const TeamInfo* side = TeamsHandler::SharedInstance()->GetTeamInfo(team)) {
        // The roster's size before each insertion serves as the player's id, so ids run 0, 1, 2
        // and match positions in the list. A team that is not found gives an empty roster.
        for (const CharacterInfo& character : side->Characters)
            roster.push_back(MakeRecord(character, static_cast<int>(roster.size())));
    }
    return roster;
}

float GameManager::GetBatsmanTransisionSpeed(BATSMAN_STATES state) {
    const bool warmingUp = state == BATSMAN_STATES::ENTRANCE_ARMROTATIONS ||
                           state == BATSMAN_STATES::ENTRANCE_HIGHKNEES || state == BATSMAN_STATES::ENTRANCE_SIDECURLING;
    return warmingUp ? 1.0f : 2.0f;
}

bool GameManager::IsPlayersInnings() const {
    return Prefs::GetInt(Key(SavedMatchPrefs::kPlayerBatting)) != 0;
}

void GameManager::StartBatsmanSelectScreenUI() {
    if (!m_startBatsmanScreen || !selectBatsman) return;
    BatsManIndex = 0;
    RunnerIndex = 1;
    // When the player's side is fielding, nobody has to confirm the batsmen, so their details are
    // set here and play is requested through a wait of zero seconds.
    if (!IsPlayersInnings()) {
        BatsmanScript::SharedInstance()->setBatsManDetailsObject();
        setGameStateAfter(GAME_STATE::INGAME, 0);
    }
    selectBatsman = false;
}

void GameManager::OnStartBatsmanSelectScreenUINextButtonClick() {
    const auto match = InGamecontroller::SharedInstance();
    selectBatsman = true;
    BatsmanScript::SharedInstance()->setBatsManDetailsObject();
    stopAllCoroutine = false;
    StopAllRoutines();

    // The opening choice is tested first, so it leads to the batsmen's entrance even if OverChange
    // is set.
    if (m_startBatsmanScreen) {
        ResumePlay(INGAME_STATES::BATSMAN_ENTERING_GROUND);
    } else if (OverChange) {
        // Keeps delayed state changes from taking effect while the bowler is being chosen;
        // selectBowler lets SelectBowlerSceenUI make a new choice.
        stopAllCoroutine = true;
        selectBowler = true;
        match->setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
    } else {
        ResumePlay(INGAME_STATES::SHOW_PITCH);
    }

    // Must run before the flag is cleared below, since the flag tells the opening pair, which is
    // not reported, from a later new batsman.
    if (!m_startBatsmanScreen) MaterialChecker::Instance()->OnNewBatsman(match->isPlayerBatting);
    m_startBatsmanScreen = false;
}

void GameManager::SelectBowlerSceenUI() {
    if (!selectBowler) return;

    // While the player bats, the opponent's bowler is drawn and put in place at once. Otherwise
    // one of the player's own is only proposed, and the button handler sets the details.
    if (IsPlayersInnings()) {
        BowlerIndex = DrawBowler(OpponentTeam, m_lastbowlerIndex);
        if (!m_lastbowlerIndex) m_lastbowlerIndex = BowlerIndex;
        BowlerScript::SharedInstance()->SetBowlerDetailsObject();
    } else {
        // Before the first over is complete there is no previous bowler, so prevBowlerIndex is
        // withheld: 0 overs done passes nullopt, 1 passes the index.
        const bool overBowled = InGamecontroller::SharedInstance()->NoOfOversDone > 0;
        BowlerIndex = ProposeBowler(PlayerTeam, overBowled ? std::optional(prevBowlerIndex) : std::nullopt);
    }
    selectBowler = false;
}

void GameManager::OnStartBowlerSelectScreenUINextButtonClick() {
    // With isbackkey set, nothing is confirmed and play does not resume; only the opening-screen
    // flag is cleared.
    if (!isbackkey) {
        if (const auto bowler = BowlerScript::SharedInstance(); bowler && IsIngameScene())
            bowler->SetBowlerDetailsObject();
        stopAllCoroutine = false;
        selectBowler = true;
        StopAllRoutines();
        ResumePlay(INGAME_STATES::SHOW_PITCH);
    }
    m_startBatsmanScreen = false;
}

}  // namespace wick::game
