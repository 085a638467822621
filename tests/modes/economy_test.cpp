/*
 * Drives the game's money and reward screens as a player would, by pressing widgets by name, then
 * reads back the balance, the current screen and the stored preferences. Most tests build a
 * TestGame with the opening coins and preferences they need, while the power-up draw and the
 * leaderboard need no screens and run on a bare TestEngine. Waits are crossed by stepping frames
 * or moving the virtual clock. A restart in the middle of a test shows that a result was stored
 * and not just held in memory.
 */
#include <gtest/gtest.h>

#include "core/stored_keys.h"
#include "engine/ui/inspection.h"
#include "engine/ui/placement.h"
#include "menus/main.h"
#include "menus/ui_menu_controller.h"
#include "modes/achievement.h"
#include "modes/daily_bonus.h"
#include "modes/gacha_power_ups.h"
#include "modes/games_service.h"
#include "modes/gpgs_achievement.h"
#include "modes/gpgs_manager.h"
#include "modes/reward_handler.h"
#include "modes/spin_to_win.h"
#include "modes/stadium_card.h"
#include "modes/stadium_data.h"
#include "modes/stadium_selection.h"
#include "modes/store.h"
#include "playtest/bot/bot.h"
#include "support/engine/test_engine.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

// A paid match is charged in two stages. PayCoins only records the fee as pending, so
// GetCurrentCoins still answers 1500 while the screen already shows 1500 less the fee; choosing a
// ground is what takes it from the balance.
TEST(QuickMatch, HoldsItsFeeUntilTheGroundIsChosen) {
    TestGame game;
    game.Press({"Quick Match", "Overs", "Difficulty", "Mode", "PayCoins"});
    const int fee = game->iCoinsPendingForMatchEntry;
    // A fee of zero would make the held and the charged balances equal, and the checks below would
    // prove nothing.
    ASSERT_GT(fee, 0);
    EXPECT_EQ(game->GetCurrentCoins(), 1500);
    EXPECT_TRUE(game.Shows(std::to_string(1500 - fee)));

    game.Press({"Play DELHI"});
    EXPECT_EQ(game->GetCurrentCoins(), 1500 - fee);
    EXPECT_TRUE(Journalled("analytics", "quick_5_medium_bowl"));
}

// The nations open as India against Pakistan. One step back puts India on both sides, which Play
// refuses; after OK, a second step back wraps to Bangladesh, so the refusal has left the picker
// where it was.
TEST(QuickMatch, RefusesTheSameSideTwiceAndAFeeThatCannotBePaid) {
    TestGame game({.coins = 10});
    game.Press({"Quick Match", "Nations", "OpponentPrevious", "Play"});
    EXPECT_TRUE(game.Shows("Both teams cannot be same"));
    game.Press({"OK", "OpponentPrevious", "Overs", "PayCoins"});
    EXPECT_EQ(game->opponentTeamIndex, eTeam::BANGLADESH);
    // Yes accepts the way to the store. The balance must still be 10, since a fee that cannot be
    // met takes nothing, not even a part.
    game.Press({"Yes"});
    EXPECT_EQ(CurrentScreen(), MenuState::STORE);
    EXPECT_EQ(game->GetCurrentCoins(), 10);
}

// The coins button clicks as every tap of the screen does, and a fee that cannot be paid is then refused aloud.
TEST(QuickMatch, TheCoinsButtonClicksAndThenRefusesAFeeThatCannotBePaid) {
    TestGame game({.coins = 10});
    game.Press({"Quick Match", "Overs"});
    // Taking the journal empties it, so the sounds gathered below come from the PayCoins press
    // alone and not from the presses that led to it.
    Journal::Take();
    game.Press({"PayCoins"});
    std::vector<std::string> sounds;
    for (const JsonValue& entry : Journal::Take()) {
        if (entry["kind"].AsString() == "sound") sounds.push_back(entry["name"].AsString());
    }
    // Gives the position of a sound's first playing, or the size of the list when it was not
    // played. An absent sound therefore sorts last: the assertion below fails if the refusal was
    // silent, and the comparison after it fails if the click was missing.
    const auto first = [&](std::string_view name) { return std::ranges::find(sounds, name) - sounds.begin(); };
    ASSERT_LT(first("Sounds/BUTTON_CLICK_NEGATIVE_1"), std::ssize(sounds))
        << fmt::format("{}", fmt::join(sounds, ", "));
    EXPECT_LT(first("Sounds/Select_sfx_1"), first("Sounds/BUTTON_CLICK_NEGATIVE_1"))
        << fmt::format("{}", fmt::join(sounds, ", "));
    EXPECT_TRUE(game.Shows("Insufficient coins"));
}

