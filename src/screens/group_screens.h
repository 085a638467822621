#pragma once

#include <vector>

#include "core/group_table.h"
#include "screens/match_screen.h"

namespace wick::game {

/// One side's row of the points table.
struct GroupStandingTeamData : Component {
    Ref<ui::Text> m_TeamName, m_WonStats, m_LostStats, m_TiedStats, m_PointsStats;
    Ref<ui::Image> m_Flag;
    Ref<ui::Image> m_WhiteLine;  // round the player's own side
};

/// The points table of the player's group, in the group's order.
class GroupStanding : public MatchScreen {
public:
    void OnNextButtonClick();
    void OnBackButtonClick();

    Ref<ui::Text> m_GroupName;
    Ref<Node> m_parent;
    Template GroupStandingTeamInfo;
    int TeamCount = kGroupSize;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillTeamData();

    std::vector<Ref<GroupStandingTeamData>> mGroupStandingList;
};

/// The tournament's coming match.
class GroupMatch : public MatchScreen {
public:
    void OnNextButtonClick();

    Ref<ui::Image> YourTeamImage, OpponentTeamImage;
    Ref<ui::Text> YourTeamLabel, OpponentTeamLabel, ScreenHeadingLabel;

private:
    void OnEnable() override;
};

}  // namespace wick::game
