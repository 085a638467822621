/*
 * Checks that a player without coins can pay by watching adverts: to enter a tournament or a quick
 * match, to unlock a ground, to earn coins and to spin the wheel again. The shared Watch presses a
 * button and follows the advert by the withholding of input, from its start until the player has
 * control again. The last test takes the connection away and expects no advert at all, only advice
 * to go online.
 */
#include <gtest/gtest.h>

#include "ads/vk_ad_support_manager.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

// A player without a coin, whose device has adverts to show.
struct Adverts : testing::Test {
    TestGame game{{.coins = 0, .deviceSettings = {{"reachable", "true"}, {"adverts", "fill"}}}};

    void Watch(std::string_view button) {
        game.Press({button});
        // Input must be withheld as soon as the button has been pressed, which shows that an
        // advert has really started. Its return marks the end, and a further second lets the
        // reward take effect.
        ASSERT_TRUE(Input::IsWithheld());
        ASSERT_TRUE(game.session.StepUntil([] { return !Input::IsWithheld(); }));
        game.session.Step(kFramesPerSecond);
    }
};

TEST_F(Adverts, EnterATournamentThatThePlayerCouldNotPayFor) {
    game.Press({"Tournament", "MEDIUM"});
    Watch("WatchAd");
    game.Press({"Next", "Next", "Play DELHI"});
    EXPECT_TRUE(game->IsTournamentUnderWay());
    // The advert stands in for the fee, so the balance neither rises nor falls below 0.
    EXPECT_EQ(game->GetCurrentCoins(), 0);
}

TEST_F(Adverts, EnterAQuickMatchAndUnlockAGroundWhoseCongratulationStartsIt) {
    game.Press({"Quick Match", "Overs"});
    Watch("WatchAd");
    // The ground takes two videos. The first leaves it locked with a count of 1/2, and the second
    // unlocks it.
    Watch("Watch MOHALI");
    EXPECT_TRUE(game.Shows("1/2"));
    Watch("Watch MOHALI");
    // The key dismisses the congratulation, and that alone starts the match, with no press of
    // Play.
    game.Back();
    game.AwaitMatch();
    EXPECT_EQ(Scenes::ActiveName(), "Mohali");
    EXPECT_EQ(game->GetStadiumUseCount(eStadium::MOHALI), 4);
    EXPECT_EQ(game->GetCurrentCoins(), 0);
}

TEST_F(Adverts, PayFreeCoinsAndEndTheWheelsWait) {
    Watch("FreeCoins");
    EXPECT_EQ(game->GetCurrentCoins(), 100);

    game.Press({"SpinToWin", "Spin"});
    // Nine seconds give the wheel time to come to rest before the free spin is asked for.
    game.session.Step(9 * kFramesPerSecond);
    Watch("FreeSpin");
    EXPECT_TRUE(game.CanPress("Spin"));
}

// The networks have adverts to give, but the device cannot reach them: from the start, or only since a video was
// ready.
TEST(OfflineAdverts, NoNetworkFillsAndEveryEntryTellsThePlayerToGoOnline) {
    for (const bool wentOffline : {false, true}) {
        SCOPED_TRACE(wentOffline);
        TestGame game{
            {.coins = 0, .deviceSettings = {{"reachable", wentOffline ? "true" : "false"}, {"adverts", "fill"}}}};
        if (wentOffline) {
            // In the second round a video must be ready before the connection goes, so that one
            // already fetched is shown to count as unavailable too.
            ASSERT_TRUE(game.session.StepUntil([] { return VKAdSupportManager::IsVideoAvailable("Free_Spin"); }));
            DeviceSettings::Set("reachable", "false");
            game.session.Step(2);
        }
        for (const char* placement : {"Free_Spin", "Free_Coins", "Stadium_Selection"}) {
            EXPECT_FALSE(VKAdSupportManager::IsVideoAvailable(placement)) << placement;
        }
        for (const char* placement : {"Match_End", "Main_Menu", "Store", "Wicket_Fall"}) {
            EXPECT_FALSE(VKAdSupportManager::IsInterstitialAvailable(placement)) << placement;
        }

        game.Press({"SpinToWin", "Spin"});
        game.session.Step(9 * kFramesPerSecond);
        // What was journalled up to now is taken and dropped, so the events read below come from
        // the press of FreeSpin.
        Journal::Take();
        game.Press({"FreeSpin"});
        // With no advert to show, the player must keep control, and the message takes the video's
        // place.
        EXPECT_FALSE(Input::IsWithheld());
        const std::string events = JsonValue(Journal::Take()).Dump();
        EXPECT_TRUE(Contains(events, "Please check your internet connection")) << events;
        EXPECT_FALSE(Contains(events, "showVideo")) << events;
    }
}

}  // namespace
}  // namespace wick::test
