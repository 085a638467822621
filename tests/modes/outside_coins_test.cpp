/*
 * Runs a local server that sends the advert reward as a game variable, and checks that no value it
 * sends can overflow the balance.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/test_game.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace game;

constexpr int kMostCoins = std::numeric_limits<int>::max();

TEST(OutsideCoins, ARemoteAdvertRewardThatWouldWrapTheBalancePaysThePackedAmount) {
    // A reward of 1500000000 fits once on top of 5000 but not twice, and it too is replaced by 100
    // an advert: 5000 + 2 × 100 = 5200. In the last row 250 is accepted; the second payment would
    // pass the limit, so the balance stops there.
    const struct {
        const char* freeCoins;
        int before;
        int after;  // two adverts watched
    } cases[] = {{"2147483647", 5000, 5200},
                 {"1500000000", 5000, 5200},
                 {"-2147483648", 5000, 5200},
                 {"250", kMostCoins - 300, kMostCoins}};
    for (const auto& [freeCoins, before, after] : cases) {
        SCOPED_TRACE(freeCoins);
        LoopbackServer server;
        const std::string answer =
            fmt::format(R"({{"gameVariables": {{"FreeCoins": {}, "RewardedAdsEnable": 1}}}})", freeCoins);
        server.On("/variables", Enciphered(answer));
        TestGame game(
            {.coins = before,
             .deviceSettings = {
                 {"reachable", "true"}, {"adverts", "fill"}, {"gameVariableApiUrl", server.Url("/variables")}}});
        for (int advert = 0; advert < 2; ++advert) {
            game.Press({"FreeCoins"});
            // Input is withheld while the advert runs.
            ASSERT_TRUE(game.session.StepUntil([] { return !Input::IsWithheld(); }));
            game.session.Step(kFramesPerSecond);
        }
        EXPECT_EQ(game->GetCurrentCoins(), after);
        EXPECT_EQ(server.Requests("/variables").size(), 1U);
    }
}

}  // namespace
}  // namespace wick::test
