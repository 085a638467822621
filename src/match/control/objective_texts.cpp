/*
 * Builds the twenty lines that tell a player what each quick challenge asks for, with the progress
 * so far written in. Small formatters each word one kind of goal, and every line joins two such
 * texts with a comma. Nothing is kept between calls, so fresh figures need a fresh call.
 */
#include "match/control/objective_texts.h"

#include <fmt/format.h>

#include "match/control/match_rules.h"

namespace wick::game {

std::vector<std::string> DescribeObjectives(const ChallengeProgress& progress) {
    const auto fours = [&](int goal) {
        return fmt::format("4's Needed = {}", HowmanyValueRequired(goal, progress.fours));
    };
    const auto sixes = [&](int goal) {
        return fmt::format("6's Needed = {}", HowmanyValueRequired(goal, progress.sixes));
    };
    // Hat-tricks and partnerships show progress against the goal: one hat-trick out of two reads
    // "Hattrick of 4's = 1 / 2".
    const auto fourHatTricks = [&](int goal) {
        return fmt::format("Hattrick of 4's = {} / {}", progress.hatTricksOfFours, goal);
    };
    const auto sixHatTricks = [&](int goal) {
        return fmt::format("Hattrick of 6's = {} / {}", progress.hatTricksOfSixes, goal);
    };
    const auto partnership = [&](int goal) {
        return fmt::format("Partnership Runs = {} / {}", progress.partnership, goal);
    };
    // Shows the goal alone, as ChallengeProgress carries no batsman's own score.
    const auto individual = [](int goal) { return fmt::format("Individual Batsman Runs = {}", goal); };
    const auto both = [](const std::string& first, const std::string& second) { return first + ", " + second; };

    // Lines are found by position, category times kChallengesPerCategory plus the match number, so
    // the order must not change. Category 2, match 3 is entry 13, which starts with "2 Batsman
    // Individual Score = 25".
    return {
        both(fours(2), sixes(2)),
        both(fours(4), sixes(3)),
        both(fours(5), sixes(3)),
        both(fourHatTricks(1), partnership(45)),
        both(sixHatTricks(1), partnership(50)),

        both(fourHatTricks(1), sixHatTricks(1)),
        both(fourHatTricks(2), partnership(50)),
        both(sixHatTricks(2), individual(50)),
        both(individual(50), partnership(60)),
        both(fours(10), individual(50)),

        both(fourHatTricks(3), individual(50)),
        both(fmt::format("Hattrick of 4's = {} /1", progress.hatTricksOfFours), sixHatTricks(3)),
        both(sixes(10), individual(50)),
        both("2 Batsman Individual Score = 25", individual(50)),
        both("Six 6's in One Over", partnership(75)),

        both("2 Batsman Individual Score = 25", individual(75)),
        both("Six 4's in One Over", partnership(80)),
        both(individual(75), sixHatTricks(3)),
        both(fours(8), sixes(10)),
        both(individual(75), partnership(80)),
    };
}

}  // namespace wick::game
