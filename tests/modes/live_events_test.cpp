/*
 * Checks live events by feeding the game an event file as a download and opening the Live Events
 * screen. EventFile fills in the start time and second side, and the tests move the virtual clock
 * to see when an event can be played and what its launch sets up.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

// The session's clock starts at 14:00 on this day.
std::string EventFile(const std::string& start, int team2 = 2) {
    // Doubled braces come out as single ones; only the two empty pairs are filled in.
    return fmt::format(
        R"({{"LiveEvents": [{{"NameOfTheSeries": "Test Cup", "Team1": 0, "Team2": {}, "Overs": 7, "StadiumName": 4,
        "AnticipationTime": "01-03-2026|10-00-00", "StartTime": "{}", "EndTime": "01-03-2026|16-00-00"}}]}})",
        team2, start);
}

TEST(LiveEvents, TheCoversFollowTheClockAcrossAnyJump) {
    TestGame game({.downloads = {{"LiveEventsData.txt", EventFile("01-03-2026|15-00-00")}}});
    game.Press({"Live Events"});
    // The hourly steps land on 14:00, 15:00 and 16:00, so the start time already counts as
    // playable and the end time as over.
    for (const auto& [cover, playable] : {std::pair{"COMING SOON", false}, {"Test Cup", true}, {"EVENT OVER", false}}) {
        EXPECT_TRUE(game.Shows(cover)) << cover;
        EXPECT_EQ(game.CanPress("Play"), playable) << cover;
        Clock::AdvanceVirtual(3600);
        game.session.Step(2);
    }
}

TEST(LiveEvents, AnEventWithAnUnknownSideOrAnUnreadableTimeGetsNoCard) {
    for (const std::string& file : {EventFile("01-03-2026|12-00-00", 33), EventFile("soon")}) {
        TestGame game({.downloads = {{"LiveEventsData.txt", file}}});
        game->OnLiveEventButtonClicked();
        game.session.Step(20);
        EXPECT_TRUE(game.Shows("NO EVENTS")) << file;
    }
}

TEST(LiveEvents, OneCanBePlayedInAnyYear) {
    constexpr double kYear = 365 * 86400.0;
    TestGame game;
    // The six looks fall at -25, -12.5, 0, 12.5, 25 and 37.5 years from the session's start.
    Clock::AdvanceVirtual(-25 * kYear);
    for (int look = 0; look < 6; ++look) {
        SCOPED_TRACE(look);
        game.Press({"Live Events"});
        EXPECT_TRUE(game.CanPress("Play"));
        game.Back();
        Clock::AdvanceVirtual(12.5 * kYear);
    }
}

TEST(LiveEvents, LaunchesFreeWithTheSwappedSidesAtItsOwnGround) {
    TestGame game({.downloads = {{"LiveEventsData.txt", EventFile("01-03-2026|12-00-00")}}});
    game.Press({"Live Events", "Swap", "Play"});
    game.AwaitMatch();
    EXPECT_EQ(Scenes::ActiveName(), "London");
    // Swapping makes the file's second side, 2, the player's.
    EXPECT_EQ(game->playerTeamIndex, eTeam::AUSTRALIA);
    EXPECT_EQ(Prefs::GetInt("LETotalOversToPlay"), 3);
    EXPECT_EQ(game->GetCurrentCoins(), 1500);
}

}  // namespace
}  // namespace wick::test
