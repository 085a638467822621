/*
 * Checks how a quick match left by closing the game is offered, resumed or dropped afterwards.
 * Four tests share AbandonQuickMatch, some then overwrite stored keys through Prefs, and they
 * answer the prompt with Yes or No. Such keys are written between the restart and the press of
 * "Quick Match", so that the resumed match meets them. The last two tests start from a fresh game
 * and cover the stored play mode and a ground chosen in advance.
 */
#include <gtest/gtest.h>

#include "core/game_states.h"
#include "match/control/in_game_controller.h"
#include "menus/ui_menu_controller.h"
#include "support/engine/test_engine.h"
#include "support/test_game.h"

namespace wick::test {
namespace {

using namespace game;

// Five overs on medium at Rajkot, with the opener on 17, left by closing the game.
void AbandonQuickMatch(TestGame& game) {
    game.Press({"Quick Match", "Overs", "Difficulty", "PayCoins", "Play RAJKOT"});
    game.AwaitMatch();
    // Set in memory only, so a test that finds 17 after the restart has read it back from storage.
    game->PlayerTeam[0]->BatsmanRuns = 17;
    game.Restart();
}

TEST(SavedMatch, ResumesAfterARestartWithItsOwnSetUpAndNoSecondFee) {
    TestGame game;
    AbandonQuickMatch(game);
    // Taken after the restart, when the match is already paid for, so an equal count at the end
    // means that resuming charged nothing.
    const int coins = game->GetCurrentCoins();
    game.Press({"Quick Match", "Yes"});
    game.AwaitMatch();

    EXPECT_EQ(Scenes::ActiveName(), "Rajkot");
    EXPECT_EQ(game->PlayerTeam[0]->BatsmanRuns, 17);
    EXPECT_EQ(game->playerTeamIndex, eTeam::MUMBAI);
    EXPECT_EQ(game->GetDifficultyIndex(), ToInt(eDifficulty::MEDIUM));
    EXPECT_EQ(game->OverIndex, 1);
    EXPECT_EQ(game->OverLimit, 2);
    EXPECT_EQ(game->GetCurrentCoins(), coins);
}

// Keys that the match never stores in these forms, as a match that is over or can go no further.
TEST(SavedMatch, KeysOfAMatchThatCannotGoOnResumeToWhereItCan) {
    const std::pair<const char*, int> cases[] = {
        {"QMatchEnd", 1},
        {"QWicketCountSET", 10},
        {"QNoOfOversDone", 9},
        {"QgoodBallCnt", 40},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        TestGame game;
        AbandonQuickMatch(game);
        Prefs::SetInt(key, value);
        game.Press({"Quick Match"});
        // Two outcomes are accepted: the match is not offered at all, or it is offered and then
        // leaves SAVEDATA_GAMEMODE within 300 steps.
        if (!game.CanPress("Yes")) continue;
        game.Press({"Yes"});
        game.AwaitMatch();
        const auto movesOn = [] {
            // Fetched anew on each call, because the controller may be gone by then; having none
            // counts as having moved on.
            const Ref<InGamecontroller> match = InGamecontroller::SharedInstance();
            return !match || match->currentState != INGAME_STATES::SAVEDATA_GAMEMODE;
        };
        EXPECT_TRUE(game.session.StepUntil(movesOn, 300));
    }
}

TEST(SavedMatch, DamagedKeysStillGiveAMatch) {
    TestGame game;
    AbandonQuickMatch(game);
    Prefs::SetString("Qplayer0", "torn");
    for (const char* key : {"QplayerTeamIndex", "QBatsmanIndexSET", "QBowlerIndexSET", "QGroundIndex",
                            "QDifficultyIndex", "QSelectedPlayMode"})
        Prefs::SetInt(key, 99);
    game.Press({"Quick Match", "Yes"});
    game.AwaitMatch();

    EXPECT_TRUE(Journalled("log", "Qplayer0 is unreadable"));
    EXPECT_EQ(Scenes::ActiveName(), "Delhi");
    // The unreadable record is replaced by an empty one, so the 17 runs are lost but the match
    // still starts.
    EXPECT_EQ(game->PlayerTeam[0]->BatsmanRuns, 0);
}

TEST(SavedMatch, DecliningKeepsItsRunsAndIsNotAskedAgain) {
    TestGame game;
    AbandonQuickMatch(game);
    // Declining adds the runs under this key to the career total, here 0 + 17.
    Prefs::SetInt("QCurrentMatchRunsSET", 17);
    game.Press({"Quick Match", "No"});
    EXPECT_EQ(game->Total_Runs, 17);
    game.Back();
    game.Press({"Quick Match"});
    EXPECT_FALSE(game.Shows("previous quick match"));
}

TEST(SavedMatch, AnEarlierVersionsPlayModeFlagsAreReadOnceAndTheLastSetOneWins) {
    TestGame game({.prefs = {{"QisBattingOnly", 1}, {"QisBowlingOnly", 0}, {"QisBattingBowling", 1}}});
    game->DataPrefix = prefix::kQuickMatch;
    game->GetCurrentPlayMode();

    // The first and third flags are both 1, and the third decides.
    EXPECT_EQ(game->CurrPlayMode, ePlayMode::BAT_AND_BOWL);
    EXPECT_EQ(Prefs::GetInt("QSelectedPlayMode"), ToInt(ePlayMode::BAT_AND_BOWL));
    for (const char* older : {"QisBattingOnly", "QisBowlingOnly", "QisBattingBowling"})
        EXPECT_FALSE(Prefs::HasKey(older));
}

TEST(SavedMatch, AGroundSetByTheServerSkipsTheChoiceAndIsStoredForTheMatch) {
    TestGame game;
    game->iDefaultStadiumIndexToSkipSelection = ToInt(eStadium::MUMBAI);
    game.Press({"Quick Match", "Play"});
    game.AwaitMatch();

    EXPECT_EQ(Scenes::ActiveName(), "Mumbai");
    EXPECT_EQ(Prefs::GetInt("QGroundIndex"), ToInt(eStadium::MUMBAI));
    // Going back must not land on a screen the player never saw.
    EXPECT_EQ(std::ranges::count(UIMenuController::BackList(), MenuState::STADIUM_SELECTION), 0);
}

}  // namespace
}  // namespace wick::test