// The steps run in order on one game, so each row starts from the sides the row before it left.
// PlayerPrevious takes India to Bangladesh and PlayerNext brings it back, with the opponent
// untouched; the last row returns to the city sides after the nations have been stepped through.
TEST(QuickMatch, EachSidePickerWrapsRoundItsOwnPool) {
    TestGame game;
    const struct {
        const char* press;
        eTeam player, opponent;
    } steps[] = {
        {"Cities", eTeam::MUMBAI, eTeam::CHENNAI},
        {"OpponentPrevious", eTeam::MUMBAI, eTeam::HYDERABAD},
        {"OpponentNext", eTeam::MUMBAI, eTeam::CHENNAI},
        {"Nations", eTeam::INDIA, eTeam::PAKISTAN},
        {"PlayerPrevious", eTeam::BANGLADESH, eTeam::PAKISTAN},
        {"PlayerNext", eTeam::INDIA, eTeam::PAKISTAN},
        {"Cities", eTeam::MUMBAI, eTeam::CHENNAI},
    };
    game.Press({"Quick Match"});
    for (const auto& [press, player, opponent] : steps) {
        SCOPED_TRACE(press);
        game.Press({press});
        EXPECT_EQ(game->playerTeamIndex, player);
        EXPECT_EQ(game->opponentTeamIndex, opponent);
    }
}

// The stored day is 2 and marked as claimed, so the next day's bonus is index 3. Cards 0 to 2 must
// then read as claimed, card 3 as claimable, and cards 4 to 6 as still to come.
TEST(DailyBonus, TheDaysBeforeTodayShowAsClaimedAndOnlyTodaysCardCanBeClaimed) {
    TestGame game({.coins = 0, .prefs = {{key::kBonusDay, 2}, {"BonusClaimed", 1}}});
    game.RestartOnALaterDay();
    ASSERT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);

    using enum RewardHandler::eActivateStatus;
    const auto& bonus = *Main::MyUiMenuControl().GetPanelObject<DailyBonus>(MenuState::DAILY_BONUS);
    const RewardHandler::eActivateStatus expected[] = {CLAIMED,   CLAIMED,   CLAIMED,  CLAIM,
                                                       TOBECLAIM, TOBECLAIM, TOBECLAIM};
    // This stops the test before the loop indexes the panels, which would run past the end if
    // there were fewer than seven.
    ASSERT_EQ(bonus.m_RewardPanels.size(), std::size(expected));
    for (std::size_t day = 0; day < std::size(expected); ++day) {
        SCOPED_TRACE(day);
        const RewardHandler& card = *bonus.m_RewardPanels[day];
        EXPECT_EQ(card.ActivateStatus(), expected[day]);
        EXPECT_EQ(card.m_ClaimButton->IsActive(), expected[day] == CLAIM);
        EXPECT_EQ(card.m_ClaimedImage->IsActive(), expected[day] == CLAIMED);
        // The amount is checked on all seven cards, whatever their state, whereas the day text
        // below is checked only on claimed cards and today's.
        EXPECT_EQ(card.m_RewardText->text, std::to_string(game->GetDayReward(static_cast<int>(day))));
        if (expected[day] != TOBECLAIM) EXPECT_EQ(card.m_Daytext->text, expected[day] == CLAIM ? "TODAY" : "CLAIMED");
    }
    EXPECT_EQ(bonus.m_HeadingReward->text, fmt::format("{} COINS ", game->GetDayReward(3)));
}

