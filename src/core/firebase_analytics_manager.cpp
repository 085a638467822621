/*
 * Turns what happens in the game into named events with parameters and hands them to the installed
 * analytics service. The methods for single events build their parameters and go through
 * SendAnalyticEvent, except SendAnalyticEvent_User_Age, which calls the plug-in library. OnCreate
 * asks the service to check its dependencies, and a clear answer sets serviceReady_, which opens
 * the way for events. The service must be installed before OnCreate runs, because this class does
 * not look for it again to start that check.
 */
#include "core/firebase_analytics_manager.h"

#include "core/analytics_service.h"
#include "plugins/plugins.h"

namespace wick::game {
namespace {

using Parameters = FirebaseAnalyticsManager::Parameters;

// Puts the five facts of the match first and the event's own parameters after them. Keys are not
// compared, so `more` should not reuse one of the five names.
Parameters Describe(const MatchFacts& match, const Parameters& more) {
    Parameters all = {{"team", match.myTeam},
                      {"vs_team", match.vsTeam},
                      {"overs", match.overs},
                      {"difficulty", match.difficulty},
                      {"venue", match.venue}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Type "BEGINNER" and id "3" give "challenge_BEGINNER_3". The start and end events both use it, so
// the two carry the same match_type.
std::string ChallengeName(const std::string& type, const std::string& id) {
    return "challenge_" + type + "_" + id;
}

// The cast cuts the fraction off and does not round: 17.9 gives "17". The age must fit in an int,
// or the cast is undefined.
std::string WholeYears(float age) {
    return std::to_string(static_cast<int>(age));
}

}  // namespace

// Returns the slot itself and not a copy, so a service is installed by assigning to the result.
// The pointer is empty until then.
std::unique_ptr<AnalyticsService>& AnalyticsService::Installed() {
    return PerRun<std::unique_ptr<AnalyticsService>>();
}

Ref<FirebaseAnalyticsManager> FirebaseAnalyticsManager::SharedInstance() {
    static Ref<FirebaseAnalyticsManager> instance;
    // Tested on each call and not only at the first, so a new node is made whenever the reference
    // is found empty.
    if (!instance) instance = Node::Create("FireBaseAnalyticsManager").Add<FirebaseAnalyticsManager>();
    return instance;
}

void FirebaseAnalyticsManager::OnCreate() {
    // The ready flag lives in this component, so losing it with a scene would mean checking the
    // dependencies again.
    node().KeepAcrossScenes();
    const auto& service = AnalyticsService::Installed();
    // Without a service the flag stays false, and each event sent through SendAnalyticEvent is
    // only noted in the log.
    if (!service) return;
    // An empty `lack` means that nothing is missing. The callback holds a Ref and tests it when
    // the answer comes, so an answer that finds the component gone changes nothing.
    service->CheckDependencies([self = Ref(this)](const std::string& lack) {
        if (!lack.empty())
            Log::Error("Could not resolve all Firebase dependencies: {}", lack);
        else if (self)
            self->serviceReady_ = true;
    });
}

// Installed() is used without a null check because serviceReady_ is set only after a service was
// found. The service must therefore stay installed from then on. Dropped events are not queued or
// sent later.
void FirebaseAnalyticsManager::SendAnalyticEvent(Text name, const Parameters& parameters) const {
    if (serviceReady_)
        AnalyticsService::Installed()->LogEvent(name, parameters);
    else
        Log::Info("Firebase is not initialized, NULL");
}

void FirebaseAnalyticsManager::SendAnalyticEvent_MainMenu(Text button) const {
    SendAnalyticEvent("main_menu", {{"user_tap", button}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_SelectContent(Text contentType, Text itemName) const {
    SendAnalyticEvent("select_content", {{"content_type", contentType}, {"item_name", itemName}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_StadiumUnlock(Text venue, Text unlockType, Text unlockPeriod) const {
    SendAnalyticEvent("stadium_unlock", {{"venue", venue}, {"unlock_by", unlockType}, {"unlock_for", unlockPeriod}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_CurrencyEarned(Text currency, int value, int balance,
                                                                Text method) const {
    // The value and the balance go as whole numbers, not as text, and the balance is whatever the
    // caller passes; it is not worked out here.
    SendAnalyticEvent(
        "earn_virtual_currency",
        {{"virtual_currency_name", currency}, {"value", value}, {"balance", balance}, {"method", method}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_CurrencySpend(Text currency, int value, int balance, Text method,
                                                               Text itemName) const {
    SendAnalyticEvent("spend_virtual_currency", {{"virtual_currency_name", currency},
                                                 {"value", value},
                                                 {"balance", balance},
                                                 {"method", method},
                                                 {"item_name", itemName}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_WatchAd(Text placement, Text rewardName, int watchCount) const {
    // watch_count is the caller's figure; nothing is counted in this class.
    SendAnalyticEvent("watch_ad",
                      {{"placement_name", placement}, {"item_name", rewardName}, {"watch_count", watchCount}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_MatchStart(Text mode) const {
    SendAnalyticEvent("match_start", {{"match_type", mode}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_MatchEnd(Text mode, Text result) const {
    SendAnalyticEvent("match_end", {{"match_type", mode}, {"match_result", result}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_QuickStart(const MatchFacts& match, Text playMode) const {
    // Six parameters in all: the five facts of the match and then the play mode. The end event
    // adds the result as a seventh.
    SendAnalyticEvent("quick_start", Describe(match, {{"play_mode", playMode}}));
}

void FirebaseAnalyticsManager::SendAnalyticEvent_QuickEnd(const MatchFacts& match, Text playMode, Text result) const {
    SendAnalyticEvent("quick_end", Describe(match, {{"play_mode", playMode}, {"match_result", result}}));
}

void FirebaseAnalyticsManager::SendAnalyticEvent_LiveQuickStart(const MatchFacts& match, Text playMode,
                                                                Text eventId) const {
    // The quick match's parameters with the live event's id added, under an event name of its own.
    SendAnalyticEvent("live_quick_start", Describe(match, {{"play_mode", playMode}, {"event_unique_id", eventId}}));
}

void FirebaseAnalyticsManager::SendAnalyticEvent_LiveQuickEnd(const MatchFacts& match, Text playMode, Text result,
                                                              Text eventId) const {
    SendAnalyticEvent(
        "live_quick_end",
        Describe(match, {{"play_mode", playMode}, {"match_result", result}, {"event_unique_id", eventId}}));
}

void FirebaseAnalyticsManager::SendAnalyticEvent_ChallengesStart(Text type, Text id) const {
    // The type and the id travel joined in match_type, the parameter that match_start fills with
    // the mode.
    SendAnalyticEvent("challenges_start", {{"match_type", ChallengeName(type, id)}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_ChallengesEnd(Text type, Text id, Text result) const {
    SendAnalyticEvent("challenges_end", {{"match_type", ChallengeName(type, id)}, {"match_result", result}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_TournamentMatchStart(const MatchFacts& match, Text round, Text toss,
                                                                      Text selection) const {
    // The round is sent as match_count, and the toss and the selection share one parameter: "won"
    // and "bat" give "won_bat".
    SendAnalyticEvent("tour_match_start",
                      Describe(match, {{"match_count", round}, {"toss_result", toss + "_" + selection}}));
}

void FirebaseAnalyticsManager::SendAnalyticEvent_TournamentMatchEnd(const MatchFacts& match, Text round,
                                                                    Text result) const {
    SendAnalyticEvent("tour_match_end", Describe(match, {{"match_count", round}, {"match_result", result}}));
}

void FirebaseAnalyticsManager::SendAnalyticEvent_TutorialBegin(Text playMode) const {
    SendAnalyticEvent("tutorial_begin", {{"play_mode", playMode}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_TutorialBat(Text step) const {
    // Written before the ready check, so the step shows in the log even when the event is dropped.
    // The bowling steps have no such line.
    Log::Warning("#########step -> {}", step);
    SendAnalyticEvent("ftue_bat", {{"step", step}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_TutorialBall(Text step) const {
    SendAnalyticEvent("ftue_ball", {{"step", step}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_TutorialComplete(Text playMode) const {
    SendAnalyticEvent("tutorial_complete", {{"play_mode", playMode}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_Eula() const {
    // Relies on the default argument, so the event goes out with an empty parameter list.
    SendAnalyticEvent("eula_acceptance");
}

void FirebaseAnalyticsManager::SendAnalyticEvent_UserAge(float age) const {
    // This name and the "User_Age" of the next method differ in the case of one letter, so keep
    // the spelling of each when changing either.
    SendAnalyticEvent("user_Age", {{"age", WholeYears(age)}});
}

void FirebaseAnalyticsManager::SendAnalyticEvent_User_Age(float age, bool isMinor) const {
    // serviceReady_ is not consulted here. Both values go as text, the flag through ToText.
    plugins::VKFirebaseManager::LogFirebaseAnalyticEvent(
        "User_Age", JsonValue::Object{{"Age", WholeYears(age)}, {"is_minor", ToText(isMinor)}});
}

}  // namespace wick::game
