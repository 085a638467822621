/*
 * Checks the game's rules one function at a time, mostly through tables of inputs and expected
 * results, without starting a game. Tests that lean on engine services such as the screen or
 * device values build a TestEngine first, and the others call the rule directly. Many rows sit on
 * an edge, where a rule changes its answer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/bowler_choice.h"
#include "core/coins.h"
#include "core/group_table.h"
#include "core/live_event.h"
#include "core/player_level.h"
#include "core/player_record_string.h"
#include "core/quality_level.h"
#include "core/resolution_manager.h"
#include "core/scale_rect.h"
#include "core/string_ext.h"
#include "support/engine/test_engine.h"

namespace wick::test {
namespace {

using namespace game;

Roster SideWithBowlers(std::initializer_list<int> available) {
    Roster side;
    // Each place gets a player object of its own, so marking one available leaves the rest alone.
    // The positions passed in must be below kSquadSize.
    for (int position = 0; position < kSquadSize; ++position)
        side.push_back(std::make_shared<Player_Details>(Player_Details{.isBowlerAvailable = false}));
    for (const int position : available) side[position]->isBowlerAvailable = true;
    return side;
}

TEST(PlayerLevel, ATotalOnABandsEdgeEarnsNoLevel) {
    const struct {
        int runs;
        // Empty means that the total earns no level: 99 is still level 1, 100 gives none and 101
        // is level 2.
        std::optional<int> level;
    } cases[] = {{0, 1},   {99, 1},  {100, {}},  {101, 2},   {200, {}},
                 {201, 3}, {699, 6}, {2699, 14}, {2700, {}}, {2701, 15}};
    for (const auto& [runs, level] : cases) EXPECT_EQ(LevelForRuns(runs), level) << runs;
}

TEST(GroupTable, TheOtherMatchNeverTakesItsFirstSidePastThePlayer) {
    const struct {
        // A roll of 59 lets the first side win and 60 does not. In the last row even a roll of 0
        // gives the match to the second side, since a win would put the first ahead of a player
        // level with it on 2 points.
        int playerPoints, firstPoints, roll, winner;
    } cases[] = {{4, 2, 59, 1}, {4, 2, 60, 2}, {2, 2, 0, 2}};
    for (const auto& [playerPoints, firstPoints, roll, winner] : cases) {
        GroupTable table{};
        table[0][GROUP_TABLE::POINTS] = playerPoints;
        table[1][GROUP_TABLE::POINTS] = firstPoints;
        SimulateOtherMatch(table, 0, 1, 2, roll);
        EXPECT_EQ(table[winner][GROUP_TABLE::WIN], 1) << roll;
        // 3 - winner turns side 1 into 2 and 2 into 1, which names the loser.
        EXPECT_EQ(table[3 - winner][GROUP_TABLE::LOST], 1) << roll;
    }
}

TEST(BowlerChoice, AlwaysEndsWithSomebodyWhoCanBowl) {
    TestEngine engine;
    // The second argument is the bowler to avoid, but he is drawn all the same when nobody else is
    // available.
    EXPECT_EQ(DrawBowler(SideWithBowlers({4}), 4), 4);
    // The draw is random, so it is repeated to show that 4 does not come up while 7 can bowl.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(DrawBowler(SideWithBowlers({4, 7}), 4), 7);
    EXPECT_EQ(ProposeBowler(SideWithBowlers({2, 5, 6}), 2), 5);
    // The search begins at the front and not after the bowler given: 5 leads back to 2, not on to
    // 6. With nobody available, the next line still expects a position other than the one given.
    EXPECT_EQ(ProposeBowler(SideWithBowlers({2, 5, 6}), 5), 2);
    EXPECT_EQ(ProposeBowler(SideWithBowlers({}), 0), 1);
}

TEST(BowlingCard, GoesByEconomyWithIdleBowlersLast) {
    const Player_Details eightAnOver{.BowlerRuns = 20, .goodBallsThrown = 3, .OverCount = 2};
    // The six balls are already counted in OverCount. Counting them again would make 9 runs in two
    // overs, 4.5 an over, and put this bowler ahead of the other's 20 runs in 2.5 overs.
    const Player_Details nineAnOver{.BowlerRuns = 9, .goodBallsThrown = 6, .OverCount = 1};
    EXPECT_LT(Player_Details::CompareByBowlerAverage(eightAnOver, nineAnOver), 0);
    EXPECT_GT(Player_Details::CompareByBowlerAverage({}, nineAnOver), 0);
    EXPECT_EQ(Player_Details::CompareByBowlerAverage({}, {}), 0);
}

TEST(PlayerRecordString, AHyphenatedNameShiftsNoField) {
    const Player_Details saved{.BatsmanRuns = 34,
                               .Sixes = 2,
                               .isOut = true,
                               .Name = "A Smith-Jones",
                               .outStatus = "Run Out",
                               .Wickets = 3,
                               .OverCount = 2,
                               .isBowlerAvailable = false};
    const std::string text = PlayerRecordString::Write(saved);
    // Pins the order and number of the fields. The name's hyphen is written as a space, because a
    // hyphen there would push each later field along by one.
    EXPECT_EQ(text, "RIGHT_HAND-0-34-0-0-0-2-0-True-True-A Smith Jones-Run Out---True-FAST--3-0-0-0-0-0-0-2-False");

    Player_Details restored;
    ASSERT_TRUE(PlayerRecordString::Restore(text, restored));
    // The restored player is compared through its text, since the name no longer equals the saved
    // one.
    EXPECT_EQ(PlayerRecordString::Write(restored), text);
}

TEST(PlayerRecordString, AnUnreadableRecordLeavesTheEntryAlone) {
    // 77 occurs nowhere else in the record, so replacing it below spoils the wickets field alone.
    const std::string sound = PlayerRecordString::Write({.BatsmanRuns = 34, .Wickets = 77});
    for (const std::string& text : {std::string(), sound.substr(0, 30), ReplaceAll(sound, "77", "many")}) {
        Player_Details player;
        EXPECT_FALSE(PlayerRecordString::Restore(text, player)) << text;
        // The runs come before the spoiled field, so a 0 here shows that nothing is stored until
        // the whole record has been read.
        EXPECT_EQ(player.BatsmanRuns, 0);
    }
}

TEST(LiveEvent, ReadsItsTimesAndRefusesThoseThatAreNoDate) {
    TestEngine engine;
    EXPECT_EQ(LiveEventsSaveData::GetDateTimeObject("05-11-2019|18-30-00"), DateTime::From({2019, 11, 5, 18, 30}));
    // The minutes hold a letter O. An unreadable part of the time counts as 0, while an unreadable
    // part of the date, as in the last text below, refuses the whole.
    EXPECT_EQ(LiveEventsSaveData::GetDateTimeObject("05-11-2019|18-3O-00"), DateTime::From({2019, 11, 5, 18, 0}));
    for (const char* text : {"", "05-11-2019", "05-11|18-30-00", "31-02-2019|18-30-00", "05-11-year|18-30-00"}) {
        EXPECT_FALSE(LiveEventsSaveData::GetDateTimeObject(text)) << text;
    }
}

TEST(LiveEvent, PaysAShareForADrawOrADefeat) {
    const LiveEvent event{.Rewards = {{.Reward = {.RewardAmount = 333}}}, .DefeatRewardPerc = 25, .DrawRewardPerc = 50};
    EXPECT_EQ(event.GetReward(ePlayMode::BAT_ONLY, eDifficulty::EASY, true, false), 333);
    // Fractions are dropped: half of 333 is 166.5 and pays 166, and a quarter is 83.25 and pays
    // 83.
    EXPECT_EQ(event.GetReward(ePlayMode::BAT_ONLY, eDifficulty::EASY, true, true), 166);
    EXPECT_EQ(event.GetReward(ePlayMode::BAT_ONLY, eDifficulty::EASY, false, false), 83);
    // No reward row matches HARD, so the result is 1000, and the defeat's 25 percent is not
    // applied to it.
    EXPECT_EQ(event.GetReward(ePlayMode::BAT_ONLY, eDifficulty::HARD, false, false), 1000);
}

TEST(Quality, FollowsTheChipItsMemoryAndTheScreen) {
    const struct {
        const char* gpu;
        const char* memoryMb;
        int height, quality;
    } cases[] = {
        {"Adreno (TM) 330", "2000", 1080, 4},    {"Adreno (TM) 530", "2000", 1080, 5},
        {"Adreno (TM) 530", "2000", 600, 0},     {"Mali-T628", "2000", 1080, 3},
        {"Mali-G76", "2000", 1080, 0},           {"PowerVR SGX 544MP", "2000", 1080, 2},
        {"NVIDIA Tegra 3", "1000", 1080, 0},     {"NVIDIA Tegra 3", "2000", 1080, 5},
        {"llvmpipe (LLVM 15)", "2000", 1080, 0}, {"Intel(R) HD Graphics", "2000", 1080, 4},
    };
    for (const auto& [gpu, memoryMb, height, quality] : cases) {
        SCOPED_TRACE(gpu);
        TestEngine engine({{"gpu", gpu}, {"memoryMb", memoryMb}});
        Screen::SetSize(1920, height);
        QualityLevel::Initialize();
        // The width depends on the quality level, so this must follow Initialize. Above quality 3
        // the width falls to 70 percent, 1920 to 1344.
        ResolutionManager::SetLowResolution();
        EXPECT_EQ(QualityLevel::m_iQualityLevel(), quality);
        EXPECT_EQ(ResolutionManager::Current().LowResolutionWidth, quality > 3 ? 1344 : 1920);
    }
}

TEST(VirtualScreen, ScalesByTheScreenAsItIsNow) {
    TestEngine engine;
    // The size changes while one engine runs, so a scale kept from the first size would fail in
    // the second row.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {960, 640}, {1280, 720}}) {
        Screen::SetSize(width, height);
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        // The virtual screen is 960 by 640, so (480, 320) is its middle and 96 by 64 a tenth of
        // it. On 1280 by 720 that gives 640, 360, 128 and 72.
        EXPECT_EQ(ScaleRect::scaledRect(480, 320, 96, 64), (Rect{w / 2, h / 2, w / 10, h / 10})) << width;
    }
}

TEST(StringExt, CutsOnlyWhatIsLonger) {
    const struct {
        const char* value;
        std::size_t maxLength;
        const char* kept;
    } cases[] = {{"Wickmere", 4, "Wick"}, {"Wick", 4, "Wick"}, {"Wick", 10, "Wick"}, {"", 3, ""}, {"Wick", 0, ""}};
    for (const auto& [value, maxLength, kept] : cases) EXPECT_EQ(StringExt::Truncate(value, maxLength), kept) << value;
}

TEST(Coins, TheBalanceSaturatesAtItsEdgesAndNeverWraps) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        // Results stay between 0 and kMost, although plain int sums such as 5000 + 2147483647
        // would overflow. Spending a negative amount raises the result, 1000 to 2000, so refusing
        // such a charge is left to the caller.
        int balance, coins, earned, spent;
    } cases[] = {
        {5000, 2147483647, kMost, 0},
        {kMost, 1, kMost, kMost - 1},
        {kMost - 10, 100, kMost, kMost - 110},
        {0, kLeast, 0, kMost},
        {1000, -1000, 0, 2000},
        {0, 0, 0, 0},
        {1500, 1500000000, 1500001500, 0},
        {kMost, kMost, kMost, 0},
        {-5, 10, 5, 0},
    };
    for (const auto& [balance, coins, earned, spent] : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", balance, coins));
        EXPECT_EQ(CoinsAfterEarning(balance, coins), earned);
        EXPECT_EQ(CoinsAfterSpending(balance, coins), spent);
    }
}

TEST(Coins, AProductSaturatesAsTheBalanceDoes) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        // A negative product is held at 0, as a balance is.
        int count, each, product;
    } cases[] = {{2, 100, 200}, {10, kMost, kMost}, {kMost, kMost, kMost}, {0, kMost, 0}, {-1, 100, 0}};
    for (const auto& [count, each, product] : cases)
        EXPECT_EQ(CoinsTimes(count, each), product) << count << " x " << each;
}

TEST(Coins, AnAmountFromOutsideIsRefusedBelowZeroAndPastItsBound) {
    const struct {
        int64_t amount;
        bool refused;
    } cases[] = {{0, false},
                 {kMostCoinsAtOnce, false},
                 {kMostCoinsAtOnce + 1, true},
                 {-1, true},
                 {std::numeric_limits<int>::min(), true},
                 {std::numeric_limits<int>::max(), true}};
    for (const auto& [amount, refused] : cases) {
        SCOPED_TRACE(amount);
        // The function answers with a description of the problem, and an empty one means that the
        // amount is accepted.
        EXPECT_EQ(!CoinAmountProblem(amount, "a reward").empty(), refused);
    }
}

}  // namespace
}  // namespace wick::test
