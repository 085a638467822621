/*
 * Builds the node trees of the two group screens and ties their buttons to the handlers. The
 * pieces that change are stored in the screen's fields, which its OnEnable fills, so they must be
 * set before the screen is first enabled. The ids given to Enters have to match those that the
 * screens pass to RestartById.
 */
#include "menus/theme/page.h"
#include "screens/group_screens.h"
#include "screens/panels.h"

namespace wick::game {

using namespace theme;

namespace {

constexpr const char* kColumns[] = {"WON", "LOST", "TIED", "POINTS"};

View AddCell(const View& row, int column, const char* text, float size) {
    // Counts back from the last column: column 3 lies at -14, column 2 at -134 and column 0 at
    // -374. The step equals the width of a cell, so cells touch without overlapping. Captions and
    // figures both come through here, in parents with the same side margins of 16.
    return row.Heading(kColumns[column], text, size).At(Right, static_cast<float>(column - 3) * 120 - 14, 0, 120, 50);
}

void LayOutTableRow(Node& node) {
    auto& row = node.Add<GroupStandingTeamData>();
    const View line = View(node).Size(0, 72);
    line.Shape("Face", kSteel.WithAlpha(0.55f)).Round(10);
    row.m_WhiteLine = line.Shape("Own", kSteel).Round(10).Outline(kWhite, 2.5f);
    row.m_Flag = line.Picture("Flag").At(Left, 16, 0, 75, 50);
    row.m_TeamName = line.Heading("TeamName", "", 42).At(Left, 110, 0, 360, 60).Align(Left);
    row.m_WonStats = AddCell(line, 0, "", 42);
    row.m_LostStats = AddCell(line, 1, "", 42);
    row.m_TiedStats = AddCell(line, 2, "", 42);
    row.m_PointsStats = AddCell(line, 3, "", 48).Tint(kAccent);
}

// Hands the flag and the name back through the references. The offset for Enters is a third of
// `x`, about -103 for the left side and 103 for the right, so the two movements mirror each other.
Ref<ui::Tween> AddSide(const Page& page, float x, Ref<ui::Image>& flag, Ref<ui::Text>& name) {
    const View card = page.body.Panel("Side").At(Centre, x, 0, 420, 380);
    flag = card.Picture("Flag").At(Top, 0, 36, 330, 220);
    name = card.Heading("TeamName", "", 60).Band(Bottom, -26, 72, 20);
    return card.Enters("GroupMatchEnter", {x / 3, 0});
}

}  // namespace

void LayOutGroupStanding(Node& root) {
    auto& screen = root.Add<GroupStanding>();
    const Page page(root, "POINTS TABLE");
    page.AddBack([&screen] { screen.OnBackButtonClick(); });

    const View table = page.body.Panel("Table").At(Centre, 0, 0, 1020, 492);
    const View head = table.Group("Head").Band(Top, 10, 64, 16);
    screen.m_GroupName = head.Heading("GroupName", "", 48).Fill(16, 0, 0, 0).Align(Left).Tint(kAccent);
    for (int column = 0; const char* caption : kColumns) AddCell(head, column++, caption, 28).Tint(kMuted);
    // The panel leaves 492 - 82 - 16 = 394 for the rows. Five rows of 72 with gaps of 8 take 392,
    // so a sixth would not fit.
    screen.m_parent = table.Group("Rows").Fill(16, 82, 16, 16).Column(8, Top);
    screen.GroupStandingTeamInfo = {"GroupStandingTeamInfo", LayOutTableRow};

    screen.m_AnimationList = {table.Enters("GroupStandingEnter")};
    page.AddNext().OnClick(screen, &GroupStanding::OnNextButtonClick);
}

void LayOutGroupMatch(Node& root) {
    auto& screen = root.Add<GroupMatch>();
    const Page page(root, "");
    // The page is given an empty title because OnEnable writes the stage's name into it.
    screen.ScreenHeadingLabel = page.title;
    screen.m_AnimationList = {AddSide(page, -310, screen.YourTeamImage, screen.YourTeamLabel),
                              AddSide(page, 310, screen.OpponentTeamImage, screen.OpponentTeamLabel)};
    // The side panels end 100 from the centre, 310 less half of 420, which leaves a gap of 200 for
    // this bar of 130.
    page.body.Bar("Versus", kAccent).At(Centre, 0, 0, 130, 92).Heading("Text", "VS", 72).Slanted().Tint(kInk);
    page.AddNext().OnClick(screen, &GroupMatch::OnNextButtonClick);
}

}  // namespace wick::game
