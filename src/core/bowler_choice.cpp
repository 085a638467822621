/*
 * Picks a bowler by his position in the side. Both entry points narrow the side to the same
 * candidates; one draws among them and the other takes the first.
 */
#include "core/bowler_choice.h"

#include <vector>

#include "engine/engine.h"

namespace wick::game {
namespace {

std::vector<int> Candidates(const Roster& side, std::optional<int> avoided) {
    std::vector<int> everyone;
    std::vector<int> available;
    for (int position = 0; position < std::ssize(side); ++position) {
        everyone.push_back(position);
        if (side[position]->isBowlerAvailable) available.push_back(position);
    }
    if (available.empty()) available = everyone;
    // Drops the avoided man only while another remains: {2, 5} without 2 becomes {5}, but {2}
    // stays {2}.
    if (avoided && available.size() > 1) std::erase(available, *avoided);
    return available;
}

}  // namespace

int DrawBowler(const Roster& side, std::optional<int> avoided) {
    const auto candidates = Candidates(side, avoided);
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

int ProposeBowler(const Roster& side, std::optional<int> lastOversBowler) {
    return Candidates(side, lastOversBowler).front();
}

}  // namespace wick::game
