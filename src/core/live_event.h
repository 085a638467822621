#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_enums.h"
#include "core/reward_info.h"
#include "engine/base/date_time.h"

namespace wick::game {

NAMED_ENUM(eFormat, T20, ODI);

struct ModeRewardInfo {
    ePlayMode PlayMode = ePlayMode::BAT_ONLY;
    eDifficulty Difficulty = eDifficulty::EASY;
    RewardInfo Reward;
    RECORD_FIELDS(PlayMode, Difficulty, Reward)
};

// A fixture that is offered, without an entry fee, for a limited time.
struct LiveEvent {
    std::string EventId;
    std::string NameOfTheSeries;
    std::string MatchDesignation;
    std::string MatchDate;
    eTournament TournamentType = eTournament::WQM;
    eTeam HostTeam = eTeam::INDIA;
    eFormat Format = eFormat::T20;
    eTeam Team1 = eTeam::INDIA;
    eTeam Team2 = eTeam::INDIA;
    int Overs = 0;
    eStadium StadiumName = eStadium::DELHI;
    std::string AnticipationTime;  // listed from then on; as in 05-11-2019|18-30-00
    std::string StartTime;         // playable from then on
    std::string EndTime;
    std::vector<ModeRewardInfo> Rewards;
    int DefeatRewardPerc = 0;
    int DrawRewardPerc = 0;
    RECORD_FIELDS(EventId, NameOfTheSeries, MatchDesignation, MatchDate, TournamentType, HostTeam, Format, Team1, Team2,
                  Overs, StadiumName, AnticipationTime, StartTime, EndTime, Rewards, DefeatRewardPerc, DrawRewardPerc)

    // The three texts on the device's local clock.
    DateTime AntiDateTime;
    DateTime StartDateTime;
    DateTime EndDateTime;

    bool IsListedAt(DateTime now) const { return AntiDateTime < now && now < EndDateTime; }
    int GetReward(ePlayMode mode, eDifficulty difficulty, bool won, bool draw) const;
};

struct LiveEventsSaveData {
    eEventCard CurrEventCard = eEventCard::LIVE_EVENT;  // the home card while no event is listed
    std::vector<LiveEvent> LiveEvents;
    RECORD_FIELDS(CurrEventCard, LiveEvents)

    // Which event's reward is damaged, or "".
    std::string Problem() const;

    // Fills every event's date-times. An event with an unreadable time is never listed.
    void CovertTimer();
    static std::optional<DateTime> GetDateTimeObject(std::string_view text);
    static int GetIntValue(std::string_view text);
};

}  // namespace wick::game
