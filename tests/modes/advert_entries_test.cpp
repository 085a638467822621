#include <gtest/gtest.h>

#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

// A player without a coin, whose device has adverts to show.
struct Adverts : testing::Test {
    TestGame game{{.coins = 0, .deviceSettings = {{"reachable", "true"}, {"adverts", "fill"}}}};

    void Watch(std::string_view button) {
        game.Press({button});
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
    EXPECT_EQ(game->GetCurrentCoins(), 0);
}

TEST_F(Adverts, EnterAQuickMatchAndUnlockAGroundWhoseCongratulationStartsIt) {
    game.Press({"Quick Match", "Overs"});
    Watch("WatchAd");
    Watch("Watch MOHALI");
    EXPECT_TRUE(game.Shows("1/2"));
    Watch("Watch MOHALI");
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
    game.session.Step(9 * kFramesPerSecond);
    Watch("FreeSpin");
    EXPECT_TRUE(game.CanPress("Spin"));
}

}  // namespace
}  // namespace wick::test
