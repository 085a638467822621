/*
 * Builds the two toss screens from the same three pieces: the winner's flag and name, a line of
 * announcement, and picture cards for batting and bowling. After a win the cards are buttons side
 * by side; after a loss they only show the opponent's choice. The helpers return their views, so
 * each screen can add its own clicks and entrances.
 */
#include "menus/theme/page.h"
#include "screens/panels.h"
#include "screens/toss_screens.h"

namespace wick::game {

using namespace theme;

namespace {

// The name and flag are handed back through the reference parameters, which the caller binds to
// its screen's fields.
View AddWinner(const Page& page, Ref<ui::Text>& name, Ref<ui::Image>& flag) {
    const View winner = page.body.Group("Winner").Band(Top, 0, 84).Row(22);
    flag = winner.Picture("Flag").Size(114, 76);
    name = winner.Heading("TeamName", "", 76).Slanted().Shadow().FitWidth();
    return winner;
}

// Setting offered to false changes only the plate's colours. Whether the card reacts to a tap
// depends on the caller adding OnClick.
View AddChoice(const Page& page, bool batting, float x, bool offered = true) {
    const View card = page.body.Panel(batting ? "Batting" : "Bowling", kSteel).At(Bottom, x, -6, 320, 350);
    card.Picture("Picture", batting ? "ui/items/batsman" : "ui/items/bowler").At(Top, 0, 18, 236, 236);
    // Amber is for what can be pressed.
    const View plate = card.Bar("Plate", offered ? kAccent : kInk).Band(Bottom, -20, 64, 24);
    plate.Heading("Text", batting ? "BAT" : "BOWL", 46).Tint(offered ? kInk : kWhite);
    return card;
}

View AddAnnouncement(const Page& page, std::string text) {
    return page.body.Heading("Announcement", std::move(text), 42).Band(Top, 92, 52).Tint(kAccent).Shadow();
}

}  // namespace

void LayOutTossWin(Node& root) {
    auto& screen = root.Add<TossWin>();
    const Page page(root, "THE TOSS");
    screen.UseBackdrops(page);
    AddAnnouncement(page, "YOU WON THE TOSS. WHAT WILL YOU DO FIRST?");
    screen.m_AnimationList = {
        AddWinner(page, screen.m_TeamName, screen.m_Flag).Enters("TossWinEnter", {0, -30}),
        AddChoice(page, true, -180).OnClick(screen, &TossWin::OnClickBattingButton).Enters("TossWinEnter", {-60, 0}),
        AddChoice(page, false, 180).OnClick(screen, &TossWin::OnClickBowlingButton).Enters("TossWinEnter", {60, 0}),
    };
}

void LayOutTossLose(Node& root) {
    auto& screen = root.Add<TossLose>();
    const Page page(root, "THE TOSS");
    screen.UseBackdrops(page);
    AddWinner(page, screen.m_TeamName, screen.m_Flag);
    // Left empty because TossLose::FillData writes the sentence when the screen opens.
    screen.m_TossLose = AddAnnouncement(page, "");
    // Both cards take the same place; FillData activates exactly one of them, so they do not cover
    // each other.
    screen.m_BattingPanel = AddChoice(page, true, 0, false);
    screen.m_BowlingPanel = AddChoice(page, false, 0, false);
    screen.m_AnimationList = {page.body.Enters("TossLoseEnter")};
    page.AddNext().OnClick(screen, &TossLose::OnNextButtonClick);
}

}  // namespace wick::game
