#pragma once

#include "engine/base/named_enum.h"

// The vocabulary of a match's set-up. Data files and stored settings hold the numbers; analytics, stored keys and
// asset paths hold the names.
namespace wick::game {

NAMED_ENUM(eTeam, NONE = -1, INDIA, PAKISTAN, AUSTRALIA, NEWZEALAND, ZIMBABWE, SRILANKA, SOUTHAFRICA, WESTINDIES,
           ENGLAND, BANGLADESH, CHENNAI = 51, DELHI, PUNJAB, KOLKATA, MUMBAI, RAJASTHAN, BANGALORE, HYDERABAD);

// The pool of sides: WQM holds the national sides and plays by day, ZQP the city sides and plays by night.
NAMED_ENUM(eTournament, WQM, ZQP);

NAMED_ENUM(eStadium, DELHI, RAJKOT, MOHALI, MUMBAI, LONDON, MELBOURNE, DUBAI);
NAMED_ENUM(eDifficulty, EASY, MEDIUM, HARD);
NAMED_ENUM(ePlayMode, BAT_ONLY, BOWL_ONLY, BAT_AND_BOWL);
NAMED_ENUM(eOverType, OVER_3, OVER_5, OVER_10, OVER_20);
NAMED_ENUM(eMatchResult, NONE = -1, WIP, LOSE, TIE, WIN);
NAMED_ENUM(ePlayingStyle, RIGHT_HAND, LEFT_HAND);
NAMED_ENUM(eBowlingStyle, FAST, MEDIUM_FAST, SPIN);
NAMED_ENUM(eChallengeMode, BEGINNER, PROFESSIONAL, WORLDCLASS, LEGENDARY);
NAMED_ENUM(eEventCard, LIVE_EVENT, ZQP);

// The rounds of a tournament. The first four are played inside the group.
NAMED_ENUM(TOURNAMENT, KNOCK_OUT_ROUND1, KNOCK_OUT_ROUND2, KNOCK_OUT_ROUND3, KNOCK_OUT_ROUND4, SEMI_FINAL, FINAL);

// The boosters.
NAMED_ENUM(STORE, SPRING_BAT, VAMPIRE_BATSMAN, BAT_MAD_UMPIRE, JUMP_TO_SEMIFINAL, SPEED_BALL, FIRE_BALL,
           BALL_MAD_UMPIRE);

inline constexpr int kStadiumCount = 7;
inline constexpr int kChallengeModeCount = 4;
inline constexpr int kBoosterCount = 7;
inline constexpr int kSquadSize = 11;

// The first and last side of a pool, whose numbers are consecutive.
struct TeamPool {
    eTeam first;
    eTeam last;

    constexpr bool Holds(eTeam team) const { return team >= first && team <= last; }
};

constexpr TeamPool PoolOf(eTournament type) {
    return type == eTournament::ZQP ? TeamPool{eTeam::CHENNAI, eTeam::HYDERABAD}
                                    : TeamPool{eTeam::INDIA, eTeam::BANGLADESH};
}

// What the stored keys of each mode's saved match begin with.
namespace prefix {
inline constexpr char kQuickMatch[] = "Q";
inline constexpr char kTournament[] = "T";
inline constexpr char kChallenge[] = "QC";
inline constexpr char kLiveEvent[] = "LE";
}  // namespace prefix

}  // namespace wick::game