TEST(DailyBonus, AQuickDoubleTapOnClaimClaimsOnceAndOpensNothingBehindIt) {
    // The first day's card lies over the home screen's store.
    TestGame game({.coins = 0, .prefs = {{key::kBonusDay, 0}, {"BonusClaimed", 0}}});
    game.RestartOnALaterDay();
    ASSERT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);

    // The point is worked out once, while the card is still up, because the button cannot be
    // looked up after the claim has closed it. The later taps land on the same spot of whatever is
    // then on the screen.
    const Vec2 claim = ui::FindTappable("Claim")->rect.Centre();
    game.session.Tap(claim);
    game.session.Step(3);  // a tenth of a second
    game.session.Tap(claim);
    game.session.Step(30);
    // Staying on the main menu shows that the second tap did not fall through to the store button
    // under the card. With no opening coins, the balance equals one day's reward only if the claim
    // was paid once.
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
    EXPECT_EQ(game->GetCurrentCoins(), game->GetDayReward(0));

    // This also proves that the spot really lies over the store button; without it, the check for
    // the main menu above could pass merely because nothing was there to be hit.
    game.session.Tap(claim);
    game.session.Step(30);
    EXPECT_EQ(CurrentScreen(), MenuState::STORE) << "a later tap there is the home screen's";
}

TEST(DailyBonus, ABurstOfTapsOnClaimClaimsOnceAndOpensNothingBehindItHoweverLong) {
    // The bursts last longer from row to row. Three taps 4 frames apart span 8 frames, five span
    // 16, and five taps 6 frames apart span 24, which is 0.8 of a second.
    const struct {
        int taps;
        int framesApart;  // run between one tap and the next, at 30 a second
    } cases[] = {{3, 4}, {5, 4}, {5, 6}};
    for (const auto& [taps, framesApart] : cases) {
        SCOPED_TRACE(fmt::format("{} taps {} frames apart", taps, framesApart));
        // The first day's card lies over the home screen's store.
        TestGame game({.coins = 0, .prefs = {{key::kBonusDay, 0}, {"BonusClaimed", 0}}});
        game.RestartOnALaterDay();
        ASSERT_EQ(CurrentScreen(), MenuState::DAILY_BONUS);

        const Vec2 claim = ui::FindTappable("Claim")->rect.Centre();
        for (int tap = 0; tap < taps; ++tap) {
            // The gap comes before each tap but the first, so no frames run after the last tap
            // other than the half second stepped below.
            if (tap > 0) game.session.Step(framesApart);
            game.session.Tap(claim);
        }
        game.session.Step(15);  // half a second, as a player who has seen the home screen
        EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
        EXPECT_EQ(game->GetCurrentCoins(), game->GetDayReward(0));

        game.session.Tap(claim);
        game.session.Step(30);
        EXPECT_EQ(CurrentScreen(), MenuState::STORE) << "a tap after the burst is the home screen's";
    }
}

// Mumbai's unlock costs 600, which 620 coins would cover if the pending fee were not set aside
// first. The refusal shows that the price is compared with what remains after the fee.
TEST(Grounds, AnUnlockCannotSpendTheHeldFee) {
    TestGame game({.coins = 620});
    game.Press({"Quick Match", "Overs", "PayCoins", "Unlock MUMBAI"});
    EXPECT_TRUE(game.Shows("Insufficient coins"));
    game.Press({"No"});
    // This is exactly the unlock price plus the held fee, so both can be paid and the balance must
    // end at 0.
    game->SetCurrentCoins(600 + game->iCoinsPendingForMatchEntry);
    game.Press({"Unlock MUMBAI", "Play MUMBAI"});
    EXPECT_EQ(game->GetCurrentCoins(), 0);
    // The unlock grants 5 matches and launching one spends a use straight away, which leaves 4.
    EXPECT_EQ(game->GetStadiumUseCount(eStadium::MUMBAI), 4);
}

