/*
 * Checks that each figure on the field shows the skin of the player it stands for, after a wicket
 * and after a batsman index that names nobody. Both tests first give every player a skin taken
 * from his own id, so that a figure dressed for the wrong man shows up. They then compare the
 * renderers held by the material checker with the rosters, looking players up through the indexes
 * kept by the game, the match, the keeper and the fielders.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/material_checker.h"
#include "scenes/cast.h"
#include "support/staged_match.h"

namespace wick::test {
namespace {

using namespace game;

// The body is matched by its main texture, so another material object with the same texture
// passes, while the face must share the body's own material.
bool Wears(const FigureRenderers& figure, const Roster& side, int player) {
    const auto skin =
        cast::LoadSkinMaterial("Materials/Player_Skins_Materials/" + NameOf(side.at(player)->CharacterSkin));
    return figure.body->SharedMaterial()->mainTexture == skin->mainTexture &&
           figure.face->SharedMaterial() == figure.body->SharedMaterial();
}

void GiveEveryoneHisOwnSkin() {
    for (const Roster* side : {&TheGame().PlayerTeam, &TheGame().OpponentTeam}) {
        for (const PlayerRecord& player : *side) player->CharacterSkin = static_cast<eCharacterSkin>(player->PlayerId);
    }
    TheMatch().setTeamTextures(false);
}

TEST(Wardrobe, EveryFigureKeepsItsPlayersSkinThroughAWicketThatEndsTheOver) {
    StagedMatch match;
    GiveEveryoneHisOwnSkin();
    // One ball short of a full over, so the ball that takes the wicket also completes it.
    TheMatch().BallsTypeList.assign(kBallsPerOver - 1, BALL_TYPE::GOOD_BALL);
    match.Bowl({.line = Line::AtTheStumps}).Finish();

    const MaterialChecker& wardrobe = *MaterialChecker::Instance();
    const Roster& batting = TheMatch().BattingSide();
    // Player 0 is out and 2 comes in for him, then the change of ends at the over puts 1 on strike
    // and 2 at the other end.
    EXPECT_TRUE(Wears(wardrobe.playerRenderer, batting, 1));
    EXPECT_TRUE(Wears(wardrobe.runnerRenderer, batting, 2));
    EXPECT_FALSE(Wears(wardrobe.runnerRenderer, batting, 0));

    const Roster& fielding = TheMatch().FieldingSide();
    std::set<int> onTheField{TheGame().BowlerIndex, TheKeeper().iPlayerIndex};
    EXPECT_TRUE(Wears(wardrobe.bowlerRenderer, fielding, TheGame().BowlerIndex));
    EXPECT_TRUE(Wears(wardrobe.bowlerFielderRenderer, fielding, TheGame().BowlerIndex));
    EXPECT_TRUE(Wears(wardrobe.wicketkeeperRenderer, fielding, TheKeeper().iPlayerIndex));
    for (std::size_t i = 0; i < wardrobe.fielderRenderers.size(); ++i) {
        onTheField.insert(TheMatch().Fielders[i]->iPlayerIndex);
        EXPECT_TRUE(Wears(wardrobe.fielderRenderers[i], fielding, TheMatch().Fielders[i]->iPlayerIndex));
    }
    // A set drops duplicates, so the full count is reached only if the bowler, the keeper and the
    // dressed fielders are all different players.
    EXPECT_EQ(onTheField.size(), kSquadSize);
    EXPECT_FALSE(onTheField.contains(TheMatch().Fielders.back()->iPlayerIndex));
}

// The rest of the dressing code passes over a position that names nobody, and so does the new batsman's.
TEST(Wardrobe, ANewBatsmanAtAPositionThatNamesNobodyKeepsTheSkinOfTheFigure) {
    StagedMatch match;
    GiveEveryoneHisOwnSkin();
    MaterialChecker& wardrobe = *MaterialChecker::Instance();
    const Roster& batting = TheMatch().BattingSide();
    // Just below the first index, just past the last one, and far beyond it.
    for (const int nobody : {-1, kSquadSize, 99}) {
        SCOPED_TRACE(nobody);
        TheGame().BatsManIndex = nobody;
        TheGame().RunnerIndex = 1;
        EXPECT_NO_THROW(wardrobe.OnNewBatsman(true));
        EXPECT_TRUE(Wears(wardrobe.playerRenderer, batting, 0));
        EXPECT_TRUE(Wears(wardrobe.runnerRenderer, batting, 1));
    }
}

}  // namespace
}  // namespace wick::test
