/*
 * Rebuilds a match record by looking at the game's state after each step of the session, without
 * the game having to report anything. `Watch` opens a delivery when the ball starts travelling in
 * play, updates it on each frame in play, and closes it on the first frame out of play. Closing
 * stores the ball and tells the listeners of `ballEnded`. Innings totals are copied from the match
 * once it reaches an end state.
 */
#include "playtest/bot/scorer.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/shots.h"
#include "match/roles.h"

namespace wick::playtest {
namespace {

using namespace game;

// FNV-1a, a word at a time.
constexpr uint64_t kHashStart = 0xcbf29ce484222325;
constexpr uint64_t kHashPrime = 0x100000001b3;

int InningsNumber() {
    return TheMatch().inningChange ? 2 : 1;
}

InningsRecord CurrentInnings() {
    const InGamecontroller& match = TheMatch();
    InningsRecord record{.runs = match.CurrentMatchRuns,
                         .wickets = match.WicketCount,
                         .balls = match.LegalBallsOfInnings(),
                         .extras = match.TotalGameExtras};

    const GameManager& game = TheGame();
    for (const PlayerRecord& player : match.isPlayerBatting ? game.PlayerTeam : game.OpponentTeam) {
        if (!player->isAvailable) record.batsmen.push_back({player->BatsmanRuns, player->BallsPlayed, player->isOut});
    }
    for (const PlayerRecord& player : match.isPlayerBatting ? game.OpponentTeam : game.PlayerTeam) {
        // Runs count as well as balls, so a bowler with runs against him but no ball counted is
        // still listed.
        if (player->BallsBowled() > 0 || player->BowlerRuns > 0)
            record.bowlers.push_back({player->BowlerRuns, player->Wickets});
    }
    return record;
}

}  // namespace

// With 5 extras, one batsman on 30 from 20 balls and another out for 12 from 10, it holds for 47
// runs, 30 balls and 1 wicket. The bowlers' figures are not compared.
bool InningsRecord::AddsUp() const {
    int total = extras, faced = 0;
    for (const Batsman& batsman : batsmen) {
        total += batsman.runs;
        faced += batsman.balls;
    }
    return total == runs && faced == balls && std::ranges::count(batsmen, true, &Batsman::out) == wickets;
}

Scorer::Scorer(Session& session) : hash(kHashStart) {
    session.stepped.Add(this, &Scorer::Watch);
}

void Scorer::Watch() {
    ++frames;
    const auto match = InGamecontroller::SharedInstance();
    // A delivery still open when the match goes away is dropped, not recorded.
    if (!match) return delivery.reset();

    const Vec3 ball = TheBall().Position();
    // The bits are hashed, not rounded values, and each step depends on the one before, so both
    // tiny differences and the order of the positions count.
    for (const float value : {ball.x, ball.y, ball.z}) hash = (hash ^ std::bit_cast<uint32_t>(value)) * kHashPrime;

    const INGAME_STATES state = match->currentState;
    const bool inPlay = state == INGAME_STATES::READY_TO_PLAY || state == INGAME_STATES::UMPIRE_DECISION;
    if (!delivery && inPlay && TheBall().useTranslate == BallScript::kTravelling) {
        delivery = {.innings = InningsNumber(), .playerBatting = match->isPlayerBatting};
        releasedAt = Time::Now();
    }

    if (!delivery) {
        // Kept up to date only while no delivery is open, so it holds the total from before the
        // ball: 41 here and 45 at the end make 4 runs.
        runsBefore = match->CurrentMatchRuns;
    } else if (inPlay) {
        FollowDelivery();
    } else {
        EndDelivery();
    }
    // Comes after the delivery is closed, so the last ball is already in `balls` when the innings
    // is noted.
    if (state == INGAME_STATES::INNING_END || state == INGAME_STATES::MATCH_END) NoteEndOfInnings();
}

void Scorer::FollowDelivery() {
    const std::vector<BALL_TYPE>& over = TheMatch().BallsTypeList;
    if (!over.empty()) delivery->legal = over.back() == BALL_TYPE::GOOD_BALL;

    const UMPIRE_DECISION signal = TheUmpire().currentDecision;
    // Only changes are listed: a signal held for 30 frames is added once. The exchange must run on
    // idle frames too, or the same signal given again would be missed.
    if (signal != std::exchange(lastSignal, signal) && signal != UMPIRE_DECISION::IDLE)
        delivery->decisions.push_back(signal);

    const BatsmanScript& striker = TheStriker();
    if (striker.BatsmanObject->isOut) delivery->dismissal = striker.BatsmanObject->outStatus;
    if (FindShot(striker.currentState)) delivery->shot = NameOf(striker.currentState);
    // These flags are gathered over the frames, so one that the ball clears again still counts.
    delivery->struck |= TheBall().isHitToBatExecuted;
    delivery->dropped |= TheBall().isCatchDropped;
}

void Scorer::EndDelivery() {
    delivery->runs = TheMatch().CurrentMatchRuns - runsBefore;
    // Rounds to tenths of a second: 3.27 becomes 32.7, then 33, then 3.3.
    delivery->seconds = static_cast<float>(RoundToInt(static_cast<float>(Time::Now() - releasedAt) * 10)) / 10;
    // Empties `delivery` before the listeners run, so they find the ball stored and none open. The
    // reference they get points into `balls` and may dangle once the next ball is added.
    balls.push_back(*std::exchange(delivery, {}));
    lastSignal = UMPIRE_DECISION::IDLE;
    ballEnded(balls.back());
}

void Scorer::NoteEndOfInnings() {
    const InGamecontroller& match = TheMatch();
    // This runs on each frame of an end state, so it sets the size and overwrites the last entry
    // instead of appending one.
    innings.resize(InningsNumber());
    innings.back() = CurrentInnings();
    if (match.currentState != INGAME_STATES::MATCH_END) return;
    result = match.isMatchDraw ? eMatchResult::TIE : match.isPlayerTeamWin ? eMatchResult::WIN : eMatchResult::LOSE;
}

}  // namespace wick::playtest
