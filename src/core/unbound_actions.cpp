/*
 * Applies the choices of the match set-up buttons and keeps the older coin counter, the player's
 * level and the bat's multiplier. The choices only change fields in memory, while coins and level
 * are also written to the store.
 */
#include "core/coins.h"
#include "core/find_first.h"
#include "core/game_manager.h"
#include "core/player_level.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

constexpr int kFinalBonusCoins = 1000;
// By the position of the challenge.
constexpr int kChallengeFees[] = {500,  500,  500,  1000, 1000, 1000, 1000, 1000,
                                  1000, 2500, 2500, 2500, 2500, 2500, 2500};

// Both parameters deduce Setting, so the value must have exactly the field's type; a plain 0 fits
// only an int.
template <class Setting>
void Choose(Setting& setting, Setting value) {
    setting = value;
    PlayUiSound(eSoundName::Select_sfx);
}

}  // namespace

void GameManager::Overs_3_Button() {
    // OverIndex holds the place of the choice, 0 to 3, and not a number of overs.
    Choose(OverIndex, 0);
}

void GameManager::Overs_5_Button() {
    Choose(OverIndex, 1);
}

void GameManager::Overs_10_Button() {
    Choose(OverIndex, 2);
}

void GameManager::Overs_20_Button() {
    Choose(OverIndex, 3);
}

void GameManager::Difficulty_Easy_Button() {
    Choose(CurrentDifficulty, eDifficulty::EASY);
}

void GameManager::Difficulty_Medium_Button() {
    Choose(CurrentDifficulty, eDifficulty::MEDIUM);
}

void GameManager::Difficulty_Hard_Button() {
    Choose(CurrentDifficulty, eDifficulty::HARD);
}

void GameManager::GetTotal_Level() {
    Total_Runs = StoredTotal(key::kTotalRuns);
    // An empty level compares as less than 1, so without a level above 1 the stored one is kept
    // and read below.
    if (const auto level = LevelForRuns(Total_Runs); level > 1) Prefs::SetInt(key::kLevel, *level);
    Total_level = StoredNumber(key::kLevel, 1, kHighestLevel);
}

// Unlike GetBatIcon, this takes the first bat owned.
void GameManager::CalculateBatPowerMultiplier() {
    for (const int bat : {0, 1, 2}) {
        if (Prefs::GetString("Bat" + std::to_string(bat)) == "true") return TakeBat(bat);
    }
}

// Pays a bet on the match into the older coin counter.
void GameManager::GetBatCoins() {
    GetBatIcon();
    const int64_t bet = StoredNumber(Key("BetValue"), 0, kMostCoinsAtOnce);
    // Relies on the round just played. Once CountTournamentResult has moved the round on, a won
    // semi-final would pass for the final.
    const bool inFinal = isPlayingTournament() && playerTournamentRoundIndex >= static_cast<int>(TOURNAMENT::FINAL);

    if (isMatchDraw) {
        Total_Coins = SaturatingSum(Total_Coins, bet);
    } else if (isPlayerTeamWin && inFinal) {
        Total_Coins =
            SaturatingSum(Total_Coins, 2 * bet + int64_t{CurrentMatchRuns} * BatPowerMultiplier + kFinalBonusCoins);
        ++StarCount;
    } else if (isPlayerTeamWin) {
        // A side that bowled is paid for the runs it held back: a target of 120 with 95 scored
        // counts as 25.
        const int64_t runs = isPlayerBatting ? CurrentMatchRuns : int64_t{TargetRuns} - CurrentMatchRuns;
        // A bet of 500 and 40 runs with a multiplier of 2 pay 1000 + 80 = 1080. A lost match
        // reaches none of these branches and adds nothing.
        Total_Coins = SaturatingSum(Total_Coins, 2 * bet + runs * BatPowerMultiplier);
    }
    Prefs::SetInt(key::kLegacyCoins, Total_Coins);
}

void GameManager::Quick_Challenge_CoinsDeduction() {
    // The list must not be empty. Position 4 costs 1000, and a position outside the table costs
    // nothing.
    if (const int* fee = RowAt(kChallengeFees, CurrentChallengeMatchNo.front()))
        Total_Coins = SaturatingSum(Total_Coins, -*fee);
    Prefs::SetInt(key::kLegacyCoins, Total_Coins);
}

// The step by which a counter should roll up to this many coins.
int GameManager::getCoinCounter(int coins) {
    constexpr int kStepByDigits[] = {1, 5, 30, 100, 500};
    // The number of digits picks the step: 250 has three and rolls by 30, 12345 has five and rolls
    // by 500. Six digits are past the table and give 6000.
    const int digits = static_cast<int>(std::to_string(coins).size());
    const int* step = RowAt(kStepByDigits, digits - 1);
    return step ? *step : digits * 1000;
}

}  // namespace wick::game
