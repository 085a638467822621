/*
 * Picks the computer's stroke with three keys: the ball's length selects a set of five rows, its
 * spin selects a row, and its place across the pitch selects a strip of that row. The row builders
 * list strips in rising order of start, and the lookup keeps the last strip whose start has been
 * reached. The answer may still hold two shots and a chance between them; nothing here makes that
 * draw, which is left to the caller.
 */
#include "match/delivery/computer_shot_table.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

namespace wick::game {
namespace {

using enum BATSMAN_STATES;

// A strip of the pitch, from `start` across to where the next one begins. The off side is at negative x.
struct Strip {
    float start;
    ShotChoice choice;
    bool includesStart = true;
};
using Row = std::vector<Strip>;

constexpr int kMaxSpin = 2;
using RowsBySpin = std::array<Row, 2 * kMaxSpin + 1>;

// Starts the first strip of a row, so that no ball can lie further to the off than the row
// reaches.
constexpr float kFarOff = -std::numeric_limits<float>::infinity();
// Passed as includesStart to leave the boundary itself to the strip before. A ball at exactly 3 in
// the spinless short-pitched row is still glanced, and only one beyond 3 is pulled.
constexpr bool kAbove = false;

constexpr ShotChoice Placed(ShotChoice choice) {
    choice.placesBall = true;
    return choice;
}

// BYE_AREA is the sweep, as its clip in shots.cpp shows; a chance of 31 leaves 69 in a hundred for
// the glance.
constexpr ShotChoice SweepOrGlance(int chance) {
    return Placed({BYE_AREA, LEG_GLANCE, chance});
}
constexpr ShotChoice UnlessDucked(BATSMAN_STATES shot) {
    return Placed({SKIP_SHOT, shot, 21});
}
// Skipped for certain: the chance stays 100 and the alternative defaults to the same SKIP_SHOT.
constexpr ShotChoice kLeave = Placed({SKIP_SHOT});

Row FullTurningSharplyToOff(ShotChoice wide, ShotChoice close) {
    return {{kFarOff, kLeave}, {-4, wide},     {-2.5f, close},           {0.4f, {BIG_SHOT}},
            {1.5f, {PULL}},    {2.8f, {HOOK}}, {3.5f, SweepOrGlance(31)}};
}

// With less turn the leg-side strips begin sooner: a ball at 2.5 is hooked here but pulled in the
// row above.
Row FullTurningToOff(ShotChoice wide, ShotChoice close, int sweepChance) {
    return {{kFarOff, kLeave},
            {-4, wide},
            {-2.1f, close},
            {0.1f, {BIG_SHOT}},
            {1, {PULL}},
            {2.2f, {HOOK}},
            {3, SweepOrGlance(sweepChance)}};
}

Row FullAndStraight(int sweepChance) {
    return {{kFarOff, {SQUARE_CUT}},
            {-3, {LATE_CUT}},
            {-2.4f, {COVER_DRIVE}},
            {-1.5f, {OFF_DRIVE}},
            {-0.6f, Placed({STRAIGHT_DRIVE})},
            {-0.1f, {ON_DRIVE}},
            {0.6f, {BIG_SHOT}},
            {1.5f, {PULL}},
            {2.4f, {HOOK}},
            {3, SweepOrGlance(sweepChance)}};
}

// Here no strip leaves the ball alone, and the wide and close choices are placed on the bat,
// unlike in the rows that turn to the off.
Row FullTurningToLeg(ShotChoice wide, ShotChoice close, int sweepChance) {
    return {{kFarOff, Placed(wide)},
            {-3, Placed(close)},
            {-2.7f, {COVER_DRIVE}},
            {-1.8f, {OFF_DRIVE}},
            {-0.8f, Placed({STRAIGHT_DRIVE})},
            {-0.3f, {ON_DRIVE}},
            {0.8f, {BIG_SHOT}},
            {1.7f, {PULL}},
            {2.6f, {HOOK}},
            {3.2f, SweepOrGlance(sweepChance)}};
}

Row FullTurningSharplyToLeg(ShotChoice wide, ShotChoice close, int sweepChance) {
    return {{kFarOff, Placed(wide)},
            {-4, Placed(close)},
            {-3.2f, {COVER_DRIVE}},
            {-1.8f, {OFF_DRIVE}},
            {-1.2f, Placed({STRAIGHT_DRIVE})},
            {-0.1f, {ON_DRIVE}},
            {0.4f, {BIG_SHOT}},
            {1.7f, {PULL}},
            {2.6f, {HOOK}},
            {3.2f, SweepOrGlance(sweepChance)}};
}

// Rows run from spin -2 to 2, the order that the lookup's index relies on. At spin -2 a ball at -3
// falls in the wide strip: a cover drive 51 times in a hundred, else a square cut.
RowsBySpin Yorker() {
    return {FullTurningSharplyToOff({COVER_DRIVE, SQUARE_CUT, 51}, {OFF_DRIVE, LATE_CUT, 51}),
            FullTurningToOff({COVER_DRIVE, SQUARE_CUT, 36}, {OFF_DRIVE, LATE_CUT, 36}, 51), FullAndStraight(51),
            FullTurningToLeg({COVER_DRIVE, SQUARE_CUT, 26}, {OFF_DRIVE, LATE_CUT, 26}, 36),
            FullTurningSharplyToLeg({COVER_DRIVE, SQUARE_CUT, 41}, {OFF_DRIVE, LATE_CUT, 41}, 26)};
}

RowsBySpin FullPitched() {
    return {FullTurningSharplyToOff({COVER_DRIVE, SQUARE_CUT, 31}, {OFF_DRIVE, LATE_CUT, 31}),
            FullTurningToOff({COVER_DRIVE, SQUARE_CUT, 31}, {OFF_DRIVE, LATE_CUT, 31}, 31), FullAndStraight(51),
            FullTurningToLeg({SQUARE_CUT}, {LATE_CUT}, 51), FullTurningSharplyToLeg({SQUARE_CUT}, {LATE_CUT}, 31)};
}

RowsBySpin GoodLength() {
    return {FullTurningSharplyToOff({SQUARE_CUT}, {LATE_CUT}), FullTurningToOff({SQUARE_CUT}, {LATE_CUT}, 51),
            FullAndStraight(41), FullTurningToLeg({SQUARE_CUT}, {LATE_CUT}, 41),
            FullTurningSharplyToLeg({SQUARE_CUT}, {LATE_CUT}, 31)};
}

Row AllPlaced(Row row) {
    for (Strip& strip : row) strip.choice.placesBall = true;
    return row;
}

RowsBySpin ShortPitched() {
    // clang-format off
    return {
        AllPlaced({{kFarOff, kLeave}, {-3.8f, {SQUARE_CUT_BOUNCE}}, {0.2f, {LATE_CUT_BOUNCE}}, {1.4f, {BIG_SHOT}},
                   {1.8f, {HOOK}}, {3.5f, {BYE_AREA}}}),
        AllPlaced({{kFarOff, kLeave}, {-3.8f, {SQUARE_CUT_BOUNCE}}, {0.2f, {LATE_CUT_BOUNCE}}, {1.4f, {BIG_SHOT}},
                   {1.8f, {HOOK}}, {2.2f, {PULL}, kAbove}}),
        AllPlaced({{kFarOff, kLeave}, {-3.8f, {SQUARE_CUT_BOUNCE}}, {-1.2f, {COVER_DRIVE}}, {0.2f, {ON_DRIVE}},
                   {1.4f, {BIG_SHOT}}, {1.8f, {LEG_GLANCE}}, {3, {PULL}, kAbove}}),
        AllPlaced({{kFarOff, kLeave}, {-4, {SQUARE_CUT_BOUNCE}}, {-3.5f, {LATE_CUT_BOUNCE}}, {-3, {COVER_DRIVE}},
                   {0.2f, {STRAIGHT_DRIVE}}, {1, {BIG_SHOT}}, {1.8f, {HOOK}}, {3, {PULL}, kAbove}}),
        Row{{kFarOff, kLeave}, {-4, Placed({SQUARE_CUT_BOUNCE})}, {-3.5f, Placed({COVER_DRIVE})}, {-3, {OFF_DRIVE}},
            {-2, {ON_DRIVE}}, {0, {BIG_SHOT}}, {1, {HOOK}}, {2, {PULL}, kAbove}},
    };
    // clang-format on
}

// The glance comes as a whole strip because both its start and its choice differ between rows.
Row BouncerRow(float lateCut, float pull, float hook, Strip glance) {
    return {{kFarOff, kLeave},
            {-4, UnlessDucked(SQUARE_CUT_BOUNCE)},
            {lateCut, UnlessDucked(LATE_CUT_BOUNCE)},
            {pull, UnlessDucked(PULL_BOUNCE)},
            {hook, UnlessDucked(HOOK_BOUNCE)},
            glance};
}

RowsBySpin Bouncer() {
    constexpr ShotChoice kSeldomGlanced = Placed({LEG_GLANCE_BOUNCE, SKIP_SHOT, 31});
    return {BouncerRow(-0.3f, 1.7f, 2.5f, {3.5f, UnlessDucked(LEG_GLANCE_BOUNCE)}),
            BouncerRow(-0.5f, 1.2f, 2.2f, {3.4f, kSeldomGlanced}), BouncerRow(-1.5f, -0.6f, 2, {3.2f, kSeldomGlanced}),
            BouncerRow(-3.2f, -1.8f, 2.3f, {3.2f, kSeldomGlanced}),
            BouncerRow(-3.8f, -2.1f, 0.4f, {3, kSeldomGlanced})};
}

}  // namespace

std::optional<ShotChoice> ComputerShotFor(BALL_LENGTH_TYPES length, int spin, float cursorX) {
    // The order must be that of BALL_LENGTH_TYPES, whose value is the index.
    static const std::array kByLength = {Yorker(), FullPitched(), GoodLength(), ShortPitched(), Bouncer()};
    const auto lengthIndex = static_cast<std::size_t>(length);
    if (lengthIndex >= kByLength.size() || std::abs(spin) > kMaxSpin) return std::nullopt;

    std::optional<ShotChoice> choice;
    const int spinIndex = spin + kMaxSpin;
    // There is no early exit: later strips overwrite earlier ones, which works only while the
    // starts rise. On a good length with no spin, 1 passes the starts up to 0.6 but not 1.5, so
    // the choice is BIG_SHOT. A cursorX that is not a number passes none and gives no choice.
    for (const Strip& strip : kByLength[lengthIndex][static_cast<std::size_t>(spinIndex)]) {
        if (cursorX > strip.start || (strip.includesStart && cursorX == strip.start)) choice = strip.choice;
    }
    return choice;
}

}  // namespace wick::game