TEST(Grounds, EachCardSaysHowManyMatchesAreLeftOrWhatItsUnlockGrants) {
    // Mumbai starts with 2 matches in hand, and Mohali with 1 advert still to watch out of 2,
    // which its card shows as 1/2.
    TestGame game({.prefs = {{"MUMBAI_KeyUnlocked", 2}, {"MOHALI_AdsRemaining", 1}}});
    game.Press({"Quick Match", "Play"});
    ASSERT_EQ(CurrentScreen(), MenuState::STADIUM_SELECTION);
    const auto& screen = *Main::MyUiMenuControl().GetPanelObject<StadiumSelection>(MenuState::STADIUM_SELECTION);
    const auto card = [&](eStadium ground) -> StadiumCard& { return *screen.GetStadiumCard(ground); };

    EXPECT_EQ(card(eStadium::DELHI).StadiumCapacity->text, "42,000 Capacity");
    EXPECT_EQ(card(eStadium::DELHI).TxtPlay_UnlockInfo->text, "");
    EXPECT_EQ(card(eStadium::MUMBAI).TxtPlay_UnlockInfo->text, "2 Matches <color=#08eaecff> Remaining </color>");
    // A ground with matches left offers only Play; its coin button must stay hidden until they run
    // out.
    EXPECT_FALSE(card(eStadium::MUMBAI).BtnCoinsOnly->IsActive());
    EXPECT_EQ(card(eStadium::LONDON).TxtCoinsOnly_UnlockInfo->text, "Unlock Permanently");
    EXPECT_EQ(card(eStadium::LONDON).TxtCoinsOnly_PriceInfo->text, "2500");
    EXPECT_FALSE(card(eStadium::LONDON).BtnPlay->IsActive());
    EXPECT_EQ(card(eStadium::MOHALI).TxtADsOnly_UnlockInfo->text, "Unlock for 5 Matches");
    EXPECT_EQ(card(eStadium::MOHALI).TxtADsOnly_PriceInfo->text, "1/2");

    game.Press({"Play MUMBAI"});
    EXPECT_EQ(game->GetStadiumUseCount(eStadium::MUMBAI), 1);
    // The card is refreshed by hand from the stored count, now 1 after the launch. This covers the
    // singular wording, "1 Match" as against "2 Matches".
    card(eStadium::MUMBAI).UpdateInfo(*game->m_StadiumData().Find(eStadium::MUMBAI));
    EXPECT_EQ(card(eStadium::MUMBAI).TxtPlay_UnlockInfo->text, "1 Match <color=#08eaecff> Remaining </color>");
}

TEST(Grounds, AnAdvertUnlockCountsDownAndThenStartsAgain) {
    TestGame game;
    // In this offer 3 is the number of adverts to watch and 2 the number of matches they grant.
    // The first two calls only count down and answer false; the third answers true, grants the 2
    // matches and sets the count back to 3 for the next unlock.
    const StadiumInfo ground{.m_Stadium = eStadium::DUBAI, .m_UnlockType = {{ePurchaseType::AD, 3, 2}}};
    EXPECT_FALSE(game->DecrementStadiumAdRemainingCount(ground));
    EXPECT_FALSE(game->DecrementStadiumAdRemainingCount(ground));
    EXPECT_FALSE(ground.IsAvailable());
    EXPECT_TRUE(game->DecrementStadiumAdRemainingCount(ground));
    EXPECT_EQ(game->GetStadiumUseCount(eStadium::DUBAI), 2);
    EXPECT_EQ(game->GetStadiumAdWatchCountRemaining(ground), 3);
}

