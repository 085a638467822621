/*
 * Gives the least and the greatest power factor of a stroke by testing its flags in a fixed order:
 * scoop, computer, vampire, then lofted or not.
 */
#include "match/delivery/shot_power.h"

#include <cstddef>
#include <iterator>

namespace wick::game {
namespace {

constexpr struct {
    PowerBand computer;
    PowerBand lofted;
    PowerBand alongTheGround;
} kByDifficulty[] = {
    {{30, 50}, {40, 60}, {40, 50}},
    {{35, 50}, {40, 55}, {35, 45}},
    {{40, 50}, {40, 50}, {30, 40}},
};

constexpr PowerBand kVampire{60, 60};
constexpr PowerBand kVampireWithSpringBatOnHard{500, 500};
constexpr PowerBand kLoftedScoop{35, 40};
constexpr PowerBand kScoop{20, 35};

}  // namespace

std::optional<PowerBand> PowerBandOf(const Stroke& stroke) {
    // Tested before the difficulty, so a scoop gets its band even at an unknown level.
    if (stroke.scooped) return stroke.lofted ? kLoftedScoop : kScoop;

    const auto level = static_cast<std::size_t>(stroke.difficulty);
    if (level >= std::size(kByDifficulty)) return std::nullopt;
    if (!stroke.byPlayer) return kByDifficulty[level].computer;
    if (stroke.vampire) {
        // The spring bat counts only on HARD; otherwise the band is 60 to 60, a fixed factor.
        return stroke.springBat && stroke.difficulty == eDifficulty::HARD ? kVampireWithSpringBatOnHard : kVampire;
    }
    return stroke.lofted ? kByDifficulty[level].lofted : kByDifficulty[level].alongTheGround;
}

}  // namespace wick::game
