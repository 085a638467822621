/*
 * Lets the player name two openers, and later a replacement for a fallen batsman, by writing
 * BatsManIndex and RunnerIndex in the game. OnEnable decides between a full fill of the card and a
 * refresh that also proposes the next man. Taps then arrive at Choose, which passes them to the
 * opener or the next-man rules according to m_startBatsmanScreen. The Next button hands control
 * back to the game, which finds the choice in those two indices.
 */
#include "screens/select_batsman.h"

#include "core/game_manager.h"
#include "match/control/in_game_controller.h"
#include "match/roles.h"
#include "menus/theme/page.h"
#include "plugins/plugins.h"
#include "screens/panels.h"

namespace wick::game {

using namespace theme;

using enum BatsmanInfo::ePlayerStrikeStatus;

void SelectBatsman::OnEnable() {
    ui::RestartById(m_AnimationList, "SelectBatsmanEnter");
    const InGamecontroller& match = TheMatch();
    // A wicket can fall to a wide before the first legal ball.
    const bool inningsStarts = match.NoOfOversDone == 0 && match.goodBallCnt == 0 && match.WicketCount == 0;
    // The flag is only raised here, never lowered, so a screen opened later in the innings goes by
    // whatever the game has left in it.
    if (inningsStarts) TheGame().m_startBatsmanScreen = true;
    if (Side::Batting().isPlayers) {
        plugins::VKPluginsLogs::Log(inningsStarts ? "### Showing float for select batsman 1st"
                                                  : "### Showing float for select batsman");
    }

    // A card that does not fit the present squad needs the full fill even in mid-innings, since
    // the refresh relies on rows that match the players.
    if (TheGame().m_startBatsmanScreen || !card.FitsSquad()) {
        FillData();
    } else {
        UpdateIngameSelectBatsman(true);
    }
    ShowBackdrop();
}

void SelectBatsman::FillData() {
    TheGame().StartBatsmanSelectScreenUI();
    card.MarkPair();
    UpdateIngameSelectBatsman(false);
}

void SelectBatsman::UpdateIngameSelectBatsman(bool bSelectBatsman) {
    const Side side = Side::Batting();
    const int striker = TheGame().BatsManIndex, partner = TheGame().RunnerIndex;
    // The mark is taken off before ProposeNextMan can move BatsManIndex to another man; afterwards
    // this row could no longer be found through the index.
    if (side.players.at(striker)->isOut) card.Row(striker).SetPlayerStrikeStatus(NONE);
    ShowTeam(side.team, *card.m_TeamName, *card.m_CountryFlag);
    m_HeadingLabel->text = side.isPlayers ? "SELECT BATSMAN" : "OPPONENT BATSMAN";

    for (int i = 0; i < std::ssize(side.players); ++i) {
        const Player_Details& player = *side.players[i];
        if (!player.isAvailable) card.Row(i).m_PlayerStatus->text = "Not Out";
        card.Row(i).ShowInnings(player, i == striker || i == partner);
    }
    // The full fill passes false, so it leaves the game's pair alone unless one of them is out.
    if (bSelectBatsman || side.players[striker]->isOut || side.players.at(partner)->isOut) ProposeNextMan(side.players);
    card.ShowFigures(false);
}

void SelectBatsman::ProposeNextMan(const Roster& players) {
    // The first available man in squad order is proposed. With nobody left, both indices stay as
    // they are.
    const auto next = std::ranges::find(players, true, &Player_Details::isAvailable);
    if (next == players.end()) return;

    GameManager& game = TheGame();
    // A reference to the game's own index, so the assignment below changes the pair itself. If the
    // runner is out and player 4 is the first available, RunnerIndex becomes 4; in every other
    // case the striker's place is filled.
    int& vacancy = players.at(game.RunnerIndex)->isOut ? game.RunnerIndex : game.BatsManIndex;
    vacancy = static_cast<int>(next - players.begin());
    card.Row(game.BatsManIndex).SetHighlighted(true);
    card.Row(game.RunnerIndex).SetHighlighted(true);
}

void SelectBatsman::Choose(BatsmanInfo& row) {
    const bool mayBat = TheGame().PlayerTeam.at(row.PlayerIndex)->isAvailable;
    // An unavailable man stops at mayBat, so neither rule runs and the tap only earns the negative
    // sound.
    const bool chosen = mayBat && (TheGame().m_startBatsmanScreen ? ChooseOpener(row) : ChooseNextMan(row));
    PlayUiSound(chosen ? eSoundName::Select_sfx : eSoundName::BUTTON_CLICK_NEGATIVE);
}

// Taps name the striker and the non-striker in turn.
bool SelectBatsman::ChooseOpener(BatsmanInfo& row) {
    GameManager& game = TheGame();
    // With striker 0, runner 1 and selectOpener true, a tap on 3 makes him striker and a tap on 4
    // then makes him runner. Tapping the present runner when a striker is due keeps him as runner,
    // and the striker is still due. Together with the next line this stops one man from holding
    // both places.
    const bool asStriker = game.selectOpener && row.PlayerIndex != game.RunnerIndex && !game.isbackkey;
    if (!asStriker && row.PlayerIndex == game.BatsManIndex) return false;

    (asStriker ? game.BatsManIndex : game.RunnerIndex) = row.PlayerIndex;
    game.selectOpener = !asStriker;
    card.Mark(row, asStriker ? STRIKER : NON_STRIKER);
    return true;
}

bool SelectBatsman::ChooseNextMan(BatsmanInfo& row) {
    GameManager& game = TheGame();
    const Player_Details& striker = *game.PlayerTeam.at(game.BatsManIndex);
    const bool atCrease = row.PlayerIndex == game.BatsManIndex || row.PlayerIndex == game.RunnerIndex;
    // A proposed striker can be exchanged until he has faced a ball. After that he stays until he
    // is out.
    if (atCrease || (!striker.isOut && striker.BallsPlayed > 0)) return false;

    game.BatsManIndex = row.PlayerIndex;
    for (const Ref<BatsmanInfo>& other : card.m_BatsmanInfoList) other->SetHighlighted(other.Get() == &row);
    return true;
}

void SelectBatsman::OnNextButtonClick() {
    if (TheMatch().currentState == INGAME_STATES::BATSMAN_ENTERING_GROUND) return;
    PlayUiSound(eSoundName::Select_sfx);
    if (TheGame().m_startBatsmanScreen) TheMatch().setTeamTextures(false);
    TheGame().OnStartBatsmanSelectScreenUINextButtonClick();
}

void LayOutSelectBatsman(Node& root) {
    auto& screen = root.Add<SelectBatsman>();
    const Page page(root, "");
    screen.UseBackdrops(page);
    screen.m_HeadingLabel = page.title;
    screen.card.LayOut(page.body);
    // The id must equal the one that OnEnable restarts, or the entrance would not be found.
    screen.m_AnimationList = {page.body.Enters("SelectBatsmanEnter")};
    page.AddNext().OnClick(screen, &SelectBatsman::OnNextButtonClick);
}

}  // namespace wick::game
