// The modes from end to end: the menus by touch, and the cricket by the bot.

#include <gtest/gtest.h>

#include "core/live_event.h"
#include "core/mode_handler.h"
#include "match/control/in_game_controller.h"
#include "modes/store.h"
#include "playtest/bot/bot.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;
using playtest::Skill;

// Checks in every frame that the balance is what the analytics saw earned less spent, and is never negative.
class Playthrough : public testing::Test {
protected:
    static constexpr int kOpeningBalance = 40000;
    static constexpr int kMostOvers = 20;

    Playthrough() {
        // The audit hangs on the session's step signal, so it also runs during frames stepped by
        // the bot or by a press, with no call from the tests.
        game.session.stepped.Add([this] { Audit(); });
    }

    bool PlayUntil(const std::function<bool()>& done, Skill skill = Skill::Good) {
        // The seed goes up with each call, so matches within a test differ from one another, yet
        // the same test asks for the same seeds on every run.
        playtest::Bot bot(game.session, {.overs = kMostOvers, .skill = skill, .seed = ++matchesPlayed});
        return bot.PlayUntil(done);
    }

    // A fatal assertion only leaves this function, not the test that called it, so callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void PlayTo(MenuState screen, Skill skill = Skill::Good) {
        ASSERT_TRUE(PlayUntil([screen] { return CurrentScreen() == screen; }, skill));
        game.session.Step(kFramesPerSecond);
    }

    // The number counts from 0 but the buttons count from 1: number 1 presses "Play 2" when the
    // challenge is free and "PayCoins 2" otherwise.
    void OpenChallenge(eChallengeMode category, int number) {
        game.Press({"Challenges", NameOf(category)});
        const bool free =
            ModeHandler::SharedInstance()->GetChallengeInfo(category, number)->unlockType == eUnlockType::FREE;
        game.Press({fmt::format("{} {}", free ? "Play" : "PayCoins", number + 1)});
    }

    TestGame game{{.coins = kOpeningBalance}};
    int ledger = kOpeningBalance;

private:
    void Audit() {
        // Taking the journal empties it, so each entry is counted once. Tests built on this
        // fixture cannot read the journal for themselves, as the entries are gone after the next
        // frame.
        for (const JsonValue& entry : Journal::Take()) {
            if (entry["name"] == JsonValue("earn_virtual_currency")) ledger += entry["parameters"]["value"].AsInt();
            if (entry["name"] == JsonValue("spend_virtual_currency")) ledger -= entry["parameters"]["value"].AsInt();
        }
        // The ledger is kept up even after a failure, but the checks stop, or one wrong balance
        // would be reported again in every later frame.
        if (HasFailure()) return;
        // Despite its name, this preference holds the current balance, as it goes down with
        // spending too.
        EXPECT_EQ(Prefs::GetInt("TotalCoinsEarned"), ledger);
        EXPECT_GE(ledger, 0);
    }

    int matchesPlayed = 0;
};

TEST_F(Playthrough, ATournamentReachesItsFinalWithARestartBetweenMatches) {
    // A tournament can be lost before its final and begun again, so the loop runs over matches and
    // not rounds. The cap keeps a run of losses from going on for ever.
    constexpr int kMostMatches = 60;
    bool playedFinal = false;
    for (int match = 0; match < kMostMatches && !playedFinal; ++match) {
        game.Press({"Tournament"});
        // The team choice appears only when a new tournament begins; one under way skips it. The
        // three seconds let its list come to rest.
        if (CurrentScreen() == MenuState::TOURNAMENT) {
            game.session.Step(3 * kFramesPerSecond);
            game.Press({"Play"});
        }
        // The round is read before the match is played, because the result moves it on or ends the
        // tournament.
        playedFinal = game->playerTournamentRoundIndex == ToInt(TOURNAMENT::FINAL);
        ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::MATCH_SUMMARY));
        game.Press({"Next"});
        game.Restart();
    }
    EXPECT_TRUE(playedFinal);
    EXPECT_FALSE(game->IsTournamentUnderWay());
}

TEST_F(Playthrough, ClosingTheGameOnATournamentResultDoesNotGiveTheMatchAgain) {
    game.Press({"Tournament"});
    game.session.Step(3 * kFramesPerSecond);
    game.Press({"Play"});
    ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::RESULT_SCREEN));
    // The result decides which column of the player's row in the group table must hold the one
    // match played.
    const auto column = game->isMatchDraw       ? GROUP_TABLE::TIED
                        : game->isPlayerTeamWin ? GROUP_TABLE::WIN
                                                : GROUP_TABLE::LOST;

    // The second restart shows that merely reopening the tournament adds nothing: the round must
    // still be 1 and the column must still count 1 match.
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        game.Press({"Tournament"});
        EXPECT_EQ(CurrentScreen(), MenuState::GROUP_STANDING);
        EXPECT_EQ(game->playerTournamentRoundIndex, 1);
        EXPECT_EQ(game->GroupTable[game->playerTeamGroupIndex][column], 1);
    }
}

