#include <gtest/gtest.h>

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
    game->PlayerTeam[0]->BatsmanRuns = 17;
    game.Restart();
}

TEST(SavedMatch, ResumesAfterARestartWithItsOwnSetUpAndNoSecondFee) {
    TestGame game;
    AbandonQuickMatch(game);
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
    EXPECT_EQ(game->PlayerTeam[0]->BatsmanRuns, 0);
}

TEST(SavedMatch, DecliningKeepsItsRunsAndIsNotAskedAgain) {
    TestGame game;
    AbandonQuickMatch(game);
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
    EXPECT_EQ(std::ranges::count(UIMenuController::BackList(), MenuState::STADIUM_SELECTION), 0);
}

}  // namespace
}  // namespace wick::test
