/*
 * Works out what a live event pays and prepares its loaded data for use. Problem checks the
 * amounts and percentages that GetReward later multiplies, while CovertTimer turns the three time
 * texts into the date-times that decide when an event is listed. Parsing goes through
 * GetDateTimeObject, which splits the text and hands each part to GetIntValue.
 */
#include "core/live_event.h"

#include <algorithm>

#include "core/coins.h"
#include "engine/engine.h"

namespace wick::game {
namespace {

constexpr int kRewardWithoutARow = 1000;

}  // namespace

int LiveEvent::GetReward(ePlayMode mode, eDifficulty difficulty, bool won, bool draw) const {
    const auto row = std::ranges::find_if(Rewards, [&](const ModeRewardInfo& reward) {
        return reward.PlayMode == mode && reward.Difficulty == difficulty;
    });
    // The fallback is paid whole: the shares for a defeat or a draw are not applied to it.
    if (row == Rewards.end()) return kRewardWithoutARow;
    // A draw is tested first, so it decides the share even if won is also true.
    const int percent = draw ? DrawRewardPerc : won ? 100 : DefeatRewardPerc;
    // The product is taken in 64 bits so that a large reward cannot overflow before the division.
    // Fractions are dropped: 15 coins at 50 percent pay 7.
    return static_cast<int>(std::int64_t{row->Reward.RewardAmount} * percent / 100);
}

std::string LiveEventsSaveData::Problem() const {
    const auto percentProblem = [](int percent, std::string_view what) {
        // Both ends are allowed, so a defeat may pay nothing or the full reward.
        return percent >= 0 && percent <= 100 ? "" : fmt::format("{} is {}%, outside 0 to 100", what, percent);
    };
    for (const LiveEvent& event : LiveEvents) {
        const std::string name = fmt::format("the live event \"{}\"", event.EventId);
        for (const ModeRewardInfo& row : event.Rewards) {
            // Stops at the first problem found; later rows and events are then not examined.
            if (std::string problem = CoinAmountProblem(row.Reward.RewardAmount, name + "'s reward"); !problem.empty())
                return problem;
        }
        for (std::string problem : {percentProblem(event.DefeatRewardPerc, name + "'s share for a defeat"),
                                    percentProblem(event.DrawRewardPerc, name + "'s share for a draw")}) {
            if (!problem.empty()) return problem;
        }
    }
    return "";
}

void LiveEventsSaveData::CovertTimer() {
    for (LiveEvent& event : LiveEvents) {
        const auto listed = GetDateTimeObject(event.AnticipationTime);
        const auto start = GetDateTimeObject(event.StartTime);
        const auto end = GetDateTimeObject(event.EndTime);
        if (!listed || !start || !end) {
            Log::Error("The live event \"{}\" has an unreadable time, and will not be offered", event.EventId);
            // Leaves all three date-times untouched, even if only one text was unreadable, so an
            // event is never half converted.
            continue;
        }
        event.AntiDateTime = *listed;
        event.StartDateTime = *start;
        event.EndDateTime = *end;
    }
}

std::optional<DateTime> LiveEventsSaveData::GetDateTimeObject(std::string_view text) {
    const auto halves = Split(text, '|');
    if (halves.size() < 2) return std::nullopt;
    const auto date = Split(halves[0], '-');
    const auto time = Split(halves[1], '-');
    if (date.size() < 3 || time.size() < 3) return std::nullopt;
    // The text puts the day first: 05-11-2019|18-30-00 is 5 November 2019, 18:30:00. Parts beyond
    // the third are ignored.
    return DateTime::From({.year = GetIntValue(date[2]),
                           .month = GetIntValue(date[1]),
                           .day = GetIntValue(date[0]),
                           .hour = GetIntValue(time[0]),
                           .minute = GetIntValue(time[1]),
                           .second = GetIntValue(time[2])});
}

// An unreadable part is logged and becomes 0, so it does not by itself make GetDateTimeObject
// return nothing.
int LiveEventsSaveData::GetIntValue(std::string_view text) {
    const auto number = ParseInt(text);
    if (!number) Log::Error("CANNOT CONVERT TO INT32");
    return number.value_or(0);
}

}  // namespace wick::game