TEST(Store, SellsEachBoosterOnceForItsPrice) {
    // The sum equals the prices of all the boosters together, so a final balance of 0 shows that
    // each was charged once and at its own price.
    TestGame game({.coins = 33000});
    game.Press({"Store"});
    for (const STORE booster : AllValues<STORE>()) {
        const std::string buy = "Buy " + NameOf(booster);
        game.Press({Store::IsBattingBooster(booster) ? "Batting" : "Bowling", buy, "Yes", "OK"});
        // The buy button must go once the booster is owned, or it could be paid for twice.
        EXPECT_FALSE(game.CanPress(buy));
    }
    EXPECT_EQ(game->GetCurrentCoins(), 0);

    // Winning one that is already owned offers it no second time.
    Store::SharedInstance()->Grant(STORE::FIRE_BALL);
    EXPECT_EQ(Store::SharedInstance()->StoreBowlingUnLockList.size(), 3);
    // The batting list is read after a restart, so its 3 entries must come from storage.
    game.Restart();
    EXPECT_EQ(Store::SharedInstance()->StoreBattingUnLockList.size(), 3);
}

TEST(Store, OpenedFromThePauseMenuSellsAndLeadsBackToTheMatch) {
    TestGame game({.coins = 2500});
    game.Press({"Quick Match", "Play", "Play DELHI"});
    // The store has to be reached from a match in progress, so the bot plays up to the first ball
    // before Back opens the pause menu.
    ASSERT_TRUE(playtest::Bot(game.session, {}).PlayToFirstBall());
    game.Back();
    game.Press(
        {"Store", "Batting", "Buy VAMPIRE_BATSMAN", "Yes", "Batting", "Buy SPRING_BAT", "Yes", "OK", "Back", "Resume"});
    EXPECT_EQ(CurrentScreen(), MenuState::INGAME_SCORE);
    // A scale of 1 shows that the pause was lifted on resuming; had the store visit left the game
    // paused, the match would be back on screen but not moving.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(game->GetCurrentCoins(), 500);
}

TEST(Wheel, PaysOnceForEachWaitWhateverTheDevicesClockSays) {
    TestGame game({.coins = 0});
    game.Press({"SpinToWin"});
    // The chance of coins is raised this high because the check below needs a spin that pays
    // coins, and not some other prize.
    SpinToWin::Instance()->CoinsProb = 99;
    game.Press({"Spin"});
    game.session.Step(9 * kFramesPerSecond);
    EXPECT_GE(game->GetCurrentCoins(), 100);

    game.Restart();
    game.Press({"SpinToWin"});
    // The device's clock jumps a whole day, which must not end the wait. Only the virtual clock,
    // moved further down by the full waiting time, may bring the spin back. The restart before
    // this shows that the wait outlives the session.
    Clock::ShiftVirtualDeviceClock(86400);
    game.session.Step(2);
    EXPECT_FALSE(game.CanPress("Spin"));
    Clock::AdvanceVirtual(SpinToWin::Instance()->cooldown.WaitingTime);
    game.session.Step(2);
    EXPECT_TRUE(game.CanPress("Spin"));
}

