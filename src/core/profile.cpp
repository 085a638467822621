/*
 * Loads the player's settings, coins and career totals from Prefs and keeps them up to date while
 * the game runs. The coin balance is not held in a member: each read and change goes to the store.
 * The switches, bats and totals are held in members, and the switch setters write member and store
 * together. LoadProfile hands out the starting coins and bats on the first run before it reads the
 * rest.
 */
#include <algorithm>

#include "core/coins.h"
#include "core/firebase_analytics_manager.h"
#include "core/game_manager.h"
#include "core/player_level.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "presentation/audio_names.h"

namespace wick::game {
namespace {

constexpr int kStartingCoins = 1500;
// These names are part of the stored data; renaming one loses the choice a player has already
// stored.
constexpr char kSoundKey[] = "soundON";
constexpr char kMusicKey[] = "musicON";
constexpr char kCommentaryKey[] = "commentaryON";
constexpr char kAdsRemovedKey[] = "AdvtRemoved";

}  // namespace

void GameManager::LoadProfile() {
    // Before the first coins, which make a sound.
    m_SfxOn = Prefs::GetInt(kSoundKey, 1) == 1;
    m_CommentaryOn = Prefs::GetInt(kCommentaryKey, 1) == 1;
    m_MusicOn = Prefs::GetInt(kMusicKey, 1) == 1;
    m_RemovedAds = Prefs::GetInt(kAdsRemovedKey) == 1;

    // Runs until the flag is stored as 1. The bats must be written here before LoadControlsAndBats
    // reads them below.
    if (Prefs::GetInt("FirstTime") == 0) {
        AddCoins(kStartingCoins, "initial");
        Prefs::SetString("Bat0", "true");
        Prefs::SetString("Bat1", "false");
        Prefs::SetString("Bat2", "false");
        Prefs::SetInt("FirstTime", 1);
        for (const char* counted : {"QCoinsAdded", "TCoinsAdded", "HCoinsAdded"}) Prefs::SetInt(counted, 0);
    }

    if (!Prefs::HasKey(key::kControls)) Prefs::SetInt(key::kControls, 0);
    LoadControlsAndBats();
    // This total has its own key and is separate from the balance that AddCoins and SubstractCoins
    // change.
    Total_Coins = Prefs::GetInt(key::kLegacyCoins);
    Total_Runs = StoredTotal(key::kTotalRuns);
    Total_level = StoredNumber(key::kLevel, 1, kHighestLevel);
}

// Also used when a saved match is resumed. The view follows the cameraCount already in memory, and
// the bats stay as text, which GetBatIcon compares with "true".
void GameManager::LoadControlsAndBats() {
    controlCount = Prefs::GetInt(key::kControls);
    isBackview = cameraCount != 0;
    Bat0 = Prefs::GetString("Bat0");
    Bat1 = Prefs::GetString("Bat1");
    Bat2 = Prefs::GetString("Bat2");
}

// Every change of the balance goes through these two, which saturate rather than wrap. An amount that would turn a
// credit into a charge, or a charge into a credit, comes from damaged data and changes nothing.
void GameManager::AddCoins(int coins, const std::string& source) {
    if (coins < 0) {
        Log::Error("Refusing to credit {} coins from {}", coins, source);
        return;
    }
    // The balance is stored before the event goes out, so the event carries the new one: 200 coins
    // on top of 1500 report 200 earned and 1700 held.
    SetCurrentCoins(CoinsAfterEarning(GetCurrentCoins(), coins));
    PlayUiSound(eSoundName::COIN_PURCHASE);
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_CurrencyEarned("coins", coins, GetCurrentCoins(),
                                                                                 source);
}

void GameManager::SubstractCoins(int coins, const std::string& source, const std::string& item) {
    if (coins < 0) {
        Log::Error("Refusing to charge {} coins for {} {}", coins, source, item);
        return;
    }
    // Stored first for the same reason. Nothing is returned, so a caller that must know whether
    // the balance covers the charge has to ask beforehand.
    SetCurrentCoins(CoinsAfterSpending(GetCurrentCoins(), coins));
    FirebaseAnalyticsManager::SharedInstance()->SendAnalyticEvent_CurrencySpend("coins", coins, GetCurrentCoins(),
                                                                                source, item);
}

// A balance stored below 0 can only be damaged, so it counts as none.
int GameManager::GetCurrentCoins() const {
    return std::max(0, Prefs::GetInt(key::kBalance));
}

int GameManager::GetCurrentCoinsWithPendingTransaction() const {
    // Sets aside the entry fee of a match not yet paid for: 500 held with 200 pending leaves 300,
    // and 100 held leaves 0 rather than -100.
    return std::max(0, GetCurrentCoins() - iCoinsPendingForMatchEntry);
}

void GameManager::SetCurrentCoins(int coins) {
    Prefs::SetInt(key::kBalance, coins);
}

void GameManager::SetGameLevel() {
    // Total_Runs must be current before this call. 301 runs give level 4, while 300 gives no level
    // and Total_level stays as it was.
    Total_level = LevelForRuns(Total_Runs).value_or(Total_level);
}

// The best bat owned counts.
void GameManager::GetBatIcon() {
    // With no bat marked as owned, the bat and its power stay as they are.
    if (Bat2 == "true")
        TakeBat(2);
    else if (Bat1 == "true")
        TakeBat(1);
    else if (Bat0 == "true")
        TakeBat(0);
}

// Bats 0, 1 and 2 have powers 2, 4 and 8; any other number makes at() throw.
void GameManager::TakeBat(int bat) {
    constexpr std::array kPowerOfBat = {2, 4, 8};
    BatNo = bat;
    BatPowerMultiplier = kPowerOfBat.at(bat);
}

void GameManager::SetIsSfxOn(bool on) {
    m_SfxOn = on;
    Prefs::SetInt(kSoundKey, on);
}

void GameManager::SetIsMusicOn(bool on) {
    m_MusicOn = on;
    Prefs::SetInt(kMusicKey, on);
}

void GameManager::SetIsCommentaryOn(bool on) {
    m_CommentaryOn = on;
    Prefs::SetInt(kCommentaryKey, on);
}

// Only a removal is stored. Passing false changes the running game alone, and a stored removal
// returns at the next load.
void GameManager::SetIsRemovedAds(bool removed) {
    m_RemovedAds = removed;
    if (removed) Prefs::SetInt(kAdsRemovedKey, 1);
}

}  // namespace wick::game
