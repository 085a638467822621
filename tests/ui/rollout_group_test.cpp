/*
 * Builds a list of square items 100 wide with gaps of 10, lets the rollout group move them over
 * many frames, and checks which item ends in focus and how near the centre it rests.
 */
#include "menus/rollout_group.h"

#include "ui/stage.h"

namespace wick::test {
namespace {

struct Rollout : Stage {
    game::RolloutGroup& Make(int items, bool loop) {
        const Assembly assembly;
        const game::theme::View list = canvas.Group("List").Size(600, 100);
        for (int i = 0; i < items; ++i) list.Group(ToText(i)).Size(100, 100);
        auto& group = list.node().Add<game::RolloutGroup>();
        group.spacing = 10;
        group.speedFactor = 4000;
        group.loop = loop;
        group.clampCenter = true;
        return group;
    }

    static float FocusOffCentre(const game::RolloutGroup& group) {
        return std::abs(group.curObjectInFocus->Get<ui::Box>()->position.x);
    }
};

TEST_F(Rollout, TheEndItemsCountHalfUnlessItLoops) {
    // Without looping, half of each end item counts: 50 + 100 + 50 and two gaps make 220. A loop
    // has a gap after each item too, so 3 times 110 makes 330.
    EXPECT_EQ(Make(3, false).GetMaxContentLength(), 220);
    EXPECT_EQ(Make(3, true).GetMaxContentLength(), 330);
}

TEST_F(Rollout, RollsInAndSettlesOnItsDefaultItem) {
    for (const bool loop : {true, false}) {
        game::RolloutGroup& group = Make(10, loop);
        group.SetDefaultItem(group.node().Child(6));
        engine.StepSeconds(8);
        EXPECT_EQ(group.curObjectInFocus->Name(), "6");
        EXPECT_LT(FocusOffCentre(group), 1);
    }
}

TEST_F(Rollout, ADragEvenDuringTheRollInCoastsAndSnapsToAnItem) {
    game::RolloutGroup& group = Make(10, true);
    group.SetDefaultItem(group.node().Child(0));
    engine.StepSeconds(1);
    // 300 pixels is more than two items' pitch of 110, so the focus has to leave "0".
    engine.Drag({800, 360}, {500, 360}, 30);
    engine.StepSeconds(8);
    EXPECT_NE(group.curObjectInFocus->Name(), "0");
    EXPECT_LT(FocusOffCentre(group), 1);
}

}  // namespace
}  // namespace wick::test
