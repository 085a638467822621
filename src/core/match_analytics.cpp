/*
 * Reports the start and end of a match to analytics. Each report sends a general event with the
 * mode's name, then a detailed one for a tournament, a challenge, a live event or a quick match.
 * The helpers turn the game's current selections into the text values, so the calls must come
 * while those selections still describe the match being reported.
 */
#include "core/find_first.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/live_event.h"
#include "match/control/in_game_controller.h"

namespace wick::game {
namespace {

// By category. The last two are swapped, and the reports have always read them so.
constexpr const char* kChallengeTypes[] = {"begin", "profess", "legen", "world"};

// Indexed by the numeric value of STORE, so the order must follow that enum. kBoosterCount fixes
// the length: leaving a name out would put a null pointer at the end, which GetItemName cannot
// turn into a string.
constexpr const char* kItemNames[kBoosterCount] = {
    "bat_spring",     "bat_vampire_batsman", "bat_mad_umpire", "bat_jump_to_semifinal",
    "ball_superfast", "ball_fire",           "ball_bowler"};

MatchFacts FactsOf(const GameManager& game) {
    return {
        .myTeam = NameOf(game.playerTeamIndex),
        .vsTeam = NameOf(game.opponentTeamIndex),
        .overs = std::to_string(GameManager::overs.at(game.OverIndex)),
        .difficulty = GameManager::Difficulty.at(static_cast<int>(game.CurrentDifficulty)),
        .venue = fmt::format("stadium_{}", NameOf(static_cast<eStadium>(game.GroundIndex))),
    };
}

// Tests the modes in the same order as the two senders, so the general and the detailed event
// agree on the mode. Quick match is what remains when no other mode applies.
const char* ModeOf(const GameManager& game) {
    if (game.isPlayingTournament()) return "tour_match";
    if (game.isPlayingQuickChallenges()) return "challenges";
    return game.isPlayingLiveEvents() ? "live_quick" : "quick_match";
}

std::string RoundOf(const GameManager& game) {
    return ToLower(NameOf(static_cast<TOURNAMENT>(game.playerTournamentRoundIndex)));
}

// Always the beginner category's, whichever is being played.
std::string ChallengePositionOf(const GameManager& game) {
    // Needs at least one entry in the list, since front is undefined on an empty one.
    return std::to_string(game.CurrentChallengeMatchNo.front());
}

}  // namespace

void GameManager::SendMatchStartEvents() const {
    const auto analytics = FirebaseAnalyticsManager::SharedInstance();
    analytics->SendAnalyticEvent_MatchStart(ModeOf(*this));

    if (isPlayingTournament()) {
        // Fetched only in this branch, because only tournament reports carry the toss. It must
        // therefore be settled, and the match controller present, before this is called.
        const auto match = InGamecontroller::SharedInstance();
        analytics->SendAnalyticEvent_TournamentMatchStart(FactsOf(*this), RoundOf(*this),
                                                          match->playerWinToss ? "win" : "loss",
                                                          match->isPlayerBatting ? "bat" : "bowl");
    } else if (isPlayingQuickChallenges()) {
        analytics->SendAnalyticEvent_ChallengesStart(GetChallengeType(), ChallengePositionOf(*this));
    } else if (isPlayingLiveEvents()) {
        // Dereferences the current event, so it must be set whenever the live event mode is on.
        // SendMatchEndEvents needs the same, which means the event has to stay set until the end
        // is reported.
        analytics->SendAnalyticEvent_LiveQuickStart(FactsOf(*this), GetPlayMode(), CurrPlayingEvent->EventId);
    } else {
        analytics->SendAnalyticEvent_QuickStart(FactsOf(*this), GetPlayMode());
    }
}

// The result text goes unchanged into both the general and the detailed event.
void GameManager::SendMatchEndEvents(const std::string& result) const {
    const auto analytics = FirebaseAnalyticsManager::SharedInstance();
    analytics->SendAnalyticEvent_MatchEnd(ModeOf(*this), result);

    if (isPlayingTournament()) {
        analytics->SendAnalyticEvent_TournamentMatchEnd(FactsOf(*this), RoundOf(*this), result);
    } else if (isPlayingQuickChallenges()) {
        analytics->SendAnalyticEvent_ChallengesEnd(GetChallengeType(), ChallengePositionOf(*this), result);
    } else if (isPlayingLiveEvents()) {
        analytics->SendAnalyticEvent_LiveQuickEnd(FactsOf(*this), GetPlayMode(), result, CurrPlayingEvent->EventId);
    } else {
        analytics->SendAnalyticEvent_QuickEnd(FactsOf(*this), GetPlayMode(), result);
    }
}

std::string GameManager::GetChallengeType() const {
    // A category outside the table gives an empty string rather than failing.
    const auto* type = RowAt(kChallengeTypes, CurrentChallengeNo);
    return type ? *type : "";
}

std::string GameManager::GetItemName(STORE booster) {
    const auto* name = RowAt(kItemNames, static_cast<int>(booster));
    return name ? *name : "";
}

}  // namespace wick::game
