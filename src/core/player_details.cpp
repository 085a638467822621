/*
 * Derives bowling figures from a player's record and orders records for score cards. BallsBowled
 * joins the completed overs and the over in progress into one count, on which the economy rate
 * rests. The comparators share LowestFirst and swap its arguments where the highest figure goes
 * first.
 */
#include "core/player_details.h"

#include <fmt/format.h>

namespace wick::game {
namespace {

constexpr int kBallsPerOver = 6;

// The sixth ball belongs to the over count, which may not have moved yet.
int BallsOfUnfinishedOver(const Player_Details& bowler) {
    return bowler.goodBallsThrown < kBallsPerOver ? bowler.goodBallsThrown : 0;
}

// Runs conceded per six balls: 20 runs off 8 balls give 15. The caller must rule out zero balls
// first.
float Economy(const Player_Details& bowler) {
    return static_cast<float>(bowler.BowlerRuns) / static_cast<float>(bowler.BallsBowled()) * kBallsPerOver;
}

// Gives -1, 0 or 1 without subtracting the values, so nothing can overflow and floats and flags
// work too: 2 against 5 gives 0 - 1 = -1.
template <class T>
int LowestFirst(T first, T second) {
    return (first > second) - (first < second);
}

}  // namespace

int Player_Details::BallsBowled() const {
    // 3 completed overs and 2 good balls make 3 * 6 + 2 = 20.
    return static_cast<int>(OverCount) * kBallsPerOver + BallsOfUnfinishedOver(*this);
}

std::string Player_Details::OversText() const {
    return fmt::format("{}.{}", static_cast<int>(OverCount), BallsOfUnfinishedOver(*this));
}

int Player_Details::CompareByRuns(const Player_Details& first, const Player_Details& second) {
    return LowestFirst(second.BatsmanRuns, first.BatsmanRuns);
}

int Player_Details::CompareByWickets(const Player_Details& first, const Player_Details& second) {
    return LowestFirst(second.Wickets, first.Wickets);
}

int Player_Details::CompareByBowlerRuns(const Player_Details& first, const Player_Details& second) {
    return LowestFirst(second.BowlerRuns, first.BowlerRuns);
}

int Player_Details::CompareByMaidens(const Player_Details& first, const Player_Details& second) {
    return LowestFirst(second.Maidens, first.Maidens);
}

int Player_Details::CompareByBowlerAverage(const Player_Details& first, const Player_Details& second) {
    const bool firstIdle = first.BallsBowled() == 0;
    const bool secondIdle = second.BallsBowled() == 0;
    // A bowler without a ball has no rate and would divide by zero. Such bowlers go last, since
    // true sorts after false, and two of them tie.
    if (firstIdle || secondIdle) return LowestFirst(firstIdle, secondIdle);
    return LowestFirst(Economy(first), Economy(second));
}

}  // namespace wick::game
