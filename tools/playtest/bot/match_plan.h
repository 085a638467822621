#pragma once

#include "core/game_enums.h"

namespace wick::playtest {

enum class Skill {
    Good,    // a practised player
    Poor,    // a new one
    Idle,    // starts each ball and plays no shot
    Monkey,  // a new player with a cat on the screen
};

// The quick match that a bot sets up, and how well it plays.
struct MatchPlan {
    game::ePlayMode mode = game::ePlayMode::BAT_AND_BOWL;
    game::eDifficulty difficulty = game::eDifficulty::EASY;
    int overs = 3;
    Skill skill = Skill::Good;
    int seed = 1;  // of the bot's own luck, which is kept apart from the game's
};

}  // namespace wick::playtest