TEST(Wheel, NeverDrawsAPowerUpThatIsHeldAndDrawsItAgainOnceUsed) {
    TestEngine engine;
    auto& powerUps = Node::Create("Wheel").Add<GachaPowerUps>();
    std::set<int> drawn;
    // A drawn power-up counts as held at once, so repeated draws work through all six indexes.
    // With nothing left to give, the next draw answers -1.
    for (int draw = 0; draw < GachaPowerUps::kCount; ++draw) drawn.insert(powerUps.ChoosePowerUps());
    EXPECT_EQ(drawn, (std::set{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Prefs::GetString("Powers").starts_with('_'));
    EXPECT_EQ(powerUps.ChoosePowerUps(), -1);

    // RemovePowerUps gives up the one named in UsedPower, so that field must be set first. As the
    // other five are still held, the random draw has just one possible result.
    powerUps.UsedPower = GachaPowerUps::PowerUpOf(STORE::FIRE_BALL);
    powerUps.RemovePowerUps();
    EXPECT_EQ(GachaPowerUps::BoosterOf(powerUps.ChoosePowerUps()), STORE::FIRE_BALL);
}

TEST(Achievements, EachIsReportedOnceAndShownByTheGamesService) {
    TestGame game({.deviceSettings = {{"reachable", "true"}}});
    auto& achievements = Node::Create("Achievements").Add<Achievement>();
    // Each achievement is unlocked twice, yet the list must end with one entry for each, not two.
    // The count of 26 on the service's screen is read after a restart.
    for (const ACHIEVEMENTS id : AllValues<ACHIEVEMENTS>()) {
        achievements.UnLock(id);
        achievements.UnLock(id);
    }
    EXPECT_EQ(achievements.achievementList.size(), GPGSAchievement::AchievementArray.size());

    game.Restart();
    game.Press({"GamesService", "Achievements"});
    EXPECT_TRUE(game.Shows("26 OF 26"));
    // Back closes the achievements view first and leaves the service's own menu open, so a second
    // Back is needed to reach the main menu.
    game.Back();
    EXPECT_EQ(CurrentScreen(), MenuState::GPGS);
    game.Press({"Back"});
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
}

// Signed in, and remembers only the scores that reach it.
struct ScoreBoard : GamesService {
    std::vector<std::int64_t> scores;

    void Authenticate(Done done) override { done(true); }
    bool IsAuthenticated() const override { return true; }
    std::string UserName() const override { return "Asha"; }
    void SignOut() override {}
    void ReportProgress(const std::string&, int, Done) override {}
    void IncrementAchievement(const std::string&, int, Done) override {}
    // Success is answered within the same call, so the test needs no frames to pass between one
    // score and the next.
    void ReportScore(const std::string&, std::int64_t score, Done done) override {
        scores.push_back(score);
        done(true);
    }
    void ShowAchievements() override {}
    void ShowLeaderboard(const std::string&) override {}
};

TEST(Leaderboard, OnlyAScoreAboveTheBestPostedIsPosted) {
    TestEngine engine;
    auto board = std::make_unique<ScoreBoard>();
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object at its address, so the scores can still be read while the service slot owns the
    // board.
    const ScoreBoard& posted = *board;
    GamesService::Installed() = std::move(board);
    // The first 100 is posted; the second only equals the best and 90 is below it, so both are
    // dropped; 150 beats it and is posted and stored as the new best.
    for (const std::int64_t score : {100, 100, 90, 150}) GPGSManager::Instance()->PostScore("runs", score);
    EXPECT_EQ(posted.scores, (std::vector<std::int64_t>{100, 150}));
    EXPECT_EQ(Prefs::GetString("Scoreruns"), "150");
}

TEST(Achievements, AllShowWholeOnOneScreenFromFourByThreeToTwentyOneByNine) {
    TestGame game({.deviceSettings = {{"reachable", "true"}}});
    game.Press({"GamesService", "Achievements"});
    // These sizes have the shapes 16:9, 4:3 and 21:9. The screen is resized while the achievements
    // stay open.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        std::vector<Rect> feats;
        for (const ui::VisibleWidget& widget : ui::VisibleWidgets()) {
            const auto isFeat = [&](const GPGSAchievement& one) { return widget.text == one.feat; };
            // The widget's name alone is not enough: its text must also match a known feat, so the
            // count below means that every feat is visible.
            if (widget.name == "Feat" && std::ranges::any_of(GPGSAchievement::AchievementArray, isFeat))
                feats.push_back(widget.rect);
        }
        ASSERT_EQ(feats.size(), GPGSAchievement::AchievementArray.size());
        const Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const Rect& feat : feats) {
            // The overlap with the window equals the rectangle itself only when the whole of it
            // lies inside. The height check then catches a row that is on the screen but shorter
            // than the first.
            EXPECT_EQ(ui::Overlap(feat, window), feat) << "off the screen";
            EXPECT_FLOAT_EQ(feat.height, feats.front().height) << "cut short";
        }
    }
}

}  // namespace
}  // namespace wick::test
