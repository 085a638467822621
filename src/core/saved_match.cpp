/*
 * Stores a match in progress in Prefs, rebuilds it on resuming, and clears it when the player
 * declines. Saving and restoring walk the same tables of key names and GameManager fields, which
 * keeps the two in step. Resuming restores the mode, overs and sides before the figures that
 * depend on them, and loads the match scene last. Declining first adds the runs of the abandoned
 * innings to the career, then wipes the stored counters.
 */
#include <utility>

#include "core/game_manager.h"
#include "core/navigation.h"
#include "core/player_record_string.h"
#include "core/scene_names.h"
#include "core/stored_enum.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"

namespace wick::game {
namespace {

namespace saved = SavedMatchPrefs;

using SavedPosition = std::pair<const char*, int GameManager::*>;  // in a squad

// A field added here is both saved and restored, with no further code.
constexpr SavedPosition kRosterPositions[] = {
    {"BatsmanIndexSET", &GameManager::BatsManIndex},
    {"RunnerIndexSET", &GameManager::RunnerIndex},
    {"BowlerIndexSET", &GameManager::BowlerIndex},
};

// A total and the highest value accepted when it is read back; saving does not use the limit.
struct SavedTotal {
    const char* name;
    int GameManager::*field;
    int most;
};

constexpr SavedTotal kInningsTotals[] = {
    {"PlayerTeamRuns", &GameManager::PlayerTeamRuns, kMostRunsInAnInnings},
    {"PlayerTeamWickets", &GameManager::PlayerTeamWickets, kMostWickets},
    {"OppTeamRuns", &GameManager::OppTeamRuns, kMostRunsInAnInnings},
    {"OppTeamWickets", &GameManager::OppTeamWickets, kMostWickets},
};

// Most of these are the match controller's.
constexpr const char* kCountersOfAMatch[] = {
    saved::kStarted, saved::kOvers,   "CurrentMatchRunsSET", "TargetRunsSET", "WicketCountSET",   "TotalGameExtras",
    "ByesExtras",    "LegByesExtras", "NoOfOversDone",       "goodBallCnt",   "NoOfBallsThrown",  "inningChange",
    "MatchEnd",      "OverExtras",    "OverExtrasByes",      "OverWideBalls", "runsRequireToWin", "ballsRemaining",
    "isFreeHit",     "OverHadRuns",   "isStrikeChanged"};

// Records are keyed by PlayerId, not by place in the roster, so the order of the roster does not
// matter. Player 3 is stored under the stem followed by 3.
void SaveRoster(const std::string& stem, const Roster& roster) {
    for (const PlayerRecord& player : roster)
        Prefs::SetString(stem + std::to_string(player->PlayerId), PlayerRecordString::Write(*player));
}

void RestoreRoster(const std::string& stem, const Roster& roster) {
    for (const PlayerRecord& player : roster) {
        const std::string key = stem + std::to_string(player->PlayerId);
        // An unreadable record leaves that player with the fresh entry, and the others are still
        // restored.
        if (!PlayerRecordString::Restore(Prefs::GetString(key), *player))
            Log::Error("The saved record {} is unreadable", key);
    }
}

}  // namespace

void GameManager::SaveData() {
    Prefs::SetInt(key::kLegacyCoins, Total_Coins);
    Prefs::SetInt(key::kLevel, Total_level);
    StoreTotalRuns();
    // Text flags, as LoadControlsAndBats reads them.
    Prefs::SetString("Bat0", Bat0);
    Prefs::SetString("Bat1", Bat1);
    Prefs::SetString("Bat2", Bat2);
    SaveMatchKeys();
    SetGameLevel();
}

void GameManager::SaveMatchKeys() {
    SetDifficultyIndex(CurrentDifficulty);
    for (const auto& [name, position] : kRosterPositions) Prefs::SetInt(Key(name), this->*position);
    for (const auto& [name, total, _] : kInningsTotals) Prefs::SetInt(Key(name), this->*total);
    SaveRoster(Key("player"), PlayerTeam);
    SaveRoster(Key("opponent"), OpponentTeam);
    Prefs::SetInt(Key("PlayerCount"), static_cast<int>(PlayerTeam.size()));
    Prefs::SetInt(Key("OpponentCount"), static_cast<int>(OpponentTeam.size()));
    Prefs::SetInt(Key("OverChange"), OverChange);
}

void GameManager::SaveInGameData() {
    // Takes the career total from the store again, so that SaveData and the level it sets work
    // from the stored figure and not from the one in memory.
    Total_Runs = StoredTotal(key::kTotalRuns);
    SaveData();
}

void GameManager::SetSavedGameExistFlag(const std::string& dataPrefix, bool exists) {
    Prefs::SetInt(dataPrefix + saved::kResumable, exists);
}

bool GameManager::IsSavedGameExistFlagActive(const std::string& dataPrefix) const {
    return Prefs::GetInt(dataPrefix + saved::kResumable) == 1;
}

bool GameManager::HasResumableMatch() const {
    // Both marks are needed: the match must be on offer and must also have started.
    return IsSavedGameExistFlagActive(DataPrefix) && Prefs::GetInt(Key(saved::kStarted)) == 1;
}

// The match stays on offer, in case the game is closed again while it loads.
void GameManager::ResumeMatch() {
    GetData();
    PushScreen(MenuState::INGAME_SCORE);
}

void GameManager::GetData() {
    m_startBatsmanScreen = false;
    LoadControlsAndBats();
    ResetBannerFlags();

    GetCurrentPlayMode();
    isPlayerBatting = Prefs::GetInt(Key(saved::kPlayerBatting)) != 0;
    StoreWhoBatsFirst();
    OverChange = Prefs::GetInt(Key("OverChange")) == 1;
    RestoreOversAndDifficulty();
    GroundIndex = StoredPosition(Key(saved::kGround), kStadiumCount);
    // The sides must be in place before the records are read, because RestoreRoster writes into
    // the entries that the teams already hold and finds their keys by PlayerId.
    RestoreSides();

    // The tables used for saving, now read with limits: a position is held against the squad size,
    // and a total against 0 and its own maximum.
    for (const auto& [name, position] : kRosterPositions) this->*position = StoredPosition(Key(name), kSquadSize);
    for (const auto& [name, total, most] : kInningsTotals) this->*total = StoredNumber(Key(name), 0, most);
    RestoreRoster(Key("player"), PlayerTeam);
    RestoreRoster(Key("opponent"), OpponentTeam);

    IngameFlag = true;
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    HideHomeScreen();
    // Comes after all the restored state is in place, since the match scene works from it.
    LoadLevel(scene::kMatch);
}

void GameManager::RestoreOversAndDifficulty() {
    CurrentDifficulty = static_cast<eDifficulty>(GetDifficultyIndex());
    // The stored overs are first turned into an index, and the limit is then taken from the game's
    // own table, never straight from the store.
    OverIndex = GetOverIndex(Prefs::GetInt(Key(saved::kOvers)));
    OverLimit = OversLimit.at(OverIndex);
}

void GameManager::RestoreSides() {
    // In a tournament the pool is fixed and only the player's side has a stored key here; the rest
    // follows from the tournament's own state. Other matches store the pool and both sides with
    // the match.
    if (isPlayingTournament()) {
        m_TournamentType = eTournament::WQM;
        TournamentplayerTeamIndex = StoredEnum(key::kTournamentSide, eTeam::INDIA);
        setTournamentParameters();
        TakeTournamentSides();
        return;
    }
    m_TournamentType = StoredEnum(Key(saved::kPool), eTournament::WQM);
    playerTeamIndex = StoredEnum(Key(saved::kPlayerSide), eTeam::INDIA);
    opponentTeamIndex = StoredEnum(Key(saved::kOpponentSide), eTeam::PAKISTAN);
    BuildRosters();
}

// The player has declined to resume.
void GameManager::ResetMatchData() {
    ClearBackKeyLatches();
    IngameFlag = false;
    m_startBatsmanScreen = true;
    BowlerIndex = 0;
    // No roster position is -1, so no bowler counts as the previous one.
    prevBowlerIndex = -1;
    Total_Coins = Prefs::GetInt(key::kLegacyCoins);
    // Must run before ResetNormalMatchPrefs, which sets the stored runs to 0. The mark keeps runs
    // that have already been counted from being added twice.
    if (Prefs::GetInt(Key(saved::kRunsCounted)) == 0) GetTotal_Runs_InGame();
    // Follows the line above because the added runs can raise the level: 480 runs plus 35 make
    // 515, which moves level 5 to 6.
    SetGameLevel();

    ResetNormalMatchPrefs();
    if (isPlayingTournament()) TournamentplayerTeamIndex = eTeam::INDIA;
    LoadSelectedPlayMode();
    Prefs::SetInt(key::kQuickMatchOffered, 0);
    Prefs::SetInt(key::kTournamentOffered, 0);
    ResetMatchBasicData();
}

// The runs of an abandoned innings still count towards the career.
void GameManager::GetTotal_Runs_InGame() {
    GetCurrentPlayMode();
    if (CurrPlayMode == ePlayMode::BAT_AND_BOWL) isPlayerBatting = Prefs::GetInt(Key(saved::kPlayerBatting)) != 0;
    // The stored runs belong to the side at bat, so they count only when that is the player's:
    // always in BAT_ONLY, and in BAT_AND_BOWL while the player bats. Other modes add nothing.
    if (CurrPlayMode == ePlayMode::BAT_ONLY || (CurrPlayMode == ePlayMode::BAT_AND_BOWL && isPlayerBatting)) {
        // The innings is limited before it is added, and the sum stops at its limit instead of
        // wrapping to a negative career total.
        Total_Runs = SaturatingSum(Total_Runs, StoredNumber(Key("CurrentMatchRunsSET"), 0, kMostRunsInAnInnings));
    }
    StoreTotalRuns();
}

void GameManager::ResetNormalMatchPrefs() {
    resetnormalPrefs(DataPrefix);
    if (isPlayingTournament()) Prefs::SetInt(key::kTournamentUnderWay, 0);
}

// Works on the prefix it is given, not on the current mode, so the caller decides whose match is
// wiped. The player records stay in the store; with the flag cleared, the match is no longer
// offered.
void GameManager::resetnormalPrefs(const std::string& append) {
    SetSavedGameExistFlag(append, false);
    for (const char* name : kCountersOfAMatch) Prefs::SetInt(append + name, 0);
    Prefs::SetFloat(append + "RunRate", 0);

    const std::string ballCount = append + "BallsTypeList.Count";
    // Read before the count is set to 0 below, as it tells how many ball keys exist: a count of 4
    // deletes balls 0 to 3. The limit keeps a damaged count from running a huge loop.
    const int deliveries = StoredNumber(ballCount, 0, kLongestOver);
    // The "ToString()" in the key is plain text and part of the stored name.
    for (int ball = 0; ball < deliveries; ++ball)
        Prefs::DeleteKey(append + "BallsTypeList.ToString()" + std::to_string(ball));
    Prefs::SetInt(ballCount, 0);
}

void GameManager::ResetMatchBasicData() {
    if (isPlayingTournament()) m_TournamentType = eTournament::WQM;
    // The pool must be set before this call, which picks the sides by it.
    TakeDefaultSides();
    CurrentDifficulty = eDifficulty::EASY;
    OverIndex = 0;

    if (isPlayingTournament()) {
        CurrPlayMode = ePlayMode::BAT_AND_BOWL;
    } else if (DataPrefix == prefix::kQuickMatch) {
        CurrPlayMode = ePlayMode::BAT_ONLY;
        m_TournamentType = eTournament::ZQP;
    }
}

void GameManager::TakeDefaultSides() {
    // The ZQP pool is played by city sides, and any other pool gets the national ones.
    const bool cities = m_TournamentType == eTournament::ZQP;
    playerTeamIndex = cities ? eTeam::MUMBAI : eTeam::INDIA;
    opponentTeamIndex = cities ? eTeam::CHENNAI : eTeam::PAKISTAN;
}

// Clears only the values in memory; the stored match is left alone.
void GameManager::resetInGameVariables() {
    isMatchDraw = isPlayerTeamWin = isPlayerBatting = false;
    CurrPlayMode = ePlayMode::BAT_ONLY;
    CurrentMatchRuns = TargetRuns = WicketCount = 0;
}

}  // namespace wick::game
