/*
 * Keeps a tournament's state between matches and works out whom the player meets next.
 * LoadTournament fills the groups and fixtures that the later steps look up.
 * setTournamentParameters then reads the stored round, finds the player's group and picks the
 * opponent and ground, storing both for the match. Group rounds follow the fixture list, while
 * knock-out opponents are drawn from the other group and stored, so asking again gives the same
 * side.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/mode_handler.h"
#include "core/stored_enum.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "modes/store.h"

namespace wick::game {
namespace {

constexpr char kRoundKey[] = "playerTournamentRoundIndex";
constexpr char kWinsKey[] = "playerTournamentWinCount";
constexpr char kInGroupBKey[] = "isPlayerInGroupA";  // 0 means group A, despite the name
constexpr char kSemiFinalistKey[] = "SemiFinalTeamIndex";
constexpr char kFinalistKey[] = "FinalTeamIndex";

constexpr int kSemiFinal = static_cast<int>(TOURNAMENT::SEMI_FINAL);
constexpr int kFinal = static_cast<int>(TOURNAMENT::FINAL);
// Lies outside the places 0 to 3, so KnockOutPlace takes it as a call for a new draw.
constexpr int kNotDrawn = -1;
constexpr int kKnockOutPlaces = 4;  // only the other group's first four sides are drawn
constexpr int kRounds = kFinal + 1;
constexpr int kMostInAGroupCell = kWinPoints * kGroupRounds;  // the points of a side that won every round

// For each group round, the rounds whose opponents meet each other meanwhile. The fifth side rests.
constexpr int kOtherMatch[kGroupRounds][2] = {{1, 2}, {3, 0}, {3, 1}, {0, 2}};

std::string CellKey(int row, int column) {
    return fmt::format("GroupTable{}{}", row, column);
}

int PositionIn(const std::vector<eTeam>& group, eTeam team) {
    // Gives the group's size when the side is not in it, which PlacePlayerInGroup uses as its
    // test.
    return static_cast<int>(std::ranges::find(group, team) - group.begin());
}

bool TossCoin() {
    return Random::Range(0, 100) > 50;
}

// The stored place under `key`, drawn first from the upper or lower pair of places when there is none.
int KnockOutPlace(const char* key, std::optional<bool> lowerPair) {
    int place = Prefs::GetInt(key, kNotDrawn);
    if (place < 0 || place >= kKnockOutPlaces) {
        // A value of true picks places 2 and 3, false picks 0 and 1, and no value tosses for the
        // pair. A second toss picks within the pair, so true and a won toss give place 3.
        place = (lowerPair ? *lowerPair : TossCoin()) ? 2 : 0;
        if (TossCoin()) ++place;
        Prefs::SetInt(key, place);
    }
    return place;
}

void ForgetKnockOutDraw() {
    Prefs::SetInt(kSemiFinalistKey, kNotDrawn);
    Prefs::SetInt(kFinalistKey, kNotDrawn);
}

}  // namespace

void GameManager::LoadTournament() {
    // Appends without clearing, so the groups and fixtures have to be empty beforehand. The order
    // of the sides matters, as it fixes the places used by the table and the draw.
    for (const TournamentTeam& side : ModeHandler::SharedInstance()->GetQualifiledTeamsInTournament()) {
        (side.Group == eGroup::GROUP_B ? Group_B : Group_A).push_back(side.Team);
        for (const MatchInfo& fixture : side.KOMatches) Matches[side.Team].push_back(fixture.OpponentTeam);
    }
    getGroupTableData();
    TournamentplayerTeamIndex = StoredEnum(key::kTournamentSide, eTeam::INDIA);
    LoadTournamentProgress();
    isPlayerInGroupA = Prefs::GetInt(kInGroupBKey) == 0;
}

void GameManager::LoadTournamentProgress() {
    playerTournamentRoundIndex = StoredNumber(kRoundKey, 0, kRounds);  // past the final starts anew
    playerTournamentWinCount = StoredNumber(kWinsKey, 0, kRounds);
}

void GameManager::SetTournamentProgress(int round, int wins) {
    playerTournamentRoundIndex = round;
    playerTournamentWinCount = wins;
    Prefs::SetInt(kRoundKey, round);
    Prefs::SetInt(kWinsKey, wins);
}

void GameManager::getGroupTableData() {
    for (int row = 0; row < kGroupSize; ++row) {
        for (int column = 0; column < GROUP_TABLE::COUNT; ++column)
            GroupTable[row][column] = StoredNumber(CellKey(row, column), 0, kMostInAGroupCell);
    }
}

void GameManager::saveGroupTable() const {
    for (int row = 0; row < kGroupSize; ++row) {
        for (int column = 0; column < GROUP_TABLE::COUNT; ++column)
            Prefs::SetInt(CellKey(row, column), GroupTable[row][column]);
    }
}

void GameManager::resetTournament() {
    // Only the stored side is cleared. TournamentplayerTeamIndex keeps the player's choice, which
    // setTournamentParameters stores again when a new tournament opens.
    Prefs::SetInt(key::kTournamentSide, 0);
    Prefs::SetInt(key::kTournamentUnderWay, 0);
    ForgetKnockOutDraw();
    SetTournamentProgress(0, 0);
    GroupTable = {};
}

void GameManager::setTournamentParameters() {
    // The order matters: the opponent depends on the round read here and on the group found next,
    // and TourGroundIndex is set only while the opponent is being chosen.
    LoadTournamentProgress();
    PlacePlayerInGroup();
    StoreEnum(key::kTournamentSide, TournamentplayerTeamIndex);
    TournamentOppenentTeamIndex = GetTournamentOpponentTeam(TournamentplayerTeamIndex);
    StoreEnum(key::kTournamentOpponent, TournamentOppenentTeamIndex);
    Prefs::SetInt(Key(SavedMatchPrefs::kGround), TourGroundIndex);
}

void GameManager::PlacePlayerInGroup() {
    // A side without fixtures would make Matches.at throw later, so the first side of group A
    // takes its place.
    if (!Matches.contains(TournamentplayerTeamIndex)) {
        Log::Error("Side {} is not in the tournament", static_cast<int>(TournamentplayerTeamIndex));
        TournamentplayerTeamIndex = Group_A.at(0);
    }
    // In a group of five a missing side gets place 5, and 5 < 5 is false, so the side is taken to
    // be in group B.
    isPlayerInGroupA = PositionIn(Group_A, TournamentplayerTeamIndex) < std::ssize(Group_A);
    Prefs::SetInt(kInGroupBKey, !isPlayerInGroupA);
    playerTeamGroupIndex = PositionIn(isPlayerInGroupA ? Group_A : Group_B, TournamentplayerTeamIndex);
}

eTeam GameManager::GetTournamentOpponentTeam(eTeam player) {
    const auto& own = isPlayerInGroupA ? Group_A : Group_B;
    const auto& other = isPlayerInGroupA ? Group_B : Group_A;
    const int round = playerTournamentRoundIndex;

    if (round < kGroupRounds) {
        const auto& fixtures = Matches.at(player);
        TourGroundIndex = 0;
        opponentTeamGroupIndex = PositionIn(own, fixtures.at(round));
        // In round 0 the opponents of fixtures 1 and 2 meet while that of fixture 3 rests.
        otherGroupTeam_1 = PositionIn(own, fixtures.at(kOtherMatch[round][0]));
        otherGroupTeam_2 = PositionIn(own, fixtures.at(kOtherMatch[round][1]));
        // A draw left in the store must not decide the knock-out rounds of this tournament.
        ForgetKnockOutDraw();
        return fixtures.at(round);
    }
    if (round == kSemiFinal) {
        const int place = KnockOutPlace(kSemiFinalistKey, std::nullopt);
        TourGroundIndex = place > 1 ? 2 : 0;
        return other.at(place);
    }
    if (round == kFinal) {
        TourGroundIndex = 1;
        // The finalist comes from the pair that the semi-finalist was not in, so the two differ:
        // after place 1 in the semi-final, the final draws place 2 or 3.
        const bool semiFinalistWasUpper = Prefs::GetInt(kSemiFinalistKey) <= 1;
        return other.at(KnockOutPlace(kFinalistKey, semiFinalistWasUpper));
    }
    resetTournament();
    return eTeam::INDIA;
}

void GameManager::setGroupTablePoints() {
    if (isPlayerTeamWin)
        RecordWin(GroupTable, playerTeamGroupIndex, opponentTeamGroupIndex);
    else if (isMatchDraw)
        RecordTie(GroupTable, playerTeamGroupIndex, opponentTeamGroupIndex);
    else
        RecordWin(GroupTable, opponentTeamGroupIndex, playerTeamGroupIndex);
    // Needs the group places that setTournamentParameters found for the round just played, so the
    // table is filled before the round moves on.
    SimulateOtherMatch(GroupTable, playerTeamGroupIndex, otherGroupTeam_1, otherGroupTeam_2, Random::Range(0, 100));
    saveGroupTable();
}

// The walkover counts as four group wins. It never sends anyone back from a later round.
bool GameManager::JumpToSemiFinal() {
    if (playerTournamentRoundIndex >= kSemiFinal || !Store::SharedInstance()->isUnLock(STORE::JUMP_TO_SEMIFINAL))
        return false;
    SetTournamentProgress(kSemiFinal, kGroupRounds);
    // A new tournament can still be backed out of, so there the booster is used up by the first launch.
    if (IsTournamentUnderWay()) Store::SharedInstance()->Lock(STORE::JUMP_TO_SEMIFINAL);
    return true;
}

}  // namespace wick::game
