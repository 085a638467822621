/*
 * Supplies the fixed table that ties each batting or bowling feat to the id, title and description
 * used for the games service. The rows hold plain string literals, so the table needs no loading
 * or clean-up. GPGSManager walks it to find which ids are marked as unlocked in the local
 * preferences, so an id serves both as the service's key and as the preference key.
 */
#include "modes/gpgs_achievement.h"

namespace wick::game {

// A row's position is its ACHIEVEMENTS value, so a new row goes at the place of its enumerator,
// before NONE, which gives the array its length. A surplus row does not compile, but a missing one
// does: the last entries are then filled with null pointers, which ShowAllUnlockedAchievements
// would pass on as ids.
const std::array<GPGSAchievement, ToInt(ACHIEVEMENTS::NONE)> GPGSAchievement::AchievementArray = {{
    {"wick.serial_hitter", "Serial Hitter", "Hit six fours in one over"},
    {"wick.boundary_blaster", "Boundary Blaster", "Hit three fours in one over"},
    {"wick.power_hitter", "Power Hitter", "Hit three sixes in one over"},
    {"wick.thunder_blade", "Thunder Blade", "Hit six sixes in one over"},
    {"wick.ball_blaster", "Ball Blaster", "Score 20 runs in one over"},
    {"wick.golden_over_bat", "Golden Over: Bat", "Score 30 runs in one over"},
    {"wick.quick_hitter", "Quick Hitter", "Reach 50 within 20 balls"},
    {"wick.raise_to_bat", "Raise the Bat", "Reach 50 within 10 balls"},
    {"wick.run_machine", "Run Machine", "Reach 100 within 40 balls"},
    {"wick.thunderwick", "Thunderwick", "Reach 100 within 25 balls"},
    {"wick.timberlock", "Timberlock", "Score 500 in one innings"},
    {"wick.blade_master", "Blade Master", "Score 2,000 in one innings"},
    {"wick.grandovar", "Grandovar", "Earn the four greatest batting feats"},
    {"wick.the_desolator", "The Desolator", "Bowl three batsmen in one over"},
    {"wick.batsmen_dilemma", "Batsmen's Dilemma", "Bowl three batsmen in three balls"},
    {"wick.batsmen_nightmare", "Batsmen's Nightmare", "Bowl six batsmen in six balls"},
    {"wick.the_wrecking_ball", "The Wrecking Ball", "Bowl four batsmen in one over"},
    {"wick.master_of_the_ball", "Master of the Ball", "Bowl 70 batsmen in tournaments"},
    {"wick.wicket_slayer", "Wicket Slayer", "Bowl 100 batsmen"},
    {"wick.wicket_master", "Wicket Master", "Bowl 200 batsmen"},
    {"wick.the_golden_hand", "The Golden Hand", "Bowl 500 batsmen"},
    {"wick.raise_to_ball", "Raise the Ball", "Bowl a maiden over"},
    {"wick.the_bowl_nator", "The Bowl-nator", "Bowl two maidens in a row"},
    {"wick.dot_king", "Dot King", "Bowl three maidens in a row"},
    {"wick.golden_over_ball", "Golden Over: Ball", "Take a hat-trick in a maiden over"},
    {"wick.nuker", "Nuker", "Bowl a side out for 10 to 20 runs"},
}};

}  // namespace wick::game
