/*
 * Decides at a start whether the daily bonus is offered, pays it, and sets the next wait.
 * LoadBonusTime fills unbiasedTimerEndTimestamp, CheckTimeDuration compares the clock with it and
 * opens the bonus screen or the main menu, and OnDailyBonusClick pays and moves it on. The end
 * time must therefore be loaded before it is checked. Between runs the state lives in the
 * preferences: the end time, the day and the claimed flag.
 */
#include <cstdint>

#include "core/daily_bonus_data.h"
#include "core/find_first.h"
#include "core/game_manager.h"
#include "core/local_pn_manager.h"
#include "core/navigation.h"
#include "core/stored_keys.h"
#include "core/stored_numbers.h"
#include "core/vk_analytics_manager.h"

namespace wick::game {
namespace {

constexpr char kClaimedKey[] = "BonusClaimed";

// A stored time counts ticks of 100 nanoseconds since the year 1. Its top two bits name a kind of clock, unused here.
constexpr std::int64_t kTicksPerMilli = 10'000;
constexpr std::int64_t kMillisBefore1970 = 62'135'596'800'000;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

std::int64_t ToTicks(DateTime time) {
    return (time.millis + kMillisBefore1970) * kTicksPerMilli;
}

// Undoes ToTicks after clearing the top two bits; the division drops whatever is finer than a
// millisecond. For 1970 itself, 621,355,968,000,000,000 ticks become 62,135,596,800,000 ms, and
// the subtraction leaves 0.
DateTime FromTicks(std::int64_t stored) {
    return {(stored & kTicksMask) / kTicksPerMilli - kMillisBefore1970};
}

}  // namespace

// A missing key, a stored "0" and text that does not parse all lead to the fallback, which is
// returned but not stored here.
DateTime GameManager::ReadTimestamp(const std::string& key, DateTime fallback) {
    const auto stored = ParseLong(Prefs::GetString(key, "0")).value_or(0);
    if (stored != 0) return FromTicks(stored);
    if (key == key::kBonusTime) Prefs::SetInt(key::kFirstStart, 1);
    return fallback;
}

void GameManager::WriteTimestamp(const std::string& key, DateTime time) {
    Prefs::SetString(key, std::to_string(ToTicks(time)));
}

void GameManager::LoadBonusTime() {
    // With nothing stored, the wait ends timerValue seconds from now, so a check made straight
    // away finds it still running.
    unbiasedTimerEndTimestamp = ReadTimestamp(key::kBonusTime, Clock::UnbiasedNow().AddSeconds(timerValue));
}

void GameManager::CheckTimeDuration() {
    // Negative while the wait still runs. With a timerValue of 86,400, -10 opens the main menu,
    // 100 offers the bonus and keeps the run of days, and 90,000 offers it from day 0 again.
    const double secondsLate = Clock::UnbiasedNow().SecondsSince(unbiasedTimerEndTimestamp);
    if (secondsLate < 0) {
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        PushScreen(MenuState::MAIN_MENU);
        return;
    }

    if (secondsLate <= timerValue) {
        // Only a claimed day moves on; an unclaimed one is offered again. The sum saturates
        // because the stored day could be any int.
        if (Prefs::GetInt(kClaimedKey) == 1)
            Prefs::SetInt(key::kBonusDay, SaturatingSum(Prefs::GetInt(key::kBonusDay), 1));
        Log::Info("### day 2 has not been ended");
    } else {
        Log::Info("### day 2 has been ended");
        Prefs::SetInt(key::kBonusDay, 0);
    }
    // The claim has now been counted. Left at 1, it would move the day on again at another start
    // before the next claim.
    Prefs::SetInt(kClaimedKey, 0);
    GameStates::SetCurrent_State_TO(GAME_STATE::DAILY_BONUS);
    PushScreen(MenuState::DAILY_BONUS);
}

// A stored day outside 0 to 6, such as the -1 left after the last day's claim, reads as 0, so the
// result is below kBonusDays. The table can still be shorter than that.
int GameManager::BonusDay() {
    const int day = Prefs::GetInt(key::kBonusDay);
    return day >= 0 && day < kBonusDays ? day : 0;
}

int GameManager::GetDayReward(int day) const {
    if (const RewardInfo* reward = RowAt(DailyBonusData->data.DailyRewards, day)) return reward->RewardAmount;
    Log::Error("The daily bonus has no reward for day {}", day);
    return 0;
}

void GameManager::OnDailyBonusClick() {
    const int day = BonusDay();
    if (!RowAt(DailyBonusData->data.DailyRewards, day)) {
        // Its table did not load. The day stays unclaimed, so that the next start, which reads the table again,
        // offers it again.
        Log::Error("The daily bonus has no reward for day {}, so it is not claimed", day);
        ShowToast("The daily bonus could not be loaded. It will be waiting at the next start.");
        return PushScreen(MenuState::MAIN_MENU);
    }
    Prefs::SetInt(kClaimedKey, 1);
    Prefs::SetInt(key::kFirstStart, 2);
    AddCoins(GetDayReward(day), "daily_login");
    VKAnalyticsManager::SendEvent({.name = "Daily_game_Bonus",
                                   .param10 = "Source",
                                   .currencyName = "1",
                                   .currencyValue = std::to_string(Total_Coins),
                                   .accountBalance = std::to_string(GetCurrentCoins())});
    PushScreen(MenuState::MAIN_MENU);

    // The next roll adds one, so the week starts again from -1.
    Prefs::SetInt(key::kBonusDay, day == kBonusDays - 1 ? -1 : day);
    // The new wait counts from the claim and not from the old end time. The member and the stored
    // copy are set together so that this run and the next agree.
    unbiasedTimerEndTimestamp = Clock::UnbiasedNow().AddSeconds(timerValue);
    WriteTimestamp(key::kBonusTime, unbiasedTimerEndTimestamp);
    m_LocalPNManager->SetNotification(eLocalPNId::DAILY_REWARD, timerValue);
}

}  // namespace wick::game
