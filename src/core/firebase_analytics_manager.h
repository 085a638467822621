#pragma once

#include <string>

#include "engine/engine.h"

namespace wick::game {

// What the match events say about the match.
struct MatchFacts {
    std::string myTeam;
    std::string vsTeam;
    std::string overs;
    std::string difficulty;
    std::string venue;
};

// Sends the game's events to the analytics service. An event sent before the service is ready is dropped.
class FirebaseAnalyticsManager : public Component {
public:
    using Text = const std::string&;
    using Parameters = JsonValue::Object;  // texts, whole numbers and reals

    // Made on first use.
    static Ref<FirebaseAnalyticsManager> SharedInstance();

    void SendAnalyticEvent(Text name, const Parameters& parameters = {}) const;

    void SendAnalyticEvent_MainMenu(Text button) const;
    void SendAnalyticEvent_SelectContent(Text contentType, Text itemName) const;
    void SendAnalyticEvent_StadiumUnlock(Text venue, Text unlockType, Text unlockPeriod) const;
    void SendAnalyticEvent_CurrencyEarned(Text currency, int value, int balance, Text method) const;
    void SendAnalyticEvent_CurrencySpend(Text currency, int value, int balance, Text method, Text itemName) const;
    void SendAnalyticEvent_WatchAd(Text placement, Text rewardName, int watchCount) const;

    void SendAnalyticEvent_MatchStart(Text mode) const;
    void SendAnalyticEvent_MatchEnd(Text mode, Text result) const;
    void SendAnalyticEvent_QuickStart(const MatchFacts& match, Text playMode) const;
    void SendAnalyticEvent_QuickEnd(const MatchFacts& match, Text playMode, Text result) const;
    void SendAnalyticEvent_LiveQuickStart(const MatchFacts& match, Text playMode, Text eventId) const;
    void SendAnalyticEvent_LiveQuickEnd(const MatchFacts& match, Text playMode, Text result, Text eventId) const;
    void SendAnalyticEvent_ChallengesStart(Text type, Text id) const;
    void SendAnalyticEvent_ChallengesEnd(Text type, Text id, Text result) const;
    void SendAnalyticEvent_TournamentMatchStart(const MatchFacts& match, Text round, Text toss, Text selection) const;
    void SendAnalyticEvent_TournamentMatchEnd(const MatchFacts& match, Text round, Text result) const;

    void SendAnalyticEvent_TutorialBegin(Text playMode) const;
    void SendAnalyticEvent_TutorialBat(Text step) const;
    void SendAnalyticEvent_TutorialBall(Text step) const;
    void SendAnalyticEvent_TutorialComplete(Text playMode) const;

    void SendAnalyticEvent_Eula() const;
    void SendAnalyticEvent_UserAge(float age) const;
    // Goes through the plug-in library's bridge, and so does not wait for the service.
    void SendAnalyticEvent_User_Age(float age, bool isMinor) const;

private:
    void OnCreate() override;

    bool serviceReady_ = false;
};

}  // namespace wick::game
