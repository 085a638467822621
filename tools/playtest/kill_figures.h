#pragma once

#include "match/control/in_game_controller.h"

namespace wick::playtest {

// What a resumed match must bring back: the innings, its total and its legal balls.
struct Figures {
    int innings = 1, runs = 0, wickets = 0, balls = 0;
    bool operator==(const Figures&) const = default;
};

Figures FiguresOf(const game::InGamecontroller& match);

// Where a match resumed at the figures that it stands at goes by itself: past an innings that is over, to the next
// innings or to no match at all. The resume shows the pitch, which counts the over and then ends an innings whose overs
// or wickets are used up, or a chase that has reached its target, in one innings or the second.
Figures WhereTheResumeGoes(const game::InGamecontroller& match);

}  // namespace wick::playtest
