#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "presentation/character_skin.h"

namespace wick::game {

// One player's batting and bowling line in the current match.
struct Player_Details {
    ePlayingStyle batsManType = ePlayingStyle::RIGHT_HAND;
    int PlayerId = 0;  // position in the squad
    int BatsmanRuns = 0;
    int Centuries = 0;
    int Half_Centuries = 0;
    int Fours = 0;
    int Sixes = 0;
    int BallsPlayed = 0;
    bool isOut = false;
    bool isAvailable = true;  // has not come in to bat yet
    std::string Name;
    std::string outStatus;
    std::string BatsmanTypeLabel;
    std::string Run_Rate;
    bool isRightHanded_Batsman = true;

    eBowlingStyle BowlerBowlingType = eBowlingStyle::FAST;
    ePlayingStyle BowlerHandType = ePlayingStyle::RIGHT_HAND;
    std::string BowlerBowlingTypeLabel;
    int Wickets = 0;
    int Maidens = 0;
    int BowlerExtras = 0;
    int BowlerRuns = 0;
    int goodBallsThrown = 0;  // legal balls of the over in progress
    float Overs = 0;
    float Bowler_average = 0;
    float OverCount = 0;  // completed overs, always whole
    bool isBowlerAvailable = true;

    eCharacterSkin CharacterSkin = eCharacterSkin::ASIAN_01;

    int BallsBowled() const;
    std::string OversText() const;  // as in "3.2"

    // Negative when `first` goes first on a card, positive when `second` does.
    static int CompareByRuns(const Player_Details& first, const Player_Details& second);
    static int CompareByWickets(const Player_Details& first, const Player_Details& second);
    static int CompareByBowlerRuns(const Player_Details& first, const Player_Details& second);
    static int CompareByMaidens(const Player_Details& first, const Player_Details& second);
    static int CompareByBowlerAverage(const Player_Details& first, const Player_Details& second);
};

// Shared, because the striker, the bowler and the sorted cards all write and read the roster's own records.
using PlayerRecord = std::shared_ptr<Player_Details>;
using Roster = std::vector<PlayerRecord>;

}  // namespace wick::game
