/*
 * Runs the two tournament screens that lead up to a match: the group's points table and the
 * announcement of the two sides. Each fills itself from the game manager when it is enabled,
 * restarts its entrance animation and loads its banner. Next destroys that banner and then hands
 * control back to the game manager, which decides what follows. The table's rows live only as long
 * as the screen is enabled.
 */
#include "screens/group_screens.h"

#include "core/game_manager.h"
#include "match/roles.h"
#include "plugins/plugins.h"
#include "screens/cards/squad_card.h"

namespace wick::game {
namespace {

constexpr char kTableBanner[] = "Banner_TournamentGroup";
constexpr char kMatchBanner[] = "Banner_TournamentMatch";

const char* StageName(int round) {
    // Any round that is neither the final nor the semi-final reads as a group match.
    if (round == ToInt(TOURNAMENT::FINAL)) return "FINAL";
    return round == ToInt(TOURNAMENT::SEMI_FINAL) ? "SEMI-FINAL" : "GROUP MATCH";
}

}  // namespace

void GroupStanding::OnEnable() {
    ui::RestartById(m_AnimationList, "GroupStandingEnter");
    FillTeamData();
    plugins::VKPluginsLogs::Log("### show folat for GROUP_POINTS_TABLE");
    LoadBanner(kTableBanner);
}

void GroupStanding::OnDisable() {
    // OnEnable makes a full set of rows each time, so without this a second visit would add to the
    // first one's.
    DestroyRows(mGroupStandingList);
}

void GroupStanding::FillTeamData() {
    GameManager& game = TheGame();
    game.m_startBatsmanScreen = true;
    m_GroupName->text = game.isPlayerInGroupA ? "GROUP - A" : "GROUP - B";

    const std::vector<eTeam>& group = game.isPlayerInGroupA ? game.Group_A : game.Group_B;
    // Stops at the shorter of TeamCount and the group, so a group with fewer sides gives fewer
    // rows.
    for (int i = 0; i < TeamCount && i < std::ssize(group); ++i) {
        auto& row = *Instantiate(GroupStandingTeamInfo, m_parent).Get<GroupStandingTeamData>();
        ShowTeam(group[i], *row.m_TeamName, *row.m_Flag);
        // Takes the name from the row's text, and so has to come after ShowTeam.
        row.node().SetName(row.m_TeamName->text);
        row.m_WhiteLine->SetEnabled(group[i] == game.TournamentplayerTeamIndex);
        // Looked up by place in the group and not by team: entry i must belong to group[i].
        const auto& figures = game.GroupTable.at(i);
        row.m_WonStats->text = ToText(figures[GROUP_TABLE::WIN]);
        row.m_LostStats->text = ToText(figures[GROUP_TABLE::LOST]);
        row.m_TiedStats->text = ToText(figures[GROUP_TABLE::TIED]);
        row.m_PointsStats->text = ToText(figures[GROUP_TABLE::POINTS]);
        mGroupStandingList.emplace_back(row);
    }
}

void GroupStanding::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    DestroyBanner(kTableBanner);
    TheGame().OnGroupStandingNextButtonClick();
}

void GroupStanding::OnBackButtonClick() {
    TheGame().OnGroupStandingBackButtonClick();
}

void GroupMatch::OnEnable() {
    const GameManager& game = TheGame();
    ScreenHeadingLabel->text = StageName(game.playerTournamentRoundIndex);
    ShowTeam(game.TournamentplayerTeamIndex, *YourTeamLabel, *YourTeamImage);
    ShowTeam(game.TournamentOppenentTeamIndex, *OpponentTeamLabel, *OpponentTeamImage);
    ui::RestartById(m_AnimationList, "GroupMatchEnter");
    LoadBanner(kMatchBanner);
}

void GroupMatch::OnNextButtonClick() {
    PlayUiSound(eSoundName::Select_sfx);
    DestroyBanner(kMatchBanner);
    TheGame().OnGroupMatchNextButtonClick();
}

}  // namespace wick::game
