/*
 * Tests the slot machine in parts and as a whole: the rule that turns two rolls into an outcome, a
 * full spin and claim by touch, and the reel and sound components alone. BuildMachine assembles a
 * machine from bare nodes, TapAt reaches its buttons by position, and a claim pays either coins or
 * a power-up.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/immediate.h"
#include "modes/gacha_manager.h"
#include "modes/gacha_outcome.h"
#include "modes/gacha_reel.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

GachaManager& BuildMachine() {
    // This object lives until the return, so the whole machine is put together and wired up within
    // its lifetime.
    const Assembly assembly;
    Node& root = Node::Create("SlotMachine");
    auto& machine = root.Add<GachaManager>();
    machine.LockGacha = root.AddChild("Lock");
    machine.FreeSpin = root.AddChild("FreeSpin_Normal").Add<render::MeshRenderer>();
    machine.Timer = root.AddChild("Timer").Add<ui::Text>();
    machine.mainCam = render::Camera::Main();
    return machine;
}

// From the virtual screen.
void TapAt(TestGame& game, Vec2 point) {
    // Scales a point from 960 by 640 to the 1280 by 720 screen: {500, 470} becomes about {666.7,
    // 528.75}.
    game.session.Tap({point.x * 1280 / 960, point.y * 720 / 640});
}

TEST(SlotMachine, TheTwoRollsChooseTheOutcome) {
    // An index of -1 stands for a power-up. The pairs sit on either side of the limits: with a
    // first roll of 90, a second roll of 5 gives index 6 and 6 gives index 0, while with 1 the
    // change comes between 75 and 76.
    const struct {
        int first, second, runsIndex;
    } cases[] = {{90, 5, 6}, {90, 6, 0}, {1, 75, 4}, {1, 76, -1}, {1, 96, 5}, {91, 97, -1}, {91, 98, 6}};
    for (const auto& [first, second, runsIndex] : cases) {
        const GachaOutcome outcome = RollGacha(first, second, 90);
        EXPECT_EQ(outcome.isPowerUp ? -1 : outcome.runsIndex, runsIndex) << first << ", " << second;
    }
}

TEST(SlotMachine, ASpinCostsTheBallAndItsClaimPaysAndLocks) {
    TestGame game({.coins = 0, .prefs = {{"totalBalls", 1}}});
    // The home screen is hidden so that its buttons cannot take the taps meant for the machine.
    game->objHomeScreen->SetActive(false);
    GachaManager& machine = BuildMachine();
    // With every entry the same, any outcome in coins pays 200. The spin may still give a
    // power-up, in which case nothing is paid.
    machine.Coins.fill(2);
    game.session.Step(2);

    TapAt(game, {500, 470});
    EXPECT_EQ(Prefs::GetInt("totalBalls"), 0);
    game.session.Step(6 * kFramesPerSecond);
    for (const auto& item : ui::immediate::Items())
        EXPECT_TRUE(!item.picture || item.picture.Texture()) << item.picture.Path();
    TapAt(game, {500, 530});
    EXPECT_TRUE(machine.GachaLock);
    EXPECT_EQ(game->GetCurrentCoins(), Prefs::GetString("Powers").empty() ? 200 : 0);

    // Once the full wait has passed, the machine gives one ball back.
    Clock::AdvanceVirtual(machine.cooldown.WaitingTime);
    game.session.Step();
    EXPECT_EQ(machine.totalBalls, 1);
}

TEST(SlotMachine, AClaimPastTheLargestBalanceFillsItAndNeverWraps) {
    constexpr int kMostCoins = std::numeric_limits<int>::max();
    TestGame game({.coins = 1000, .prefs = {{"totalBalls", 1}}});
    game->objHomeScreen->SetActive(false);
    GachaManager& machine = BuildMachine();
    machine.Coins.fill(10);
    game.session.Step(2);
    // Ten times this value overflows an int even before the balance is added, so both steps must
    // stop at the limit.
    machine.rewardValue = kMostCoins;

    TapAt(game, {500, 470});
    game.session.Step(6 * kFramesPerSecond);
    TapAt(game, {500, 530});
    // A power-up would leave the balance at 1000 and the cap untested, so the test stops here
    // instead.
    ASSERT_TRUE(Prefs::GetString("Powers").empty()) << "the spin gave a booster, not runs";
    EXPECT_EQ(game->GetCurrentCoins(), kMostCoins);
}

TEST(SlotMachine, AReelScrollsThroughItsStripAndItsSoundFollowsTheSetting) {
    TestGame game;
    Node& reel = Node::Create("SPRITE_REEL_M");
    const render::Material& strip = reel.Add<render::MeshRenderer>().OwnMaterial();
    reel.Add<GachaSpinAnimation>();
    // Both start at values that the first offsets replace. The strip shows a third of itself at a
    // time and scrolls from 2/3 down to -1/3, one full length, before it wraps.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        game.session.Step();
        EXPECT_EQ(strip.mainTextureScale, (Vec2{1, 1.0f / 3}));
        lowest = std::min(lowest, strip.mainTextureOffset.y);
        highest = std::max(highest, strip.mainTextureOffset.y);
    }
    EXPECT_GT(lowest, -1.0f / 3 - 1e-5f);
    EXPECT_LT(lowest, 0);
    EXPECT_LE(highest, 2.0f / 3 + 1e-5f);
    EXPECT_GT(highest, 0.5f) << "the strip wraps round";

    for (const bool soundOn : {true, false}) {
        game->m_SfxOn = soundOn;
        Node& machine = Node::Create("GachaSound");
        machine.Add<GachaSoundManager>();
        const Ref<audio::SoundPlayer> player = machine.Get<audio::SoundPlayer>();
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Volume(), soundOn ? 1 : 0);
        // Switching the machine off must silence it whatever the setting.
        machine.SetActive(false);
        EXPECT_EQ(player->Volume(), 0);
    }
}

}  // namespace
}  // namespace wick::test