TEST_F(Playthrough, AChallengeLostPaysNothingAndItsRetryIsFree) {
    // As closing the game on an earlier result would have left it.
    Prefs::SetString("primaryObj", "true");
    OpenChallenge(eChallengeMode::PROFESSIONAL, 1);
    // The entry fee has gone by now, so this is the level to which the ledger must return. An
    // equal ledger at the end means that neither loss paid and the retry cost nothing.
    const int afterEntry = ledger;
    EXPECT_LT(afterEntry, kOpeningBalance);
    ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::CHALLENGE_RESULT, Skill::Idle));
    EXPECT_TRUE(game.Shows("CHALLENGE FAILED"));

    game.Press({"Retry"});
    ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::CHALLENGE_RESULT, Skill::Idle));
    game.Back();
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
    EXPECT_EQ(ledger, afterEntry);
}

struct EveryChallenge : Playthrough, testing::WithParamInterface<int> {};

TEST_P(EveryChallenge, CanBeWon) {
    constexpr int kMostTries = 40;
    // One number picks both parts, with five challenges to a category: 13 gives category 13 / 5 =
    // 2 and challenge 13 % 5 = 3. The range of 0 to 19 thus covers four categories.
    OpenChallenge(static_cast<eChallengeMode>(GetParam() / 5), GetParam() % 5);
    for (int tries = 1;; ++tries) {
        ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::CHALLENGE_RESULT));
        // The loop leaves on the first win or after the fortieth try, and in either case the
        // primary reward is checked next, so the cap cannot pass for a win by itself.
        if (game->isQuickChallengeWin || tries == kMostTries) break;
        game.Press({"Retry"});
    }
    EXPECT_EQ(game->primaryCoins, game->CurrentChallenge()->PrimaryObjective.Reward);
    game.Press({"Next"});
    EXPECT_EQ(CurrentScreen(), MenuState::CHALLENGE_INFO);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EveryChallenge, testing::Range(0, 20));

TEST_F(Playthrough, ALiveEventPaysByItsOwnTable) {
    game.Press({"Live Events", "Play"});
    ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::MATCH_SUMMARY));
    // The reward is worked out while the summary is still up, from the mode, difficulty and result
    // of the match just played. Entry is free, so the ledger should rise by this amount alone.
    const int reward = game->CurrPlayingEvent->GetReward(game->CurrPlayMode, game->CurrentDifficulty,
                                                         game->isPlayerTeamWin, game->isMatchDraw);
    game.Press({"Next"});
    EXPECT_EQ(CurrentScreen(), MenuState::MAIN_MENU);
    EXPECT_EQ(ledger, kOpeningBalance + reward);
}

TEST_F(Playthrough, TheWalkoverIsBoughtAndTakesOneTournamentToItsSemiFinal) {
    game.Press({"Store", "Batting", "Buy JUMP_TO_SEMIFINAL", "Yes", "OK", "Back", "Tournament"});
    EXPECT_EQ(ledger, kOpeningBalance - Store::PriceOf(STORE::JUMP_TO_SEMIFINAL));
    // The first tournament must open at the semi-final. The second opens at the first knock-out
    // round, which shows that the walkover served once and was used up.
    for (const TOURNAMENT round : {TOURNAMENT::SEMI_FINAL, TOURNAMENT::KNOCK_OUT_ROUND1}) {
        game.session.Step(3 * kFramesPerSecond);
        game.Press({"Play"});
        EXPECT_EQ(game->playerTournamentRoundIndex, ToInt(round));
        // An idle bot may still win or draw, so play goes on until the tournament is really over;
        // only then does the next one start afresh.
        do {
            ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::MATCH_SUMMARY, Skill::Idle));
            game.Press({"Next"});
        } while (game->IsTournamentUnderWay());
        game.Restart();
        game.Press({"Tournament"});
    }
}

TEST_F(Playthrough, EachMatchBoosterIsBoughtOfferedAndUsedUp) {
    for (const STORE booster : AllValues<STORE>()) {
        // The walkover works on a tournament and is not offered during a match.
        if (booster == STORE::JUMP_TO_SEMIFINAL) continue;
        const std::string name = NameOf(booster);
        SCOPED_TRACE(name);
        const bool batting = Store::IsBattingBooster(booster);
        game.Press({"Store", batting ? "Batting" : "Bowling", "Buy " + name, "Yes", "OK", "Back", "Quick Match"});
        // Bowling boosters are offered while the player bowls, so the mode is switched for them.
        if (!batting) game.Press({"Mode"});
        game.Press({"Play", "Play DELHI"});

        ASSERT_TRUE(PlayUntil([&] {
            // The controller is fetched anew on each check and tested for null, since it does not
            // exist until the match has loaded.
            const auto match = InGamecontroller::SharedInstance();
            return match && match->isSelectPowerUp && game.CanPress(name);
        }));
        game.session.Press(name);
        // Ownership must end as soon as the booster is picked, before the match is played out.
        EXPECT_FALSE(Store::SharedInstance()->isUnLock(booster));
        ASSERT_NO_FATAL_FAILURE(PlayTo(MenuState::MATCH_SUMMARY));
        game.Press({"Next"});
    }
}

}  // namespace
}  // namespace wick::test
